// A style of the 書体 menu only shown, with 変換値を維持 unticked: the character is drawn
// with the style and then has all its own settings back, the maxima of the settings
// panel's bars among them, which the style's brush values from the window's slot had
// replaced.
#include <QAction>
#include <QCoreApplication>
#include <QSplitter>
#include <string>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/settings/set_scroll_bar.h"
#include "app/settings/set_view.h"
#include "app/tmb_document.h"
#include "support/recorded_character.h"
#include "support/recorded_character_file.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

constexpr int kWidthRow = 4;  // the panel's row of 太さ (parameter 3)

class StylePreviewRoad : public AppTest {
 protected:
  CSetView* PanelA() const { return qobject_cast<CSetView*>(FrameOfKind(kKindDrawA)->splitter()->widget(2)); }
  static CCharDataFull& RecordA() { return *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord(); }

  TempDir dir;
};

TEST_F(StylePreviewRoad, AStyleOnlyShownLeavesTheSettingsPanelsMaximaAsTheyWere) {
  // A broad brush of 150, past the 40 the window's slot gives 太さ as its maximum.
  const std::string path = (dir / "broad.wdf").string();
  ASSERT_TRUE(WriteWindowACharacterFile(path, [](CCharData& a) {
    AppendRecordedCharacter(a);
    a.m_param[3] = 150;
  }));
  ASSERT_TRUE(Start(path));
  ShowAndPaint();
  CSetView* panel = PanelA();
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->RowParam(kWidthRow), 3);
  panel->RedrawNow();
  ASSERT_EQ(RecordA().m_paramMax[3], 160) << "the panel raised the bar's maximum to the value";
  // The user narrows the brush to 20 with the bar, whose maximum stays: the thumb stands
  // at an eighth of it.
  for (int i = 0; i < 13; ++i) panel->rowBar(kWidthRow)->triggerAction(QAbstractSlider::SliderPageStepSub);
  ASSERT_EQ(panel->RowValueText(kWidthRow), " 20   ");
  const int position = panel->rowBar(kWidthRow)->value();
  ASSERT_EQ(position, 20 * CSetView::kScale / 160);

  QMenuBar* bar = frame()->menuBar();
  if (MenuItem(bar, {"设置", "変換値を維持"})->isChecked()) {
    ASSERT_TRUE(ChooseMenuItem(bar, {"设置", "変換値を維持"}));
  }
  ASSERT_TRUE(ChooseMenuItem(bar, {"设置", "書体", "無変換"}));
  QCoreApplication::processEvents();
  EXPECT_EQ(RecordA().m_param[3], 20);
  EXPECT_EQ(RecordA().m_paramMax[3], 160);
  panel->RedrawNow();
  EXPECT_EQ(panel->RowValueText(kWidthRow), " 20   ");
  EXPECT_EQ(panel->rowBar(kWidthRow)->value(), position) << "the thumb stays where the user left it";
  EXPECT_TRUE(messages.ids.empty());
}

}  // namespace
}  // namespace tmb::test
