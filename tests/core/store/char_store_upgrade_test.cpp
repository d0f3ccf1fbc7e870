/*
 * Builds a character store in the old layout inside a scoped store folder, then checks how
 * CharStore handles it when opened. The upgrade question goes through scripted messages. A Yes
 * rewrites both indexes in the current layout and keeps the old ones as _bak files. A No leaves
 * the store closed and every file as it was. Further cases cover the explicit UpgradeStoreIndex
 * call, a folder where only one of the two indexes is old, and a working directory that has been
 * removed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/path/stroke_path.h"
#include "core/record/log_font.h"
#include "core/store/char_store.h"
#include "core/store/store_records.h"
#include "core/text/text_settings.h"
#include "platform/file/byte_writer.h"
#include "platform/service/messages.h"
#include "support/file_bytes.h"
#include "support/path_points.h"
#include "support/scripted_messages.h"
#include "support/store_folder.h"

namespace {

namespace fs = std::filesystem;
using tmb::ByteWriter;
using tmb::test::FileBytes;
using tmb::test::PathPoint;
using tmb::test::PointsOf;
using Points = std::vector<PathPoint>;

// Message id whose recorded occurrences count how often the upgrade question was asked.
constexpr int kUpgradeQuestion = 62119;
const char kKanji[] = "\x8A\xBF";  // 漢

// Writes one old font index record: the 4-byte character field, then the font's raw bytes, then
// the character's offset and byte size in fontdata.dat. Later loads find each character's points
// only through these two numbers.
void OldFontRecord(ByteWriter& w, const char* ch, const CLogFont& font, int32_t offset, int32_t size) {
  w.I32(100).Fixed(ch, 4);
  CLogFont::Bytes b = font.ToBytes();
  w.Bytes(b.data(), b.size());
  w.I32(offset).I32(size).I32(0);
}

// An old store: two characters, 漢 (two points) and "a" (one point) in the default font,
// and one picture.
class OldStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ByteWriter data;
    // Count 2, the pairs (5,6) and (7,8), then one byte per point: 4 + 16 + 2 = 22 bytes, later
    // read back as {5,6,1},{7,8,0}.
    data.I32(2).I32(5).I32(6).I32(7).I32(8).U8(1).U8(0);  // 22 bytes
    data.I32(1).I32(-3).I32(4).U8(1);                      // 13 bytes
    tmb::test::WriteFileBytes(folder_ / "fontdata.dat", data.bytes());

    ByteWriter index;
    index.Fixed(kOldFontIndexMagic, 16);
    CLogFont font = DefaultTextFont();
    // The second record starts where the first ends, so offsets 0 and 22 with sizes 22 and 13
    // cover the 35 bytes of fontdata.dat exactly.
    OldFontRecord(index, kKanji, font, 0, 22);
    OldFontRecord(index, "a", font, 22, 13);
    oldFontIndex_ = index.bytes();
    tmb::test::WriteFileBytes(folder_ / "fontdata.idx", oldFontIndex_);

    ByteWriter pictures;
    // Two paths of one point each and a last byte: 13 + 13 + 1 = 27, the size the picture index
    // gives. The second path, (2,2), and the 9 are what the picture load later puts into p2.
    pictures.I32(1).I32(1).I32(1).U8(1).I32(1).I32(2).I32(2).U8(1).U8(9);  // 13 + 13 + 1
    tmb::test::WriteFileBytes(folder_ / "picdata.dat", pictures.bytes());
    ByteWriter pictureIndex;
    // An old picture record holds the name in a 260-byte field. The current record checked later
    // is 536 bytes, because the same name takes 520 bytes there.
    pictureIndex.Fixed("PIC_FILE 1.00   ", 16).I32(100).Fixed("x.bmp", 260).I32(0).I32(27).I32(0);
    oldPictureIndex_ = pictureIndex.bytes();
    tmb::test::WriteFileBytes(folder_ / "picdata.idx", oldPictureIndex_);
  }

  // Lookup key for LoadCharacter and AddFontCharacter: the character in the default font, the same
  // font the old records were written with.
  static CTextCharEntry Entry(const char* ch) {
    CTextCharEntry e;
    e.SetChar(ch);
    e.m_font = DefaultTextFont();
    return e;
  }

  tmb::test::ScopedStoreFolder folder_;
  tmb::test::ScriptedMessages messages_;
  std::vector<uint8_t> oldFontIndex_;
  std::vector<uint8_t> oldPictureIndex_;
};

TEST_F(OldStoreTest, OpeningConvertsTheOldIndexesWhenTheUserAgreesAndKeepsThemAsBackups) {
  messages_.Answer(tmb::kAnswerYes);
  CharStore store;
  ASSERT_TRUE(store.IsOpen());
  EXPECT_EQ(messages_.CountOf(kUpgradeQuestion), 1);
  EXPECT_EQ(FileBytes(folder_ / "fontdata_bak.idx"), oldFontIndex_);
  EXPECT_EQ(FileBytes(folder_ / "picdata_bak.idx"), oldPictureIndex_);
  // The conversion's temporary index files must be gone once it has finished.
  EXPECT_FALSE(fs::exists(folder_ / "indexfname__"));
  EXPECT_FALSE(fs::exists(folder_ / "picindexfname__"));

  std::vector<uint8_t> index = FileBytes(folder_ / "fontdata.idx");
  // Each converted font record is 112 bytes after the 16-byte header, so the two characters give
  // 240 bytes.
  ASSERT_EQ(index.size(), 16u + 2 * 112);
  EXPECT_EQ(std::string(index.begin(), index.begin() + 16), kFontIndexMagic);
  EXPECT_EQ(store.FontRecord(0).m_nTag, kRecordTagConverted);
  EXPECT_EQ(store.FontRecord(0).m_nCode, 0x6F22);
  EXPECT_EQ(fs::file_size(folder_ / "picdata.idx"), 16u + 536);

  CStrokePath p1(100), p2(100);
  // Loading through the converted records must still return the points the old data file holds.
  ASSERT_EQ(store.LoadCharacter(Entry(kKanji), p1, p2), 1);
  EXPECT_EQ(PointsOf(p1), (Points{{5, 6, 1}, {7, 8, 0}}));
  ASSERT_EQ(store.LoadCharacter(Entry("a"), p1, p2), 1);
  EXPECT_EQ(PointsOf(p1), (Points{{-3, 4, 1}}));
  ASSERT_EQ(store.LoadPictureByName("x.bmp", p1, p2), 1);
  EXPECT_EQ(PointsOf(p2), (Points{{2, 2, 1}}));
  EXPECT_EQ(p2.GetStrokeMark(0), 9);

  // Additions now go on in the current layout, and no further question comes.
  ASSERT_EQ(store.AddFontCharacter(Entry("b"), p1), 1);
  // A second store on the converted folder sees three characters and asks nothing, so the addition
  // was saved and the index is no longer taken as old.
  CharStore later;
  EXPECT_EQ(later.GetFontCount(), 3);
  EXPECT_EQ(messages_.CountOf(kUpgradeQuestion), 1);
}

TEST_F(OldStoreTest, RefusingTheConversionLeavesTheStoreClosedAndTheFilesUntouched) {
  messages_.Answer(tmb::kAnswerNo);
  CharStore store;
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(messages_.CountOf(kUpgradeQuestion), 1);
  CStrokePath p1(100), p2(100);
  // A closed store loads nothing (0) and rejects additions with -1.
  EXPECT_EQ(store.LoadCharacter(Entry(kKanji), p1, p2), 0);
  EXPECT_EQ(store.AddFontCharacter(Entry("b"), p1), -1);
  EXPECT_EQ(FileBytes(folder_ / "fontdata.idx"), oldFontIndex_);
  EXPECT_EQ(FileBytes(folder_ / "picdata.idx"), oldPictureIndex_);
  EXPECT_EQ(fs::file_size(folder_ / "fontdata.dat"), 35u);
  EXPECT_FALSE(fs::exists(folder_ / "fontdata_bak.idx"));

  // Later openings in the same run do not ask again; the explicit conversion does.
  CharStore again;
  EXPECT_FALSE(again.IsOpen());
  EXPECT_EQ(messages_.CountOf(kUpgradeQuestion), 1);
  // The explicit call asks again even though the question asked on opening was refused, and
  // returns 1.
  EXPECT_EQ(again.UpgradeStoreIndex(), 1);
  EXPECT_EQ(messages_.CountOf(kUpgradeQuestion), 2);
  EXPECT_EQ(again.MakeFileNames(0, false, false), 1);
}

TEST_F(OldStoreTest, TheExplicitUpgradeConvertsOnceAndThenFindsNothingToDo) {
  CharStore store;  // answered Yes by default
  ASSERT_TRUE(store.IsOpen());
  // Clearing the recorded ids isolates the explicit call: with nothing left to convert it returns
  // 0 and shows no message.
  messages_.ids.clear();
  EXPECT_EQ(store.UpgradeStoreIndex(), 0);
  EXPECT_TRUE(messages_.ids.empty());
}

TEST_F(OldStoreTest, AnOldPictureIndexBesideACurrentFontIndexIsConvertedAloneOnTheWay) {
  // A current font index with one record, as an earlier partial conversion may leave.
  messages_.Answer(tmb::kAnswerYes);
  { CharStore convert; }
  tmb::test::WriteFileBytes(folder_ / "picdata.idx", oldPictureIndex_);
  std::vector<uint8_t> fontIndex = FileBytes(folder_ / "fontdata.idx");
  messages_.Answer(tmb::kAnswerYes);
  CharStore store;
  ASSERT_TRUE(store.IsOpen());
  // The second question is for the picture index alone; the font index bytes stay exactly as the
  // first conversion wrote them.
  EXPECT_EQ(messages_.CountOf(kUpgradeQuestion), 2);
  EXPECT_EQ(FileBytes(folder_ / "fontdata.idx"), fontIndex);
  EXPECT_EQ(store.GetPictureCount(), 1);
}

// A current picture index beside an old font index is not converted again: its records
// would be read as old ones and the pictures lost.
TEST_F(OldStoreTest, ACurrentPictureIndexBesideAnOldFontIndexIsLeftAsItIs) {
  ByteWriter current;
  // A current-layout picture record: 4 bytes, a 520-byte UTF-16 name field ("x.bmp" is 10 bytes,
  // then 510 zeros), then offset 0, size 27 and a 0, which makes 536 bytes.
  current.Fixed(kPictureIndexMagic, 16).I32(100);
  for (char16_t u : std::u16string(u"x.bmp")) current.U16(u);
  current.Zeros(520 - 10).I32(0).I32(27).I32(0);
  ASSERT_EQ(current.size(), 16u + 536);
  tmb::test::WriteFileBytes(folder_ / "picdata.idx", current.bytes());
  messages_.Answer(tmb::kAnswerYes);
  CharStore store;
  ASSERT_TRUE(store.IsOpen());
  EXPECT_EQ(FileBytes(folder_ / "picdata.idx"), current.bytes());
  EXPECT_FALSE(fs::exists(folder_ / "picdata_bak.idx"));
  // The old font index beside it is still converted: both characters are there.
  EXPECT_EQ(store.GetFontCount(), 2);
  CStrokePath p1(100), p2(100);
  ASSERT_EQ(store.LoadPictureByName("x.bmp", p1, p2), 1);
  EXPECT_EQ(PointsOf(p2), (Points{{2, 2, 1}}));
}

// The conversion writes only in the store's folder: a program started in a folder it
// cannot write to (here one removed since) still converts its store, and leaves nothing
// where it was started.
TEST_F(OldStoreTest, TheConversionWorksInTheStoresFolderWhateverFolderTheProgramStartedIn) {
  const fs::path before = fs::current_path();
  const fs::path start = folder_ / "started-here";
  fs::create_directory(start);
  // The working directory becomes a folder that is deleted at once, so any write relative to it
  // would fail.
  fs::current_path(start);
  fs::remove(start);
  messages_.Answer(tmb::kAnswerYes);
  // The result is taken inside the block and the directory is restored before any assertion, so a
  // failing check cannot leave later tests running in a deleted folder.
  bool open = false;
  {
    CharStore store;
    open = store.IsOpen();
  }
  fs::current_path(before);
  EXPECT_TRUE(open);
  EXPECT_FALSE(fs::exists(start));
  EXPECT_EQ(FileBytes(folder_ / "fontdata_bak.idx"), oldFontIndex_);
  EXPECT_EQ(fs::file_size(folder_ / "fontdata.idx"), 16u + 2 * 112);
  EXPECT_EQ(fs::file_size(folder_ / "picdata.idx"), 16u + 536);
}

}  // namespace
