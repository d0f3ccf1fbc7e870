/*
 * A sheet page that edits the character colour mode and two colour slots (character and paper)
 * through a ColourSlotEditor. Choosing a slot reads the mode radio and writes the mode into the
 * record at once. It remembers the value the record held before the first such write. OK runs the
 * sheet's apply hook and keeps the written mode. Cancel puts the remembered mode back before the
 * reload hook runs. The page also records chosen background picture files: it keeps each path in
 * UTF-8 and writes it into the record's text in code page 932.
 */
#include "app/dialogs/colour_page.h"

#include <QAbstractButton>

#include "core/record/char_data_full.h"
#include "core/state/draw_state.h"
#include "platform/service/file_chooser.h"
#include "platform/text/code_page.h"
#include "platform/ui/dialog.h"

namespace {

// The radio pair is this id and kSingleColourButton; index 1 means single colour.
constexpr int kModeRadio = 667;
// The template's set of 667 runs into the "設定" buttons at 668, so the single-colour
// button takes an id of its own.
constexpr int kSingleColourButton = 679;
constexpr int kSetRadio = 668;
constexpr int kColourBox = 672;
constexpr int kCharSwatch = 671;
constexpr int kPaperSwatch = 670;
// Pairs of description and pattern, separated by '|' and ended by "||".
constexpr char kPictureFilter[] = "(*.bmp;*.png;*.jpg;)|*.bmp;*.png;*.jpg;|(*.*)|*.*||";
constexpr int kTextFirstPicture = 3;  // texts 3 and 4: background pictures 1 and 2

}  // namespace

// The slot editor gets the two swatch ids and two triples of control ids.
CColorPage::CColorPage()
    : PropertyPage(317, "颜色"),
      m_colours({{kCharSwatch, kPaperSwatch}, {673, 674, 675}, {676, 677, 678}, SliderScale::kDirect, true}) {}

std::vector<tmb::ui::Binding> CColorPage::Bindings() {
  using namespace tmb::ui;
  std::vector<Binding> lines = {
      RadioButtons({kModeRadio, kSingleColourButton}, &m_nColourMode, {"黑墨", "单色"}, "文字颜色"),
      RadioGroup(kSetRadio, &m_nSetRadio, {"设置: 文字颜色", "设置: 纸张颜色"}, "设置"),
  };
  // The slot editor's own controls follow the two radio groups.
  for (Binding& b : m_colours.Bindings({"文字颜色", "纸张颜色"})) lines.push_back(std::move(b));
  lines.push_back(PushButton(kColourBox, "标准颜色"));
  // The page confirms and cancels itself: the sheet that holds it has no buttons.
  lines.push_back(PushButton(kIdOk, "変換表示"));
  lines.push_back(PushButton(kIdCancel, "キャンセル"));
  return lines;
}

void CColorPage::OnInitDialog() {
  // The slot editor finds its controls through the page's Control lookup.
  m_colours.Attach([this](int id) { return Control(id); });
  m_colours.OnInitDialog(true);
}

void CColorPage::OnNotify(int id, tmb::ui::Notify code) {
  // A click into a swatch chooses its slot as its "設定" button does.
  if (code == tmb::ui::Notify::kSetFocus && (id == kCharSwatch || id == kPaperSwatch)) {
    ChooseSlot(id == kCharSwatch ? kCharColour : kPaperColour);
    return;
  }
  // Notifications that the slot editor handles stop here.
  if (m_colours.OnNotify(id, code)) return;
  if (id == tmb::ui::kIdOk) {
    OnOK();
  } else if (id == tmb::ui::kIdCancel) {
    OnCancel();
  } else if (id == kColourBox) {
    m_colours.ChooseFromColourBox();
  } else if (id == kSetRadio || id == kSetRadio + 1) {
    // The slot is the offset from kSetRadio: id 669 gives 1, kPaperColour.
    ChooseSlot(id - kSetRadio);
  }
}

void CColorPage::ChooseSlot(int slot) {
  m_nSetRadio = slot;
  // Checks the radio directly, so that a swatch click also shows as the chosen slot.
  if (auto* button = qobject_cast<QAbstractButton*>(Control(kSetRadio + slot))) button->setChecked(true);
  WriteModeToRecord();
  m_colours.SelectSlot(slot);
}

void CColorPage::WriteModeToRecord() {
  if (auto* single = qobject_cast<QAbstractButton*>(Control(kSingleColourButton))) {
    // Reads the radio state directly, without waiting for UpdateData.
    m_nColourMode = single->isChecked() ? 1 : 0;
  }
  if (!m_pRecord) return;
  if (!m_bRemembered) {
    // Only the first write since OK or Cancel saves the old value, so repeated slot choices cannot
    // overwrite it.
    m_nRememberedMode = m_pRecord->m_param[kColourModeParam];
    m_bRemembered = true;
  }
  // Single colour is stored as kSingleColourMode, black ink as 0, and the outline is marked for
  // redrawing.
  m_pRecord->m_param[kColourModeParam] = m_nColourMode ? kSingleColourMode : 0;
  m_pRecord->m_nOutlineDirty = 1;
}

void CColorPage::OnOK() {
  if (!UpdateData(true)) return;
  if (m_onApply) m_onApply();
  // Forgetting the old value makes the written mode stand.
  m_bRemembered = false;
}

void CColorPage::OnCancel() {
  // Before the page is reloaded from the record.
  PutBackMode();
  if (m_onReload) m_onReload();
}

void CColorPage::PutBackMode() {
  if (m_bRemembered && m_pRecord) m_pRecord->m_param[kColourModeParam] = m_nRememberedMode;
  m_bRemembered = false;
}

bool CColorPage::ChoosePictureFile(int index) {
  // Only index 0 or 1 is accepted.
  if (!m_pRecord || index < 0 || index > 1) return false;
  tmb::FileChoice choice;
  choice.filter = kPictureFilter;
  choice.fileName = "*.bmp";
  choice.folder = gDrawState.m_szLastFolder;
  std::string path;
  if (!tmb::Choosers().OpenFile(choice, path)) return false;
  m_strPictures[size_t(index)] = path;
  // Index 0 goes to text 3 and index 1 to text 4.
  m_pRecord->m_text[size_t(kTextFirstPicture + index)] = tmb::Utf8ToSjisLossy(path);
  m_pRecord->m_bModified = 1;
  return true;
}
