/*
 * Checks CharStore, which keeps stroke paths in the store folder as pairs of index and data files.
 * Characters are keyed by character and font in the font files, or in the text files in text mode.
 * Pictures are keyed by name in the picture files, and temporary sets use files of their own. Each
 * test gets a fresh folder from ScopedStoreFolder and scripted answers to messages. The helpers
 * build entries, point lists and paths, and Add writes through a short-lived store, so a later
 * opening has to read what it finds on disk. The tests cover first opening, replaced keys, stores
 * and processes adding at once, deleting temporary sets that hold strokes, and files that are
 * damaged or fail.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/canvas/work_canvas.h"
#include "core/path/stroke_marks.h"
#include "core/path/stroke_path.h"
#include "core/record/log_font.h"
#include "core/store/char_store.h"
#include "core/store/held_strokes.h"
#include "core/store/point_record.h"
#include "core/store/store_records.h"
#include "core/text/text_settings.h"
#include "platform/file/byte_writer.h"
#include "platform/file/little_endian.h"
#include "support/file_bytes.h"
#include "support/path_points.h"
#include "support/scripted_messages.h"
#include "support/store_file_holder.h"
#include "support/store_folder.h"

namespace {

namespace fs = std::filesystem;
using tmb::ByteWriter;
using tmb::test::FileBytes;
using tmb::test::Fill;
using tmb::test::PathPoint;
using tmb::test::PointsOf;
using Points = std::vector<PathPoint>;

const char kKanji[] = "\x8A\xBF";  // 漢
// 表: its trail byte is '\', which must not be taken for a folder separator.
const char kOmote[] = "\x95\x5C";

// An index of -1 makes the entry a character key. PictureEntry sets an index instead, and
// LoadCharacter then fetches that picture record.
CTextCharEntry Entry(std::string_view ch, const CLogFont& font = DefaultTextFont()) {
  CTextCharEntry e;
  e.SetChar(ch);
  e.m_font = font;
  e.m_nPictureIndex = -1;
  return e;
}

CTextCharEntry PictureEntry(int index) {
  CTextCharEntry e = Entry("");
  e.m_bHidden = 1;
  e.m_nPictureIndex = index;
  return e;
}

// Weight 700 gives a font key that differs from the default font's.
CLogFont BoldFont() {
  CLogFont f = DefaultTextFont();
  f.weight = 700;
  return f;
}

// A path of n points starting at (x, 0), a stroke every three points.
Points Strokes(float x, int n) {
  Points out;
  // Strokes(0, 4) gives (0,0,1), (1,2,0), (2,4,0), (3,6,1): a stroke starts at each index
  // divisible by three.
  for (int i = 0; i < n; ++i) out.push_back({x + float(i), float(2 * i), i % 3 == 0 ? 1 : 0});
  return out;
}

void Set(CStrokePath& path, const Points& points) {
  // Emptying the path first lets one path be reused across additions. The coordinates are
  // truncated to int.
  path.SetCount(0);
  for (const PathPoint& p : points) path.AppendPoint(int(p.x), int(p.y), p.flag);
}

Points Loaded(CharStore& store, const CTextCharEntry& entry) {
  CStrokePath p1(1000), p2(1000);
  // Any result other than 1 gives an empty list, so a missing key compares equal to Points{}.
  if (store.LoadCharacter(entry, p1, p2) != 1) return {};
  return PointsOf(p1);
}

class CharStoreTest : public ::testing::Test {
 protected:
  // Adds the points under the entry through a store of its own.
  void Add(const CTextCharEntry& entry, const Points& points, bool textMode = false) {
    CharStore store;
    if (textMode) {
      // Switches this store to the text-mode files, which key by character alone.
      ASSERT_EQ(store.MakeFileNames(0, false, true), 1);
    }
    CStrokePath path(1000);
    Set(path, points);
    ASSERT_EQ(store.AddFontCharacter(entry, path), 1);
  }
  // Both temporary sets with the character "a" and the picture "p.bmp", each of path.
  static void FillTemporarySets(const CStrokePath& path) {
    for (int set : {1, 2}) {
      CharStore store;
      ASSERT_EQ(store.MakeFileNames(set, false, false), 1);
      ASSERT_EQ(store.AddFontCharacter(Entry("a"), path), 1);
      // AddPicture returns the index of the new record, so the first picture of an empty set gets
      // 0.
      ASSERT_EQ(store.AddPicture("p.bmp", path, path), 0);
    }
  }

  tmb::test::ScopedStoreFolder folder_;
  tmb::test::ScriptedMessages messages_;
};

TEST_F(CharStoreTest, MissingIndexesAreMadeEmptyByTheFirstOpeningAndTheFirstAdditionWritesTheHeader) {
  CharStore store;
  ASSERT_TRUE(store.IsOpen());
  EXPECT_EQ(store.FontIndexName(), folder_ / "fontdata.idx");
  // Opening a new store makes both index files, empty; the data files wait for an addition.
  EXPECT_EQ(fs::file_size(folder_ / "fontdata.idx"), 0u);
  EXPECT_EQ(fs::file_size(folder_ / "picdata.idx"), 0u);
  EXPECT_FALSE(fs::exists(folder_ / "fontdata.dat"));
  EXPECT_FALSE(fs::exists(folder_ / "picdata.dat"));
  CharStore text;
  ASSERT_EQ(text.MakeFileNames(0, false, true), 1);
  EXPECT_EQ(fs::file_size(folder_ / "textdata.idx"), 0u);

  CStrokePath path(10);
  Set(path, {{1, 2, 1}, {3, 4, 0}});
  // The first addition writes the header, one index record and the data record.
  ASSERT_EQ(store.AddFontCharacter(Entry(kKanji), path), 1);

  CFontIndexRecord record;
  record.m_nTag = kRecordTagAdded;
  record.m_nCode = 0x6F22;
  record.m_key = CWideLogFont::FromLogFont(DefaultTextFont());
  record.m_key.ClearSize();
  // Together with ClearSize above, this keeps the size out of the key, which the font-mode test
  // relies on.
  record.m_nOffset = 0;
  // The data record is 22 bytes: a 4-byte count of 2, then four 4-byte coordinates, then one flag
  // byte for each point.
  record.m_nSize = 22;
  std::vector<uint8_t> expected(kFontIndexMagic.begin(), kFontIndexMagic.end());
  // The index is a 16-byte header followed by one 112-byte record stored at offset 16.
  expected.resize(16 + 112);
  record.Store(expected.data() + 16);
  EXPECT_EQ(FileBytes(folder_ / "fontdata.idx"), expected);
  EXPECT_EQ(FileBytes(folder_ / "fontdata.dat"),
            ByteWriter().I32(2).I32(1).I32(2).I32(3).I32(4).U8(1).U8(0).bytes());
}

TEST_F(CharStoreTest, AMissingStoreFolderIsMadeByTheFirstOpening) {
  // The user's data folder does not exist before the program first uses the store.
  const fs::path user = folder_ / "home/.local/share/Tamberi";
  gWorkCanvas.m_folder = user.string();
  {
    CharStore store;
    ASSERT_TRUE(store.IsOpen());
    EXPECT_TRUE(fs::is_regular_file(user / "fontdata.idx"));
    EXPECT_TRUE(Loaded(store, Entry(kKanji)).empty());
  }
  Add(Entry(kKanji), Strokes(0, 4));
  CharStore store;
  EXPECT_EQ(Loaded(store, Entry(kKanji)), Strokes(0, 4));
  // A folder that cannot be made (a file is in its way) fails the opening, and with it
  // every addition.
  gWorkCanvas.m_folder = (user / "fontdata.idx/sub").string();
  CharStore blocked;
  EXPECT_FALSE(blocked.IsOpen());
  CStrokePath path(10);
  Set(path, Strokes(0, 2));
  // A store that failed to open returns -1 for every addition and writes nothing.
  EXPECT_EQ(blocked.AddFontCharacter(Entry(kKanji), path), -1);
}

TEST_F(CharStoreTest, TheNewestOfTwoEqualKeysWinsInThisAndEveryLaterOpening) {
  Add(Entry(kKanji), Strokes(0, 4));
  CharStore store;
  CStrokePath path(100);
  Set(path, Strokes(50, 7));
  ASSERT_EQ(store.AddFontCharacter(Entry(kKanji), path), 1);
  // Adding a key twice appends a second record rather than replacing the first. Lookups take the
  // later one, and the data file keeps both.
  EXPECT_EQ(store.GetFontCount(), 2);
  EXPECT_EQ(Loaded(store, Entry(kKanji)), Strokes(50, 7));

  CharStore later;
  EXPECT_EQ(Loaded(later, Entry(kKanji)), Strokes(50, 7));
  EXPECT_EQ(fs::file_size(folder_ / "fontdata.dat"), uintmax_t(PointRecordSize(4) + PointRecordSize(7)));
}

TEST_F(CharStoreTest, FontModeKeysByFontButNotSizeAndTextModeIgnoresTheFont) {
  Add(Entry(kKanji), Strokes(0, 3));
  Add(Entry(kKanji, BoldFont()), Strokes(10, 3));
  CLogFont large = DefaultTextFont();
  large.height = 256;
  CharStore fonts;
  EXPECT_EQ(Loaded(fonts, Entry(kKanji)), Strokes(0, 3));
  // A height of 256 still finds the default-font record, because the size is not part of the key.
  EXPECT_EQ(Loaded(fonts, Entry(kKanji, large)), Strokes(0, 3));
  EXPECT_EQ(Loaded(fonts, Entry(kKanji, BoldFont())), Strokes(10, 3));
  EXPECT_EQ(Loaded(fonts, Entry("a")), Points{});

  Add(Entry(kKanji), Strokes(20, 2), true);
  Add(Entry(kKanji, BoldFont()), Strokes(30, 2), true);
  CharStore text;
  ASSERT_EQ(text.MakeFileNames(0, false, true), 1);
  EXPECT_EQ(text.FontIndexName(), folder_ / "textdata.idx");
  // In text mode, the bold addition came last and wins for any font, even one with a different
  // height.
  EXPECT_EQ(Loaded(text, Entry(kKanji, large)), Strokes(30, 2));
  // The font store was not touched by the text-mode additions.
  CharStore again;
  EXPECT_EQ(again.GetFontCount(), 2);
}

TEST_F(CharStoreTest, StoresOpenAtTheSameTimeSeeEachOthersAdditionsAndKeepThem) {
  CharStore first;
  CharStore second;
  CStrokePath path(100);
  Set(path, Strokes(0, 3));
  ASSERT_EQ(first.AddFontCharacter(Entry("a"), path), 1);
  Set(path, Strokes(5, 4));
  ASSERT_EQ(second.AddFontCharacter(Entry("b"), path), 1);
  // The second store appended after the first one's record, and took it in.
  EXPECT_EQ(second.GetFontCount(), 2);
  EXPECT_EQ(Loaded(second, Entry("a")), Strokes(0, 3));

  CharStore third;
  EXPECT_EQ(fs::file_size(folder_ / "fontdata.idx"), 16u + 2 * 112);
  EXPECT_EQ(Loaded(third, Entry("a")), Strokes(0, 3));
  EXPECT_EQ(Loaded(third, Entry("b")), Strokes(5, 4));
}

// The entry and points that program p adds as its i-th character.
CTextCharEntry ProgramEntry(int p, int i) {
  CTextCharEntry e = Entry("a");
  // Weight 1000 * p + i makes each program's each addition a key of its own. The point count
  // varies from 2 to 6.
  e.m_font.weight = 1000 * p + i;
  return e;
}
Points ProgramPoints(int p, int i) { return Strokes(float(1000 * p + i), 2 + i % 5); }

TEST_F(CharStoreTest, TwoProgramsAddingToOneStoreAtOnceLoseNoRecord) {
  constexpr int kPrograms = 2;
  constexpr int kAdditions = 500;
  int go[2];
  // The pipe acts as a start gate. Each child blocks on one byte, which the parent writes only
  // after both children are forked.
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> children;
  for (int p = 0; p < kPrograms; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Both programs start adding at the same moment; each adds through stores of its
      // own, as the registration does, and leaves without running the test's cleanup.
      char byte = 0;
      // The child closes its copy of the write end, so only the parent can end the gate.
      close(go[1]);
      if (read(go[0], &byte, 1) != 1) _exit(2);
      CStrokePath path(100);
      for (int i = 0; i < kAdditions; ++i) {
        CharStore store;
        Set(path, ProgramPoints(p, i));
        if (store.AddFontCharacter(ProgramEntry(p, i), path) != 1) _exit(1);
      }
      // _exit skips the destructors, so a child never removes the shared store folder that the
      // parent still checks.
      _exit(0);
    }
    children.push_back(pid);
  }
  close(go[0]);
  const char start[kPrograms] = {};
  // Two zero bytes are written, one for each child's read.
  ASSERT_EQ(write(go[1], start, sizeof start), ssize_t(sizeof start));
  close(go[1]);
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

  CharStore store;
  EXPECT_EQ(store.GetFontCount(), kPrograms * kAdditions);
  // Every addition is in the index at its full size, and the data file is exactly the sum of the
  // records, so no two additions overlapped.
  EXPECT_EQ(fs::file_size(folder_ / "fontdata.idx"), 16u + 112u * kPrograms * kAdditions);
  uintmax_t data = 0;
  for (int p = 0; p < kPrograms; ++p) {
    for (int i = 0; i < kAdditions; ++i) {
      EXPECT_EQ(Loaded(store, ProgramEntry(p, i)), ProgramPoints(p, i)) << p << " " << i;
      data += uintmax_t(PointRecordSize(int(ProgramPoints(p, i).size())));
    }
  }
  EXPECT_EQ(fs::file_size(folder_ / "fontdata.dat"), data);
}

TEST_F(CharStoreTest, AnIndexRemovedWhileAStoreIsOpenStartsAgainAtItsHeader) {
  CharStore store;
  CStrokePath path(100);
  Set(path, Strokes(0, 3));
  ASSERT_EQ(store.AddFontCharacter(Entry("a"), path), 1);
  fs::remove(folder_ / "fontdata.idx");
  Set(path, Strokes(5, 4));
  // The store notices the missing index and starts a new one at its header. Its count drops to 1,
  // and the earlier record for "a" is lost.
  ASSERT_EQ(store.AddFontCharacter(Entry("b"), path), 1);
  EXPECT_EQ(store.GetFontCount(), 1);
  EXPECT_EQ(fs::file_size(folder_ / "fontdata.idx"), 16u + 112);
  CharStore later;
  EXPECT_EQ(Loaded(later, Entry("b")), Strokes(5, 4));
  EXPECT_EQ(Loaded(later, Entry("a")), Points{});
}

TEST_F(CharStoreTest, ManyAdditionsThroughOneOpeningStayInBounds) {
  CharStore store;
  CStrokePath path(10);
  constexpr int kAdditions = 300;  // well past the 128 free slots an opening once had
  for (int i = 0; i < kAdditions; ++i) {
    Set(path, {{float(i), 1, 1}});
    CTextCharEntry e = Entry("a");
    // Distinct weights keep all 300 keys apart, so each one adds a record rather than replacing
    // another.
    e.m_font.weight = i;
    ASSERT_EQ(store.AddFontCharacter(e, path), 1) << i;
  }
  EXPECT_EQ(store.GetFontCount(), kAdditions);
  EXPECT_EQ(fs::file_size(folder_ / "fontdata.idx"), 16u + 112u * kAdditions);
  CharStore later;
  CTextCharEntry last = Entry("a");
  last.m_font.weight = kAdditions - 1;
  EXPECT_EQ(Loaded(later, last), (Points{{float(kAdditions - 1), 1, 1}}));
}

TEST_F(CharStoreTest, PictureRoundTripKeepsBothPathsAndTheStrokeBytes) {
  CharStore store;
  CStrokePath p1(100), p2(100);
  Set(p1, Strokes(0, 5));
  // Stroke starts fall at indices 0, 3 and 6, which is why exactly three marks are set.
  Set(p2, Strokes(100, 7));  // three stroke starts
  ASSERT_TRUE(p2.EnsureAuxBuffer(0));
  for (int k = 0; k < 3; ++k) p2.m_pStrokeMarks->SetMark(k, uint8_t(10 + k));
  std::string name = std::string("c:\\data\\") + kOmote + ".bmp";
  ASSERT_EQ(store.AddPicture(name, p1, p2), 0);
  Set(p1, Strokes(0, 1));
  p2.SetCount(0);
  ASSERT_EQ(store.AddPicture("other.bmp", p1, p2), 1);

  const CPictureIndexRecord& r = store.PictureRecord(0);
  EXPECT_EQ(r.Name(), u"\x8868.bmp");
  EXPECT_EQ(r.m_nOffset, 0);
  // Each point takes 9 bytes, so the 5 and 7 points give 45 and 63 bytes. The next record's offset
  // equals this size, so the records follow each other with no gap.
  EXPECT_EQ(r.m_nSize, 3 + 9 * 5 + 9 * 7 + 8);
  EXPECT_EQ(store.PictureRecord(1).m_nOffset, r.m_nSize);
  // Each picture index record takes 536 bytes after the 16-byte header.
  EXPECT_EQ(fs::file_size(folder_ / "picdata.idx"), 16u + 2 * 536);

  CharStore later;
  CStrokePath q1(100), q2(100);
  ASSERT_EQ(later.LoadCharacter(PictureEntry(0), q1, q2), 1);
  EXPECT_EQ(PointsOf(q1), Strokes(0, 5));
  EXPECT_EQ(PointsOf(q2), Strokes(100, 7));
  ASSERT_NE(q2.m_pStrokeMarks, nullptr);
  EXPECT_EQ(q2.m_pStrokeMarks->m_nUsed, 3);
  EXPECT_EQ(q2.m_pStrokeMarks->GetMark(2), 12);

  CStrokePath n1(100), n2(100);
  // Lookup goes by the part of the name after its folder, so a different drive and folder still
  // find the picture.
  ASSERT_EQ(later.LoadPictureByName(std::string("d:\\elsewhere\\") + kOmote + ".bmp", n1, n2), 1);
  EXPECT_EQ(PointsOf(n2), Strokes(100, 7));
  // A name that is not in the index gives -1. An index outside the table gives 0.
  EXPECT_EQ(later.LoadPictureByName("missing.bmp", n1, n2), -1);
}

TEST_F(CharStoreTest, PictureEntriesOutsideTheIndexLoadNothing) {
  CharStore store;
  CStrokePath p1(10), p2(10);
  Set(p1, Strokes(0, 2));
  ASSERT_EQ(store.AddPicture("a.bmp", p1, p2), 0);
  // -1, 1 and 1000 all fall outside a table that holds only record 0. Both paths were preloaded
  // with points, so the test can check they get emptied.
  for (int index : {-1, 1, 1000}) {
    Set(p1, Strokes(9, 2));
    Set(p2, Strokes(9, 2));
    EXPECT_EQ(store.LoadCharacter(PictureEntry(index), p1, p2), 0) << index;
    EXPECT_EQ(p1.GetCount(), 0) << index;
    EXPECT_EQ(p2.GetCount(), 0) << index;
  }
}

TEST_F(CharStoreTest, RemovingTemporarySetsDeletesTheirFilesOnly) {
  CStrokePath path(10);
  Set(path, Strokes(0, 2));
  FillTemporarySets(path);
  Add(Entry("a"), Strokes(0, 1));
  auto exists = [&](const char* name) { return fs::exists(folder_ / name); };
  ASSERT_TRUE(exists("fontdata_tmp1.idx") && exists("picdata_tmp2.dat"));

  CharStore store;
  // Deleting a set closes this store. Only set 1's four files go.
  EXPECT_EQ(store.RemoveTempFiles(1), 1);
  EXPECT_FALSE(store.IsOpen());
  for (const char* name : {"fontdata_tmp1.idx", "fontdata_tmp1.dat", "picdata_tmp1.idx", "picdata_tmp1.dat"}) {
    EXPECT_FALSE(exists(name)) << name;
  }
  EXPECT_TRUE(exists("fontdata_tmp2.dat"));
  // -1 deletes every temporary set, and the main font files remain.
  EXPECT_EQ(store.RemoveTempFiles(-1), 1);
  for (const char* name : {"fontdata_tmp2.idx", "fontdata_tmp2.dat", "picdata_tmp2.idx", "picdata_tmp2.dat"}) {
    EXPECT_FALSE(exists(name)) << name;
  }
  EXPECT_TRUE(exists("fontdata.idx") && exists("fontdata.dat"));
}

// A set with a file another program holds past the wait stays whole, its files before
// the held one included, and so does what it holds in memory; the other set goes, and
// once the file is let go the set is deleted.
TEST_F(CharStoreTest, ATemporarySetWithAFileHeldElsewhereStaysWhole) {
  CStrokePath path(10);
  Set(path, Strokes(0, 2));
  FillTemporarySets(path);
  for (int set : {1, 2}) {
    auto held = std::make_shared<std::vector<HeldCharacter>>();
    held->push_back(HoldCopy(Entry("a"), path, nullptr));
    HoldCharacters(set, held);
  }
  const char* set1[] = {"fontdata_tmp1.idx", "fontdata_tmp1.dat", "picdata_tmp1.idx", "picdata_tmp1.dat"};
  std::vector<std::vector<uint8_t>> before;
  for (const char* name : set1) before.push_back(FileBytes(folder_ / name));
  {
    // The holder keeps the picture index busy past the wait, so the removal returns -1.
    tmb::test::StoreFileHolder holder(folder_ / "picdata_tmp1.idx");
    ASSERT_TRUE(holder.holding());
    EXPECT_EQ(CharStore().RemoveTempFiles(-1), -1);
    // Files of set 1 that come before the held one are also left byte for byte as they were.
    for (size_t i = 0; i < std::size(set1); ++i) EXPECT_EQ(FileBytes(folder_ / set1[i]), before[i]) << set1[i];
    EXPECT_NE(HeldCharactersOfSet(1), nullptr);
    for (const char* name : {"fontdata_tmp2.idx", "fontdata_tmp2.dat", "picdata_tmp2.idx", "picdata_tmp2.dat"}) {
      EXPECT_FALSE(fs::exists(folder_ / name)) << name;
    }
    // Set 2 has nothing held, so it is deleted, and its held strokes are dropped from memory.
    EXPECT_EQ(HeldCharactersOfSet(2), nullptr);
  }
  CharStore store;
  ASSERT_EQ(store.MakeFileNames(1, false, false), 1);
  CStrokePath p1(10), p2(10);
  EXPECT_EQ(store.LoadCharacter(Entry("a"), p1, p2), 1) << "the set still finds its character";
  // Once the holder is gone, the set that stayed whole can be deleted and its held strokes
  // released.
  EXPECT_EQ(CharStore().RemoveTempFiles(1), 1);
  for (const char* name : set1) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
  EXPECT_EQ(HeldCharactersOfSet(1), nullptr);
}

// A file of a set that cannot be deleted (here a folder with a file in it, which no
// one can delete as a file) keeps the strokes the set holds in memory; the other set
// goes, and once the file can go the set goes whole.
TEST_F(CharStoreTest, ATemporarySetWithAFileThatCannotBeDeletedKeepsItsHeldStrokes) {
  CStrokePath path(10);
  Set(path, Strokes(0, 2));
  for (const char* stuck : {"fontdata_tmp1.idx", "fontdata_tmp1.dat", "picdata_tmp1.idx", "picdata_tmp1.dat"}) {
    // Each stuck file gets a fresh folder of its own, so every case starts with both sets whole.
    tmb::test::ScopedStoreFolder folder;
    FillTemporarySets(path);
    std::shared_ptr<std::vector<HeldCharacter>> held[2];
    for (int set : {1, 2}) {
      held[set - 1] = std::make_shared<std::vector<HeldCharacter>>();
      held[set - 1]->push_back(HoldCopy(Entry("a"), path, nullptr));
      HoldCharacters(set, held[set - 1]);
    }
    fs::remove(folder / stuck);
    // A folder that has a file in it cannot be deleted as a file, so the set's deletion fails at
    // that name.
    fs::create_directory(folder / stuck);
    tmb::test::WriteFileBytes(folder / stuck / "inside", {1});

    EXPECT_EQ(CharStore().RemoveTempFiles(-1), -1) << stuck;
    // The very same held list remains registered, not a copy, and it still serves loads.
    EXPECT_EQ(HeldCharactersOfSet(1).get(), held[0].get()) << stuck;
    CStrokePath p1(10), p2(10);
    EXPECT_TRUE(LoadHeldCharacter(1, Entry("a"), p1, p2)) << stuck;
    EXPECT_EQ(PointsOf(p1), Strokes(0, 2)) << stuck;
    EXPECT_EQ(HeldCharactersOfSet(2), nullptr) << stuck;
    for (const char* name : {"fontdata_tmp2.idx", "fontdata_tmp2.dat", "picdata_tmp2.idx", "picdata_tmp2.dat"}) {
      EXPECT_FALSE(fs::exists(folder / name)) << stuck << " " << name;
    }

    // Once the obstacle is cleared, deleting set 1 succeeds and releases its held strokes.
    fs::remove_all(folder / stuck);
    EXPECT_EQ(CharStore().RemoveTempFiles(1), 1) << stuck;
    EXPECT_EQ(HeldCharactersOfSet(1), nullptr) << stuck;
  }
}

TEST_F(CharStoreTest, AFailedIndexWriteIsReportedAndLeavesBothFilesAsTheyWere) {
  Add(Entry("a"), Strokes(0, 3));
  CharStore store;
  std::vector<uint8_t> data = FileBytes(folder_ / "fontdata.dat");
  // The index cannot be opened any more: it has become a folder.
  fs::rename(folder_ / "fontdata.idx", folder_ / "saved.idx");
  fs::create_directory(folder_ / "fontdata.idx");
  CStrokePath path(10);
  Set(path, Strokes(0, 5));
  // The index cannot be written, so the addition fails before any data is appended. The data file
  // stays byte for byte the same, and the count stays at 1.
  EXPECT_EQ(store.AddFontCharacter(Entry("b"), path), -1);
  EXPECT_EQ(FileBytes(folder_ / "fontdata.dat"), data);
  EXPECT_EQ(store.GetFontCount(), 1);
  // The picture files are separate, so a picture can still be added. It gets index 0 as the first
  // picture.
  EXPECT_EQ(store.AddPicture("p.bmp", path, path), 0);  // the picture files are fine

  fs::remove(folder_ / "fontdata.idx");
  fs::rename(folder_ / "saved.idx", folder_ / "fontdata.idx");
  CharStore later;
  EXPECT_EQ(later.GetFontCount(), 1);
  EXPECT_EQ(Loaded(later, Entry("a")), Strokes(0, 3));
}

TEST_F(CharStoreTest, DamagedIndexesAreRefusedAndNeverWrittenOver) {
  struct Case {
    const char* name;
    const char* file;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"font index of unknown magic", "fontdata.idx", ByteWriter().Fixed("FONTFILE 3.00 UN", 16).Zeros(112).bytes()},
      {"font index shorter than its header", "fontdata.idx", ByteWriter().Fixed("FONTFILE", 8).bytes()},
      {"picture index with the font magic", "picdata.idx", ByteWriter().Fixed("FONTFILE 2.00 UN", 16).bytes()},
      {"picture index shorter than its header", "picdata.idx", ByteWriter().Fixed("PIC", 3).bytes()},
  };
  // Each damaged file sits alone in a fresh folder. The store refuses to open, both kinds of
  // addition return -1, and the file keeps its bytes.
  for (const Case& c : cases) {
    tmb::test::ScopedStoreFolder folder;
    tmb::test::WriteFileBytes(folder / c.file, c.bytes);
    CharStore store;
    EXPECT_FALSE(store.IsOpen()) << c.name;
    CStrokePath path(10);
    Set(path, Strokes(0, 2));
    EXPECT_EQ(store.AddFontCharacter(Entry("a"), path), -1) << c.name;
    EXPECT_EQ(store.AddPicture("p.bmp", path, path), -1) << c.name;
    EXPECT_EQ(FileBytes(folder / c.file), c.bytes) << c.name;
    EXPECT_FALSE(fs::exists(folder / "fontdata.dat")) << c.name;
  }
  // A refusal is reported only through the return values, and no message is shown.
  EXPECT_TRUE(messages_.ids.empty());
}

TEST_F(CharStoreTest, ATrailingPartialRecordIsNotCountedAndIsWrittenOver) {
  Add(Entry("a"), Strokes(0, 2));
  std::vector<uint8_t> index = FileBytes(folder_ / "fontdata.idx");
  // 50 extra bytes are less than one 112-byte record, so they are not counted.
  index.resize(index.size() + 50, 0xEE);
  tmb::test::WriteFileBytes(folder_ / "fontdata.idx", index);
  CharStore store;
  EXPECT_EQ(store.GetFontCount(), 1);
  CStrokePath path(10);
  Set(path, Strokes(7, 2));
  ASSERT_EQ(store.AddFontCharacter(Entry("b"), path), 1);
  // The new record starts where the last whole record ended and covers the 50 stray bytes, so the
  // index ends at 16 + 2 * 112.
  EXPECT_EQ(fs::file_size(folder_ / "fontdata.idx"), 16u + 2 * 112);
  CharStore later;
  EXPECT_EQ(Loaded(later, Entry("b")), Strokes(7, 2));
}

TEST_F(CharStoreTest, RecordsPointingOutsideTheDataFileLoadNothing) {
  Add(Entry("a"), Strokes(0, 2));
  std::vector<uint8_t> index = FileBytes(folder_ / "fontdata.idx");
  // The offset is patched at byte 100 of the first record. -5 is negative, 1000 lies past the end,
  // and 2 plus the 22-byte size runs past the 22-byte data file. Each gives -1 and leaves the path
  // empty.
  for (int32_t offset : {-5, 1000, 2}) {
    tmb::StoreU32(&index[16 + 100], uint32_t(offset));
    tmb::test::WriteFileBytes(folder_ / "fontdata.idx", index);
    CharStore store;
    CStrokePath path(10);
    EXPECT_EQ(store.LoadFontRecord(Entry("a"), path), -1) << offset;
    EXPECT_EQ(path.GetCount(), 0) << offset;
  }
}

}  // namespace
