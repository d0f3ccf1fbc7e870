// The edit commands of the framed layout and of the move of the whole character: their
// dialogs, the undo copy, the layout engine on the drawn record and the redraw.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "convert/presets/framed_layout.h"
#include "core/document/kept_undo.h"
#include "core/document/tmb_doc.h"
#include "core/path/stroke_work.h"
#include "platform/ui/dialog.h"
#include "resources/command_ids.h"
#include "views/layout_dialogs.h"
#include "views/tmb_view.h"

void CTmbView::RegisterCommands() {
  OnCommand(tmb::kCmdEditLayout, [this] { OnLayout(); });
  OnCommand(tmb::kCmdEditMoveAll, [this] { OnMoveAll(); });
  RegisterStyleCommands();
}

void CTmbView::OnLayout() {
  CEditedCharacter* shown = ShownCharacter();
  if (!shown) return;
  // Only OK applies: a cancelled dialog, or one that never opened, holds no new values.
  if (!tmb::ui::IsAccepted(gLayoutDlg.DoModal(this))) return;
  // A layout that moves nothing leaves the undo to what came before it.
  const KeptUndo previous(*shown);
  shown->SaveUndoCopy();
  int a = 0, b = 0;
  if (gLayoutDlg.m_nOperation == kLayoutMove) {
    a = gLayoutDlg.m_nMoveX;
    b = gLayoutDlg.m_nMoveY;
  } else if (gLayoutDlg.m_nOperation == kLayoutScale) {
    a = gLayoutDlg.m_nScaleX;
    b = gLayoutDlg.m_nScaleY;
  }
  if (!ApplyLayout(gLayoutDlg, 0, a, b)) previous.PutBack(*shown);
  RedrawInSteps(0);
}

namespace {

// What a layout changes of a record: its strokes and its frames.
struct LaidOut {
  explicit LaidOut(const CCharDataFull& rec)
      : points(rec.m_pPoints.get(), rec.m_pPoints.get() + rec.m_nPoints),
        flags(rec.m_pFlags.get(), rec.m_pFlags.get() + rec.m_nPoints),
        frames(rec.m_regions.m_list.m_rects),
        frameCount(rec.m_regions.m_list.m_nCount) {}
  bool operator==(const LaidOut&) const = default;

  std::vector<tmb::Point> points;
  std::vector<uint8_t> flags;
  std::array<tmb::Rect, kEditRegionCount> frames;
  int32_t frameCount;
};

}  // namespace

bool CTmbView::ApplyLayout(const CLayoutDlg& dialog, int clear, int a, int b) {
  CEditedCharacter* shown = ShownCharacter();
  if (!shown) return false;
  CCharDataFull& rec = shown->m_char;
  const LaidOut before(rec);
  auto path = std::make_unique<CStrokeWork>();
  rec.ToStrokeWork(*path);
  LayoutFrames(*path, nullptr, clear ? kLayoutClear : dialog.m_nOperation, rec.m_regions.m_list, dialog.m_nEdge,
               dialog.m_nBox, dialog.m_nDimension, a, b);
  rec.FromStrokeWork(*path);
  rec.m_nOutlineDirty = 1;
  // A layout that moved nothing (a move by 0, one frame aligned with itself) leaves
  // nothing to save.
  if (LaidOut(rec) == before) return false;
  rec.m_bModified = 1;
  return true;
}

void CTmbView::OnMoveAll() {
  CCharDataFull* rec = DrawnRecord();
  if (!rec || !tmb::ui::IsAccepted(gMoveDlg.DoModal(this))) return;
  rec->MoveAllPoints(0, rec->m_nPoints, gMoveDlg.m_nX, gMoveDlg.m_nY);
  ReleaseOffscreenDCs();
  RedrawInSteps(0);
}
