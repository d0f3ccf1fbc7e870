/*
 * Round-trips colour blocks through the JPEG writer and reader, checks that damaged or oversized
 * files are refused with the target left as it was, and that a bitmap memory budget stops a read
 * before decoding. Each test writes into a TempDir and reads into a Canvas filled with kGrey, so
 * any pixel the reader did not draw still reads as grey. The djpeg checks are optional and skip
 * the test when the tool is not installed. The damaged-file test also checks that every refused
 * read gives back all bitmap memory it took.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/picture/jpeg_reader.h"
#include "export/picture/jpeg_writer.h"
#include "export/picture/picture_read_result.h"
#include "platform/gdi/bitmap_memory.h"
#include "support/checking_tool.h"
#include "support/colour_blocks.h"
#include "support/damaged_pictures.h"
#include "support/file_bytes.h"
#include "support/jpeg_header.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"
#include "support/test_canvas.h"

namespace {

namespace fs = std::filesystem;
using tmb::PixelFormat;
using tmb::test::Canvas;
using tmb::test::FileBytes;

// Background of every target canvas, used to tell drawn pixels from untouched ones.
constexpr uint32_t kGrey = 0x808080;

TEST(JpegFiles, ColourBlocksSurviveWithinFourInsideThemAndDjpegDecodesThem) {
  const tmb::test::TempDir dir;
  // A width of 61 is not a multiple of 8, so the last column of 8x8 JPEG blocks is only partly
  // filled.
  const tmb::test::ColourBlocks blocks = tmb::test::MakeColourBlocks(61, 48);
  const fs::path path = dir / "blocks.jpg";
  ASSERT_EQ(WriteJpegFile(path.string(), blocks.width, blocks.height, blocks.pixels), 1);

  // The target is larger than the 61x48 picture so pixels past its right and bottom edges can be
  // checked.
  Canvas target(64, 50, PixelFormat::kColour32, kGrey);
  tmb::Size size;
  ASSERT_EQ(ReadJpegFile(&target.dc, path.string(), &size, &target.surface), kPictureRead);
  EXPECT_EQ(size, (tmb::Size{61, 48}));
  tmb::test::SavePictureForViewing(target.surface, "colour_blocks_from_jpeg");
  // JPEG is lossy, so the blocks may come back up to 4 away from their colours rather than
  // exactly.
  EXPECT_LE(tmb::test::MaxBlockDifference(target.surface, blocks, 4), 4);
  // Column 61 is the first column past the picture, so it must still hold the background.
  EXPECT_EQ(target.surface.GetPixel(61, 0), kGrey) << "only the picture is drawn";

  if (!tmb::test::ToolInstalled("djpeg")) GTEST_SKIP() << "djpeg is not installed";
  const tmb::test::ToolRun decode = tmb::test::RunTool("djpeg -outfile /dev/null '" + path.string() + "'");
  EXPECT_EQ(decode.exitCode, 0) << decode.output;
  // djpeg prints nothing for a clean file; any warning text fails the test.
  EXPECT_EQ(decode.output, "") << "no warnings";
}

TEST(JpegFiles, DamagedFilesAreRefusedWithoutTouchingTheTarget) {
  const tmb::test::TempDir dir;
  const tmb::test::ColourBlocks blocks = tmb::test::MakeColourBlocks(40, 30);
  const fs::path goodPath = dir / "good.jpg";
  ASSERT_EQ(WriteJpegFile(goodPath.string(), blocks.width, blocks.height, blocks.pixels), 1);
  const std::vector<uint8_t> good = FileBytes(goodPath);
  // cut(n) keeps only the first n bytes of the good file, giving files that end at chosen places.
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + ptrdiff_t(n)); };
  using tmb::test::JpegHeaderOnly;

  // Each case is read and must give the listed result; only the 8,000 x 6,000 header, with enough
  // data to be plausible, is too large rather than damaged, and its stated sides are reported.
  tmb::test::ExpectRefusedLeavingTargetAlone(ReadJpegFile, {
      {"empty file", {}, kPictureDamaged},
      {"wrong magic", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0}, kPictureDamaged},
      {"only the start of the image", cut(3), kPictureDamaged},
      {"cut in the header", cut(100), kPictureDamaged},
      {"cut in the image data", cut(good.size() * 3 / 4), kPictureDamaged},
      {"no end marker", cut(good.size() - 2), kPictureDamaged},
      {"width 0", JpegHeaderOnly(0, 16, 300), kPictureDamaged},
      {"height 0", JpegHeaderOnly(16, 0, 300), kPictureDamaged},
      {"wider than the codec takes", JpegHeaderOnly(65535, 8, 300), kPictureDamaged},
      {"65,500 x 65,500 in 300 bytes", JpegHeaderOnly(65500, 65500, 300), kPictureDamaged},
      {"3,000 x 3,000 in 300 bytes", JpegHeaderOnly(3000, 3000, 300), kPictureDamaged},
      {"a photograph of 8,000 x 6,000", JpegHeaderOnly(8000, 6000, 300000), kPictureTooLarge, {8000, 6000}},
  });
  // After all the refusals, no bitmap memory may still be held.
  EXPECT_EQ(tmb::BitmapMemoryInUse(), 0u) << "every buffer is given back";
  // A file that cannot be opened is reported as such before any of the null pointers is used.
  EXPECT_EQ(ReadJpegFile(nullptr, (dir / "missing.jpg").string(), nullptr, nullptr), kPictureNotOpened);
}

TEST(JpegFiles, APictureBeyondTheBudgetIsRefusedBeforeDecoding) {
  const tmb::test::TempDir dir;
  const tmb::test::ColourBlocks blocks = tmb::test::MakeColourBlocks(100, 100);
  const fs::path path = dir / "big.jpg";
  ASSERT_EQ(WriteJpegFile(path.string(), blocks.width, blocks.height, blocks.pixels), 1);
  Canvas target(10, 10, PixelFormat::kColour32, kGrey);
  {
    // The budget is 100 x 100 x 3 - 1 = 29,999 bytes above what is already in use, one byte short
    // of a 24-bit buffer for the picture; it is lifted when the block ends.
    tmb::ScopedBitmapMemoryLimit budget(tmb::BitmapMemoryInUse() + 100 * 100 * 3 - 1);
    EXPECT_EQ(ReadJpegFile(&target.dc, path.string(), nullptr, &target.surface), kPictureNoMemory);
  }
  // The refused read left the target as it was.
  EXPECT_EQ(target.surface.GetPixel(0, 0), kGrey);
  EXPECT_EQ(ReadJpegFile(&target.dc, path.string(), nullptr, &target.surface), kPictureRead);
  // With no budget the read succeeds; the top-left pixel is in the red block, the low byte is red,
  // and 250 leaves room for JPEG loss while only the 10x10 part that fits is drawn.
  EXPECT_GE(target.surface.GetPixel(0, 0) & 0xFF, 250u) << "red, cut to the target";
}

}  // namespace
