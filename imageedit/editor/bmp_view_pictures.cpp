// Pictures entering and leaving the image editing view: files read into the picture or the
// clip buffer, the per-file step of the batch effect, and the clipboard's picture.
#include <algorithm>

#include "core/bitmap/palettes.h"
#include "core/canvas/work_canvas.h"
#include "core/state/draw_state.h"
#include "export/picture/picture_file_reader.h"
#include "export/picture/picture_file_writer.h"
#include "export/picture/picture_read_message.h"
#include "export/picture/picture_read_result.h"
#include "imageedit/editor/bmp_view.h"
#include "platform/gdi/raster_ops.h"
#include "platform/service/messages.h"

namespace {

// Command sent to the host after a picture has been loaded into the work picture or the clip
// buffer.
constexpr int kCmdPictureLoaded = 32937;
// Message shown when a picture lands in the clip buffer while place mode is 0.
constexpr int kMsgInClipBuffer = 62058;

}  // namespace

// The save range picks the target: 0 is the work picture, 1 is the clip buffer, and any other
// value is pCallerBitmap. The file is read twice. The first read, with no surface, only learns the
// size and whether the file reads. The second read goes into the target, so a bad file leaves the
// view as it was. Returns the read result.
int CBmpView::LoadPicture(const std::string& path, tmb::Surface* pCallerBitmap) {
  if (!EnsureSetup(nullptr)) {
    // Without its own pictures the editor has nowhere to put one: the user is told why.
    ShowPictureReadFailure(kPictureNoMemory, {});
    return kPictureNoMemory;
  }
  const int range = gDrawState.m_nSaveRange;
  tmb::Surface* target = range == 0 ? &m_bmpWork : range == 1 ? &m_bmpClip : pCallerBitmap;
  if (!target || target->IsNull()) return kPictureNotOpened;
  BeginWaitCursor();
  // The picture is proved sound before anything of the view changes.
  tmb::Size size{};
  int result = ReadPictureFile(nullptr, path, nullptr, &size);
  if (result == kPictureRead) {
    if (range == 0) {
      HideRegionFrame();
      // Undo is taken before the clear, so the picture the load replaces can be brought back.
      SaveUndoImage();
      target->Fill(BackgroundColour());
    }
    result = ReadPictureFile(nullptr, path, target, &size);
  }
  if (result != kPictureRead) {
    EndWaitCursor();
    ShowPictureReadFailure(result, size);
    return result;
  }
  if (range == 0) {
    Redraw();
    m_bModified = gDrawState.m_bPaletteDevice ? 1 : 0;
    FollowInZoomView();
  } else if (range == 1) {
    m_sizeClip = size;
    m_bClipFilled = 1;
    if (gDrawState.m_nPlaceMode == 0) tmb::ShowMessage(kMsgInClipBuffer);
  }
  EndWaitCursor();
  // With range 2 the picture went to the caller's surface, and the host hears nothing.
  if (range != 2) m_pHost->SendCommand(kCmdPictureLoaded);
  return result;
}

int CBmpView::OpenDroppedImage() { return LoadPicture(gDrawState.m_szPictureFilePath); }

// Copies from the top-left of from, cut to the smaller of size and from's own size in each
// direction, onto a work picture cleared to the background. The old picture goes to undo first.
void CBmpView::ShowPicture(const tmb::Surface& from, tmb::Size size) {
  if (!EnsureSetup(nullptr) || m_bmpWork.IsNull() || from.IsNull()) return;
  HideRegionFrame();
  SaveUndoImage();
  m_bmpWork.Fill(BackgroundColour());
  tmb::DeviceContext work(&m_bmpWork);
  tmb::DeviceContext src(const_cast<tmb::Surface*>(&from));
  work.BitBlt(0, 0, std::min(size.cx, from.width()), std::min(size.cy, from.height()), &src, 0, 0, tmb::kSrcCopy);
  Redraw();
  m_bModified = gDrawState.m_bPaletteDevice ? 1 : 0;
  FollowInZoomView();
}

// Reads in into a fresh 32-bit surface the size of the canvas and applies the one-touch effect
// over the read area unless noEffect is set. It then saves that area to out, in the format out's
// path names. Returns 0 when the canvas is empty, the surface can't be made, the read fails or out
// names no format; otherwise it returns what the save returns.
int CBmpView::ProcessPictureFile(const std::string& in, const std::string& out, int noEffect) {
  const tmb::Size canvas = CanvasSize();
  tmb::Surface picture;
  if (canvas.cx <= 0 || canvas.cy <= 0 || !picture.Create(canvas.cx, canvas.cy, tmb::PixelFormat::kColour32)) return 0;
  picture.Fill(BackgroundColour());
  tmb::Size size{};
  if (ReadPictureFile(nullptr, in, &picture, &size) != kPictureRead || size.cx <= 0 || size.cy <= 0) return 0;
  const tmb::Rect region{0, 0, size.cx, size.cy};
  if (!noEffect) ApplyOneTouchEffectOn(picture, region, nullptr, 1);
  const int format = PictureFormatOfPath(out);
  if (format == kFormatNone) return 0;
  return SaveDCImageFile(nullptr, &picture, 0, 0, size.cx, size.cy, out, format, 1);
}

void CBmpView::ReceiveClipboard(const tmb::Surface& picture, int whole, const tmb::Palette* palette) {
  if (!EnsureSetup(nullptr) || picture.IsNull() || m_bmpWork.IsNull() || m_bmpClip.IsNull()) return;
  // On a palette device the clipboard's palette becomes the current one and fills both colour
  // tables before it is selected into the client.
  if (gDrawState.m_bPaletteDevice && palette && palette->IsCreated()) {
    CopyPalette(gCurPaletteA, palette);
    GetPaletteColours(gColourTables[0], gCurPaletteA);
    CopyPaletteColours(gColourTables[1], gColourTables[0], 0, kColourTableEntries);
    tmb::DeviceContext dc;
    m_pHost->PrepareClientDC(dc);
    SelectAppPalette(&dc);
    Modified();
  }
  const int w = std::min(picture.width(), m_bmpWork.width());
  const int h = std::min(picture.height(), m_bmpWork.height());
  tmb::DeviceContext src(const_cast<tmb::Surface*>(&picture));
  // A part goes to the clip buffer at its origin, with no undo and no redraw.
  if (!whole) {
    tmb::DeviceContext clip(&m_bmpClip);
    clip.BitBlt(0, 0, w, h, &src, 0, 0, tmb::kSrcCopy);
    m_sizeClip = {w, h};
    m_bClipFilled = 1;
    return;
  }
  SaveUndoImage();
  tmb::DeviceContext work(&m_bmpWork);
  // A whole paste is set against the right edge: a 200-wide picture on a 640-wide work picture
  // lands at x 440.
  work.BitBlt(m_bmpWork.width() - w, 0, w, h, &src, 0, 0, tmb::kSrcCopy);
  Modified();
  Redraw();
  FollowInZoomView();
}
