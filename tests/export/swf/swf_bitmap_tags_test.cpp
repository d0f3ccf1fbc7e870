/*
 * Writes each bitmap definition tag, reads its record back through the test reader, and checks its
 * fields and bytes. Lossless payloads are inflated and compared with the expected table and padded
 * rows, and invalid lossless parameters must leave a failing status and a write error. Each test
 * makes a SwfMovie first, and the id checks expect the next tag made after it to take id 1.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "export/swf/swf_bitmap_tags.h"
#include "export/swf/swf_movie.h"
#include "support/swf_fixture.h"
#include "support/swf_reader.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Leaves 16 spare bytes so a payload slightly too long still inflates whole and fails by content;
// uncompress reads the buffer size from size and leaves the written length there, to which out is
// cut.
Bytes Inflate(std::span<const uint8_t> data, size_t expected) {
  Bytes out(expected + 16);
  uLongf size = out.size();
  EXPECT_EQ(uncompress(out.data(), &size, data.data(), data.size()), Z_OK);
  out.resize(size);
  return out;
}

TEST(SwfLossless, Format5WithoutTableChoosesItsCodeByAlpha) {
  SwfMovie movie;
  const Bytes pixels(16, 0x5A);
  for (bool alpha : {false, true}) {
    // Arguments run format, width, height, table entries, table bytes, pixels and alpha; format 5
    // takes no table, so entries is 0.
    SwfTagDefineBitsLossless tag(5, 2, 2, 0, {}, pixels, alpha);
    ASSERT_TRUE(tag.status()) << tag.status().message();
    const auto read = tmb::test::ReadBackSwfTag(tag);
    EXPECT_EQ(read.code, alpha ? 36 : 20);
    tmb::test::SwfBits r(read.body);
    EXPECT_EQ(r.U16(), tag.Id());
    EXPECT_EQ(r.U8(), 5);
    EXPECT_EQ(r.U16(), 2);
    EXPECT_EQ(r.U16(), 2);
    // Everything after id, format, width and height is zlib data: 2 x 2 pixels of 4 bytes inflate
    // to the 16 given.
    const Bytes data = r.Bytes(r.Remaining());
    EXPECT_EQ(Inflate(data, 16), pixels);
  }
  // Each named form fixes its code: 20 for the first, 36 for the second.
  EXPECT_EQ(SwfTagDefineBitsLossless2(5, 1, 1, 0, {}, pixels).Code(), 20);
  EXPECT_EQ(SwfTagDefineBitsLossless3(5, 1, 1, 0, {}, pixels).Code(), 36);
}

TEST(SwfLossless, Format3InflatesToTheTableAndRowsPaddedToFourBytes) {
  SwfMovie movie;
  const Bytes table = {10, 20, 30, 40, 50, 60, 70, 80, 90};  // three RGB entries
  const Bytes pixels = {0, 1, 2, 2, 1, 0};                    // 3 x 2, tightly packed
  SwfTagDefineBitsLossless tag(3, 3, 2, 3, table, pixels, false);
  ASSERT_TRUE(tag.status());
  const auto read = tmb::test::ReadBackSwfTag(tag);
  tmb::test::SwfBits r(read.body);
  r.U16();
  EXPECT_EQ(r.U8(), 3);
  EXPECT_EQ(r.U16(), 3);
  EXPECT_EQ(r.U16(), 2);
  EXPECT_EQ(r.U8(), 2);  // entries - 1
  const Bytes data = r.Bytes(r.Remaining());
  // The 9-byte table comes first, then each 3-byte row of indices padded to 4, {0, 1, 2, 0} and
  // {2, 1, 0, 0}: 9 + 8 = 17 bytes.
  EXPECT_EQ(Inflate(data, 17), Bytes({10, 20, 30, 40, 50, 60, 70, 80, 90, 0, 1, 2, 0, 2, 1, 0, 0}));
}

TEST(SwfLossless, Format4RowsArePaddedToo) {
  SwfMovie movie;
  const Bytes pixels = {1, 2, 3, 4, 5, 6};  // 1 x 3 pixels of two bytes
  SwfTagDefineBitsLossless tag(4, 1, 3, 0, {}, pixels, false);
  ASSERT_TRUE(tag.status());
  // One two-byte pixel per row, padded to 4 bytes, so three rows inflate to 12; Compressed gives
  // the zlib data without a read-back.
  EXPECT_EQ(Inflate(tag.Compressed(), 12), Bytes({1, 2, 0, 0, 3, 4, 0, 0, 5, 6, 0, 0}));
}

TEST(SwfLossless, RefusesWhatItCannotWriteWithoutTouchingMemoryItWasNotGiven) {
  SwfMovie movie;
  const Bytes few(8, 0);
  struct Case {
    const char* what;
    int format, width, height, entries;
    size_t tableBytes;
    bool alpha;
  };
  const Case cases[] = {
      {"format 2", 2, 1, 1, 1, 3, false},
      {"format 4 with alpha", 4, 1, 1, 0, 0, true},
      {"no table entries", 3, 1, 1, 0, 0, false},
      {"257 table entries", 3, 1, 1, 257, 8, false},
      {"short table", 3, 1, 1, 3, 8, false},
      {"65,535 x 65,535 from 8 bytes", 5, 65535, 65535, 0, 0, false},
      {"wider than 65,535", 5, 65536, 1, 0, 0, false},
      {"negative height", 5, 1, -1, 0, 0, false},
  };
  for (const Case& c : cases) {
    // The table is a prefix of the same 8 bytes as the pixels, so no case hands the tag more than
    // 8 bytes, whatever its sides or entry count claim.
    SwfTagDefineBitsLossless tag(c.format, c.width, c.height, c.entries,
                                 std::span<const uint8_t>(few).first(c.tableBytes), few, c.alpha);
    EXPECT_FALSE(tag.status()) << c.what;
    EXPECT_FALSE(tmb::test::SwfTagWriteError(tag).empty()) << c.what;
  }
}

TEST(SwfJpegTags, SpliceTheirDataBetweenTheMarkers) {
  SwfMovie movie;
  const Bytes jpeg = {0xFF, 0xD8, 1, 2, 0xFF, 0xD9};
  const Bytes alpha = {0x78, 0x9C, 3};
  // 0x06, 0x02 is the short header 0x0206: code 0x0206 >> 6 = 8, length 0x0206 & 0x3F = 6.
  EXPECT_EQ(tmb::test::SwfTagBytes(SwfTagJPEGTables(jpeg)),
            Bytes({0x06, 0x02, 0xFF, 0xD8, 1, 2, 0xFF, 0xD9}));
  // The tables took id 1 when they were made, though their record names none.
  EXPECT_EQ(tmb::test::SwfTagBytes(SwfTagDefineBits(jpeg)),
            Bytes({0x88, 0x01, 0x02, 0x00, 0xFF, 0xD8, 1, 2, 0xFF, 0xD9}));
  const auto j2 = tmb::test::ReadBackSwfTag(SwfTagDefineBitsJPEG2(jpeg));
  EXPECT_EQ(j2.code, 21);
  // Id 3, then FF D9 FF D8 before the JPEG bytes and FF D9 after them.
  EXPECT_EQ(j2.body, Bytes({0x03, 0x00, 0xFF, 0xD9, 0xFF, 0xD8, 0xFF, 0xD8, 1, 2, 0xFF, 0xD9, 0xFF, 0xD9}));
  const auto j3 = tmb::test::ReadBackSwfTag(SwfTagDefineBitsJPEG3(jpeg, alpha));
  EXPECT_EQ(j3.code, 35);
  tmb::test::SwfBits r(j3.body);
  EXPECT_EQ(r.U16(), 4);
  const uint32_t offset = r.U32();
  // 12 is the JPEG part under the same wrapping as above, 4 + 6 + 2 bytes, after which the alpha
  // bytes follow unchanged.
  EXPECT_EQ(offset, 12u);
  const Bytes rest = r.Bytes(r.Remaining());
  EXPECT_EQ(Bytes(rest.begin() + offset, rest.end()), alpha);
}

}  // namespace
