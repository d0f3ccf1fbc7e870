// What the commands and keys of a drawing view do to its character: erasing strokes,
// clearing, undoing, copying between the windows, the edit mode, and the refresh after a
// file was loaded.
#include <QGuiApplication>
#include <QScrollBar>
#include <algorithm>

#include "convert/driver/tablet_ink.h"
#include "core/document/doc_windows.h"
#include "core/file/char_block_convert.h"
#include "core/document/kept_undo.h"
#include "core/document/tmb_doc.h"
#include "core/state/draw_state.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/document.h"
#include "platform/ui/main_frame.h"
#include "platform/ui/virtual_keys.h"
#include "resources/command_ids.h"
#include "views/shape_sheet_windows.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"
#include "views/view_params.h"

namespace {

constexpr int kVkZ = 'Z';

// Setting actions of RunSettingAction.
enum SettingAction { kApplySheet = 0, kStyleMenu = 1, kClearAll = 2, kStandardSettings = 3 };

// The record was edited: its outline must be built again and the file saved.
void MarkEdited(CCharDataFull& rec) {
  rec.m_nOutlineDirty = 1;
  rec.m_bModified = 1;
}

}  // namespace

// ---- erasing and clearing

void CTmbView::EraseStrokes(tmb::DeviceContext& dc, int x, int y, int mode) {
  CEditedCharacter* shown = ShownCharacter();
  if (!shown || shown->m_char.m_nPoints == 0) return;
  CCharDataFull& rec = shown->m_char;
  const int hit = mode == 1 ? rec.FindNearestPoint(x, y) : rec.m_nPoints - 1;
  if (hit < 0) return;
  // The erase from a nearby part on may take many strokes and can be undone; the last
  // stroke's erase is itself the step back of writing, and keeps the copy there is.
  if (mode == 1) shown->SaveUndoCopy();
  int first = 0, end = 0;
  rec.GetStrokeBounds(hit, &first, &end);
  rec.DeletePoints(first, rec.m_nPoints);
  MarkEdited(rec);
  RebuildOutline();
  PaintCharacterView(dc);
  if (m_bGuidesDrawn || rec.m_param[kParamGuideMode] == 2) DrawGuides(dc);
}

void CTmbView::RedrawAfterErase(int mode) {
  // Without a pressed point the nearest part would be the one nearest the paper's corner,
  // and the erase would take the whole character with it.
  if (mode == 1 && !HasErasePoint()) return;
  ClientDC dc(*this);
  const tmb::Point p = m_ptErase.value_or(tmb::Point{});
  EraseStrokes(dc, p.x, p.y, mode);
}

void CTmbView::ClearAll() {
  ReleaseOffscreenDCs();
  ShownCharacterFollowsDocument(m_nKind);
  CEditedCharacter* shown = ShownCharacter();
  if (!shown) return;
  {
    ClientDC dc(*this);
    ClearWritingArea(dc, 2);
  }
  m_nStampCount = 0;
  shown->SaveUndoCopy();
  if (shown->m_char.m_nPoints > 0) MarkEdited(shown->m_char);
  shown->m_char.ClearPoints();
  shown->m_work.m_nPoints = 0;
  // A replacement set up by a frame command has nothing left to replace.
  shown->m_char.m_nFramePending = 0;
  shown->m_char.m_nFrameFirst = shown->m_char.m_nFrameEnd = 0;
}

void CTmbView::RestoreCharacter(int which) {
  CEditedCharacter* shown = ShownCharacter();
  CTmbDoc* doc = GetDocument();
  if (!shown || !doc) return;
  // Without a copy to go back to, the character stays as it is. The temporary save is
  // the window's, whatever it shows.
  if (!(which == 0 ? shown->Undo() : doc->ReadTempSave(*shown))) return;
  MarkEdited(shown->m_char);
  // The copy may be of another file's character: the title names the file a save writes.
  SendFrameCommand(tmb::kCmdUpdateTitle);
  // A shown sheet would otherwise hand the values gone back on its next apply.
  SheetWindows().ReloadSheetOf(m_nKind);
  RedrawInSteps(1);
}

void CTmbView::TempSave() {
  CEditedCharacter* shown = ShownCharacter();
  if (CTmbDoc* doc = GetDocument(); doc && shown) doc->TempSave(*shown);
}

// ---- modes and settings

void CTmbView::SetEditMode(int mode) {
  CCharDataFull* rec = DrawnRecord();
  if (rec && mode != m_nMode && rec->m_regions.m_list.m_nCount != 0) {
    m_nMode = mode;
    rec->m_regions.m_list.m_nDisplay = uint8_t(mode);
    RefreshWritingArea();
  }
  m_nMode = mode;
  UpdateCursor();
}

void CTmbView::RunSettingAction(int action) {
  switch (action) {
    case kApplySheet:
      // Edits waiting on the window's sheet are part of what the user asks to see.
      SheetWindows().ApplySheetOf(m_nKind);
      RebuildOutlineAndRedraw(0);
      break;
    case kStyleMenu:
      ShowStyleMenu();
      break;
    case kClearAll:
      ClearAll();
      break;
    case kStandardSettings:
      if (CCharDataFull* rec = SettingsRecord(); rec && rec->CopySettingsWithDialog(0, m_nKind != kKindDrawA) == 1) {
        RebuildOutlineAndRedraw(1);
        SheetWindows().ReloadSheetOf(m_nKind);
      }
      break;
    default:
      break;
  }
}

void CTmbView::CopyDataBetweenWindows(int direction) {
  const int targetKind = direction == 0 ? kKindDrawB : kKindDrawA;
  // The undo belongs to the character the target window shows, which the copy's
  // character part fills.
  CEditedCharacter* target = ShownCharacterOfKind(targetKind);
  CCharDataFull* rec = DrawnRecord();
  if (!target || !rec) return;
  // The copy fills the target only on OK: a cancel leaves the undo to what came before.
  const KeptUndo previous(*target);
  target->SaveUndoCopy();
  if (rec->CopySettingsWithDialog(direction + 1, m_nKind != kKindDrawA) != 1) {
    previous.PutBack(*target);
    return;
  }
  if (CTmbView* view = ViewOfKind(targetKind)) {
    auto* main = qobject_cast<tmb::ui::MainFrame*>(window());
    if (main && view->frame()) main->ActivateChildFrame(view->frame());
    // The main window's title and bars follow the window now in front.
    SendFrameCommand(tmb::kCmdUpdateTitle);
    view->RedrawInSteps(0);
    if (view->document()) view->document()->UpdateAllViews();
  }
  gDrawState.m_nCurDrawKind = targetKind;
  SheetWindows().ReloadSheetOf(targetKind);
}

void CTmbView::RefreshAfterLoad() {
  CTmbDoc* doc = GetDocument();
  CEditedCharacter* shown = ShownCharacter();
  if (doc && shown != doc) {
    // A writing box shown in the document's place draws under the settings just read,
    // and what is written in it stays handwriting.
    shown->TakeSettingsOf(doc->m_char);
  } else {
    // A character read from a file is no handwriting collected here.
    TabletInkOf(m_nIndex).ClearInk();
  }
  ClientDC dc(*this);
  if (!m_bInitialised) {
    SetUpPalette(dc);
  } else {
    const int windows = std::clamp(gDrawState.m_nCharWindows, 0, int(gDrawState.m_charWindowKinds.size()));
    for (int i = 0; i < windows; ++i) {
      if (CTmbView* view = ViewOfKind(gDrawState.m_charWindowKinds[size_t(i)])) view->RefreshWritingArea();
    }
  }
  // A file of the old brush layout takes the style chosen in the style menus, once, in
  // every window (the title and the sheets follow the load where it is handed out). The
  // first window the load reached takes the request down: a file that never reaches
  // window B would leave it for the next file, whose own brush it would replace.
  if (gOldBrushLayout) {
    gOldBrushLayout = 0;
    const int windows = std::clamp(gDrawState.m_nCharWindows, 0, int(gDrawState.m_charWindowKinds.size()));
    for (int i = 0; i < windows; ++i) {
      if (CTmbView* view = ViewOfKind(gDrawState.m_charWindowKinds[size_t(i)])) view->ApplyStyleCommand(-1);
    }
  }
  m_pArea->horizontalScrollBar()->setValue(m_pArea->horizontalScrollBar()->maximum());
  m_pArea->verticalScrollBar()->setValue(0);
  // The character is painted where the window shows the paper now.
  OnPrepareDC(dc);
  RedrawSettingsPane();
  PaintCharacterView(dc);
}

// ---- keys

void CTmbView::OnKeyDown(int, bool ctrl, bool shift) {
  gDrawState.m_bCtrlDown = ctrl ? 1 : 0;
  gDrawState.m_bShiftDown = shift ? 1 : 0;
}

void CTmbView::OnKeyUp(int key) {
  if ((key == kVkZ && gDrawState.m_bCtrlDown) || key == tmb::ui::kVkBack) {
    RedrawAfterErase(0);
  } else if (key == tmb::ui::kVkHome) {
    ClearAll();
  }
}

void CTmbView::ReplayLastKey() {
  const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
  OnKeyDown(gDrawState.m_nLastKeyChar, mods & Qt::ControlModifier, mods & Qt::ShiftModifier);
  OnKeyUp(gDrawState.m_nLastKeyChar);
}
