#include "app/sheets/outlines_dlg.h"

#include "app/dialogs/font_page_dialog.h"
#include "brush/render/outline_preview.h"
#include "core/record/char_data_full.h"
#include "core/record/log_font.h"
#include "core/state/draw_state.h"
#include "platform/service/font_chooser.h"
#include "views/tmb_view.h"

namespace {

// The mode set; 481 and 482 are controls of their own, so its further buttons are not
// numbered on from 480.
constexpr int kModeButtons[] = {480, 740, 741};
constexpr int kPreviewButton = 488;

}  // namespace

std::vector<tmb::ui::Binding> COutlinesDlg::PageBindings() {
  using namespace tmb::ui;
  OutlinesDlgValues& v = m_values;
  CTextSettings& b = m_block;
  return {
      RadioButtons({std::begin(kModeButtons), std::end(kModeButtons)}, &v.m_nMode,
                   {"文字列", "フォント文字", "画像トレース"}, "アウトラインの元"),
      // The statics of each mode name the mode; those after the first are blank.
      Label(482, "文字列モード"),
      Label(486, ""),
      Label(487, ""),
      TextEdit(476, &v.m_strText, "文字列"),
      PushButton(kFontButton, "フォント"),
      Label(493, "フォント文字モード"),
      Label(484, ""),
      // The layout values of the page's block: those that the font page's block brings
      // back are shown again.
      SignedEdit(494, &b.m_nCharsPerLine, 1, 10, "１行文字数"),
      SignedEdit(495, &b.m_nLayout2, 1, 10, "第二レイアウト値"),
      SignedEdit(508, &b.m_nCellSize, 8, 256, "基準フレーム: 大きさ"),
      SignedEdit(509, &b.m_nGlyphSize, 8, 256, "グリフの大きさ"),
      SignedEdit(506, &b.m_nFillValue, 1, 64, "塗りつぶし値"),
      SignedEdit(507, &b.m_nValue10, 1, 64, "付加値"),
      PushButton(kPreviewButton, "プレビュー"),
      Label(497, "画像トレースモード"),
      PushButton(kFontPageButton, "フォント設定"),
  };
}

void COutlinesDlg::OnControlNotify(int id, tmb::ui::Notify code) {
  if (code != tmb::ui::Notify::kClicked) return;
  if (id == kFontPageButton) {
    RunFontPage();
    return;
  }
  if (id == kFontButton) {
    tmb::Font font = PlatformFontOf(m_block.m_template.m_font);
    if (tmb::ChooseFont(font)) TakePlatformFont(font, m_block.m_template.m_font);
    return;
  }
  if (id == kPreviewButton) {
    // The contours of the sheet's window's picture, over the image editor's picture while
    // an editor is open.
    PreviewOutlineOnView(CTmbView::ViewOfKind(m_nWindowKind));
    return;
  }
  for (int button : kModeButtons) {
    if (id == button) ApplyEnabling();
  }
}

void COutlinesDlg::RunFontPage() {
  // A copy of the block goes to the font page; OK brings it back.
  CTextSettings& block = m_pRecord ? m_pRecord->m_textSettings[0] : m_block;
  CTextSettings before;
  before.CopyFrom(block, 0);
  CFontPageDlg fontPage(m_nWindowKind);
  if (!tmb::ui::IsAccepted(fontPage.Run(block))) {
    // The font page's Cancel, as every page's of the sheet, reloads the pages.
    if (m_onReload) m_onReload();
    return;
  }
  if (m_pRecord) {
    m_block.CopyFrom(block, 0);
    m_pRecord->m_nOutlineDirty = 1;
    // Only a block the page changed is a change of the character.
    if (block.Differs(before) || CTextSettings::EntryDiffers(block.m_template, before.m_template)) {
      m_pRecord->m_bModified = 1;
    }
  }
  ShowValues();
  // The font page's OK hands the sheet over and shows the character, once the block is
  // back in the record, so that the picture shows the new text.
  if (m_pRecord && m_onApply) m_onApply();
}

void COutlinesDlg::ApplyEnabling() {
  const int mode = CheckedButton(kModeButtons);
  // In this order, so 476 ends enabled only in mode 1.
  EnableControls({482, 476, 486, 487}, mode <= 0);
  EnableControls({481, 476, 493, 484, 494}, mode == 1);
  EnableControls({488, 497}, mode == 2);
}
