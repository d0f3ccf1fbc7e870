// The image editor's operations without a window: pictures read from files and the
// clipboard, the batch step, the region's copy, cut and undo, and the recorded regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/bitmap/palettes.h"
#include "core/canvas/work_canvas.h"
#include "core/path/path_sequence.h"
#include "core/record/char_data.h"
#include "core/state/draw_state.h"
#include "export/picture/picture_file_reader.h"
#include "export/picture/picture_file_writer.h"
#include "export/picture/picture_read_result.h"
#include "imageedit/editor/area_setting.h"
#include "imageedit/editor/bmp_view.h"
#include "support/colour_blocks.h"
#include "support/editor_host.h"
#include "support/file_bytes.h"
#include "support/gif_builder.h"
#include "support/jpeg_header.h"
#include "support/magick_pictures.h"
#include "support/paper_state.h"
#include "support/scoped_work_canvas.h"
#include "support/scripted_messages.h"
#include "support/surface_copies.h"
#include "support/temp_dir.h"
#include "support/test_canvas.h"

namespace {

namespace fs = std::filesystem;
using tmb::Colour;
using tmb::PixelFormat;
using tmb::Point;
using tmb::Rect;
using tmb::Size;
using tmb::Surface;

// Drives a CBmpView through a test host and checks what each operation leaves in its work picture,
// clip buffer, region and undo state, in the host's recorded commands and screen, and in the
// scripted message ids and beeps. Each fixture test starts from a 200 x 150 picture that SetUp
// fills with a gradient, and TearDown resets the global gDrawState. The palette tests call
// ResetPalettes themselves, because TearDown leaves the palette tables alone. Mouse tests turn
// image points into device points by adding the canvas origin. The RecordedRegions tests run
// without the fixture and reset gDrawState and the dialog runner themselves.
constexpr int kWidth = 200, kHeight = 150;
constexpr Colour kWhite = 0xFFFFFF;

using tmb::test::CopyOfSurface;
using tmb::test::SamePixels;

class ImageEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    tmb::test::ResetDrawStateForPaper(kWidth, kHeight);
    view.OnInitialUpdate();
    // SetUp uses ASSERT, so if the view cannot be set up, googletest skips the test body instead
    // of running it on a half-built view.
    ASSERT_TRUE(view.EnsureSetup(nullptr));
    // A picture with something in every part: a diagonal of colours.
    for (int y = 0; y < kHeight; ++y) {
      // The red byte comes from x and the green byte from y, so every pixel differs from the
      // others. The blue byte is (x + y) & 0xFF. For example, (10, 20) gives 0x0A141E. Because x
      // never exceeds 199, no pixel is white (kWhite), so the tests can tell cleared background
      // from picture.
      for (int x = 0; x < kWidth; ++x) view.m_bmpWork.SetPixel(x, y, Colour(x * 0x010000 + y * 0x0100 + ((x + y) & 0xFF)));
    }
  }
  // gDrawState is global and outlives the test. Without this reset, one test's save range, place
  // mode or boxes would carry into the next.
  void TearDown() override { gDrawState.Reset(); }

  // Writes a picture of blocks of width x height in format under name.
  std::string WriteBlocks(const std::string& name, int width, int height, int format) {
    // The top half of the canvas is 0x0000FF, and the next line paints the rows from height / 2
    // down as 0xFF0000. With a height of 40, rows 0 to 19 hold the first colour and rows 20 to 39
    // the second.
    tmb::test::Canvas c(width, height, PixelFormat::kColour32, 0x0000FF);
    c.dc.FillSolidRect({0, height / 2, width, height}, 0xFF0000);
    const std::string path = (dir / name).string();
    // EXPECT rather than ASSERT lets the helper still return the path after a failed write. The
    // load that follows then reports the failure.
    EXPECT_EQ(WritePictureFile(&c.dc, &c.surface, nullptr, path, width, height, format), 1);
    return path;
  }
  // The device point of an image point.
  static Point Device(Point image) {
    // A device point is the image point shifted by the canvas origin. With an origin of (5, 7),
    // image point (10, 10) becomes (15, 17).
    const Point o = gDrawState.m_ptCanvasOrigin;
    return {image.x + o.x, image.y + o.y};
  }
  // Another window's picture to take blocks from, on a display of 256 colours.
  void ForeignPictureOnPaletteDisplay() {
    host.picture = &foreign.surface;
    host.region = {0, 0, 20, 20};
    // Palette mode 1 with freshly built app palettes stands for the 256-colour display. Tests that
    // call this helper undo it with ResetPalettes at their end.
    gPaletteMode = 1;
    InitAppPalettes();
  }

  // Members are built in declaration order. The work canvas, messages, directory and host
  // therefore exist before view is built with &host, and view is destroyed before them.
  tmb::test::ScopedWorkCanvas canvas{kWidth, kHeight};
  tmb::test::ScriptedMessages messages;
  tmb::test::TempDir dir;
  tmb::test::EditorHost host{kWidth + 64, kHeight + 64};
  CBmpView view{&host};
  tmb::test::Canvas foreign{kWidth, kHeight, PixelFormat::kColour32, 0x123456};
};

TEST_F(ImageEditor, ADamagedOrMissingPictureChangesNothingAndIsToldOnce) {
  const std::vector<uint8_t> png = tmb::test::FileBytes(WriteBlocks("good.png", 40, 30, kFormatPng));
  const std::vector<uint8_t> bmp = tmb::test::FileBytes(WriteBlocks("good.bmp", 40, 30, kFormatBmp));
  std::vector<uint8_t> bmpSideZero = bmp;
  // Bytes 18 and 19 are the low half of the BMP info header's width field. The width of 40 fits in
  // that half, so zeroing those two bytes gives width 0.
  bmpSideZero[18] = bmpSideZero[19] = 0;
  std::vector<uint8_t> gifCut = tmb::test::GifBuilder("GIF89a", 4, 2, {0, 0xFFFFFF}).bytes();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int message;
  };
  const std::vector<Case> cases = {
      {"truncated BMP", std::vector<uint8_t>(bmp.begin(), bmp.begin() + 300), 62048},
      {"BMP of width 0", bmpSideZero, 62048},
      {"truncated PNG", std::vector<uint8_t>(png.begin(), png.begin() + ptrdiff_t(png.size() / 2)), 62048},
      {"PNG magic, nothing more", std::vector<uint8_t>(png.begin(), png.begin() + 8), 62048},
      {"GIF without an image", gifCut, 62048},
      {"GIF cut in its header", {'G', 'I', 'F', '8', '9', 'a', 4}, 62048},
      {"JPEG cut short", tmb::test::JpegHeaderOnly(40, 30, 300), 62048},
      // Too many pixels for its bytes: damaged, not a lack of memory.
      {"JPEG of 65,500 x 65,500 in 300 bytes", tmb::test::JpegHeaderOnly(65500, 65500, 300), 62048},
      {"no known magic", {'G', 'I', 'F', '7'}, 62048},
      {"empty", {}, 62048},
  };
  // The snapshot and the sentinel clip size of 11 x 12 let every case check that a failed load
  // touched neither the picture nor the clip buffer.
  const Surface before = CopyOfSurface(view.m_bmpWork);
  view.m_sizeClip = {11, 12};
  // Save range 0 loads into the picture and 1 loads into the clip buffer. Both paths must fail the
  // same way.
  for (int range : {0, 1}) {
    gDrawState.m_nSaveRange = range;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (range ? " into the clip buffer" : " into the picture"));
      // Every case uses the .bmp name whatever its bytes are, so the reader must recognise the
      // kind from the content. The "no known magic" case depends on that.
      const fs::path path = dir / "damaged.bmp";
      tmb::test::WriteFileBytes(path, c.bytes);
      // Clearing the message ids before each load lets the check below require exactly one
      // message, id 62048, per damaged file.
      messages.ids.clear();
      EXPECT_NE(view.LoadPicture(path.string()), kPictureRead);
      EXPECT_EQ(messages.ids, std::vector<int>{c.message});
      EXPECT_TRUE(SamePixels(view.m_bmpWork, before));
      EXPECT_EQ(view.m_sizeClip, (Size{11, 12}));
      EXPECT_EQ(view.m_nUndoKind, CBmpView::kUndoNone);
    }
    messages.ids.clear();
    // A file that cannot be opened gets its own result and message id 62047, not the damaged-file
    // id.
    EXPECT_EQ(view.LoadPicture((dir / "missing.png").string()), kPictureNotOpened);
    EXPECT_EQ(messages.ids, std::vector<int>{62047});
  }
  // No failed load issues a host command, across both save ranges.
  EXPECT_TRUE(host.commands.empty()) << "nothing was loaded";
}

TEST_F(ImageEditor, APictureLoadsIntoThePictureOrIntoTheClipBuffer) {
  const std::string path = WriteBlocks("blocks.bmp", 300, 40, kFormatBmp);
  // The 300 x 40 blocks are wider than the 200-pixel picture. The right part is cut off, so pixel
  // (199, 39) still holds the lower block, and row 40 onward is cleared to white.
  ASSERT_EQ(view.LoadPicture(path), kPictureRead);
  EXPECT_EQ(view.m_bmpWork.GetPixel(0, 0), 0x0000FFu);
  EXPECT_EQ(view.m_bmpWork.GetPixel(kWidth - 1, 39), 0xFF0000u);
  EXPECT_EQ(view.m_bmpWork.GetPixel(0, 40), kWhite) << "cleared to the background below the picture";
  EXPECT_EQ(view.m_nUndoKind, CBmpView::kUndoWhole);
  // A whole-picture load issues exactly one host command, 32937, and shows no message.
  EXPECT_EQ(host.commands, std::vector<int>{32937});
  EXPECT_TRUE(messages.ids.empty());

  // Into the clip buffer: the size held is the part the buffer holds, whatever the kind.
  gDrawState.m_nSaveRange = 1;
  for (const char* name : {"small.bmp", "small.png", "small.jpg"}) {
    SCOPED_TRACE(name);
    // Index 6 is the letter after "small.", so b, p and j choose BMP, PNG and JPEG.
    const int format = name[6] == 'b' ? kFormatBmp : name[6] == 'p' ? kFormatPng : kFormatJpeg;
    messages.ids.clear();
    ASSERT_EQ(view.LoadPicture(WriteBlocks(name, 17, 13, format)), kPictureRead);
    EXPECT_EQ(view.m_sizeClip, (Size{17, 13}));
    EXPECT_EQ(view.m_bClipFilled, 1);
    // A load into the clip buffer shows message 62058 once per file, whatever the format.
    EXPECT_EQ(messages.ids, std::vector<int>{62058});
  }
  ASSERT_EQ(view.LoadPicture(path), kPictureRead);
  // The 300-pixel width is cut to the picture's 200, while the height of 40 fits and is kept.
  EXPECT_EQ(view.m_sizeClip, (Size{kWidth, 40})) << "cut to the buffer";
}

TEST_F(ImageEditor, EveryBmpKindOpensAsTheWritersOwnPngOfIt) {
  // The test needs the external convert tool to produce the BMP variants, so without it the test
  // is skipped rather than failed.
  if (!tmb::test::MagickWritesBmp()) GTEST_SKIP() << "ImageMagick's convert is not installed";
  const Surface picture = tmb::test::MagickTestPicture();
  ASSERT_TRUE(tmb::test::WritePpm(picture, dir / "picture.ppm"));
  int opened = 0;
  for (const tmb::test::MagickBmpKind& kind : tmb::test::MagickBmpKinds()) {
    // Kinds made by ffmpeg are skipped one by one when it is missing, while the ImageMagick kinds
    // still run.
    if (std::string(kind.tool) == "ffmpeg" && !tmb::test::FfmpegInstalled()) continue;
    SCOPED_TRACE(kind.name);
    const tmb::test::MagickBmpKind& reference = tmb::test::MagickReferenceKind(kind);
    const fs::path bmp = dir / (std::string(kind.name) + ".bmp"), png = dir / (std::string(kind.name) + ".png");
    const fs::path referenceBmp = dir / (std::string(reference.name) + ".bmp");
    ASSERT_TRUE(tmb::test::MakeMagickBmp(kind, dir / "picture.ppm", bmp));
    ASSERT_TRUE(tmb::test::MakeMagickBmp(reference, dir / "picture.ppm", referenceBmp));
    // The expected pixels come from a PNG of the reference kind, read by the same reader. The
    // comparison therefore checks the BMP decoding against the PNG path, not against fixed values.
    ASSERT_TRUE(tmb::test::MagickPng(referenceBmp, png));
    ASSERT_EQ(view.LoadPicture(png.string()), kPictureRead);
    const Surface expected = CopyOfSurface(view.m_bmpWork);
    // Filling with 0x123456 before the second load means leftover pixels from the PNG load cannot
    // make the comparison pass.
    view.m_bmpWork.Fill(0x123456);
    ASSERT_EQ(view.LoadPicture(bmp.string()), kPictureRead);
    EXPECT_TRUE(SamePixels(view.m_bmpWork, expected));
    // This guards against both loads having only cleared the picture to white, which would also
    // compare equal.
    EXPECT_NE(view.m_bmpWork.GetPixel(0, 0), kWhite);
    ++opened;
  }
  // At least ten kinds must actually have been compared, so skipping too many kinds fails the
  // test.
  EXPECT_GE(opened, 10);
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(ImageEditor, TheBatchStepWritesTheLoadedPictureAndNothingAfterAFailedLoad) {
  const std::string in = WriteBlocks("in.png", 23, 19, kFormatPng);
  view.m_region = {5, 6, 50, 60};
  const fs::path out = dir / "out.bmp";
  // The third argument selects the batch mode. A successful step returns 1.
  ASSERT_EQ(view.ProcessPictureFile(in, out.string(), 1), 1);
  EXPECT_TRUE(messages.ids.empty()) << "a batch says nothing per file";
  // The batch step must leave the view's region and gDrawState's save range and place mode as the
  // checks below expect.
  EXPECT_EQ(view.m_region, (Rect{5, 6, 50, 60}));
  EXPECT_EQ(gDrawState.m_nSaveRange, 0);
  EXPECT_EQ(gDrawState.m_nPlaceMode, 0);
  tmb::test::Canvas back(40, 40, PixelFormat::kColour32, 0x808080);
  Size size{};
  ASSERT_EQ(ReadPictureFile(&back.dc, out.string(), &back.surface, &size), kPictureRead);
  // The file written holds the loaded 23 x 19 picture, not the 200 x 150 work picture.
  EXPECT_EQ(size, (Size{23, 19}));

  const fs::path none = dir / "none.bmp";
  EXPECT_EQ(view.ProcessPictureFile((dir / "missing.png").string(), none.string(), 1), 0);
  // When the load fails, the step returns 0 and creates no output file.
  EXPECT_FALSE(fs::exists(none));
}

TEST_F(ImageEditor, ANarrowerClipboardPictureTakenWholeAlignsRightAndKeepsTheLeft) {
  const Surface before = CopyOfSurface(view.m_bmpWork);
  tmb::test::Canvas clip(80, 400, PixelFormat::kColour32, 0x00FF00);
  // The argument 1 takes the clipboard picture whole. Its 400-pixel height is cut to the picture's
  // 150.
  view.ReceiveClipboard(clip.surface, 1);
  for (int y : {0, kHeight - 1}) {
    // The 80-pixel picture is aligned right, so it covers columns 120 to 199, while columns 0 and
    // 119 keep the gradient.
    EXPECT_EQ(view.m_bmpWork.GetPixel(kWidth - 80, y), 0x00FF00u);
    EXPECT_EQ(view.m_bmpWork.GetPixel(kWidth - 1, y), 0x00FF00u);
    for (int x : {0, kWidth - 81}) EXPECT_EQ(view.m_bmpWork.GetPixel(x, y), before.GetPixel(x, y)) << x;
  }
  view.Undo();
  EXPECT_TRUE(SamePixels(view.m_bmpWork, before));

  // By region it waits in the clip buffer, cut to the picture's size.
  view.ReceiveClipboard(clip.surface, 0);
  EXPECT_EQ(view.m_sizeClip, (Size{80, kHeight}));
  EXPECT_EQ(view.m_bClipFilled, 1);
  EXPECT_TRUE(SamePixels(view.m_bmpWork, before));
}

TEST_F(ImageEditor, CopyTakesOnlyThePictureAndCutLeavesTheBackground) {
  // The region is normalised and clipped to the picture: left 190, top 5, right 200, bottom 20.
  // That gives the 10 x 15 clip checked below, lifted from (190, 5).
  view.m_region = {kWidth - 10, 20, kWidth + 30, 5};  // reversed, and past the right edge
  ASSERT_TRUE(view.Copy());
  EXPECT_EQ(view.m_sizeClip, (Size{10, 15}));
  EXPECT_EQ(view.m_ptLift, (Point{kWidth - 10, 5}));
  EXPECT_EQ(view.m_bmpClip.GetPixel(0, 0), view.m_bmpWork.GetPixel(kWidth - 10, 5));

  // This region lies wholly right of the picture. Copy beeps once, returns false and keeps the
  // previous 10 x 15 clip.
  view.m_region = {kWidth + 5, 0, kWidth + 40, 40};
  messages.beeps = 0;
  EXPECT_FALSE(view.Copy()) << "nothing of the picture in the region";
  EXPECT_EQ(messages.beeps, 1);
  EXPECT_EQ(view.m_sizeClip, (Size{10, 15}));

  const Surface before = CopyOfSurface(view.m_bmpWork);
  view.m_region = {10, 10, 30, 40};
  view.Cut();
  // Cut clears the region to white. The right and bottom edges are exclusive, so (29, 39) is
  // cleared and (30, 40) is kept.
  EXPECT_EQ(view.m_bmpWork.GetPixel(10, 10), kWhite);
  EXPECT_EQ(view.m_bmpWork.GetPixel(29, 39), kWhite);
  EXPECT_EQ(view.m_bmpWork.GetPixel(30, 40), before.GetPixel(30, 40));
  EXPECT_EQ(view.m_bModified, 1);
  // Undo must bring back the cleared block, marking the cut as an undoable step.
  view.Undo();
  EXPECT_TRUE(SamePixels(view.m_bmpWork, before));
}

// Undo after a paste takes away the paste alone: what was done before it stays, whether
// the block came from the picture or from another window.
TEST_F(ImageEditor, UndoAfterAPasteRestoresThePictureAsItWasBeforeThePaste) {
  host.picture = &foreign.surface;
  host.region = {0, 0, 20, 20};
  // Device points below are built by hand from the origin. The image point (60, 60) is where each
  // block is dropped.
  const Point o = gDrawState.m_ptCanvasOrigin;
  for (bool fromWindow : {false, true}) {
    SCOPED_TRACE(fromWindow ? "from another window" : "from the picture");
    view.m_region = {10, 10, 30, 40};
    // The second pass cuts again on the picture restored by the first pass's undo, so each pass
    // starts from the same state.
    view.Cut();  // an earlier operation that can be undone
    const Surface beforePaste = CopyOfSurface(view.m_bmpWork);
    if (fromWindow) {
      // kKindDrawA takes the host's 20 x 20 region from the foreign picture as a floating block.
      view.TakeWindowRegion(kKindDrawA);
    } else {
      view.m_region = {100, 100, 120, 120};
      ASSERT_TRUE(view.Copy());
      view.BeginPaste();
    }
    // Moving with the button held and then releasing drops the floating block at (60, 60).
    view.OnMouseMove({60 + o.x, 60 + o.y}, true);
    view.OnLButtonUp({60 + o.x, 60 + o.y});
    ASSERT_FALSE(SamePixels(view.m_bmpWork, beforePaste)) << "the block was pasted";
    view.Undo();
    // Undo must return to the snapshot taken after the cut, proving the cut's undo was replaced by
    // the paste's and not lost.
    EXPECT_TRUE(SamePixels(view.m_bmpWork, beforePaste));
  }
}

// Gripping the region without moving it changes nothing, so the operation before it can
// still be undone: a click inside the frame, or a press inside or on its edge released
// off the picture.
TEST_F(ImageEditor, AGripThatMovesNothingKeepsTheUndoOfTheOperationBefore) {
  const Surface start = CopyOfSurface(view.m_bmpWork);
  struct Case {
    const char* name;
    Point press, release;
  } cases[] = {
      {"a click inside", {30, 30}, {31, 30}},
      {"released off the picture", {30, 30}, {-20, 30}},
      {"the edge released off the picture", {60, 30}, {-20, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.m_region = {10, 10, 60, 60};
    view.Cut();
    const Surface cut = CopyOfSurface(view.m_bmpWork);
    view.m_region = {20, 20, 60, 60};
    // A shown frame is what lets a press inside or on the edge grip the region.
    view.m_nFrameState = 1;
    view.OnLButtonDown(Device(c.press));
    view.OnLButtonUp(Device(c.release));
    EXPECT_EQ(view.m_nMode, CBmpView::kModeRegion);
    EXPECT_TRUE(SamePixels(view.m_bmpWork, cut));
    view.Undo();
    // The picture is back at its state before the cut, so the grip did not replace the cut's undo.
    EXPECT_TRUE(SamePixels(view.m_bmpWork, start)) << "the cut is undone";
  }
}

TEST_F(ImageEditor, AWindowWithoutPictureOrAnEmptyBlockGivesNothingToPaste) {
  // With no picture set on the host yet, taking a window region only beeps and keeps region mode.
  view.TakeWindowRegion(kKindDrawB);
  EXPECT_EQ(messages.beeps, 1);
  EXPECT_EQ(view.m_nMode, CBmpView::kModeRegion);
  tmb::test::Canvas other(kWidth, kHeight, PixelFormat::kColour32, 0x123456);
  host.picture = &other.surface;
  // This region has zero width, so it gives an empty block, another beep and no float.
  host.region = {40, 40, 40, 90};
  view.TakeWindowRegion(kKindDrawA);
  EXPECT_EQ(messages.beeps, 2);
  EXPECT_EQ(view.m_nMode, CBmpView::kModeRegion);
  // The reversed region {60, 50, 40, 20} is normalised to 20 x 30, which becomes a floating block
  // marked as a foreign paste.
  host.region = {60, 50, 40, 20};
  view.TakeWindowRegion(kKindDrawA);
  EXPECT_EQ(view.m_nMode, CBmpView::kModeFloat);
  EXPECT_EQ(view.m_sizeClip, (Size{20, 30}));
  EXPECT_EQ(view.m_bForeignPaste, 1);

  const Surface before = CopyOfSurface(view.m_bmpWork);
  // With kKindDrawB the capture beeps, as the first take did, and leaves the picture unchanged.
  view.CaptureWindowImage(0, 0, kKindDrawB);
  EXPECT_EQ(messages.beeps, 3);
  EXPECT_TRUE(SamePixels(view.m_bmpWork, before));
  view.CaptureWindowImage(0, 0, kKindDrawA);
  // Capturing kKindDrawA copies the other window's 0x123456 fill into the picture and issues host
  // command 32906 last.
  EXPECT_EQ(view.m_bmpWork.GetPixel(7, 7), 0x123456u);
  EXPECT_EQ(host.commands.back(), 32906);
}

TEST_F(ImageEditor, TheWrittenCellsOfAWindowAreTakenInVerticalOrder) {
  // Cells of 50 x 50 from the right edge: 4 columns of 3 rows, numbered down each column.
  CCharData record;
  record.m_param[32] = record.m_param[33] = 50;
  tmb::test::Canvas other(kWidth, kHeight, PixelFormat::kColour32);
  // Each cell gets its own grey: cell 0 is 0x0A0A0A and cell 11 is 0x787878.
  auto cellColour = [](int n) { return Colour(0x0A0A0A * (n + 1)); };
  for (int n = 0; n < 12; ++n) {
    // Cells are numbered down each column, starting from the rightmost column. For example, n = 9
    // is column 3 (x 0 to 50), row 0.
    const int column = n / 3, row = n % 3;
    other.dc.FillSolidRect({kWidth - 50 * (column + 1), 50 * row, kWidth - 50 * column, 50 * (row + 1)}, cellColour(n));
  }
  // Writing in the top row's leftmost and rightmost cells and the middle row's leftmost.
  for (Point p : {Point{10, 10}, Point{190, 40}, Point{25, 60}}) record.m_pPoints[record.m_nPoints++] = p;
  host.picture = &other.surface;
  host.record = &record;
  view.CaptureWindowImage(1, 0, kKindDrawA);
  // Read row by row from the left, put down the right column.
  EXPECT_EQ(view.m_bmpWork.GetPixel(175, 25), cellColour(9));
  EXPECT_EQ(view.m_bmpWork.GetPixel(175, 75), cellColour(0));
  EXPECT_EQ(view.m_bmpWork.GetPixel(175, 125), cellColour(10));
  for (Point empty : {Point{125, 25}, Point{25, 25}, Point{75, 125}}) EXPECT_EQ(view.m_bmpWork.GetPixel(empty.x, empty.y), kWhite);
  view.Undo();
  EXPECT_NE(view.m_bmpWork.GetPixel(175, 25), cellColour(9));

  host.record = nullptr;
  // Without a record of characters there are no written cells, so the capture only beeps.
  view.CaptureWindowImage(1, 0, kKindDrawA);
  EXPECT_EQ(messages.beeps, 1) << "a window without characters has no cells";
}

TEST_F(ImageEditor, TheCardTurningSampleSqueezesEachCellAboutItsMiddle) {
  CCharData record;
  record.m_param[32] = record.m_param[33] = 50;
  host.pictureKind = kKindCurrentDraw;
  host.record = &record;
  // The work picture is painted solid 0x00FF00, so any non-white pixel in the sample comes from a
  // cell's content.
  tmb::DeviceContext work(&view.m_bmpWork);
  work.FillSolidRect({0, 0, kWidth, kHeight}, 0x00FF00);
  const Surface& sample = gWorkCanvas.m_colorBitmap;
  // A quarter turn: half the height, centred in the cell.
  view.DrawFlipSample(50, 50, {0, 0, kWidth, kHeight}, 33, 0, 0);
  EXPECT_EQ(sample.GetPixel(175, 25), 0x00FF00u);
  EXPECT_EQ(sample.GetPixel(175, 2), kWhite) << "above the squeezed cell";
  EXPECT_EQ(sample.GetPixel(175, 48), kWhite);
  // Edge on: never thinner than 8 pixels; both ways at once.
  view.DrawFlipSample(50, 50, {0, 0, kWidth, kHeight}, 200, 0, 1);
  EXPECT_EQ(sample.GetPixel(175, 25), 0x00FF00u);
  EXPECT_EQ(sample.GetPixel(175, 20), kWhite);
  EXPECT_EQ(sample.GetPixel(160, 25), kWhite);
  // Cells away from the clip rectangle stay background.
  view.DrawFlipSample(50, 50, {150, 0, kWidth, 50}, 100, 0, 0);
  EXPECT_EQ(sample.GetPixel(175, 25), 0x00FF00u);
  EXPECT_EQ(sample.GetPixel(25, 25), kWhite);
  // The host's screen shows the same cell 32 pixels right and down from the sample.
  EXPECT_EQ(host.screen.GetPixel(175 + 32, 25 + 32), 0x00FF00u) << "the clip part is shown";
}

TEST_F(ImageEditor, TheVectorStrokesAreOutlinedOnAClearedPicture) {
  CStrokePath path(20);
  const float square[][2] = {{20, 20}, {60, 20}, {60, 60}, {20, 60}};
  // The first point carries the flag 1 and the others 0. The four corners make the outline of a
  // square from (20, 20) to (60, 60).
  for (int i = 0; i < 4; ++i) path.AddPointUnique(square[i][0], square[i][1], i == 0 ? 1 : 0, 1);
  gPathSequence.m_pPath = &path;
  view.ShowVectorStrokes();
  // The global path is cleared straight after use so that it never points at this local path once
  // the test returns.
  gPathSequence.m_pPath = nullptr;
  // The top side at (40, 20) is drawn black, while the inside (40, 40) and the rest of the picture
  // are cleared white.
  EXPECT_EQ(view.m_bmpWork.GetPixel(40, 20), 0x000000u);
  EXPECT_EQ(view.m_bmpWork.GetPixel(40, 40), kWhite);
  EXPECT_EQ(view.m_bmpWork.GetPixel(100, 100), kWhite) << "the picture was cleared";
  view.Undo();
  // Undo restores the gradient, so the clear and outline form one undoable step.
  EXPECT_NE(view.m_bmpWork.GetPixel(100, 100), kWhite);
}

TEST_F(ImageEditor, APrintPreviewHidesTheCanvasBarUntilItEnds) {
  view.OnBeginPrinting(1);
  EXPECT_EQ(view.m_bPrinting, 1);
  view.OnEndPrinting();
  EXPECT_EQ(view.m_bPrinting, 0);
  view.OnBeginPrinting(0);
  view.OnEndPrinting();
  // Across both begin and end pairs, whatever their argument, the host receives exactly these two
  // commands in this order.
  EXPECT_EQ(host.commands, (std::vector<int>{32958, 32959}));
}

// Only a region of the whole picture as a band gives it, (0, 0) to the last pixel in
// either order, takes no grip.
TEST_F(ImageEditor, ARegionOfTheWholePictureTakesNoGrip) {
  // Gripping needs a shown frame. The last check turns the frame off again.
  view.m_nFrameState = 1;
  const struct {
    Rect region;
    bool gripped;
  } cases[] = {
      {{0, 0, kWidth - 1, kHeight - 1}, false},
      {{kWidth - 1, kHeight - 1, 0, 0}, false},
      {{0, 0, kWidth - 1, kHeight - 2}, true},
      {{0, 0, kWidth, kHeight}, true},
  };
  for (const auto& c : cases) {
    view.m_region = c.region;
    EXPECT_EQ(view.HitRegionInside({50, 50}), c.gripped) << c.region.right << "," << c.region.bottom;
  }
  view.m_region = {0, 0, kWidth - 1, kHeight};
  EXPECT_TRUE(view.HitRegionInside({50, 60}));
  // A successful grip stores the press point as the grab point, which later moves are measured
  // from.
  EXPECT_EQ(view.m_ptGrab, (Point{50, 60}));
  // (197, 60) is two pixels inside the right edge at x = 199 and is reported as edge 1.
  EXPECT_EQ(view.HitRegionEdge({kWidth - 3, 60}), 1);
  view.m_nFrameState = 0;
  EXPECT_FALSE(view.HitRegionInside({50, 60})) << "only a shown frame is gripped";
}

// A region reaching off the top or left of the picture lifts only its part on the picture:
// that part follows the pointer from where it was gripped and stretches from its own corner.
TEST_F(ImageEditor, ALiftedRegionHangingOffThePictureMovesAndStretchesFromThePartOnIt) {
  const Surface start = CopyOfSurface(view.m_bmpWork);
  struct Case {
    const char* name;
    Point press, release;
    Rect lifted;  // where the part on the picture ends
    Rect region;  // where the region then stands: a stretch leaves it on the part lifted
  } cases[] = {
      {"moved", {20, 20}, {40, 35}, {20, 15, 70, 65}, {20, 15, 70, 65}},
      {"stretched by the right edge", {50, 20}, {100, 80}, {0, 0, 100, 80}, {0, 0, 50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The region reaches 10 pixels off the left and 5 off the top. Only (0, 0) to (50, 50) lies on
    // the picture and is lifted.
    view.m_region = {-10, -5, 50, 50};
    view.m_nFrameState = 1;
    view.OnLButtonDown(Device(c.press));
    // A move to the midpoint first, then to the release point, exercises the dragging path rather
    // than a single jump.
    view.OnMouseMove(Device({(c.press.x + c.release.x) / 2, (c.press.y + c.release.y) / 2}), true);
    view.OnMouseMove(Device(c.release), true);
    view.OnLButtonUp(Device(c.release));
    const Rect& to = c.lifted;
    // The block's corners land on the corners of what was lifted, (0, 0)-(50, 50).
    EXPECT_EQ(view.m_bmpWork.GetPixel(to.left, to.top), start.GetPixel(0, 0));
    // For the move, the press-to-release offset (20, 15) puts the lifted 50 x 50 part at (20, 15)
    // to (70, 65). For the stretch, dragging the right edge to (100, 80) spans (0, 0) to (100,
    // 80), and the region itself ends at (0, 0) to (50, 50).
    EXPECT_EQ(view.m_bmpWork.GetPixel(to.right - 1, to.bottom - 1), start.GetPixel(49, 49));
    EXPECT_EQ(view.m_region, c.region);
    view.Undo();
    EXPECT_TRUE(SamePixels(view.m_bmpWork, start));
  }
}

TEST_F(ImageEditor, PaintModeSetsDotsWhereThePointerGoes) {
  view.m_nMode = CBmpView::kModePaint;
  gDrawState.m_crDot = 0x00FF00;
  const Point o = gDrawState.m_ptCanvasOrigin;
  auto device = [&](int x, int y) { return Point{x + o.x, y + o.y}; };
  view.OnLButtonDown(device(10, 10));
  view.OnMouseMove(device(11, 10), true);
  // A move without the button sets no dot at (12, 10), and the release at (11, 10) adds none
  // beyond the dragged one.
  view.OnMouseMove(device(12, 10), false);  // no button: no dot
  view.OnLButtonUp(device(11, 10));
  EXPECT_EQ(view.m_bmpWork.GetPixel(10, 10), 0x00FF00u);
  EXPECT_EQ(view.m_bmpWork.GetPixel(11, 10), 0x00FF00u);
  EXPECT_NE(view.m_bmpWork.GetPixel(12, 10), 0x00FF00u);
  EXPECT_EQ(host.screen.GetPixel(10 + o.x, 10 + o.y), 0x00FF00u) << "shown at once";
  // The last dot is recorded in the global draw state in image coordinates.
  EXPECT_EQ(gDrawState.m_ptLastDot, (Point{11, 10}));
  EXPECT_EQ(view.m_bModified, 1);

  gDrawState.m_nDotSize = 3;
  view.OnLButtonDown(device(50, 50));
  // With size 3 the dot reaches (52, 52) but not (53, 53), so on that diagonal it spans 50 to 52.
  EXPECT_EQ(view.m_bmpWork.GetPixel(52, 52), 0x00FF00u);
  EXPECT_NE(view.m_bmpWork.GetPixel(53, 53), 0x00FF00u);
  // A press off the picture beeps instead of drawing.
  view.OnLButtonDown(device(-5, 20));
  EXPECT_EQ(messages.beeps, 1) << "off the picture";
}

// On a display of 256 colours a block taken from another window and dropped on the
// picture brings the colours the drawing windows use (up to the first free entry) into
// the editor's palette; the palette tables start again when the picture is next cleared.
TEST_F(ImageEditor, ADroppedForeignBlockMergesTheWindowsColoursUntilTheNextClear) {
  ForeignPictureOnPaletteDisplay();
  const Point o = gDrawState.m_ptCanvasOrigin;
  // The third entry is all zero and counts as the first free entry, so a merge brings over only
  // the two entries before it.
  const tmb::PaletteEntry used[] = {{0x56, 0x34, 0x12, 0}, {200, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 99, 0}};
  struct Case {
    int device;
    bool foreign;
    int merged;  // entries of table 2 afterwards
  } cases[] = {{1, true, 2}, {0, true, 0}, {1, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.device << c.foreign);
    ResetPaletteTables();
    // Each case starts from reset tables and places the window colours into table 1.
    std::copy(std::begin(used), std::end(used), gColourTables[1].begin());
    gDrawState.m_bPaletteDevice = c.device;
    view.m_bPaletteChanged = 0;
    if (c.foreign) {
      view.TakeWindowRegion(kKindDrawA);
    } else {
      view.m_region = {0, 0, 20, 20};
      view.Copy();
      view.BeginPaste();
    }
    view.OnMouseMove({50 + o.x, 50 + o.y}, true);
    view.OnLButtonUp({50 + o.x, 50 + o.y});
    // Dropping the block ends the foreign paste, whether or not colours were merged.
    EXPECT_EQ(view.m_bForeignPaste, 0);
    int merged = 0;
    while (merged < 4 && !(gColourTables[2][size_t(merged)] == tmb::PaletteEntry{})) ++merged;
    EXPECT_EQ(merged, c.merged);
    EXPECT_EQ(gColourTables[2][1], c.merged ? used[1] : tmb::PaletteEntry{});
    EXPECT_EQ(view.m_bPaletteChanged, c.merged ? 1 : 0);
  }
  view.m_bPaletteChanged = 1;
  gColourTables[2][0] = {1, 2, 3, 0};
  view.ClearImage(0);
  EXPECT_EQ(gColourTables[2][0], tmb::PaletteEntry{});
  // Clearing the picture empties table 2, sets entry 255 of table 0 to {255, 255, 255, 0}, issues
  // command 32929 and drops the palette-changed flag.
  EXPECT_EQ(gColourTables[0][255], (tmb::PaletteEntry{255, 255, 255, 0}));
  EXPECT_EQ(host.commands.back(), 32929);
  EXPECT_EQ(view.m_bPaletteChanged, 0);
  // The palette tables are globals that TearDown does not reset, so they are restored here for the
  // tests that follow.
  ResetPalettes();
}

// Once drops filled the editor's palette, later drops add nothing; the clear that starts
// the palette tables again lets the next drop bring its colours in.
TEST_F(ImageEditor, AFullPaletteTakesColoursAgainOnceTheTablesStartAgain) {
  ForeignPictureOnPaletteDisplay();
  gDrawState.m_bPaletteDevice = 1;
  const Point o = gDrawState.m_ptCanvasOrigin;
  const tmb::PaletteEntry used{0x56, 0x34, 0x12, 0};
  auto drop = [&] {
    // The colour is put back into table 1 before every drop, so both drops offer the same colour
    // whatever the clear does to the tables.
    gColourTables[1][0] = used;
    view.TakeWindowRegion(kKindDrawA);
    view.OnMouseMove({50 + o.x, 50 + o.y}, true);
    view.OnLButtonUp({50 + o.x, 50 + o.y});
  };
  // Filling every searched entry with distinct non-empty colours leaves no free entry, so the
  // first drop must report the palette full and add nothing.
  for (int i = 0; i < kPaletteSearchEntries; ++i) (*gCurTableB)[size_t(i)] = {uint8_t(i + 1), 7, 7, 0};
  drop();
  EXPECT_EQ(view.m_bPaletteFull, 1);
  EXPECT_EQ(gColourTables[2][0], tmb::PaletteEntry{});
  // The clear resets the full flag along with the tables, which lets the next drop add its colour
  // as entry 0 of table 2.
  view.ClearImage(0);
  EXPECT_EQ(view.m_bPaletteFull, 0);
  drop();
  EXPECT_EQ(view.m_bPaletteFull, 0);
  EXPECT_EQ(gColourTables[2][0], used) << "the drop after the clear adds its colour";
  ResetPalettes();
}

TEST_F(ImageEditor, TheRegionDialogOpensOnTheRegionUntilItWasOnceConfirmed) {
  std::vector<Rect> opened;
  int answer = 2;
  // The runner replaces the dialog. It records the region the dialog opened on, always answers
  // with {1, 2, 30, 40}, and returns the chosen answer. Answer 2 is refused and answer 1 is
  // accepted.
  SetAreaSettingRunner([&](CAreaSettingState& s) {
    opened.push_back(s.Region());
    s.SetRegion({1, 2, 30, 40});
    return answer;
  });
  view.m_region = {50, 60, 10, 20};
  EXPECT_FALSE(view.EditRegionByDialog());
  // A refused dialog leaves the view's region exactly as it was, reversed order included.
  EXPECT_EQ(view.m_region, (Rect{50, 60, 10, 20}));
  answer = 1;
  EXPECT_TRUE(view.EditRegionByDialog());
  EXPECT_EQ(view.m_region, (Rect{1, 2, 30, 40}));
  // Confirming also shows the region's frame.
  EXPECT_EQ(view.m_nFrameState, 1);
  view.m_region = {5, 5, 9, 9};
  view.EditRegionByDialog();
  ASSERT_EQ(opened.size(), 3u);
  // The first two openings show the reversed region {50, 60, 10, 20} normalised to {10, 20, 50,
  // 60}. Once confirmed, the third opening uses the dialog's own region instead of the view's {5,
  // 5, 9, 9}.
  EXPECT_EQ(opened[0], (Rect{10, 20, 50, 60}));
  EXPECT_EQ(opened[1], (Rect{10, 20, 50, 60}));
  EXPECT_EQ(opened[2], (Rect{1, 2, 30, 40})) << "what the dialog held";
  // The runner is a global, so it is removed before the lambda's captured locals go out of scope.
  SetAreaSettingRunner(nullptr);
}

TEST(RecordedRegions, ALongListIsCutToTheArraysKeepingTheNewest) {
  std::vector<Rect> sixty;
  for (int i = 0; i < 60; ++i) sixty.push_back({i, i, i + 10, i + 10});
  CPointArrayPair list;
  list.Allocate(kAreaListCapacity);
  list.CopyFromRects(sixty);
  // Sixty regions do not fit, so the oldest 11 are dropped and the 49 newest are kept, from
  // sixty[11] to sixty[59].
  ASSERT_EQ(list.Count(), 49);
  EXPECT_EQ(list.At(0), sixty[11]);
  EXPECT_EQ(list.At(48), sixty[59]);

  // Appending to a full list drops the oldest.
  EXPECT_TRUE(list.Append({1000, 0, 1010, 10}));
  EXPECT_EQ(list.Count(), 49);
  EXPECT_EQ(list.At(0), sixty[12]);
  CPointArrayPair copy;
  copy.Allocate(10);
  copy.CopyFrom(list);
  // An allocation of 10 ends with 9 entries, the newest ones, with the appended region last.
  EXPECT_EQ(copy.Count(), 9);
  EXPECT_EQ(copy.At(8), (Rect{1000, 0, 1010, 10}));
}

TEST(RecordedRegions, TheRegionDialogsValuesStayConsistent) {
  CAreaSettingState s;
  s.SetRegion({50, 40, 10, 20});
  // SetRegion normalises the corners, so the width is 50 - 10 = 40.
  EXPECT_EQ(s.Region(), (Rect{10, 20, 50, 40}));
  EXPECT_EQ(s.m_nWidth, 40u);
  s.m_nRight = 4;  // typed left of the left edge
  s.OnFieldChanged(CAreaSettingState::kRight);
  // A right edge typed at 4, left of the left edge at 10, swaps the two. The region becomes 4 to
  // 10, with width 6.
  EXPECT_EQ(s.Region(), (Rect{4, 20, 10, 40}));
  EXPECT_EQ(s.m_nWidth, 6u);
  s.m_nHeight = 100;
  s.OnFieldChanged(CAreaSettingState::kHeight);
  // Changing the height moves the bottom: top 20 + 100 = 120.
  EXPECT_EQ(s.m_nBottom, 120u);

  tmb::test::ScriptedMessages messages;
  s.m_boxes.Allocate(kAreaListCapacity);
  // Recording with false is refused with message 62059. A second record of the same region is
  // refused too, and the two refusals add up to the two beeps checked below.
  EXPECT_FALSE(s.Record(false, {1, 1, 5, 5}));
  EXPECT_EQ(messages.ids, std::vector<int>{62059});
  EXPECT_TRUE(s.Record(true, {1, 1, 5, 5}));
  EXPECT_FALSE(s.Record(true, {1, 1, 5, 5})) << "recorded already";
  EXPECT_EQ(messages.beeps, 2);
}

TEST(RecordedRegions, TheDialogChangesTheRegionAndTheListOnlyWhenConfirmed) {
  // These tests have no fixture and no TearDown, so they reset the global draw state themselves at
  // the start and the end.
  gDrawState.Reset();
  gDrawState.m_boxes = {{1, 2, 3, 4}};
  Point c1{10, 10}, c2{30, 40};
  SetAreaSettingRunner([](CAreaSettingState& s) {
    s.m_nLeft = 5;
    s.OnFieldChanged(CAreaSettingState::kLeft);
    s.Record(true, s.Region());
    return 2;  // cancelled
  });
  // A cancelled dialog changes neither corner nor the recorded boxes, even though the runner
  // recorded a region.
  EXPECT_FALSE(RunAreaSettingDialog(c1, c2, 1));
  EXPECT_EQ(c1, (Point{10, 10}));
  EXPECT_EQ(gDrawState.m_boxes.size(), 1u);
  SetAreaSettingRunner([](CAreaSettingState& s) {
    s.m_nLeft = 5;
    s.OnFieldChanged(CAreaSettingState::kLeft);
    s.Record(true, s.Region());
    return 1;
  });
  EXPECT_TRUE(RunAreaSettingDialog(c1, c2, 1));
  // Setting the left edge to 5 keeps the width of 20, so the right edge moves from 30 to 25,
  // unlike the right-edge change above, which changed the width.
  EXPECT_EQ(c1, (Point{5, 10}));
  EXPECT_EQ(c2, (Point{25, 40}));
  ASSERT_EQ(gDrawState.m_boxes.size(), 2u);
  // Only a confirmed dialog appends the recorded region to the global boxes, after the one already
  // there.
  EXPECT_EQ(gDrawState.m_boxes[1], (Rect{5, 10, 25, 40}));
  SetAreaSettingRunner(nullptr);
  gDrawState.Reset();
}

}  // namespace
