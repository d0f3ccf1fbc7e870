/*
 * Draws editing feedback on a device context: dotted rubber-band rectangles that invert what they
 * cover, fills and dots mapped through PaletteRgb, and in-place blits. A shift flag marks paper
 * coordinates, which get the canvas origin from gDrawState added before drawing. The functions
 * that select a pen, brush, draw mode or palette put the previous one back before returning; a
 * palette is put back only when selecting it returned one.
 */
#include "core/canvas/box_drawing.h"

#include <algorithm>

#include "core/bitmap/palettes.h"
#include "core/geometry/box_geometry.h"
#include "core/state/draw_state.h"

namespace {

// Thickness in pixels of the two shadow strips FillAroundRect lays along inner's right and bottom
// edges.
constexpr int kShadowWidth = 6;
constexpr tmb::Colour kShadowColour = tmb::MakeRgb(64, 64, 64);

// Skips degenerate bands, for example the top band when inner.top equals outer.top.
void FillIfAny(tmb::DeviceContext& dc, const tmb::Rect& r, tmb::Colour colour) {
  if (!r.IsEmpty()) dc.FillSolidRect(r, colour);
}

}  // namespace

void DrawRubberBandRect(tmb::DeviceContext& dc, CLineRecord& record) {
  // The shift is cleared after the origin is added, so the same record passed in again to erase
  // the band is not moved a second time.
  if (record.shift) {
    const tmb::Point o = gDrawState.m_ptCanvasOrigin;
    record.x1 += o.x;
    record.x2 += o.x;
    record.y1 += o.y;
    record.y2 += o.y;
    record.shift = 0;
  }
  tmb::Point p1{record.x1, record.y1}, p2{record.x2, record.y2};
  NormalizeCorners(p1, p2);
  record.x1 = p1.x;
  record.y1 = p1.y;
  record.x2 = p2.x;
  record.y2 = p2.y;
  // R2Not inverts the pixels under the outline, so a second identical call restores them; the null
  // brush leaves the interior untouched.
  const tmb::Pen pen = dc.SelectPen(tmb::Pen::Styled(tmb::kPenDot, record.value, 0));
  const tmb::Brush brush = dc.SelectBrush(tmb::Brush::Null());
  const int mode = dc.SetDrawMode(tmb::kR2Not);
  dc.Rectangle(p1.x, p1.y, p2.x, p2.y);
  // Restored in the reverse order of selection.
  dc.SetDrawMode(mode);
  dc.SelectBrush(brush);
  dc.SelectPen(pen);
}

void DrawRubberBandLinePts(tmb::DeviceContext& dc, tmb::Point p1, tmb::Point p2, int shift, int width) {
  // The record is a local copy, so the caller's points are neither shifted nor reordered, and each
  // call adds the origin again; width travels in value as the pen width.
  CLineRecord record{p1.x, p1.y, p2.x, p2.y, shift, width};
  DrawRubberBandRect(dc, record);
}

void FillColouredRect(tmb::DeviceContext& dc, const CLineRecord& record) {
  dc.FillSolidRect({record.x1, record.y1, record.x2, record.y2}, PaletteRgb(static_cast<tmb::Colour>(record.value)));
}

void FillAroundRect(tmb::DeviceContext& dc, const tmb::Rect& outer, const tmb::Rect& inner, tmb::Colour colour) {
  const tmb::Colour c = PaletteRgb(colour);
  // The top and bottom bands span outer's full width and the side bands only inner's height, so no
  // pixel is filled twice.
  FillIfAny(dc, {outer.left, outer.top, outer.right, inner.top}, c);
  FillIfAny(dc, {outer.left, inner.top, inner.left, inner.bottom}, c);
  FillIfAny(dc, {inner.right, inner.top, outer.right, inner.bottom}, c);
  FillIfAny(dc, {outer.left, inner.bottom, outer.right, outer.bottom}, c);
  const tmb::Colour shadow = PaletteRgb(kShadowColour);
  // Example: with inner.right 100 and outer.right 103, std::min clips the right shadow to x
  // 100..103. It starts 6 pixels below inner.top, and the bottom strip starts 6 pixels right of
  // inner.left, which offsets the shadow.
  if (inner.right < outer.right) {
    FillIfAny(dc, {inner.right, inner.top + kShadowWidth, std::min(inner.right + kShadowWidth, outer.right),
                   std::min(inner.bottom + kShadowWidth, outer.bottom)}, shadow);
  }
  if (inner.bottom < outer.bottom) {
    FillIfAny(dc, {inner.left + kShadowWidth, inner.bottom, std::min(inner.right + kShadowWidth, outer.right),
                   std::min(inner.bottom + kShadowWidth, outer.bottom)}, shadow);
  }
}

void DrawDot(tmb::DeviceContext& dc, int x, int y, int size, tmb::Colour colour, int shift) {
  if (shift) {
    x += gDrawState.m_ptCanvasOrigin.x;
    y += gDrawState.m_ptCanvasOrigin.y;
  }
  const tmb::Colour c = PaletteRgb(colour);
  // A size of 1, 0 or a negative size draws a single pixel.
  if (size < 2) {
    dc.SetPixel(x, y, c);
  } else {
    dc.FillSolidRect({x, y, x + size, y + size}, c);
  }
}

void DrawPointMark(tmb::DeviceContext& dc, int x, int y, tmb::Colour colour, const tmb::Palette* palette) {
  const tmb::Palette* old = SelectPaletteInto(&dc, palette);
  // Shift 0, because x and y are already device coordinates.
  DrawDot(dc, x, y, gDrawState.m_nPointMarkSide, colour, 0);
  if (old) SelectPaletteInto(&dc, old);
}

void BlitBox(tmb::DeviceContext& dst, const tmb::DeviceContext& src, int x1, int y1, int x2, int y2,
             tmb::Point& origin, tmb::Size& size, const tmb::Palette* palette) {
  // The same origin serves source and destination, so the box lands at the same place in dst.
  NormalizeBox(x1, y1, x2, y2, origin, size);
  const tmb::Palette* old = SelectPaletteInto(&dst, palette);
  dst.BitBlt(origin.x, origin.y, size.cx, size.cy, &src, origin.x, origin.y, tmb::kSrcCopy);
  if (old) SelectPaletteInto(&dst, old);
}
