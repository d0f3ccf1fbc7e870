/*
 * Checks the global font value cache gFontSubTable. Values come from an installed function once
 * per face, are kept in memory, and are appended to fontsubdata.dat as fixed 65-byte records.
 * After Reset they are read back from that file. The cases cover making the user's folder on first
 * save, an empty file made on first read, a partial trailing record, and the capacity limit both
 * in the file and in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/canvas/work_canvas.h"
#include "core/record/log_font.h"
#include "core/store/font_sub_table.h"
#include "platform/file/byte_writer.h"
#include "support/file_bytes.h"
#include "support/store_folder.h"

namespace {

namespace fs = std::filesystem;
using tmb::ByteWriter;

CLogFont Face(const std::string& name) {
  CLogFont f = DefaultTextFont();
  f.SetFaceName(name.c_str());
  return f;
}

// Writes one cache record as the table stores it: 32 UTF-16 units of face name, zero-padded and
// cut at 32, then the value byte, 64 + 1 = 65 bytes.
void Record(ByteWriter& w, std::u16string_view face, uint8_t value) {
  for (size_t i = 0; i < 32; ++i) w.U16(i < face.size() ? face[i] : 0);
  w.U8(value);
}

class FontSubTableTest : public ::testing::Test {
 protected:
  // Counts the calls of the value function and answers 1 for faces starting with 'R'.
  void InstallValueFunction() {
    gFontSubTable.SetValueFunction([this](const CLogFont& font) {
      ++computed_;
      return font.faceName[0] == 'R' ? 1 : 0;
    });
  }
  tmb::test::ScopedStoreFolder folder_;
  int computed_ = 0;
};

TEST_F(FontSubTableTest, ANewFaceIsComputedOnceAndSavedAs65ByteRecords) {
  InstallValueFunction();
  EXPECT_EQ(gFontSubTable.GetValue(Face("Round")), 1);
  EXPECT_EQ(gFontSubTable.GetValue(Face(kGothicFaceName)), 0);
  EXPECT_EQ(gFontSubTable.GetValue(Face("Round")), 1);
  // Two faces are computed; the third call is answered from memory.
  EXPECT_EQ(computed_, 2);

  ByteWriter expected;
  Record(expected, u"Round", 1);
  // Records appear in the file in the order their faces were first computed.
  Record(expected, u"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF", 0);
  EXPECT_EQ(tmb::test::FileBytes(folder_ / "fontsubdata.dat"), expected.bytes());

  // A later run reads the cache instead of computing.
  gFontSubTable.Reset();
  EXPECT_EQ(gFontSubTable.GetValue(Face("Round")), 1);
  EXPECT_EQ(computed_, 2);
  // Both records come from the file, since the value function was not called again.
  EXPECT_EQ(gFontSubTable.GetCount(), 2);
}

TEST_F(FontSubTableTest, TheCacheMakesTheUsersFolderWhenItFirstSaves) {
  const fs::path user = folder_ / "new/Tamberi";
  // Points the cache at a folder two levels below one that exists. The 65-byte file shows that the
  // folders were made and one record written.
  gWorkCanvas.m_folder = user.string();
  InstallValueFunction();
  EXPECT_EQ(gFontSubTable.GetValue(Face("Round")), 1);
  EXPECT_EQ(fs::file_size(user / "fontsubdata.dat"), 65u);
}

// Reading the cache opens it as every store file is opened: a missing one is made empty,
// and a face whose value cannot be computed adds nothing to it.
TEST_F(FontSubTableTest, AMissingCacheIsMadeEmptyWhenFirstReadAndWithoutAValueNothingIsCached) {
  // No value function is installed here, so the face yields 0 and nothing is cached, yet the read
  // has still created the empty file.
  EXPECT_EQ(gFontSubTable.GetValue(Face("Round")), 0);
  EXPECT_EQ(gFontSubTable.GetCount(), 0);
  EXPECT_TRUE(gFontSubTable.IsLoaded());
  ASSERT_TRUE(fs::exists(folder_ / "fontsubdata.dat"));
  EXPECT_EQ(fs::file_size(folder_ / "fontsubdata.dat"), 0u);
}

TEST_F(FontSubTableTest, ATrailingPartialRecordIsIgnored) {
  ByteWriter w;
  Record(w, u"Round", 1);
  // Thirty bytes, short of a second 65-byte record, which Load skips.
  w.Zeros(30);
  tmb::test::WriteFileBytes(folder_ / "fontsubdata.dat", w.bytes());
  ASSERT_EQ(gFontSubTable.Load(), 1);
  EXPECT_EQ(gFontSubTable.GetCount(), 1);
  EXPECT_EQ(gFontSubTable.GetValue(Face("Round")), 1);
}

TEST_F(FontSubTableTest, TheTableStopsAt1024FacesInTheFileAndInMemory) {
  ByteWriter w;
  // Each name gets its own character from 0x4E00 up, so the 1030 faces are distinct.
  for (int i = 0; i < 1030; ++i) Record(w, std::u16string(u"F") + char16_t(0x4E00 + i), 0);
  std::vector<uint8_t> file = w.bytes();
  tmb::test::WriteFileBytes(folder_ / "fontsubdata.dat", file);
  ASSERT_EQ(gFontSubTable.Load(), 1);
  EXPECT_EQ(gFontSubTable.GetCount(), CFontSubTable::kCapacity);
  // A full table rejects Add with -1.
  EXPECT_EQ(gFontSubTable.Add("Extra", 1), -1);

  // A 1,025th face is still answered, but neither held nor written.
  InstallValueFunction();
  EXPECT_EQ(gFontSubTable.GetValue(Face("Rnew")), 1);
  EXPECT_EQ(gFontSubTable.GetCount(), CFontSubTable::kCapacity);
  // The file still holds exactly the 1030 records written, so nothing was appended.
  EXPECT_EQ(tmb::test::FileBytes(folder_ / "fontsubdata.dat"), file);

  gFontSubTable.Reset();
  // Add accepts the same name again and again; only the capacity stops it.
  for (int i = 0; i < CFontSubTable::kCapacity; ++i) ASSERT_EQ(gFontSubTable.Add("f", 0), 1);
  EXPECT_EQ(gFontSubTable.Add("f", 0), -1);
  EXPECT_EQ(gFontSubTable.GetCount(), CFontSubTable::kCapacity);
}

}  // namespace
