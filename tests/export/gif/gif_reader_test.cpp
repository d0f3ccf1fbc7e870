/*
 * Builds GIF byte streams with GifBuilder, writes them into a temporary folder and checks what the
 * GIF reader makes of them. ReadGifFile fills one file record and one record per frame, and when
 * it is given a target it draws the first frame there. DrawGifFrame later redraws any frame from
 * its record alone, so that record must carry where the frame's data lies in the file.
 * ReadGifPicture reports the picture size, and ParseGifFile reads bytes that are already in
 * memory. Each damaged stream must give its own failure code, empty the records and leave the
 * target's pixels as they were.
 */
#include "export/gif/gif_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/gif/gif_file_writer.h"
#include "export/gif/gif_parser.h"
#include "export/picture/picture_read_result.h"
#include "support/colour_blocks.h"
#include "support/damaged_pictures.h"
#include "support/file_bytes.h"
#include "support/gif_builder.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"
#include "support/test_canvas.h"

namespace {

using tmb::PixelFormat;
using tmb::Surface;
using tmb::test::GifBuilder;
using tmb::test::GifImage;

// Colours are held with red in the low byte, so these values read blue, green, red from the top
// byte down. The GIF table bytes themselves stay in red, green, blue order.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0x808080;
// Global table: index 0 is red, 1 is green, 2 is blue and 3 is white.
const std::vector<uint32_t> kGlobal = {kRed, kGreen, kBlue, kWhite};

// An image whose pixel at (x, y) is index (x + 2y) mod 4.
GifImage Pattern(int left, int top, int width, int height) {
  // The empty members are filled later, by the loop below or by callers. The final false is the
  // interlace flag, which the interlaced test sets to true.
  GifImage image{left, top, width, height, {}, {}, false};
  for (int y = 0; y < height; ++y) {
    // Rows run top to bottom, so pixel (3, 0) is index 3, white, and pixel (0, 1) is index 2,
    // blue. The pixel checks below all reason from this rule.
    for (int x = 0; x < width; ++x) image.pixels.push_back(uint8_t((x + 2 * y) % 4));
  }
  return image;
}

// Each test gets its own folder and a 12 x 10 grey target, the size of Animation's screen. Any
// grey pixel left after a draw therefore marks a place that no frame covered.
class GifReaderTest : public ::testing::Test {
 protected:
  // Writes the bytes under the folder and returns the path. Calls that keep the default name
  // replace the same file, and the changed-data test relies on this.
  std::string Write(const std::vector<uint8_t>& bytes, const std::string& name = "picture.gif") {
    const auto path = dir_ / name;
    tmb::test::WriteFileBytes(path, bytes);
    return path.string();
  }

  tmb::test::TempDir dir_;
  tmb::test::Canvas canvas_{12, 10, PixelFormat::kColour32, kGrey};
};

// Two frames with everything a reader must step over: comment, looping and other
// application extensions (one of many sub-blocks, just before the second frame), and a
// control block per frame.
GifBuilder Animation() {
  // Header, a 12 x 10 logical screen, the four-colour global table and background index 3.
  GifBuilder gif("GIF89a", 12, 10, kGlobal, 3);
  // Packed byte 0x05 is disposal 1 (bits 2 to 4) with the transparency bit set. So the first frame
  // waits 7 and treats index 3 as transparent.
  gif.Comment("made for a test").Loop(3).Control(0x05, 7, 3).Image(Pattern(2, 1, 4, 3));
  GifImage second = Pattern(0, 0, 12, 10);
  // Its own table maps indices 0 and 1 to blue. The colours drawn from it therefore show whether
  // the local table, not the global one, was used.
  second.localTable = {kBlue, kBlue, kRed, kGreen};
  // The application block's three sub-blocks of 200, 9 and 3 bytes must be skipped by their
  // lengths. Packed byte 0x08 is disposal 2 with no transparency.
  gif.Application("XMP DataXMP", {std::vector<uint8_t>(200, 'x'), std::vector<uint8_t>(9, 'y'), {1, 2, 3}})
      .Control(0x08, 25, 0)
      .Image(second)
      .Trailer();
  return gif;
}

TEST_F(GifReaderTest, ReadsTheRecordsOfEveryFrameAndDrawsTheFirstAtItsPlace) {
  const std::string path = Write(Animation().bytes());
  CGifFileRecord file;
  std::vector<CGifFrameRecord> frames;
  // This read is given the canvas, and the pixel checks below show it draws the first frame there.
  ASSERT_EQ(ReadGifFile(&canvas_.dc, path, &canvas_.surface, 0, file, frames), kPictureRead);

  EXPECT_EQ(file.m_nFrames, 2);
  EXPECT_EQ(file.m_nLoopCount, 3);
  EXPECT_EQ(file.m_nWidth, 12);
  EXPECT_EQ(file.m_nHeight, 10);
  EXPECT_EQ(file.m_nBackgroundIndex, 3);
  EXPECT_EQ(file.m_nTableSize, 4);
  // Animation() builds the same bytes on every call, so its size is the length the record must
  // report.
  EXPECT_EQ(file.m_nFileLength, Animation().bytes().size());
  ASSERT_EQ(frames.size(), 2u);

  // Disposal 1 with transparency: bit 0 decides, not the whole packed byte.
  const CGifFrameRecord& first = frames[0];
  EXPECT_EQ(first.m_bTransparent, 1);
  EXPECT_EQ(first.m_nTransparentIndex, 3);
  // Index 3 of the global table is white, so the transparent colour is looked up through the
  // table.
  EXPECT_EQ(first.m_nTransparentColour, kWhite);
  EXPECT_EQ(first.m_nDelay, 7);
  EXPECT_EQ(first.m_bLocalTable, 0);
  EXPECT_EQ(first.m_nTableSize, 4);
  // Right and bottom are inclusive: 2 + 4 - 1 = 5 and 1 + 3 - 1 = 3.
  EXPECT_EQ((std::vector<int>{first.m_nLeft, first.m_nTop, first.m_nRight, first.m_nBottom}),
            (std::vector<int>{2, 1, 5, 3}));

  // Disposal 2 without transparency, after a long foreign application block.
  const CGifFrameRecord& second = frames[1];
  EXPECT_EQ(second.m_bTransparent, 0);
  EXPECT_EQ(second.m_nDelay, 25);
  EXPECT_EQ(second.m_bLocalTable, 1);
  // The table keeps the file's red, green, blue byte triples, so blue has 0x00 first and 0xFF
  // third.
  EXPECT_EQ(second.m_table[0], 0x00);
  EXPECT_EQ(second.m_table[2], 0xFF) << "entry 0 is blue";

  // The first frame lands at (2, 1); the rest of the target is untouched.
  EXPECT_EQ(canvas_.surface.GetPixel(2, 1), kRed);
  EXPECT_EQ(canvas_.surface.GetPixel(3, 1), kGreen);
  EXPECT_EQ(canvas_.surface.GetPixel(2, 2), kBlue);
  EXPECT_EQ(canvas_.surface.GetPixel(5, 3), kWhite) << "frame pixel (3, 2)";
  // Points just left of, right of and below the frame keep the fixture's grey.
  EXPECT_EQ(canvas_.surface.GetPixel(1, 1), kGrey);
  EXPECT_EQ(canvas_.surface.GetPixel(6, 1), kGrey);
  EXPECT_EQ(canvas_.surface.GetPixel(2, 4), kGrey);

  // Any frame is drawn again from its record.
  ASSERT_EQ(DrawGifFrame(&canvas_.dc, path, &canvas_.surface, second), kPictureRead);
  // The second frame's index is (x + 2y) mod 4, read through its local table. So (0,0) is 0, blue;
  // (3,0) is 3, green; and (11,9) is 29 mod 4 = 1, blue.
  EXPECT_EQ(canvas_.surface.GetPixel(0, 0), kBlue);
  EXPECT_EQ(canvas_.surface.GetPixel(3, 0), kGreen);
  EXPECT_EQ(canvas_.surface.GetPixel(11, 9), kBlue) << "index 1 of its own table";
}

TEST_F(GifReaderTest, ReadsWhatThePictureWritersWrite) {
  // A single picture: the colour blocks come back exactly.
  const tmb::test::ColourBlocks blocks = tmb::test::MakeColourBlocks(23, 15);
  const std::string single = (dir_ / "single.gif").string();
  // A single picture from the writer must come back with no difference in any colour block.
  ASSERT_TRUE(WriteGifFile(single, blocks.width, blocks.height, blocks.pixels));
  tmb::test::Canvas target(23, 15, PixelFormat::kColour32, kGrey);
  tmb::Size size;
  ASSERT_EQ(ReadGifPicture(&target.dc, single, &size, &target.surface), kPictureRead);
  EXPECT_EQ(size, (tmb::Size{23, 15}));
  EXPECT_EQ(tmb::test::MaxBlockDifference(target.surface, blocks, 0), 0);

  // An animation: waits, the transparent paper colour and the loop count in the records.
  CGifFile animation;
  const std::string path = (dir_ / "animation.gif").string();
  ASSERT_TRUE(OpenGifFile(animation, path));
  // Three frames with delays 10, 20 and 30, and flags that change with i. The records below show
  // the third frame transparent in blue and the second not transparent.
  for (int i = 0; i < 3; ++i) {
    const GifFrameSetup setup{10 * (i + 1), i == 0, i == 2, kBlue};
    ASSERT_TRUE(AddGifFrame(animation, blocks.width, blocks.height, blocks.pixels, setup));
  }
  ASSERT_TRUE(CloseGifFile(animation));
  CGifFileRecord file;
  std::vector<CGifFrameRecord> frames;
  ASSERT_EQ(ReadGifFile(&target.dc, path, &target.surface, 0, file, frames), kPictureRead);
  ASSERT_EQ(file.m_nFrames, 3);
  EXPECT_EQ(file.m_nLoopCount, 1000);
  EXPECT_EQ((std::vector<int>{frames[0].m_nDelay, frames[1].m_nDelay, frames[2].m_nDelay}),
            (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(frames[1].m_bTransparent, 0);
  EXPECT_EQ(frames[2].m_bTransparent, 1);
  EXPECT_EQ(frames[2].m_nTransparentColour, kBlue);
}

TEST_F(GifReaderTest, ThePictureSizeIsTheLogicalScreen) {
  const std::string path = Write(Animation().bytes());
  // Starting at {1, 1} proves the size is written. It is the screen's 12 x 10, not the first
  // frame's 4 x 3.
  tmb::Size size{1, 1};
  ASSERT_EQ(ReadGifPicture(&canvas_.dc, path, &size, &canvas_.surface), kPictureRead);
  EXPECT_EQ(size, (tmb::Size{12, 10}));
}

TEST_F(GifReaderTest, OldFilesWithoutControlBlocksHaveNoDelayNorTransparency) {
  // Records that held an animation before are cleared by the next read.
  CGifFileRecord file;
  std::vector<CGifFrameRecord> frames;
  // Filling the records from the animation first, without drawing, leaves stale delays,
  // transparency and a loop count for the next read to clear.
  ASSERT_EQ(ReadGifFile(nullptr, Write(Animation().bytes(), "a.gif"), nullptr, 1, file, frames), kPictureRead);
  // GIF87a with no extensions at all: nothing in it can set a delay, transparency or looping.
  GifBuilder old("GIF87a", 6, 4, kGlobal);
  old.Image(Pattern(0, 0, 6, 4)).Image(Pattern(1, 1, 3, 2)).Trailer();
  ASSERT_EQ(ReadGifFile(&canvas_.dc, Write(old.bytes(), "b.gif"), &canvas_.surface, 0, file, frames), kPictureRead);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(file.m_nLoopCount, 0);
  for (const CGifFrameRecord& frame : frames) {
    EXPECT_EQ(frame.m_nDelay, 0);
    EXPECT_EQ(frame.m_bTransparent, 0);
    EXPECT_EQ(frame.m_nTransparentColour, 0u);
  }
}

TEST_F(GifReaderTest, AControlBlockBelongsToTheGraphicBlockRightAfterIt) {
  GifBuilder gif("GIF89a", 6, 4, kGlobal);
  // The plain-text extension is itself a graphic block, so the control block with delay 50 and
  // transparent index 2 belongs to it. The image that follows gets none of it.
  gif.Control(0x01, 50, 2).PlainText("seal").Image(Pattern(0, 0, 6, 4)).Trailer();
  CGifFileRecord file;
  std::vector<CGifFrameRecord> frames;
  ASSERT_EQ(ReadGifFile(nullptr, Write(gif.bytes()), nullptr, 1, file, frames), kPictureRead);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].m_nDelay, 0);
  EXPECT_EQ(frames[0].m_bTransparent, 0);
}

TEST_F(GifReaderTest, InterlacedFramesAreDrawnInRowOrder) {
  // Eleven rows cover every pass; each row has its own colour index.
  GifImage image{0, 0, 3, 11, {}, {}, true};
  std::vector<uint32_t> table;
  // Sixteen grey levels cover the index of each of the eleven rows, so a row's colour tells which
  // row the reader placed there.
  for (int i = 0; i < 16; ++i) table.push_back(uint32_t(i * 0x101010));
  for (int y = 0; y < 11; ++y) image.pixels.insert(image.pixels.end(), 3, uint8_t(y));
  GifBuilder gif("GIF89a", 3, 11, table);
  gif.Image(image).Trailer();
  const std::string path = Write(gif.bytes());

  tmb::test::Canvas target(3, 11, PixelFormat::kColour32);
  CGifFileRecord file;
  std::vector<CGifFrameRecord> frames;
  ASSERT_EQ(ReadGifFile(&target.dc, path, &target.surface, 0, file, frames), kPictureRead);
  EXPECT_EQ(frames[0].m_bInterlaced, 1);
  tmb::test::SavePictureForViewing(target.surface, "interlaced_gif_rows");
  for (int y = 0; y < 11; ++y) EXPECT_EQ(target.surface.GetPixel(1, y), uint32_t(y * 0x101010)) << "row " << y;
}

TEST_F(GifReaderTest, StopsAfterTheLastFrameRecord) {
  GifBuilder gif("GIF89a", 2, 2, kGlobal);
  // One frame more than the limit, each with a delay equal to its number, so the last kept delay
  // shows which frames were kept.
  for (int i = 0; i < kMaxGifFrames + 1; ++i) gif.Control(0, i, 0).Image(Pattern(0, 0, 2, 2));
  gif.Trailer();
  CGifFileRecord file;
  std::vector<CGifFrameRecord> frames;
  ASSERT_EQ(ReadGifFile(nullptr, Write(gif.bytes()), nullptr, 1, file, frames), kPictureRead);
  EXPECT_EQ(file.m_nFrames, kMaxGifFrames);
  ASSERT_EQ(frames.size(), size_t(kMaxGifFrames));
  // The kept records are the first kMaxGifFrames frames; the one past the limit is dropped.
  EXPECT_EQ(frames.back().m_nDelay, kMaxGifFrames - 1);
}

TEST_F(GifReaderTest, BadCodesEndTheFrameWithTheRestInIndexZero) {
  // Code size 2: clear, 3, 2, 1 in 3 bits; the table then reaches entry 8 and codes are
  // 4 bits wide; 10 lies past the table.
  tmb::test::GifBits bits;
  for (int code : {4, 3, 2, 1}) bits.Put(code, 3);
  bits.Put(10, 4);
  GifBuilder gif("GIF89a", 5, 1, kGlobal);
  // Minimum code size 2 gives clear code 4 and end code 5. The stream carries no end code.
  gif.RawImage({0, 0, 5, 1, {}, {}, false}, 2, tmb::test::GifSubBlockChain(bits.Bytes())).Trailer();
  tmb::test::Canvas target(5, 1, PixelFormat::kColour32, kGrey);
  tmb::Size size;
  ASSERT_EQ(ReadGifPicture(&target.dc, Write(gif.bytes()), &size, &target.surface), kPictureRead);
  // Indices 3, 2 and 1 decode to white, blue and green. The bad code ends the frame, and its last
  // two pixels become index 0, red, rather than the grey the canvas held.
  const std::vector<uint32_t> want = {kWhite, kBlue, kGreen, kRed, kRed};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(target.surface.GetPixel(x, 0), want[size_t(x)]) << x;
}

// Damaged files: each gives its failure, clears the records and leaves the target alone.
TEST_F(GifReaderTest, DamagedFilesAreRefusedWithoutTouchingTheTarget) {
  // One plain frame: header and a table of four entries, the descriptor, the data.
  GifBuilder plainBuilder("GIF89a", 12, 10, kGlobal);
  plainBuilder.Image(Pattern(0, 0, 4, 3)).Trailer();
  const std::vector<uint8_t> plain = plainBuilder.bytes();
  // Six header bytes plus the seven-byte screen descriptor make 13, and four table entries of
  // three bytes make 12.
  const size_t descriptor = 13 + 12;
  // The image descriptor is ten bytes (separator, left, top, width, height, packed), so data
  // points at the minimum code size byte.
  const size_t data = descriptor + 10;
  // Keeps only the first n bytes.
  auto cut = [](const std::vector<uint8_t>& bytes, size_t n) {
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + ptrdiff_t(n));
  };
  // Overwrites bytes in a copy, starting at position at. The at() call throws rather than growing
  // the vector.
  auto patched = [](std::vector<uint8_t> bytes, size_t at, std::initializer_list<uint8_t> values) {
    for (uint8_t v : values) bytes.at(at++) = v;
    return bytes;
  };
  // Past the largest picture, with data enough to fill it.
  GifBuilder hugeFrame("GIF89a", 12, 10, kGlobal);
  hugeFrame
      .RawImage({0, 0, 10001, 10001, {}, {}, false}, 2, tmb::test::GifSubBlockChain(std::vector<uint8_t>(6200, 0)))
      .Trailer();
  // Within the budget, but a byte of data cannot fill it: once its 3.6 GB bitmap was
  // made and filled before the decoding failed.
  GifBuilder emptyFrame("GIF89a", 12, 10, kGlobal);
  emptyFrame.RawImage({0, 0, 30000, 30000, {}, {}, false}, 2, tmb::test::GifSubBlockChain(std::vector<uint8_t>{0x0C}))
      .Trailer();
  GifBuilder noFrame("GIF89a", 12, 10, kGlobal);
  noFrame.Loop(0).Trailer();
  // A small frame on a screen past the largest picture: the screen is the picture.
  GifBuilder hugeScreen("GIF89a", 60000, 60000, kGlobal);
  hugeScreen.Image(Pattern(0, 0, 4, 3)).Trailer();

  // Damage in the header, tables, extensions or image data gives kPictureDamaged. A cut or a zero
  // side in the image descriptor gives kPictureBadFrame. The too-large cases also give the sides
  // the caller gets back.
  const std::vector<tmb::test::DamagedPicture> cases = {
      {"empty file", {}, kPictureDamaged},
      {"wrong magic", patched(plain, 3, {'8', '8'}), kPictureDamaged},
      {"a PNG", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0, 0}, kPictureDamaged},
      {"cut in the screen descriptor", cut(plain, 9), kPictureDamaged},
      {"cut in the global table", cut(plain, 20), kPictureDamaged},
      {"screen width 0", patched(plain, 6, {0, 0}), kPictureDamaged},
      {"screen height 0", patched(plain, 8, {0, 0}), kPictureDamaged},
      {"cut in an extension", cut(Animation().bytes(), 30), kPictureDamaged},
      {"cut in the image descriptor", cut(plain, descriptor + 6), kPictureBadFrame},
      {"frame width 0", patched(plain, descriptor + 5, {0, 0}), kPictureBadFrame},
      {"frame height 0", patched(plain, descriptor + 7, {0, 0}), kPictureBadFrame},
      {"minimum code size 0", patched(plain, data, {0}), kPictureDamaged},
      {"minimum code size 9", patched(plain, data, {9}), kPictureDamaged},
      {"cut in the image data", cut(plain, data + 3), kPictureDamaged},
      {"a sub-block longer than the file", patched(cut(plain, data + 3), data + 1, {255}), kPictureDamaged},
      {"a frame larger than the largest picture", hugeFrame.bytes(), kPictureTooLarge, {10001, 10001}},
      {"a screen larger than the largest picture", hugeScreen.bytes(), kPictureTooLarge, {60000, 60000}},
      {"a frame larger than its data could hold", emptyFrame.bytes(), kPictureDamaged},
      {"no frame", noFrame.bytes(), kPictureDamaged},
  };
  tmb::test::ExpectRefusedLeavingTargetAlone(ReadGifPicture, cases);
  // Records that held a file before are cleared by a failed read.
  for (const tmb::test::DamagedPicture& c : cases) {
    SCOPED_TRACE(c.name);
    CGifFileRecord file;
    // Seeding a count of 99 and three records proves that a failed read empties both.
    file.m_nFrames = 99;
    std::vector<CGifFrameRecord> frames(3);
    EXPECT_EQ(ReadGifFile(&canvas_.dc, Write(c.bytes), &canvas_.surface, 0, file, frames), c.result);
    EXPECT_EQ(file.m_nFrames, 0);
    EXPECT_TRUE(frames.empty());
  }
  CGifFileRecord file;
  std::vector<CGifFrameRecord> frames;
  // A file that cannot be opened has its own result, separate from kPictureDamaged.
  EXPECT_EQ(ReadGifFile(nullptr, (dir_ / "missing.gif").string(), nullptr, 0, file, frames), kPictureNotOpened);
}

// A read without a target is how a caller proves a picture sound before its own picture
// changes: it decodes the first frame and fails wherever a read that draws it fails.
TEST_F(GifReaderTest, AReadWithoutATargetFailsWhereADrawingReadFails) {
  GifBuilder good("GIF89a", 12, 10, kGlobal);
  good.Image(Pattern(0, 0, 4, 3)).Trailer();
  GifBuilder hugeFrame("GIF89a", 12, 10, kGlobal);
  hugeFrame.RawImage({0, 0, 9000, 9000, {}, {}, false}, 2, tmb::test::GifSubBlockChain(std::vector<uint8_t>(6200, 0)))
      .Trailer();
  GifBuilder unfillable("GIF89a", 12, 10, kGlobal);
  unfillable.RawImage({0, 0, 1000, 1000, {}, {}, false}, 2, tmb::test::GifSubBlockChain(std::vector<uint8_t>{0x0C}))
      .Trailer();
  const std::vector<tmb::test::DamagedPicture> cases = {
      {"a sound picture", good.bytes(), kPictureRead, {12, 10}},
      {"a frame of 9,000 x 9,000", hugeFrame.bytes(), kPictureTooLarge, {9000, 9000}},
      {"a frame of 1,000 x 1,000 with one byte of data", unfillable.bytes(), kPictureDamaged, {7, 7}},
  };
  for (const tmb::test::DamagedPicture& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.bytes);
    // Both sizes start at {7, 7}. The unfillable frame leaves them there, while the too-large
    // frame reports its own sides.
    tmb::Size proved{7, 7}, drawn{7, 7};
    // With no device context or target only the decoding runs, and it must give the same result as
    // the drawing read.
    EXPECT_EQ(ReadGifPicture(nullptr, path, &proved, nullptr), c.result);
    EXPECT_EQ(proved, c.sides);
    EXPECT_EQ(ReadGifPicture(&canvas_.dc, path, &drawn, &canvas_.surface), c.result);
    EXPECT_EQ(drawn, c.sides);
  }
}

TEST_F(GifReaderTest, EveryCutOfAFileFailsCleanlyOrReadsTheWholeFramesBeforeIt) {
  const std::vector<uint8_t> good = Animation().bytes();
  // Every prefix is parsed from memory, from the empty file up to one byte short of the whole.
  for (size_t n = 0; n < good.size(); ++n) {
    const std::vector<uint8_t> bytes(good.begin(), good.begin() + ptrdiff_t(n));
    CGifFileRecord file;
    std::vector<CGifFrameRecord> frames;
    const int result = ParseGifFile(bytes, file, frames);
    if (result == kPictureRead) {
      // Only a file that ends between blocks, after a whole frame, is read.
      EXPECT_GE(frames.size(), 1u) << n;
      EXPECT_EQ(file.m_nFrames, int(frames.size()));
    } else {
      // Failures are negative codes and never leave partial frame records behind.
      EXPECT_LT(result, 0) << n;
      EXPECT_TRUE(frames.empty());
    }
  }
}

TEST_F(GifReaderTest, AFrameWhoseDataWasChangedIsRefusedWhenDrawnAgain) {
  const std::string path = Write(Animation().bytes());
  CGifFileRecord file;
  std::vector<CGifFrameRecord> frames;
  ASSERT_EQ(ReadGifFile(nullptr, path, nullptr, 1, file, frames), kPictureRead);
  // A copy of the second record, pointing five bytes past the end of the file.
  CGifFrameRecord outside = frames[1];
  outside.m_nDataOffset = file.m_nFileLength + 5;
  EXPECT_EQ(DrawGifFrame(&canvas_.dc, path, &canvas_.surface, outside), kPictureDamaged);
  std::vector<uint8_t> shorter = Animation().bytes();
  // The file is cut four bytes into the second frame's data and written over the same path. The
  // unchanged record now points at data that ends too soon.
  shorter.resize(frames[1].m_nDataOffset + 4);
  Write(shorter);
  EXPECT_EQ(DrawGifFrame(&canvas_.dc, path, &canvas_.surface, frames[1]), kPictureDamaged);
  // The first read had no target, so the canvas was never drawn on; grey here shows that both
  // refusals left it alone.
  EXPECT_EQ(canvas_.surface.GetPixel(0, 0), kGrey);
}

}  // namespace
