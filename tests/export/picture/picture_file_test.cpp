// The picture files of the image editor: the reader chosen by contents, the common writer
// and its failures, and the character image.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/bitmap/palettes.h"
#include "core/state/draw_state.h"
#include "export/gif/gif_reader.h"
#include "export/picture/character_image_file.h"
#include "export/picture/picture_file_reader.h"
#include "export/picture/picture_file_writer.h"
#include "export/picture/picture_read_result.h"
#include "support/checking_tool.h"
#include "support/colour_blocks.h"
#include "support/file_bytes.h"
#include "support/gif_builder.h"
#include "support/oversized_pictures.h"
#include "support/scripted_display.h"
#include "support/scripted_messages.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"
#include "support/test_canvas.h"

namespace {

namespace fs = std::filesystem;
using tmb::PixelFormat;
using tmb::test::Canvas;

// Writes picture files through WritePictureFile, SaveDCImageFile and SaveCharacterImageFile, then
// reads them back through ReadPictureFile into grey-filled canvases, so untouched targets and
// exact colours can be checked. The PictureFiles fixture resets the global draw state before and
// after each test and the palettes afterwards, because several tests change the display depth,
// palette mode, palettes and character image size, which are shared globals. ScriptedMessages
// collects the ids and texts of messages shown to the user, which lets the tests check that the
// readers stay silent and that failed writes tell the user once. Files are made in a per-test
// TempDir, often under names that do not match their contents.
constexpr tmb::Colour kGrey = 0x808080;

// A colour bitmap of the three blocks red, green and blue, stacked top to bottom.
Canvas BlockCanvas(int width, int height) {
  const tmb::test::ColourBlocks blocks = tmb::test::MakeColourBlocks(width, height);
  // Each pixel takes the colour of its row, so any column holds all three blocks.
  Canvas c(width, height, PixelFormat::kColour32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) c.surface.SetPixel(x, y, blocks.ColourOfRow(y));
  }
  return c;
}

// A 4x2 GIF87a with a two-colour table, red at index 0 and green at index 1 since the low byte is
// red, whose rows alternate the two indices, the second row starting with green.
std::vector<uint8_t> SmallGif() {
  tmb::test::GifImage image;
  image.width = 4;
  image.height = 2;
  image.pixels = {0, 1, 0, 1, 1, 0, 1, 0};
  return tmb::test::GifBuilder("GIF87a", 4, 2, {0x0000FF, 0x00FF00}).Image(image).Trailer().bytes();
}

class PictureFiles : public ::testing::Test {
 protected:
  // The draw state is reset first so a character image size or mode left by another test cannot
  // change this one.
  void SetUp() override { gDrawState.Reset(); }
  // The palettes are reset here because the palette-display tests change them and they outlive the
  // test.
  void TearDown() override {
    gDrawState.Reset();
    ResetPalettes();
  }

  // Writes the blocks in format and returns the file's bytes.
  std::vector<uint8_t> Written(int format, const std::string& name) {
    // The 31x24 blocks are written to a temporary name; the caller usually writes the bytes again
    // under a misleading name.
    const fs::path path = dir / name;
    Canvas c = BlockCanvas(31, 24);
    EXPECT_EQ(WritePictureFile(&c.dc, &c.surface, nullptr, path.string(), 31, 24, format), 1);
    return tmb::test::FileBytes(path);
  }

  tmb::test::TempDir dir;
  tmb::test::ScriptedMessages messages;
};

TEST_F(PictureFiles, TheReaderIsChosenByContentsWhateverTheName) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int kind;
    tmb::Size size;
  };
  // The names contradict the contents on purpose: a JPEG ending in .bmp, a BMP ending in .png, a
  // GIF ending in .jpg, and text ending in .bmp.
  const std::vector<Case> cases = {
      {"plain.bmp", Written(kFormatBmp, "b"), kPictureFileBmp, {31, 24}},
      {"image.JPG.bmp", Written(kFormatJpeg, "j"), kPictureFileJpeg, {31, 24}},
      {"photo.Jpg", Written(kFormatJpeg, "j2"), kPictureFileJpeg, {31, 24}},
      {"a picture.png", Written(kFormatBmp, "b2"), kPictureFileBmp, {31, 24}},
      {"NO_EXTENSION", Written(kFormatPng, "p"), kPictureFilePng, {31, 24}},
      {"drawing.bmp", Written(kFormatPng, "p2"), kPictureFilePng, {31, 24}},
      {"anim.jpg", SmallGif(), kPictureFileGif, {4, 2}},
      {"text.bmp", {'h', 'e', 'l', 'l', 'o'}, kPictureFileUnknown, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / c.name;
    tmb::test::WriteFileBytes(path, c.bytes);
    // The kind comes from the file's bytes alone.
    EXPECT_EQ(PictureFileKindOf(path.string()), c.kind);
    Canvas target(40, 40, PixelFormat::kColour32, kGrey);
    // The size is seeded with 7x7 so a reader that forgot to set it would be caught.
    tmb::Size size{7, 7};
    const int result = ReadPictureFile(&target.dc, path.string(), &target.surface, &size);
    // Text of an unknown kind is reported as damaged and nothing is drawn.
    if (c.kind == kPictureFileUnknown) {
      EXPECT_EQ(result, kPictureDamaged);
      EXPECT_TRUE(tmb::test::AllPixelsAre(target.surface, kGrey));
      continue;
    }
    EXPECT_EQ(result, kPictureRead);
    EXPECT_EQ(size, c.size);
    // Pixel (1,1) lies inside every picture here, so it must have been drawn.
    EXPECT_NE(target.surface.GetPixel(1, 1), kGrey);
  }
  // No case, even the refused one, may show a message.
  EXPECT_TRUE(messages.ids.empty()) << "the reader leaves the telling to its caller";
}

// A picture too large is refused from its header whatever its kind, with a target or
// without one (the proof that a picture is sound), and the caller learns the sides it
// states, to tell the user.
TEST_F(PictureFiles, APictureTooLargeTellsTheSidesItStatesWhateverItsKind) {
  for (const tmb::test::OversizedPicture& picture : tmb::test::OversizedPictures()) {
    SCOPED_TRACE(picture.name);
    const fs::path path = dir / picture.name;
    tmb::test::WriteFileBytes(path, picture.bytes);
    Canvas target(40, 40, PixelFormat::kColour32, kGrey);
    // The second pass reads with a null target; the cast gives the list one element type.
    for (tmb::Surface* into : {&target.surface, static_cast<tmb::Surface*>(nullptr)}) {
      tmb::Size size{7, 7};
      EXPECT_EQ(ReadPictureFile(&target.dc, path.string(), into, &size), kPictureTooLarge);
      // The sides stated in the header are passed back even though the picture is refused.
      EXPECT_EQ(size, picture.sides);
    }
    // After both passes the target is still all grey.
    EXPECT_TRUE(tmb::test::AllPixelsAre(target.surface, kGrey));
  }
  EXPECT_TRUE(messages.ids.empty());
}

// A file past the largest picture file (1 GB) is refused before any of it is read, for
// want of memory, whatever its kind: its sides are not known to tell.
TEST_F(PictureFiles, AFileBeyondAGigabyteIsRefusedForWantOfMemoryWhateverItsKind) {
  // The start of a real file of each kind, so the size test is reached after the kind is known.
  const std::vector<std::vector<uint8_t>> starts = {Written(kFormatBmp, "b"), Written(kFormatPng, "p"),
                                                    Written(kFormatJpeg, "j"), SmallGif()};
  for (const std::vector<uint8_t>& start : starts) {
    const fs::path path = dir / "huge";
    tmb::test::WriteFileBytes(path, start);
    // 2^30 + 1 = 1,073,741,825 bytes, one byte past a gigabyte.
    fs::resize_file(path, (uintmax_t(1) << 30) + 1);  // sparse: no disk is taken
    SCOPED_TRACE(PictureFileKindOf(path.string()));
    Canvas target(8, 8, PixelFormat::kColour32, kGrey);
    tmb::Size size{7, 7};
    EXPECT_EQ(ReadPictureFile(&target.dc, path.string(), &target.surface, &size), kPictureNoMemory);
    // The size stays at its seed of 7x7 because no header is read.
    EXPECT_EQ(size, (tmb::Size{7, 7}));
    EXPECT_TRUE(tmb::test::AllPixelsAre(target.surface, kGrey));
  }
}

TEST_F(PictureFiles, ThePartOfAPictureBeyondTheTargetIsNotReported) {
  const fs::path path = dir / "big.bmp";
  Canvas big = BlockCanvas(60, 45);
  // A 60x45 picture is written and read into a 40x30 target.
  ASSERT_EQ(WritePictureFile(&big.dc, &big.surface, nullptr, path.string(), 60, 45, kFormatBmp), 1);
  Canvas target(40, 30, PixelFormat::kColour32, kGrey);
  tmb::Size size{};
  ASSERT_EQ(ReadPictureFile(&target.dc, path.string(), &target.surface, &size), kPictureRead);
  // The size reported is the part that was drawn, 40x30, not the 60x45 the file holds.
  EXPECT_EQ(size, (tmb::Size{40, 30}));
  // Column 39, the last one of the target, matches the source, so the part that fits is drawn
  // unscaled.
  EXPECT_EQ(target.surface.GetPixel(39, 0), big.surface.GetPixel(39, 0));
}

TEST_F(PictureFiles, ColourBlocksSurviveBmpAndPngExactlyAndJpegWithinFour) {
  Canvas source = BlockCanvas(61, 45);
  struct Case {
    int format;
    const char* name;
    int tolerance;
  };
  // BMP and PNG must come back exactly; JPEG may differ by up to 4.
  for (const Case& c : {Case{kFormatBmp, "blocks.bmp", 0}, Case{kFormatPng, "blocks.png", 0},
                        Case{kFormatJpeg, "blocks.jpg", 4}}) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / c.name;
    ASSERT_EQ(WritePictureFile(&source.dc, &source.surface, nullptr, path.string(), 61, 45, c.format), 1);
    Canvas back(61, 45, PixelFormat::kColour32, kGrey);
    tmb::Size size{};
    ASSERT_EQ(ReadPictureFile(&back.dc, path.string(), &back.surface, &size), kPictureRead);
    EXPECT_EQ(size, (tmb::Size{61, 45}));
    EXPECT_LE(tmb::test::MaxBlockDifference(back.surface, tmb::test::MakeColourBlocks(61, 45), c.tolerance ? 2 : 0),
              c.tolerance);
  }
  // Each file stays in the directory after the loop, so the PNG and JPEG can be checked by outside
  // tools afterwards.
  tmb::test::ExpectPngcheckPasses(dir / "blocks.png");
  if (!tmb::test::ToolInstalled("djpeg")) GTEST_SKIP() << "djpeg is not installed";
  // djpeg decodes the JPEG to a discarded BMP; only its exit code is checked.
  const tmb::test::ToolRun run = tmb::test::RunTool("djpeg -bmp '" + (dir / "blocks.jpg").string() + "' > /dev/null");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// On a display of 256 colours a BMP file keeps the display's eight bits with the
// application palette as its colour table; the coded formats still get 24-bit pixels.
TEST_F(PictureFiles, OnAPaletteDisplayBmpFilesHaveEightBitsAndTheApplicationPalette) {
  // The scripted display reports 8 bits per pixel, as a 256-colour display.
  tmb::test::ScriptedDisplay display;
  display.bits = 8;
  gPaletteMode = 1;
  InitAppPalettes();
  const tmb::test::ColourBlocks blocks = tmb::test::MakeColourBlocks(61, 45);
  // Rows 0, 20 and 44 fall in the first, second and third of the three 15-row blocks, so each
  // block colour is in the palette and the 8-bit files can come back exact.
  for (int y : {0, 20, 44}) AddColourToPalette(gColourTables[0], blocks.ColourOfRow(y), gCurPaletteA);
  Canvas source = BlockCanvas(61, 45);
  for (const char* name : {"eight.bmp", "still.png"}) {
    SCOPED_TRACE(name);
    const fs::path path = dir / name;
    // The format is chosen from the file name, so one call writes BMP and the other PNG.
    ASSERT_EQ(SaveDCImageFile(&source.dc, &source.surface, 0, 0, 61, 45, path.string(), PictureFormatOfPath(name), 0), 1);
    Canvas back(61, 45, PixelFormat::kColour32, kGrey);
    tmb::Size size{};
    ASSERT_EQ(ReadPictureFile(&back.dc, path.string(), &back.surface, &size), kPictureRead);
    EXPECT_EQ(tmb::test::MaxBlockDifference(back.surface, blocks, 0), 0);
  }
  const std::vector<uint8_t> bmp = tmb::test::FileBytes(dir / "eight.bmp");
  // 54 bytes of headers and 1,024 of colour table, 256 entries of 4 bytes each.
  ASSERT_GT(bmp.size(), 54u + 1024u);
  // Offset 28 of a BMP file is the bits-per-pixel field of its info header.
  EXPECT_EQ(bmp[28], 8) << "bits per pixel";
  // Each row of 61 one-byte pixels is padded to 64 bytes, so 45 rows add 2,880 bytes, 3,958 in
  // all.
  EXPECT_EQ(bmp.size(), 54u + 1024u + 64u * 45u);
  ResetPalettes();
  tmb::test::ExpectPngcheckPasses(dir / "still.png");
  if (!tmb::test::ToolInstalled("cjpeg")) GTEST_SKIP() << "cjpeg is not installed";
  // cjpeg reading the 8-bit BMP shows that outside tools take its colour table.
  const tmb::test::ToolRun run = tmb::test::RunTool("cjpeg '" + (dir / "eight.bmp").string() + "' > /dev/null");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// A colour character image on a display of 256 colours: eight bits whose colour table is
// the characters' palette, so its colours are those the character was drawn in.
TEST_F(PictureFiles, OnAPaletteDisplayAColourCharacterImageHasTheCharactersPalette) {
  tmb::test::ScriptedDisplay display;
  display.bits = 8;
  gPaletteMode = 1;
  InitAppPalettes();
  const tmb::Colour ink = 0x3050A0, wash = 0x90C0E0;
  // White is added too, so the three colours of the drawing are palette entries.
  for (tmb::Colour c : {ink, wash, tmb::Colour(0xFFFFFF)}) AddColourToPalette(gColourTables[0], c, gCurPaletteA);
  gDrawState.m_sizeCharImage = {32, 24};
  gDrawState.m_bCharImageMono = 0;
  Canvas picture(100, 100, PixelFormat::kColour32);
  // A white picture with an ink square from 10 to 20 and a wash square beside it from 20 to 30.
  picture.dc.FillSolidRect({0, 0, 100, 100}, 0xFFFFFF);
  picture.dc.FillSolidRect({10, 10, 20, 20}, ink);
  picture.dc.FillSolidRect({20, 10, 30, 20}, wash);
  const fs::path path = dir / "char8.bmp";
  // The image is taken from (5,5): image pixel (6,6) is picture pixel (11,11), inside the ink
  // square, and (16,6) is (21,11), inside the wash.
  ASSERT_EQ(SaveCharacterImageFile(&picture.dc, picture.surface, {5, 5}, path.string()), 1);
  const std::vector<uint8_t> bmp = tmb::test::FileBytes(path);
  ASSERT_GT(bmp.size(), 54u + 1024u);
  EXPECT_EQ(bmp[28], 8) << "bits per pixel";
  std::vector<tmb::PaletteEntry> entries(3);
  // The first three palette entries are compared with the first three colour table entries.
  gCurPaletteA->GetEntries(0, entries);
  for (size_t i = 0; i < entries.size(); ++i) {
    // BMP colour table entries are stored as blue, green, red and a reserved byte, so red is
    // quad[2].
    const uint8_t* quad = bmp.data() + 54 + 4 * i;
    EXPECT_EQ((tmb::PaletteEntry{quad[2], quad[1], quad[0], 0}), entries[i]) << "colour table entry " << i;
  }
  Canvas back(32, 24, PixelFormat::kColour32, kGrey);
  tmb::Size size{};
  ASSERT_EQ(ReadPictureFile(&back.dc, path.string(), &back.surface, &size), kPictureRead);
  EXPECT_EQ(back.surface.GetPixel(6, 6), ink);
  EXPECT_EQ(back.surface.GetPixel(16, 6), wash);
  // Image pixel (1,1) is picture pixel (6,6), on the white background.
  EXPECT_EQ(back.surface.GetPixel(1, 1), 0xFFFFFFu);
  ResetPalettes();
  if (!tmb::test::ToolInstalled("cjpeg")) GTEST_SKIP() << "cjpeg is not installed";
  const tmb::test::ToolRun run = tmb::test::RunTool("cjpeg '" + path.string() + "' > /dev/null");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(PictureFiles, AFailedSaveTellsTheUserAndKeepsTheOldFile) {
  const fs::path path = dir / "old.png";
  const std::vector<uint8_t> old = {'o', 'l', 'd'};
  tmb::test::WriteFileBytes(path, old);
  // Noise is used so that no format can compress the picture into the 2,000 bytes of the small
  // disk.
  tmb::test::ColourBlocks noise = tmb::test::MakeNoise(300, 300, 3);
  Canvas c(300, 300, PixelFormat::kColour32);
  for (int y = 0; y < 300; ++y) {
    // The noise has three bytes a pixel, 900 a row; the first byte of each pixel times 0x010101
    // gives a grey of that level.
    for (int x = 0; x < 300; ++x) c.surface.SetPixel(x, y, uint32_t(noise.pixels[size_t(y) * 900 + size_t(x) * 3]) * 0x010101u);
  }
  for (int format : {kFormatBmp, kFormatPng, kFormatJpeg, kFormatGif}) {
    SCOPED_TRACE(format);
    messages.ids.clear();
    messages.texts.clear();
    {
      // Writes fail once 2,000 bytes are used; the limit is lifted when the block ends.
      tmb::test::SmallDisk disk(2000);
      EXPECT_EQ(WritePictureFile(&c.dc, &c.surface, nullptr, path.string(), 300, 300, format), 0);
    }
    // Each failed format shows one message, number 62047, and the next check needs its text to
    // name the file.
    EXPECT_EQ(messages.ids, std::vector<int>{62047});
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find(path.string()), std::string::npos) << "the message names the file";
    // The failed write left the file it would have replaced as it was.
    EXPECT_EQ(tmb::test::FileBytes(path), old);
  }
  // Only old.png remains, so a failed write removes whatever it had begun.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";
}

TEST_F(PictureFiles, OnlyColourPicturesGoToTheCodedFormats) {
  // A one-bit canvas, which only BMP may take.
  Canvas mono(20, 10, PixelFormat::kMono1);
  for (int format : {kFormatJpeg, kFormatPng, kFormatGif}) {
    messages.ids.clear();
    EXPECT_EQ(WritePictureFile(&mono.dc, &mono.surface, nullptr, (dir / "m").string(), 20, 10, format), 0);
    EXPECT_EQ(messages.ids, std::vector<int>{62047});
  }
  // No refused format made a file.
  EXPECT_FALSE(fs::exists(dir / "m"));
  EXPECT_EQ(WritePictureFile(&mono.dc, &mono.surface, nullptr, (dir / "m.bmp").string(), 20, 10, kFormatBmp), 1);
  // A null surface is refused even for BMP.
  EXPECT_EQ(WritePictureFile(&mono.dc, nullptr, nullptr, (dir / "n.bmp").string(), 20, 10, kFormatBmp), 0);
}

TEST_F(PictureFiles, ABlockIsSavedFromItsPlaceAndAnEmptyOneIsRefused) {
  Canvas source = BlockCanvas(30, 30);
  const fs::path path = dir / "block.png";
  // A 10x6 block taken from (5,12) of the source.
  ASSERT_EQ(SaveDCImageFile(&source.dc, &source.surface, 5, 12, 10, 6, path.string(), kFormatPng, 1), 1);
  Canvas back(10, 6, PixelFormat::kColour32, kGrey);
  tmb::Size size{};
  ASSERT_EQ(ReadPictureFile(&back.dc, path.string(), &back.surface, &size), kPictureRead);
  EXPECT_EQ(size, (tmb::Size{10, 6}));
  // Column 0 of the saved block matches source column 5, rows 12 to 17.
  for (int y = 0; y < 6; ++y) EXPECT_EQ(back.surface.GetPixel(0, y), source.surface.GetPixel(5, 12 + y)) << y;

  // A width of 0 is refused with message 62063 and one beep, and no file is made.
  EXPECT_EQ(SaveDCImageFile(&source.dc, &source.surface, 5, 5, 0, 6, (dir / "e.png").string(), kFormatPng, 1), 0);
  EXPECT_EQ(messages.CountOf(62063), 1);
  EXPECT_EQ(messages.beeps, 1);
  EXPECT_FALSE(fs::exists(dir / "e.png"));
}

TEST_F(PictureFiles, AnAddedFrameGoesToTheOpenMovie) {
  Canvas source = BlockCanvas(16, 12);
  CMngWriter mng;
  ASSERT_EQ(OpenMngFile(mng, (dir / "m.mng").string(), 16, 12, 2), 1);
  CPictureFrames frames;
  frames.mng = &mng;
  // With a movie set in frames and kFormatNone, the picture goes to the movie as a frame and no
  // path is needed.
  ASSERT_EQ(WritePictureFile(&source.dc, &source.surface, nullptr, "", 16, 12, kFormatNone, frames), 1);
  EXPECT_EQ(mng.m_nFramesWritten, 1);
  ASSERT_EQ(CloseMngFile(mng), 1);
  // No movie open: the frame is refused and said so.
  EXPECT_EQ(WritePictureFile(&source.dc, &source.surface, nullptr, "", 16, 12, kFormatNone, frames), 0);
  // 62047 is the only message, so the frame that went into the open movie showed none.
  EXPECT_EQ(messages.ids, std::vector<int>{62047});
}

TEST_F(PictureFiles, ACharacterImageIsAMonochromeBmpOfItsSize) {
  // The draw state was reset by the fixture, so only the size is set and the image is one bit.
  gDrawState.m_sizeCharImage = {32, 24};
  Canvas picture(100, 100, PixelFormat::kColour32);
  picture.dc.FillSolidRect({10, 10, 20, 20}, 0x000000);
  const fs::path path = dir / "char.bmp";
  ASSERT_EQ(SaveCharacterImageFile(&picture.dc, picture.surface, {5, 5}, path.string()), 1);
  const std::vector<uint8_t> bytes = tmb::test::FileBytes(path);
  ASSERT_GT(bytes.size(), 30u);
  EXPECT_EQ(bytes[28], 1) << "one bit per pixel";
  Canvas back(32, 24, PixelFormat::kColour32, kGrey);
  tmb::Size size{};
  ASSERT_EQ(ReadPictureFile(&back.dc, path.string(), &back.surface, &size), kPictureRead);
  // Image pixel (6,6) is picture pixel (11,11), in the black square.
  EXPECT_EQ(back.surface.GetPixel(6, 6), 0x000000u);
  EXPECT_EQ(back.surface.GetPixel(1, 1), 0xFFFFFFu);

  // A character image of width 0 is refused with message 62063.
  gDrawState.m_sizeCharImage = {0, 24};
  EXPECT_EQ(SaveCharacterImageFile(&picture.dc, picture.surface, {5, 5}, (dir / "none.bmp").string()), 0);
  EXPECT_EQ(messages.CountOf(62063), 1);
}

}  // namespace
