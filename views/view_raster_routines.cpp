// The drawing view's raster routines on memory contexts: colour-key and mask merges,
// tinted, masked, background and grey-shaded copies, a halftone copy, the brush shapes of
// the drawn character, the side lines of a path and the picture-frame picture.
#include <vector>

#include "core/bitmap/palettes.h"
#include "brush/render/brush_state.h"
#include "core/canvas/bitmap_blits.h"
#include "core/canvas/bitmap_masks.h"
#include "core/canvas/work_canvas.h"
#include "core/document/tmb_doc.h"
#include "core/path/stroke_path_ex.h"
#include "core/path/stroke_work.h"
#include "core/state/draw_state.h"
#include "export/picture/picture_file_writer.h"
#include "platform/gdi/raster_ops.h"
#include "platform/service/messages.h"
#include "views/tmb_view.h"
#include "views/view_params.h"

namespace {

// The side-line colours below are the pair DrawSideLinesTo passes to DrawSideLines; the path's own
// lines are then drawn over them in colour 0.
constexpr tmb::Colour kWhite = 0xFFFFFF;
constexpr tmb::Colour kSideLineA = 0x0000C0;
constexpr tmb::Colour kSideLineB = 0x00C000;
// Source where the mask is 0, destination where it is 1.
constexpr uint32_t kSourceWhereMaskClear = 0xCCAA0029;
// The brush-shape renderer's style that paints each stroke into the canvas's third mask.
constexpr int kShapesAsStrokePicture = 0;

constexpr tmb::Colour kShadeGrey = 0x808080;
// CopyWithGreyShade shades only on a display of at least this many bits per pixel, as read into
// gDrawState.m_nDisplayBits.
constexpr int kTrueColourBits = 24;
// The picture-frame picture: its size, file and three frames from the outside in.
constexpr int kFrameWidth = 750;
constexpr int kFrameHeight = 1050;
constexpr char kFrameFile[] = "gakuhut.png";
// One rectangle per pen, each kFrameStep further in: (10,10)-(740,1040), then (20,20)-(730,1030),
// then (30,30)-(720,1020).
constexpr std::array<tmb::Colour, 3> kFramePens{0x808080, 0x000000, 0xE0E0E0};
constexpr int kFrameStep = 10;

tmb::Rect CanvasRect() { return {0, 0, gWorkCanvas.m_width, gWorkCanvas.m_height}; }

// A memory context compatible with dc with the given surface selected; the surface stays selected
// for as long as the returned context is kept, and the earlier selection is not put back.
tmb::DeviceContext Holding(tmb::DeviceContext& dc, tmb::Surface* bitmap) {
  tmb::DeviceContext memory = tmb::DeviceContext::CompatibleWith(&dc);
  memory.SelectSurface(bitmap);
  return memory;
}

}  // namespace

// Builds a colour-key mask from a into the canvas's first mask bitmap, with the spare bitmap as
// scratch, then hands mask, b and a to MergeThroughMask over the whole canvas; the mask must exist
// before the merge reads it.
void CTmbView::MaskMergeColour(tmb::DeviceContext& dc, tmb::Surface* a, tmb::Surface* b, tmb::Colour colour) {
  tmb::DeviceContext ca = Holding(dc, a), cb = Holding(dc, b);
  tmb::DeviceContext mask = Holding(dc, &gWorkCanvas.m_maskBitmaps[0]);
  tmb::DeviceContext scratch = Holding(dc, &gWorkCanvas.m_spareBitmap);
  scratch.SelectBrush(tmb::Brush::Solid(colour));
  MakeColorKeyMask(&ca, &scratch, CanvasRect(), colour, &mask);
  MergeThroughMask(&mask, &cb, &ca, CanvasRect(), 1);
}

// Whatever the caller's mask held is overwritten: it is filled with colour over the full canvas
// size before it is used.
void CTmbView::MaskMerge(tmb::DeviceContext& dc, tmb::Surface* a, tmb::Surface* b, tmb::Surface* mask,
                         tmb::Colour colour) {
  FillBitmap(&dc, mask, gWorkCanvas.m_width, gWorkCanvas.m_height, colour);
  tmb::DeviceContext ca = Holding(dc, a), cb = Holding(dc, b), cm = Holding(dc, mask);
  MergeThroughMask(&cm, &cb, &ca, CanvasRect(), 1);
}

// The colour is reduced by PlainColour first; white gives a plain copy, 0 gives an inverted copy,
// and any other colour changes the source itself before it is copied.
void CTmbView::CopyWithTint(tmb::DeviceContext& dc, tmb::Surface* target, tmb::Surface* source, int w, int h,
                            tmb::Colour colour) {
  colour = tmb::PlainColour(colour);
  tmb::DeviceContext from = Holding(dc, source);
  if (colour != kWhite && colour != 0) {
    // The inverted colour ORed in leaves the colour where the source is black.
    const tmb::Colour inverted = kWhite - colour;
    FillAndOrBitmap(&dc, source, &gWorkCanvas.m_spareBitmap, w, h, inverted);
  }
  tmb::DeviceContext to = Holding(dc, target);
  to.BitBlt(0, 0, w, h, &from, 0, 0, tmb::kSrcCopy);
  // With a black tint the copy is turned into its negative in the target.
  if (colour == 0) to.PatBlt(0, 0, w, h, tmb::kDstInvert);
}

void CTmbView::MaskedCopy(tmb::DeviceContext& dc, int left, int top, int right, int bottom, tmb::DeviceContext& source,
                          const tmb::Surface* mask) {
  // The same left and top are used in destination, source and mask, so the three line up; right
  // and bottom are exclusive, since the width is right - left. A failure only beeps.
  if (!dc.MaskBlt(left, top, right - left, bottom - top, &source, left, top, mask, left, top, kSourceWhereMaskClear)) {
    tmb::Beep();
  }
}

// The source offset is the rectangle's top-left, so the area lands where it was taken from.
void CTmbView::CopyBitmapRect(tmb::DeviceContext& dc, tmb::Surface* target, int left, int top, int right, int bottom,
                              tmb::Surface* source) {
  ::CopyBitmapRect(&dc, target, {left, top, right, bottom}, source, left, top);
}

void CTmbView::CopyWithBackground(tmb::DeviceContext& dc, tmb::DeviceContext& source, tmb::Colour background,
                                  const tmb::Rect& rect) {
  // The background colour goes through PaletteRgb and holds only for this one copy; the old one is
  // put back so later drawing on dc is unchanged.
  const tmb::Colour old = dc.SetBackgroundColour(PaletteRgb(background));
  dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &source, rect.left, rect.top, tmb::kSrcCopy);
  dc.SetBackgroundColour(old);
}

void CTmbView::HalftoneCopyBitmaps(tmb::DeviceContext& dc, tmb::Surface* a, tmb::Surface* b, tmb::Size size) {
  tmb::DeviceContext ca = Holding(dc, a), cb = Holding(dc, b);
  HalftoneCopy(&ca, {0, 0, size.cx, size.cy}, &cb);
}

// Walks the record stroke by stroke and returns how many strokes it rendered. If the strokes end
// at points 4 and 9 of ten, the shapes are rendered for [0,5) and then [5,10), and the result is
// 2.
int CTmbView::RenderBrushShapesTo(tmb::DeviceContext& dc, const CCharDataFull& rec) {
  CStrokeWork work(std::max(rec.m_nPoints, 1));
  rec.ToStrokeWork(work);
  // The levels are copied into a vector so each stroke can get a span that starts at its own first
  // point.
  std::vector<int> levels(size_t(std::max(rec.m_nPoints, 0)));
  for (int i = 0; i < rec.m_nPoints; ++i) levels[size_t(i)] = rec.m_pLevels[i];
  int strokes = 0;
  for (int first = 0; first < work.GetCount();) {
    const int last = work.FindStrokeEnd(first);
    work.RenderBrushShapes(&dc, first, last + 1, 1, std::span<const int>(levels).subspan(size_t(first)),
                           kShapesAsStrokePicture, nullptr);
    ++strokes;
    // The next stroke starts just past this one's end, so each point is rendered in exactly one
    // call.
    first = last + 1;
  }
  return strokes;
}

int CTmbView::RenderBrushShapesOfCharacter() {
  // Any held contexts are dropped so that the scope below prepares new ones against this client
  // context.
  ReleaseOffscreenDCs();
  CEditedCharacter* shown = ShownCharacter();
  if (!shown) return 0;
  ClientDC dc(*this);
  OffscreenScope offscreen(*this, dc);
  // Draws into the back buffer when the off-screen contexts could be made, and straight into the
  // window otherwise.
  return RenderBrushShapesTo(m_bOffscreen ? m_dcBack : dc.dc(), shown->m_char);
}

void CTmbView::DrawSideLinesTo(tmb::DeviceContext& dc, const CStrokePathEx& path, tmb::Surface* target) {
  tmb::DeviceContext memory = Holding(dc, target);
  path.DrawSideLines(&memory, kSideLineA, kSideLineB, 1);
  path.DrawLines(&memory, 0x000000, 0, 0);
}

void CTmbView::CopyWithGreyShade(tmb::DeviceContext& dc, int x, int y, int w, int h, int shaded) {
  // Reads the brush state whose bitmap is shown, or the window's own one when none is noted; x and
  // y are on the paper and are drawn at those points plus the canvas origin.
  CBrushState* state = m_pShownBrushState ? m_pShownBrushState : m_pBrushState;
  const CCharDataFull* rec = DrawnRecord();
  if (!state || !rec || state->m_bitmap.IsNull()) return;
  tmb::DeviceContext from = Holding(dc, &state->m_bitmap);
  const tmb::Point o = gDrawState.m_ptCanvasOrigin;
  // A display of fewer colours would not show the halftone grey.
  const bool grey = shaded && (rec->m_param[kParamLineModeMask] & 1) != 0 && rec->m_param[kShapeModeParam] == 0 &&
                    gDrawState.m_nDisplayBits >= kTrueColourBits;
  // Without the shade the area is copied as it is.
  if (!grey) {
    dc.BitBlt(x + o.x, y + o.y, w, h, &from, x, y, tmb::kSrcCopy);
    return;
  }
  // not (not picture and grey) = picture or light grey: the ink turns grey, the paper stays.
  tmb::DeviceContext work = Holding(dc, &gWorkCanvas.m_spareBitmap);
  tmb::DeviceContext shade = Holding(dc, &gWorkCanvas.m_colorBitmap);
  shade.FillSolidRect({0, 0, w, h}, kShadeGrey);
  // Invert, AND with the grey, invert again: each pixel x becomes x | 0x7F7F7F, so black ink
  // becomes 0x7F7F7F and white paper stays white.
  work.BitBlt(0, 0, w, h, &from, x, y, tmb::kSrcCopy);
  work.PatBlt(0, 0, w, h, tmb::kDstInvert);
  work.BitBlt(0, 0, w, h, &shade, 0, 0, tmb::kSrcAnd);
  work.PatBlt(0, 0, w, h, tmb::kDstInvert);
  // A halftone stretch at 1:1 size; the earlier stretch mode is restored after it.
  const int mode = dc.SetStretchMode(tmb::kHalftone);
  dc.StretchBlt(x + o.x, y + o.y, w, h, &work, 0, 0, w, h, tmb::kSrcCopy);
  dc.SetStretchMode(mode);
}

// Returns 0 if the picture cannot be created, otherwise the result of WritePictureFile for the
// PNG.
int CTmbView::SavePictureFrame(tmb::DeviceContext& dc) {
  tmb::Surface picture;
  if (!picture.Create(kFrameWidth, kFrameHeight, tmb::PixelFormat::kColour32)) return 0;
  picture.Fill(kWhite);
  tmb::DeviceContext memory = Holding(dc, &picture);
  // With the null brush the rectangles are outlines only, so the white inside each frame stays.
  memory.SelectBrush(tmb::Brush::Null());
  int inset = kFrameStep;
  for (const tmb::Colour colour : kFramePens) {
    memory.SelectPen(tmb::Pen::Solid(1, colour));
    memory.Rectangle(inset, inset, kFrameWidth - inset, kFrameHeight - inset);
    inset += kFrameStep;
  }
  return WritePictureFile(&dc, &picture, nullptr, kFrameFile, kFrameWidth, kFrameHeight, kFormatPng);
}
