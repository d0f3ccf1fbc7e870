// The drawing view's raster routines: merges through colour-key and given masks, the tinted,
// masked, background, halftone and grey-shaded copies, the brush shapes of the drawn
// character, the side lines of a path and the picture-frame picture.
#include <QDir>
#include <QImage>
#include <filesystem>

#include "core/canvas/work_canvas.h"
#include "core/path/stroke_path_ex.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"
#include "views/view_fixture.h"

namespace tmb::test {
namespace {

constexpr Colour kBlack = 0x000000, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

using ViewRasterRoutines = DrawingViewTest;

// Paper builds a fresh surface of the paper's size in one colour. The creation is checked with
// EXPECT, so a failed create marks the test failed but still returns the surface and lets the test
// run on.
Surface Paper(Colour colour, PixelFormat format = PixelFormat::kColour32) {
  Surface s;
  EXPECT_TRUE(s.Create(kPaperWidth, kPaperHeight, format));
  s.Fill(colour);
  return s;
}

// CountOf scans every pixel row by row and matches exactly, so a blended pixel counts for neither
// colour.
int CountOf(const Surface& s, Colour c) {
  int n = 0;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) n += s.GetPixel(x, y) == c;
  }
  return n;
}

TEST_F(ViewRasterRoutines, MergesTakeAWherePixelsAreOfTheKeyOrTheMaskIsWhite) {
  CTmbView& view = MakeView();
  DeviceContext dc;
  view.PrepareClientDC(dc);
  Surface a = Paper(kWhite);
  DeviceContext(&a).FillSolidRect({10, 10, 30, 30}, kRed);
  Surface b = Paper(kGreen);
  // Only a's red square (10..30) is the key, so b takes red at (20,20) and keeps its green at
  // (50,50).
  view.MaskMergeColour(dc, &a, &b, kRed);
  EXPECT_EQ(b.GetPixel(20, 20), kRed);
  EXPECT_EQ(b.GetPixel(50, 50), kGreen);
  // A mask all white takes the whole of a.
  Surface a2 = Paper(kBlue);
  Surface b2 = Paper(kGreen);
  Surface mask = Paper(kWhite, PixelFormat::kMono1);
  // With a one-bit mask all white, every pixel of a is taken, so blue replaces the green anywhere,
  // here at (100,100).
  view.MaskMerge(dc, &a2, &b2, &mask, kWhite);
  EXPECT_EQ(b2.GetPixel(100, 100), kBlue);
}

TEST_F(ViewRasterRoutines, TintedCopiesOrTheInverseIntoTheBlackInvertForBlackAndCopyWhite) {
  CTmbView& view = MakeView();
  DeviceContext dc;
  view.PrepareClientDC(dc);
  struct Case {
    Colour tint, inside, outside;
  } cases[] = {{kBlue, 0x00FFFF, kWhite},  // the black takes the colour's inverse ORed in
               {kBlack, kWhite, kBlack},   // inverted
               {kWhite, kBlack, kWhite}};  // copied as it is
  // Each case builds its own source and target, so no case reads another case's output.
  for (const Case& c : cases) {
    Surface source = Paper(kWhite);
    DeviceContext(&source).FillSolidRect({40, 40, 80, 80}, kBlack);
    Surface target = Paper(kGreen);
    view.CopyWithTint(dc, &target, &source, kPaperWidth, kPaperHeight, c.tint);
    EXPECT_EQ(target.GetPixel(60, 60), c.inside) << c.tint;
    EXPECT_EQ(target.GetPixel(10, 10), c.outside) << c.tint;
  }
}

TEST_F(ViewRasterRoutines, MaskedBackgroundAndHalftoneCopies) {
  CTmbView& view = MakeView();
  DeviceContext dc;
  view.PrepareClientDC(dc);
  Surface source = Paper(kRed);
  DeviceContext from(&source);
  Surface target = Paper(kGreen);
  DeviceContext to(&target);
  // Mask 1 on the left half keeps the target there.
  Surface mask = Paper(kBlack, PixelFormat::kMono1);
  // The mask is white on x 0..50 of the 100x100 block: there the green target is kept, to the
  // right it takes red, and (200,200) lies outside the block.
  DeviceContext(&mask).FillSolidRect({0, 0, 50, 100}, kWhite);
  view.MaskedCopy(to, 0, 0, 100, 100, from, &mask);
  EXPECT_EQ(target.GetPixel(10, 10), kGreen);
  EXPECT_EQ(target.GetPixel(80, 10), kRed);
  EXPECT_EQ(target.GetPixel(200, 200), kGreen);

  Surface other = Paper(kGreen);
  view.CopyBitmapRect(dc, &other, 10, 10, 20, 20, &source);
  EXPECT_EQ(other.GetPixel(15, 15), kRed);
  // The green at (25,15) shows that the four numbers act as corners: the copied block runs from 10
  // to 20, not 10 to 30.
  EXPECT_EQ(other.GetPixel(25, 15), kGreen);

  // A one-bit picture copied onto colour: its white takes the background set for it.
  Surface mono = Paper(kWhite, PixelFormat::kMono1);
  DeviceContext(&mono).FillSolidRect({0, 0, 20, 20}, kBlack);
  DeviceContext fromMono(&mono);
  Surface coloured = Paper(kGreen);
  DeviceContext toColour(&coloured);
  // The blue background is set before the copy and read back while restoring it. This shows that
  // CopyWithBackground leaves the context's background as it found it.
  const Colour before = toColour.SetBackgroundColour(kBlue);
  view.CopyWithBackground(toColour, fromMono, kRed, {0, 0, 100, 100});
  EXPECT_EQ(toColour.SetBackgroundColour(before), kBlue);  // put back after the copy
  // The mono picture's white takes the given red, its black square stays black, and (150,150),
  // outside the 100x100 rectangle, keeps its green.
  EXPECT_EQ(coloured.GetPixel(50, 50), kRed);
  EXPECT_EQ(coloured.GetPixel(10, 10), kBlack);
  EXPECT_EQ(coloured.GetPixel(150, 150), kGreen);

  Surface a = Paper(kWhite);
  // Only the 100x100 block is copied, so (150,150) keeps its white.
  view.HalftoneCopyBitmaps(dc, &a, &source, {100, 100});
  EXPECT_EQ(a.GetPixel(50, 50), kRed);
  EXPECT_EQ(a.GetPixel(150, 150), kWhite);
}

TEST_F(ViewRasterRoutines, TheBrushShapesOfTheCharacterArePaintedStrokeByStroke) {
  CTmbView& view = MakeView();
  AddThreeStrokes(a);
  FirstPaint(view);
  // Every point is set to the same level before the render, so each stroke is painted under that
  // one setting.
  for (int i = 0; i < a.m_nPoints; ++i) a.m_pLevels[i] = 12;
  Surface& picture = gWorkCanvas.m_maskBitmaps[2];
  // The picture is cleared first, so the black count covers only the shapes of this render.
  picture.Fill(kWhite);
  // One return per stroke of the three added.
  EXPECT_EQ(view.RenderBrushShapesOfCharacter(), 3);
  SavePictureForViewing(picture, "view_brush_shapes");
  EXPECT_GT(CountOf(picture, kBlack), 100);
}

TEST_F(ViewRasterRoutines, SideLinesAreDrawnInTheirTwoColoursAndThePathInBlack) {
  CTmbView& view = MakeView();
  DeviceContext dc;
  view.PrepareClientDC(dc);
  CStrokePathEx path(8);
  const CFPoint points[] = {{100, 100}, {200, 100}, {300, 100}};
  for (int i = 0; i < 3; ++i) {
    path.m_pPoints[i] = points[i];
    // Only the first point carries flag 1; the other two continue it, so the three points make one
    // stroke along y=100, with its sides at y=80 and y=120.
    path.m_pFlags[i] = i == 0 ? 1 : 0;
    path.m_pSide1[i] = {points[i].x, 80};
    path.m_pSide2[i] = {points[i].x, 120};
  }
  path.m_nCount = 3;
  Surface target = Paper(kWhite);
  view.DrawSideLinesTo(dc, path, &target);
  SavePictureForViewing(target, "view_side_lines");
  EXPECT_GT(CountOf(target, 0x0000C0), 10);
  EXPECT_GT(CountOf(target, 0x00C000), 10);
  EXPECT_GT(CountOf(target, kBlack), 100);
}

TEST_F(ViewRasterRoutines, AGreyShadedCopyGreysTheInkOnlyWhenTheRecordAllowsIt) {
  CTmbView& view = MakeView();
  FirstPaint(view);
  gBrushStates[0].m_bitmap.Fill(kWhite);
  DeviceContext(&gBrushStates[0].m_bitmap).FillSolidRect({20, 20, 60, 60}, kBlack);
  const Rect client = view.ClientRectLogical();
  const Point o = gDrawState.m_ptCanvasOrigin;
  // Maps a canvas point to the window surface: add the canvas origin, subtract the client
  // rectangle's top-left corner.
  const auto shown = [&](int x, int y) { return view.windowSurface().GetPixel(x + o.x - client.left, y + o.y - client.top); };
  struct Case {
    int shaded, mask, lineMode, bits;
    Colour ink;
  } cases[] = {
      {1, 1, 0, 24, 0x7F7F7F},  // shaded: the ink in grey
      {1, 1, 0, 32, 0x7F7F7F},
      {0, 1, 0, 24, kBlack},    // not asked for
      {1, 2, 0, 24, kBlack},    // bit 0 of parameter 176 clear
      {1, 1, 1, 24, kBlack},    // a line mode
      {1, 1, 0, 16, kBlack},    // a display of 16 bits
  };
  for (const Case& c : cases) {
    a.m_param[176] = c.mask;
    a.m_param[170] = c.lineMode;
    gDrawState.m_nDisplayBits = c.bits;
    {
      // The inner block ends the client context before the window surface is read.
      CTmbView::ClientDC dc(view);
      // A green square of 100x100 under the copied part 10..90: (95,95) lies outside it and must
      // stay green, while (15,15) shows the brush bitmap's white paper.
      dc.dc().FillSolidRect({o.x, o.y, o.x + 100, o.y + 100}, kGreen);
      view.CopyWithGreyShade(dc, 10, 10, 80, 80, c.shaded);
    }
    EXPECT_EQ(shown(40, 40), c.ink) << c.shaded << c.mask << c.lineMode << " " << c.bits;
    EXPECT_EQ(shown(15, 15), kWhite) << "the paper stays white";
    EXPECT_EQ(shown(95, 95), kGreen) << "outside the part nothing is copied";
  }
}

TEST_F(ViewRasterRoutines, ThePictureFrameIsSavedAsAPngWithThreeNestedFrames) {
  CTmbView& view = MakeView();
  DeviceContext dc;
  view.PrepareClientDC(dc);
  TempDir dir;
  // SavePictureFrame writes gakuhut.png into the current folder, so the test moves into a
  // temporary folder. The EXPECT does not abort, so the old folder is always restored before the
  // ASSERT below.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  EXPECT_EQ(view.SavePictureFrame(dc), 1);
  std::filesystem::current_path(previous);
  const QImage image(QString::fromStdString((dir / "gakuhut.png").string()), "PNG");
  ASSERT_FALSE(image.isNull());
  // A copy goes under the build tree for viewing by eye.
  QDir().mkpath(QStringLiteral(TMB_BUILD_DIR "/pictures"));
  image.save(QStringLiteral(TMB_BUILD_DIR "/pictures/picture_frame.png"));
  EXPECT_EQ(image.size(), QSize(750, 1050));
  // Only colour is compared; the alpha byte is masked off.
  const auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
  // From the outside in: white margin, grey, black, light grey frames, white inside.
  EXPECT_EQ(at(5, 500), 0xFFFFFFu);
  EXPECT_EQ(at(10, 500), 0x808080u);
  EXPECT_EQ(at(20, 500), 0x000000u);
  EXPECT_EQ(at(30, 500), 0xE0E0E0u);
  // The grey frame is checked on the top, right and bottom sides too, and (375,525), near the
  // middle, is the white inside.
  EXPECT_EQ(at(375, 10), 0x808080u);
  EXPECT_EQ(at(739, 500), 0x808080u);
  EXPECT_EQ(at(375, 1039), 0x808080u);
  EXPECT_EQ(at(375, 525), 0xFFFFFFu);
}

}  // namespace
}  // namespace tmb::test
