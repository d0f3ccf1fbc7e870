// The comparison sheet of the conversion types saved through the presets' frame output:
// one PNG per preset and an animated GIF of the same pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "convert/presets/preset_sheet_output.h"
#include "export/animation/animation_params.h"
#include "export/animation/frame_output.h"
#include "export/animation/sheet_frame_output.h"
#include "export/gif/gif_reader.h"
#include "export/picture/picture_read_result.h"
#include "export/picture/png_reader.h"
#include "support/checking_tool.h"
#include "support/picture_files.h"
#include "support/recorded_character.h"
#include "support/temp_dir.h"
#include "views/view_fixture.h"

namespace tmb::test {
namespace {

// Each test runs on a view made and painted once, with the preset sheet's pictures routed through
// gSheetFrameOutput so that the sheet command writes files.
class SheetPictures : public DrawingViewTest {
 protected:
  void SetUp() override {
    DrawingViewTest::SetUp();
    AppendRecordedCharacter(a);
    a.m_nLoadState = 2;
    view = &MakeView();
    FirstPaint(*view);
    SetPresetSheetOutput(&gSheetFrameOutput);
  }
  void TearDown() override {
    // Routing is reset to null and gSaveOutput is abandoned, so an unfinished output cannot reach
    // the next test.
    SetPresetSheetOutput(nullptr);
    gSaveOutput.Abandon();
    DrawingViewTest::TearDown();
  }
  CTmbView* view = nullptr;
};

TEST_F(SheetPictures, TheConversionTypesSheetWithGifOnWritesFivePngsAndAGifOfThem) {
  // The GIF's frame count is read from gifsicle's --info output, so the test cannot run without
  // it.
  if (!ToolInstalled("gifsicle")) GTEST_SKIP() << "gifsicle is not installed";
  TempDir dir;
  a.m_text[kTextFolder] = dir.path().string();
  a.m_text[kTextAnimationName] = "sheet";
  a.m_param[kAnimGif] = 1;
  a.m_param[kAnimGifTransparent] = 0;
  // The command must succeed without raising any message.
  EXPECT_TRUE(view->RunCommand(33136));
  EXPECT_TRUE(messages.ids.empty());

  const std::string gif = (dir / "sheet.gif").string();
  const ToolRun info = RunTool("gifsicle --info '" + gif + "' 2>&1");
  // gifsicle reports the frame count as "N images": five frames, one for each preset.
  EXPECT_NE(info.output.find("5 images"), std::string::npos) << info.output;
  CGifFileRecord file;
  std::vector<CGifFrameRecord> frames;
  DeviceContext dc = DeviceContext::CompatibleWith(nullptr);
  ASSERT_EQ(ReadGifFile(&dc, gif, nullptr, 1, file, frames), kPictureRead);
  ASSERT_EQ(frames.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The PNGs are numbered from 01: sheet_01.png to sheet_05.png.
    const std::filesystem::path png = dir / ("sheet_0" + std::to_string(i + 1) + ".png");
    ExpectPngcheckPasses(png);
    Surface picture, image;
    ASSERT_TRUE(picture.Create(kPaperWidth, kPaperHeight, PixelFormat::kColour32));
    ASSERT_TRUE(image.Create(kPaperWidth, kPaperHeight, PixelFormat::kColour32));
    Size size;
    ASSERT_EQ(ReadPngFile(&dc, png.string(), &size, &picture), kPictureRead);
    EXPECT_EQ(size.cx, kPaperWidth);
    EXPECT_EQ(size.cy, kPaperHeight);
    // Each GIF frame is drawn onto its own paper-sized surface and compared pixel by pixel with
    // the PNG of the same index. More than 1000 non-white pixels shows that the picture holds ink.
    ASSERT_EQ(DrawGifFrame(&dc, gif, &image, frames[size_t(i)]), kPictureRead);
    int differing = 0, ink = 0;
    for (int y = 0; y < kPaperHeight; ++y) {
      for (int x = 0; x < kPaperWidth; ++x) {
        differing += picture.GetPixel(x, y) != image.GetPixel(x, y) ? 1 : 0;
        ink += picture.GetPixel(x, y) != kWhite ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(ink, 1000);
  }
}

// Every picture of a sheet is the whole paper: the brush draws past the character's
// outermost points, and an area grown only to hold the points' box would cut those
// strokes off at its right and bottom edges.
TEST_F(SheetPictures, EveryPictureOfASheetHoldsTheStrokesPastTheCharactersPoints) {
  TempDir dir;
  a.m_text[kTextFolder] = dir.path().string();
  a.m_text[kTextAnimationName] = "edges";
  Rect points;
  a.GetBoundRect(points);
  // The points' box must end at least 40 pixels short of the right and bottom edges, which leaves
  // room for ink past it.
  ASSERT_LT(points.right, kPaperWidth - 40);
  ASSERT_LT(points.bottom, kPaperHeight - 40);
  EXPECT_TRUE(view->RunCommand(33136));
  EXPECT_TRUE(messages.ids.empty());
  DeviceContext dc = DeviceContext::CompatibleWith(nullptr);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    Surface picture;
    ASSERT_TRUE(picture.Create(kPaperWidth, kPaperHeight, PixelFormat::kColour32));
    Size size;
    const std::filesystem::path png = dir / ("edges_0" + std::to_string(i + 1) + ".png");
    ASSERT_EQ(ReadPngFile(&dc, png.string(), &size, &picture), kPictureRead);
    ASSERT_EQ(size.cx, kPaperWidth);
    ASSERT_EQ(size.cy, kPaperHeight);
    int past = 0;
    for (int y = 0; y < kPaperHeight; ++y) {
      for (int x = 0; x < kPaperWidth; ++x) {
        // Only pixels to the right of or below the points' box are counted.
        if (x >= points.right || y >= points.bottom) past += picture.GetPixel(x, y) != kWhite ? 1 : 0;
      }
    }
    EXPECT_GT(past, 0) << "ink beyond the points' box";
    // The first picture is kept for viewing.
    if (i == 0) SavePictureForViewing(picture, "sheet_picture_whole_paper");
  }
}

}  // namespace
}  // namespace tmb::test
