// The image editing view's picture operations: clearing, undo, painting dots, the region's
// cut, copy and paste, the floating block, and pictures taken from the other windows.
#include <algorithm>
#include <cstdlib>

#include "core/bitmap/palettes.h"
#include "core/canvas/box_drawing.h"
#include "core/canvas/cell_order.h"
#include "core/canvas/work_canvas.h"
#include "core/path/path_sequence.h"
#include "core/record/char_data.h"
#include "core/state/draw_state.h"
#include "imageedit/editor/area_setting.h"
#include "imageedit/editor/bmp_view.h"
#include "core/effect/effect_names.h"
#include "platform/gdi/raster_ops.h"
#include "platform/service/messages.h"

namespace {

// These are the commands sent to the host after the palette tables are reset and after a window's
// picture has been taken.
constexpr int kCmdPaletteReset = 32929;
constexpr int kCmdPictureTaken = 32906;
constexpr tmb::Colour kStrokeOutline = 0x000000;

tmb::Rect Normalised(tmb::Rect r) {
  r.Normalize();
  return r;
}

// When the two rectangles do not overlap, the result can come out inverted. Callers check it with
// IsEmpty before using it.
tmb::Rect Intersect(const tmb::Rect& a, const tmb::Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Copies the block (x, y, w, h) of from into to at (tx, ty).
void CopyBlock(tmb::Surface& to, int tx, int ty, const tmb::Surface& from, int x, int y, int w, int h) {
  tmb::DeviceContext dst(&to);
  // The const_cast is needed because the context takes a non-const surface. That context is used
  // only as the blit source.
  tmb::DeviceContext src(const_cast<tmb::Surface*>(&from));
  dst.BitBlt(tx, ty, w, h, &src, x, y, tmb::kSrcCopy);
}

}  // namespace

// Changes the bitmap only. The caller must call Redraw for the change to show on screen.
void CBmpView::FillWork(const tmb::Rect& rect, tmb::Colour colour) {
  if (m_bmpWork.IsNull()) return;
  tmb::DeviceContext dc(&m_bmpWork);
  dc.FillSolidRect(rect, colour);
}

// The undo kind is set only when both bitmaps exist. Undo therefore restores a picture only after
// a copy has actually been made.
void CBmpView::SaveUndoImage() {
  if (m_bmpWork.IsNull() || m_bmpUndo.IsNull()) return;
  CopyBlock(m_bmpUndo, 0, 0, m_bmpWork, 0, 0, m_bmpWork.width(), m_bmpWork.height());
  m_nUndoKind = kUndoWhole;
}

void CBmpView::ClearImage(int withFrame) { FillImageRect({0, 0, gWorkCanvas.m_width, gWorkCanvas.m_height}, withFrame); }

void CBmpView::FillImageRect(const tmb::Rect& rect, int withFrame) {
  // The frame's state is saved before it is hidden, because the fill and redraw would otherwise
  // happen under an inverted frame. The frame comes back only when withFrame is set.
  const bool shown = m_nFrameState == 1;
  HideRegionFrame();
  // No undo copy is saved before setup, since the undo bitmap may not exist yet.
  if (m_bSetUpDone) SaveUndoImage();
  if (rect == tmb::Rect{0, 0, gWorkCanvas.m_width, gWorkCanvas.m_height}) {
    if (!m_bmpWork.IsNull()) m_bmpWork.Fill(BackgroundColour());
  } else {
    FillWork(rect, BackgroundColour());
  }
  Redraw();
  if (m_bPaletteChanged) {
    m_bPaletteChanged = 0;
    // The palette tables are reset only when a foreign paste has changed them (m_bPaletteChanged).
    // Clearing the flag first means the next clear skips the reset.
    ResetPaletteTables();
    // The emptied tables take the colours of later drops again.
    m_bPaletteFull = 0;
    m_pHost->SendCommand(kCmdPaletteReset);
  }
  if (m_bSetUpDone) {
    FollowInZoomView();
    m_pHost->RefreshEffectSample();
  }
  if (withFrame && shown) ShowRegionFrame();
}

// There is only one level of undo. Resetting m_nUndoKind means a second Undo copies nothing, but
// it still redraws and marks the picture modified.
void CBmpView::Undo() {
  const bool shown = m_nFrameState == 1;
  HideRegionFrame();
  if (m_nUndoKind == kUndoWhole && !m_bmpUndo.IsNull() && !m_bmpWork.IsNull()) {
    CopyBlock(m_bmpWork, 0, 0, m_bmpUndo, 0, 0, m_bmpUndo.width(), m_bmpUndo.height());
  }
  m_nUndoKind = kUndoNone;
  Redraw();
  Modified();
  if (shown) ShowRegionFrame();
}

// The dot is drawn on up to three targets: the current drawing window's picture (when
// m_bDotToDrawWindow is set), the screen, and the work bitmap. m_ptLastDot is updated even when
// there is no screen surface.
void CBmpView::PaintPoint(tmb::DeviceContext& dc, int x, int y) {
  const int size = gDrawState.m_nDotSize;
  const tmb::Colour colour = gDrawState.m_crDot;
  if (gDrawState.m_bDotToDrawWindow) {
    if (tmb::Surface* picture = m_pHost->WindowPicture(kKindCurrentDraw)) {
      tmb::DeviceContext other(picture);
      DrawDot(other, x, y, size, colour, 0);
    }
  }
  gDrawState.m_ptLastDot = {x, y};
  if (dc.surface()) DrawDot(dc, x, y, size, colour, 1);
  if (!m_bmpWork.IsNull()) {
    tmb::DeviceContext work(&m_bmpWork);
    DrawDot(work, x, y, size, colour, 0);
  }
  NotifyZoomPoint();
}

// Puts the region's top-left corner at (x, y) at the clip size: (5, 7) with a 30×20 clip gives {5,
// 7, 35, 27}.
void CBmpView::PlaceRegionAt(int x, int y) { m_region = {x, y, x + m_sizeClip.cx, y + m_sizeClip.cy}; }

void CBmpView::RunEditOperation() {
  switch (m_nEditOperation) {
    case kEditCut: Cut(); break;
    // Copy returns without calling FollowInZoomView, because the picture has not changed.
    case kEditCopy: Copy(); return;
    case kEditPaste: BeginPaste(); break;
    case kEditUndo: Undo(); break;
    default: return;
  }
  FollowInZoomView();
}

bool CBmpView::Copy() {
  // Only the part of the region on the picture can be copied.
  const tmb::Rect r = Intersect(Normalised(m_region), {0, 0, gWorkCanvas.m_width, gWorkCanvas.m_height});
  if (r.IsEmpty() || m_bmpClip.IsNull() || m_bmpWork.IsNull()) {
    tmb::Beep();
    return false;
  }
  // Region {-5, 10, 20, 30} on a 100×100 canvas is clipped to {0, 10, 20, 30}. That gives a 20×20
  // clip, and m_ptLift (0, 10) remembers where it came from for Cut and for the lift.
  CopyBlock(m_bmpClip, 0, 0, m_bmpWork, r.left, r.top, r.Width(), r.Height());
  m_sizeClip = {r.Width(), r.Height()};
  m_ptLift = {r.left, r.top};
  m_bClipFilled = 1;
  m_nFloatState = kFloatNone;
  return true;
}

void CBmpView::Cut() {
  // Copy runs first, so a failed copy saves no undo. The area blanked afterwards is the lifted
  // part, not the whole region.
  if (!Copy()) return;
  SaveUndoImage();
  const bool shown = m_nFrameState == 1;
  HideRegionFrame();
  FillWork({m_ptLift.x, m_ptLift.y, m_ptLift.x + m_sizeClip.cx, m_ptLift.y + m_sizeClip.cy}, BackgroundColour());
  Redraw();
  if (shown) ShowRegionFrame();
  Modified();
}

void CBmpView::BeginPaste() {
  HideRegionFrame();
  m_nMode = kModeFloat;
  // Nothing is drawn until the pointer moves. FloatMove draws the block and takes the capture.
  m_nFloatState = kFloatNone;
}

void CBmpView::CutAndBeginPaste() {
  Cut();
  BeginPaste();
}

void CBmpView::CancelMode() {
  HideRegionFrame();
  // Only float mode takes the mouse capture, so it is released only in that mode.
  if (m_nMode == kModeFloat) m_pHost->SetCapture(false);
  m_nMode = kModeRegion;
  m_nRubberBand = 0;
}

void CBmpView::PasteBitmapRegion(tmb::Point corner1, tmb::Point corner2, const tmb::Surface& source) {
  // The block is clipped to the source and then to the clip buffer. A 300-wide request into a
  // 256-wide buffer keeps its left 256 columns.
  tmb::Rect r = Intersect(Normalised({corner1.x, corner1.y, corner2.x, corner2.y}), source.Bounds());
  if (!m_bmpClip.IsNull()) {
    r.right = std::min(r.right, r.left + m_bmpClip.width());
    r.bottom = std::min(r.bottom, r.top + m_bmpClip.height());
  }
  if (r.IsEmpty() || m_bmpClip.IsNull()) {
    tmb::Beep();
    return;
  }
  CopyBlock(m_bmpClip, 0, 0, source, r.left, r.top, r.Width(), r.Height());
  m_sizeClip = {r.Width(), r.Height()};
  m_nMode = kModeFloat;
  // Marks the block as coming from another window, so that FloatUp merges the drawing windows'
  // colours when the paste is dropped on a palette device.
  m_bForeignPaste = 1;
  m_bClipFilled = 1;
}

void CBmpView::TakeWindowRegion(int kind) {
  tmb::Surface* source = m_pHost->WindowPicture(kind);
  const tmb::Rect r = m_pHost->WindowRegion(kind);
  if (!source) {
    tmb::Beep();
    return;
  }
  PasteBitmapRegion({r.left, r.top}, {r.right, r.bottom}, *source);
}

void CBmpView::CaptureWindowImage(int byRegion, int noRedraw, int kind, bool bringForward) {
  tmb::Surface* source = m_pHost->WindowPicture(kind);
  // Every check runs before anything changes, so a beep leaves the picture, the undo copy and the
  // colours as they were.
  if (!source || m_bmpWork.IsNull() || (byRegion && !m_pHost->WindowRecord(kind, 0))) {
    tmb::Beep();
    return;
  }
  if (bringForward) m_pHost->ActivateEditor();
  BeginWaitCursor();
  SaveUndoImage();
  if (byRegion) {
    // The cell copy does not cover the whole picture, so the background colour is filled in first.
    m_bmpWork.Fill(BackgroundColour());
    CopyCellsToVerticalOrder(m_bmpWork, *source, kind);
  } else {
    CopyBlock(m_bmpWork, 0, 0, *source, 0, 0, gWorkCanvas.m_width, gWorkCanvas.m_height);
  }
  // Every kind except the preview sets the definition's background colour from that window,
  // passing the current colour along.
  if (kind != kKindPreview) {
    tmb::Colour& back = m_effectDef.m_colour1[kEffectColourBack];
    back = m_pHost->WindowBackground(kind, back);
  }
  if (!noRedraw) {
    Modified();
    RedrawResettingScroll();
    FollowInZoomView();
    m_pHost->SendCommand(kCmdPictureTaken);
  }
  EndWaitCursor();
}

void CBmpView::CopyCellsToVerticalOrder(tmb::Surface& dest, const tmb::Surface& source, int kind) {
  // Forwards to the global function of the same name, and only when the window has its first
  // record. The second record is passed as the host returns it.
  if (CCharData* record = m_pHost->WindowRecord(kind, 0)) {
    ::CopyCellsToVerticalOrder(dest, source, *record, m_pHost->WindowRecord(kind, 1));
  }
}

void CBmpView::ShowVectorStrokes() {
  // ClearImage saves the undo copy and leaves the frame hidden. The strokes are drawn only when a
  // path sequence exists.
  ClearImage(0);
  if (gPathSequence.m_pPath && !m_bmpWork.IsNull()) {
    tmb::DeviceContext work(&m_bmpWork);
    gPathSequence.m_pPath->FillStrokes(&work, kStrokeOutline, 2, {}, 0);
  }
  Redraw();
  FollowInZoomView();
}

bool CBmpView::EditRegionByDialog() {
  // The dialog opens on the region until it was once confirmed; then on what it held.
  const tmb::Rect r = m_bDialogUsed ? AreaSettingState().Region() : Normalised(m_region);
  tmb::Point c1{r.left, r.top}, c2{r.right, r.bottom};
  // A cancelled dialog leaves the region and the frame as they were.
  if (!RunAreaSettingDialog(c1, c2, 1)) return false;
  m_bDialogUsed = 1;
  HideRegionFrame();
  m_region = {c1.x, c1.y, c2.x, c2.y};
  ShowRegionFrame();
  return true;
}

void CBmpView::RestoreFloatArea(tmb::DeviceContext& dc) {
  if (!dc.surface() || m_bmpWork.IsNull()) return;
  // Copies the picture back over the block's last screen place, or over the whole picture when
  // m_bWholeRedraw is set. The copy is offset by the canvas origin.
  const tmb::Rect r = m_bWholeRedraw ? tmb::Rect{0, 0, m_bmpWork.width(), m_bmpWork.height()} : Normalised(m_lastFloat);
  tmb::DeviceContext work(&m_bmpWork);
  const tmb::Point o = gDrawState.m_ptCanvasOrigin;
  dc.BitBlt(o.x + r.left, o.y + r.top, r.Width(), r.Height(), &work, r.left, r.top, tmb::kSrcCopy);
}

// The float state drives each call. The old block is wiped first. kFloatErase stops there and
// returns to kFloatNone. kFloatNone becomes kFloatDrawn. kFloatCommit also writes the block into
// the picture and returns to kFloatNone. m_lastFloat then records the new place so the next call
// can wipe it.
void CBmpView::DrawFloat(int x, int y, int w, int h, tmb::Size source) {
  tmb::DeviceContext dc;
  m_pHost->PrepareClientDC(dc);
  if (m_nFloatState != kFloatNone) RestoreFloatArea(dc);
  if (m_nFloatState == kFloatErase) {
    m_nFloatState = kFloatNone;
    m_pHost->ShowDrawn();
    return;
  }
  if (m_nFloatState == kFloatNone) m_nFloatState = kFloatDrawn;
  tmb::DeviceContext clip(&m_bmpClip);
  const tmb::Point o = gDrawState.m_ptCanvasOrigin;
  // An unscaled block is a plain copy; the stretch serves only a changed size.
  const bool same = w == source.cx && h == source.cy;
  if (dc.surface()) {
    if (same) {
      dc.BitBlt(o.x + x, o.y + y, w, h, &clip, 0, 0, tmb::kSrcCopy);
    } else {
      dc.StretchBlt(o.x + x, o.y + y, w, h, &clip, 0, 0, source.cx, source.cy, tmb::kSrcCopy);
    }
  }
  if (m_nFloatState == kFloatCommit && !m_bmpWork.IsNull()) {
    tmb::DeviceContext work(&m_bmpWork);
    if (same) {
      work.BitBlt(x, y, w, h, &clip, 0, 0, tmb::kSrcCopy);
    } else {
      work.StretchBlt(x, y, w, h, &clip, 0, 0, source.cx, source.cy, tmb::kSrcCopy);
    }
    m_nFloatState = kFloatNone;
  }
  m_lastFloat = {x, y, x + w, y + h};
  m_pHost->ShowDrawn();
}

void CBmpView::DrawFloatAt(int x, int y) {
  // A block crossing the right or the bottom edge is cut there, not squeezed: drawn
  // beyond the picture it would cover the border, which no redraw of the picture mends.
  const int w = std::min(m_sizeClip.cx, gWorkCanvas.m_width - x);
  // Canvas width 640 with a 100-wide clip at x 600 gives w 40. The source is then {40, h}, so the
  // left 40 columns are copied unscaled.
  const int h = std::min(m_sizeClip.cy, gWorkCanvas.m_height - y);
  // A position at or past the right or bottom edge draws nothing and leaves m_lastFloat unchanged.
  if (w <= 0 || h <= 0) return;
  DrawFloat(x, y, w, h, {w, h});
}
