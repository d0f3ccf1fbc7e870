/*
 * Copies the style tree's two keep switches into the check boxes, and writes them back only when
 * the dialog is accepted; Cancel leaves the tree unchanged.
 */
#include "app/dialogs/conv_option_dialog.h"

#include "app/tmb_app.h"
#include "convert/presets/style_def_tree.h"

std::vector<tmb::ui::Binding> CConvOptionDlg::Bindings() {
  using namespace tmb::ui;
  return {
      CheckBox(687, &m_bKeepColour, "不改变颜色"),
      CheckBox(688, &m_bKeepBlur, "不改变模糊值"),
  };
}

void RunConvOptionDialog() {
  CConvOptionDlg dlg;
  dlg.m_bKeepColour = gStyleDefRoot.m_bKeepColours;
  dlg.m_bKeepBlur = gStyleDefRoot.m_bKeepFlyingWhite;
  if (!tmb::ui::IsAccepted(dlg.DoModal(theApp.mainWindow()))) return;
  gStyleDefRoot.m_bKeepColours = dlg.m_bKeepColour;
  gStyleDefRoot.m_bKeepFlyingWhite = dlg.m_bKeepBlur;
}
