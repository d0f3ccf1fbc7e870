#include "views/animation_frames.h"

#include <QAbstractScrollArea>

#include "brush/render/brush_state.h"
#include "core/canvas/cell_order.h"
#include "core/document/tmb_doc.h"
#include "core/record/char_data_full.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/surface_image.h"
#include "views/pre_view.h"
#include "views/tmb_view.h"

namespace {

// The record's points, settings and frame flags.
void CopyFrameRecord(CCharDataFull& to, const CCharDataFull& from) {
  to.CopyFrom(from);
  to.m_flags = from.m_flags;
  to.m_nOutlineDirty = 1;
}

}  // namespace

bool CViewAnimationFrame::PaintFrame(tmb::DeviceContext& dc, CCharDataFull& frame) {
  // The frame takes the place of what the window paints: the writing box while the
  // registration panel shows it, else the document's character.
  CEditedCharacter* shown = m_view.ShownCharacter();
  CCharDataFull* document = m_view.SettingsRecord();
  if (!shown || !document || !m_view.m_pBrushState) return false;
  CCharDataFull& own = shown->m_char;
  auto kept = std::make_unique<CCharDataFull>();
  CopyFrameRecord(*kept, own);
  CopyFrameRecord(own, frame);
  // A writing box is painted under the document's settings: the frame's are the
  // document's for the one paint.
  std::unique_ptr<CCharDataFull> keptDocument;
  if (document != &own) {
    keptDocument = std::make_unique<CCharDataFull>();
    CopyFrameRecord(*keptDocument, *document);
    CopyFrameRecord(*document, frame);
  }
  m_view.PrepareOffscreenDCs(dc);
  const int painted = m_view.PaintCharacterView(dc);
  m_view.ReleaseOffscreenDCs();
  // The records are their own again; the caller draws the window once the run is over.
  CopyFrameRecord(own, *kept);
  if (keptDocument) CopyFrameRecord(*document, *keptDocument);
  // The user sees every frame, not only the last one when the run is over.
  if (painted != -1) m_view.ShowWindowNow();
  return painted != -1;
}

const tmb::Surface& CViewAnimationFrame::Picture() const { return m_view.m_pBrushState->m_bitmap; }

AnimationFrameView* CViewAnimationWindows::ViewOfKind(int kind) {
  CTmbView* view = CTmbView::ViewOfKind(kind);
  if (!view) return nullptr;
  m_frame = std::make_unique<CViewAnimationFrame>(*view);
  return m_frame.get();
}

const tmb::Surface* CViewAnimationWindows::RefreshAfterFrame(int kind, CCharDataFull& frame, int cellPreview) {
  CTmbView* view = CTmbView::ViewOfKind(kind);
  tmb::Surface* picture = view ? view->DrawingBitmap() : nullptr;
  CPre_View* preview = CPre_View::Instance();
  const tmb::Surface* cells = nullptr;
  if (preview && !preview->m_bmpPreview.IsNull()) {
    // Only the cell preview lays the frame into the preview: its written cells, read row
    // by row and laid down the columns from the right. Otherwise the preview keeps what
    // it holds.
    if (cellPreview && picture) {
      tmb::Surface& shown = preview->m_bmpPreview;
      shown.Fill(0xFFFFFF);
      CTmbDoc* doc = view->GetDocument();
      CopyCellsToVerticalOrder(shown, *picture, frame, doc ? &doc->m_work : nullptr);
      cells = &shown;
    }
    preview->RedrawPreview();
    preview->area()->viewport()->repaint();
  }
  if (view) view->RedrawSettingsPane();
  return cells;
}

bool CViewAnimationWindows::CopyFrameToClipboard(const tmb::Surface& picture, const tmb::Rect& canvas) {
  CPre_View* preview = CPre_View::Instance();
  if (preview && &picture == &preview->m_bmpPreview) {
    if (!preview->CopyPictureToClipboard(canvas)) return false;
  } else {
    const QRect block(canvas.left, canvas.top, canvas.Width(), canvas.Height());
    tmb::ui::Clipboard().SetImage(tmb::ui::ImageOfSurface(picture).copy(block));
  }
  return m_clipboardNotice ? m_clipboardNotice() : true;
}
