/*
 * Gives every animation page its three shared buttons after its own bindings. Clicks on those
 * buttons go to Confirm or Cancel, and any other notification goes to the page's OnPageNotify.
 * Confirm and Cancel hand the page to the sheet through the callbacks the sheet set.
 */
#include "export/sheet/ani_page.h"

#include <QSlider>

CAniPage::CAniPage(int templateId, const std::string& caption, int pageIndex, CAniSheetValues& values)
    : PropertyPage(templateId, caption), m_values(values), m_nPageIndex(pageIndex) {}

// The page's own lines come first, so the shared buttons always end the page.
std::vector<tmb::ui::Binding> CAniPage::Bindings() {
  std::vector<tmb::ui::Binding> lines = PageBindings();
  lines.push_back(tmb::ui::PushButton(kConfirm, "実行"));
  lines.push_back(tmb::ui::PushButton(kOk, "OK"));
  lines.push_back(tmb::ui::PushButton(kCancel, "キャンセル"));
  return lines;
}

void CAniPage::OnNotify(int id, tmb::ui::Notify code) {
  if (id == kConfirm && code == tmb::ui::Notify::kClicked) {
    Confirm(kApplyConfirm);
  } else if (id == kOk && code == tmb::ui::Notify::kClicked) {
    Confirm(kApplyOk);
  } else if (id == kCancel && code == tmb::ui::Notify::kClicked) {
    Cancel();
  } else {
    OnPageNotify(id, code);
  }
}

// The callback runs only after every control has been read; with no callback set, a good read
// still returns true.
bool CAniPage::Confirm(ApplyMode mode) {
  if (!UpdateData(true)) return false;
  if (m_onConfirm) m_onConfirm(*this, mode);
  return true;
}

void CAniPage::Cancel() {
  if (m_onCancel) m_onCancel(*this);
}

// An id with no control is skipped rather than failing.
void CAniPage::HideControls(std::initializer_list<int> ids) {
  for (int id : ids) {
    if (QWidget* control = Control(id)) control->hide();
  }
}

// With tracking off, a dragged slider reports its value only on release.
void CAniPage::WriteSlidersOnRelease() {
  for (QSlider* slider : findChildren<QSlider*>()) slider->setTracking(false);
}
