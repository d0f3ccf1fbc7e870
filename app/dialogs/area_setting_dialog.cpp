/*
 * Lets the user edit the region of the image editor or of the preview through six numeric edits,
 * and keep a list of recorded regions. Run points m_pState at the caller's state for the length of
 * the modal run. Every handler reads and writes that state, and then calls UpdateData(false) to
 * push it back into the edits. The buttons act on the view that Target picks. Each change to the
 * edits or to a view's region is passed through KeepInside, which holds the values to the work
 * canvas.
 */
#include "app/dialogs/area_setting_dialog.h"

#include <QLineEdit>
#include <algorithm>

#include "app/window_boxes.h"
#include "core/canvas/work_canvas.h"
#include "imageedit/view/bmp_view_window.h"
#include "platform/service/messages.h"
#include "platform/ui/binding_form.h"
#include "platform/ui/list_rows.h"
#include "views/pre_view.h"

// The single dialog that RunAreaSettingWindow runs.
CAreaSettingDlg gAreaSettingDlg;

namespace {

// The m_nTarget value that selects the image editor; any other value selects the preview.
constexpr int kKindEditor = 1;

// The whole work canvas as a rectangle with its corner at the origin.
tmb::Rect Paper() { return {0, 0, gWorkCanvas.m_width, gWorkCanvas.m_height}; }

// The image editor's region: set while its frame is shown.
class EditorTarget final : public CAreaTarget {
 public:
  // Copies the region whether or not its frame is shown; false only when no editor window exists.
  bool GetRegion(tmb::Rect& region) override {
    CBmpViewWindow* window = CBmpViewWindow::Instance();
    if (!window) return false;
    region = window->editor().m_region;
    return true;
  }
  // Only a frame state of 1 counts as a set region.
  bool HasRegion() override {
    CBmpViewWindow* window = CBmpViewWindow::Instance();
    return window && window->editor().m_nFrameState == 1;
  }
  // The frame is hidden while the region changes and shown again around the new one.
  void SetRegion(const tmb::Rect& region) override {
    CBmpViewWindow* window = CBmpViewWindow::Instance();
    if (!window) return;
    CBmpView& editor = window->editor();
    editor.HideRegionFrame();
    editor.m_region = region;
    editor.ShowRegionFrame();
  }
  void SelectWhole() override { SetRegion(Paper()); }
};

// The preview's selection: set while its frame is shown.
class PreviewTarget final : public CAreaTarget {
 public:
  bool GetRegion(tmb::Rect& region) override {
    CPre_View* view = CPre_View::Instance();
    if (!view) return false;
    region = view->m_rcSelect;
    return true;
  }
  bool HasRegion() override {
    CPre_View* view = CPre_View::Instance();
    return view && view->m_nFrameShown == 1;
  }
  void SetRegion(const tmb::Rect& region) override {
    CPre_View* view = CPre_View::Instance();
    if (!view) return;
    view->SetSelection(region);
    // The redraw puts the frame over the picture.
    view->m_nFrameShown = 1;
    view->RedrawPreview();
  }
  void SelectWhole() override { SetRegion(Paper()); }
};

// The targets keep no state of their own, so one instance of each serves every run.
EditorTarget gEditorTarget;
PreviewTarget gPreviewTarget;

// Negative canvas sizes become 0 before the cast, so a width of -5 gives a limit of 0 rather than
// a huge unsigned value.
unsigned PaperWidth() { return unsigned(std::max(0, gWorkCanvas.m_width)); }
unsigned PaperHeight() { return unsigned(std::max(0, gWorkCanvas.m_height)); }

}  // namespace

int RunAreaSettingWindow(CAreaSettingState& state) { return gAreaSettingDlg.Run(state); }

// m_pState is valid only between these lines, and every handler dereferences it.
int CAreaSettingDlg::Run(CAreaSettingState& state) {
  m_pState = &state;
  // The edits open with values already on the canvas.
  state.KeepInside(gWorkCanvas.m_width, gWorkCanvas.m_height);
  const int result = DoModal();
  m_pState = nullptr;
  return result;
}

// A target set from outside always wins; otherwise the state's m_nTarget chooses between the two
// views.
CAreaTarget* CAreaSettingDlg::Target() {
  if (m_pTarget) return m_pTarget;
  if (m_pState && m_pState->m_nTarget == kKindEditor) return &gEditorTarget;
  return &gPreviewTarget;
}

// Width, left and right are bounded by the paper width; height, top and bottom by the paper
// height.
std::vector<tmb::ui::Binding> CAreaSettingDlg::Bindings() {
  using namespace tmb::ui;
  CAreaSettingState& s = *m_pState;
  return {
      UnsignedEdit(CAreaSettingState::kWidth, &s.m_nWidth, 0, PaperWidth(), "幅"),
      UnsignedEdit(CAreaSettingState::kHeight, &s.m_nHeight, 0, PaperHeight(), "高さ"),
      UnsignedEdit(CAreaSettingState::kLeft, &s.m_nLeft, 0, PaperWidth(), "左"),
      UnsignedEdit(CAreaSettingState::kRight, &s.m_nRight, 0, PaperWidth(), "右"),
      UnsignedEdit(CAreaSettingState::kTop, &s.m_nTop, 0, PaperHeight(), "上"),
      UnsignedEdit(CAreaSettingState::kBottom, &s.m_nBottom, 0, PaperHeight(), "下"),
      PushButton(kTakeCurrent, "現位置を入力"),
      PushButton(kSetByHand, "設定"),
      Label(0, "全体を領域に"),
      PushButton(kSetWhole, "設定"),
      PushButton(kRecord, "記録"),
      SelectList(kList, &m_lines, false, "ダブルクリックで再設定 (５０個まで記録でき、次回起動時も有効です。)"),
      PushButton(kDelete, "削除"),
  };
}

void CAreaSettingDlg::OnInitDialog(tmb::ui::DialogWindow& window) {
  ShowList(window);
  m_pState->m_bListFilled = 1;
}

void CAreaSettingDlg::ShowList(tmb::ui::DialogWindow& window) {
  // The list box is rebuilt from the recorded list every time, so that a line always
  // names the region of its own index.
  m_lines.clear();
  // Line i is the formatted box at index i, which TakeRecorded and Delete rely on.
  for (int i = 0; i < m_pState->m_boxes.Count(); ++i) m_lines.push_back(FormatBoxText(m_pState->m_boxes.At(i)));
  tmb::ui::SetListLines(window.Control(kList), m_lines);
}

// Example: on a canvas 800 wide, "900" typed into left is ignored. "300" sets m_nLeft to 300, lets
// OnFieldChanged adjust the other fields, clamps them, and refreshes all six edits.
void CAreaSettingDlg::FieldLeft(tmb::ui::DialogWindow& window, int id) {
  CAreaSettingState& s = *m_pState;
  auto* edit = qobject_cast<QLineEdit*>(window.Control(id));
  bool ok = false;
  // A control that is not a line edit leaves ok false, so nothing changes.
  const unsigned value = edit ? edit->text().trimmed().toUInt(&ok) : 0;
  const unsigned limit = id == CAreaSettingState::kWidth || id == CAreaSettingState::kLeft ||
                                 id == CAreaSettingState::kRight
                             ? PaperWidth()
                             : PaperHeight();
  // A half-typed or out-of-range value waits for OK, which names the range.
  if (!ok || value > limit) return;
  switch (id) {
    case CAreaSettingState::kWidth: s.m_nWidth = value; break;
    case CAreaSettingState::kHeight: s.m_nHeight = value; break;
    case CAreaSettingState::kLeft: s.m_nLeft = value; break;
    case CAreaSettingState::kRight: s.m_nRight = value; break;
    case CAreaSettingState::kTop: s.m_nTop = value; break;
    case CAreaSettingState::kBottom: s.m_nBottom = value; break;
    // A focus loss from any other control, such as the list, changes nothing.
    default: return;
  }
  s.OnFieldChanged(id);
  s.KeepInside(gWorkCanvas.m_width, gWorkCanvas.m_height);
  window.form()->UpdateData(false);
}

// Copies the selected recorded box into the state, then gives the clamped state region to the
// view.
void CAreaSettingDlg::TakeRecorded(tmb::ui::DialogWindow& window) {
  const int row = tmb::ui::SelectedRow(window.Control(kList));
  // Without a selected line there is nothing to take.
  if (row < 0 || row >= m_pState->m_boxes.Count()) return;
  m_pState->SetRegion(m_pState->m_boxes.At(row));
  Target()->SetRegion(m_pState->Region());
  window.form()->UpdateData(false);
}

void CAreaSettingDlg::OnNotify(tmb::ui::DialogWindow& window, int id, tmb::ui::Notify code) {
  CAreaSettingState& s = *m_pState;
  // Every focus loss goes to FieldLeft, which ignores controls that are not one of the six edits.
  if (code == tmb::ui::Notify::kKillFocus) {
    FieldLeft(window, id);
    return;
  }
  if (code == tmb::ui::Notify::kDoubleClick && id == kList) {
    TakeRecorded(window);
    return;
  }
  if (code != tmb::ui::Notify::kClicked) return;
  tmb::Rect region;
  switch (id) {
    case kTakeCurrent:
      // With no view open, the edits keep their values.
      if (!Target()->GetRegion(region)) return;
      s.SetRegion(region);
      s.KeepInside(gWorkCanvas.m_width, gWorkCanvas.m_height);
      window.form()->UpdateData(false);
      break;
    case kSetByHand:
      // If the edits fail validation, the view is left untouched.
      if (!window.form()->UpdateData(true)) return;
      s.KeepInside(gWorkCanvas.m_width, gWorkCanvas.m_height);
      Target()->SetRegion(s.Region());
      window.form()->UpdateData(false);
      break;
    case kSetWhole:
      // The view and the state both become the whole canvas.
      Target()->SelectWhole();
      s.SetRegion(Paper());
      window.form()->UpdateData(false);
      break;
    case kRecord: {
      // A region counts only when its frame is shown and it can be read, and only then is it
      // normalised. Record gets the valid flag either way, and the list is rebuilt only when
      // Record reports a change.
      const bool valid = Target()->HasRegion() && Target()->GetRegion(region);
      if (valid) region.Normalize();
      if (s.Record(valid, region)) ShowList(window);
      break;
    }
    case kDelete: {
      const int row = tmb::ui::SelectedRow(window.Control(kList));
      // Without a selected line nothing is deleted.
      if (row < 0 || !s.m_boxes.RemoveAt(row)) return;
      ShowList(window);
      break;
    }
    default: break;
  }
}
