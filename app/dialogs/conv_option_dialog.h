// The conversion option of the font mode (template 326): which of the colour and the blur
// value a style chosen from the style menus leaves as the character had them. The two
// choices are the style tree's keep switches.
#pragma once

#include "platform/ui/dialog.h"

class CConvOptionDlg : public tmb::ui::ModalDialog {
 public:
  CConvOptionDlg() : ModalDialog(326, "字体") {}

  int m_bKeepColour = 0;  // 687
  int m_bKeepBlur = 0;    // 688

 protected:
  std::vector<tmb::ui::Binding> Bindings() override;
};

// The typeface option command: the dialog on the style tree's two keep switches, taken
// back unless cancelled.
void RunConvOptionDialog();
