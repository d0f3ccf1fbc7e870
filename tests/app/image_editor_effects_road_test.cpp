// The one-touch effect on the user's road: its dialog opens a script and its OK runs it on
// the region.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_fixture.h"
#include "app/dialogs/effect_script_forms.h"
#include "export/picture/picture_file_writer.h"
#include "imageedit/view/bmp_view_window.h"
#include "support/manual_clock.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"
#include "support/ui/pen_events.h"

namespace tmb::test {
namespace {

constexpr Colour kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0x0000FF;

class OneTouchRoad : public ShownAppTest {
 protected:
  // White paper of 60 x 40 with a black bar at (20, 10)-(40, 30), written as name.
  std::string WriteBar(const std::string& name) {
    Surface picture;
    picture.Create(60, 40, PixelFormat::kColour32);
    picture.Fill(kWhite);
    DeviceContext(&picture).FillSolidRect({20, 10, 40, 30}, kBlack);
    const std::string path = (dir / name).string();
    EXPECT_EQ(WritePictureFile(nullptr, &picture, nullptr, path, picture.width(), picture.height(), kFormatBmp), 1);
    return path;
  }
  // The editor with the bar picture opened by its menu, scrolled to its start.
  CBmpViewWindow* OpenBar() {
    if (!ChooseMenuItem(bar(), {"窗口", "編集ｳｨﾝﾄﾞｳ", "表示"})) return nullptr;
    chooser.Next(WriteBar("bar.bmp"));
    if (!ChooseMenuItem(bar(), {"画像ﾌｧｲﾙ", "開く"})) return nullptr;
    CBmpViewWindow* window = CBmpViewWindow::Instance();
    if (!window) return nullptr;
    window->ScrollBy(-100000, -100000);
    mouse = std::make_unique<PenEvents>(window->viewport(), clock);
    return window;
  }
  // Drags a region over the whole bar picture.
  void DragOverTheBar() {
    const Point o = gDrawState.m_ptCanvasOrigin;
    mouse->Press(QPoint(o.x, o.y));
    mouse->Move(QPoint(o.x + 30, o.y + 20));
    mouse->Move(QPoint(o.x + 60, o.y + 40));
    mouse->Release(QPoint(o.x + 60, o.y + 40));
  }
  // An effect script file holding text (UTF-8).
  std::string Script(const std::string& text) {
    const std::string path = (dir / "ef_road.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  TempDir dir;
  ManualClock clock;
  std::unique_ptr<PenEvents> mouse;
};

// The script chosen with the dialog's "開く" (a file dialog titled "Open"), then OK, which
// reads "実行", runs it on the region.
TEST_F(OneTouchRoad, TheDialogOpensItsScriptAndItsOkReadsRunAndRunsItOnTheRegion) {
  CBmpViewWindow* window = OpenBar();
  ASSERT_NE(window, nullptr);
  DragOverTheBar();
  const std::string script = Script("輪郭付加 2 (255,0,0) OFF\r\n");
  chooser.Next(script);
  QString ok, file;
  dialogs.Then([&](ui::DialogWindow& d) {
    ok = qobject_cast<QAbstractButton*>(d.Control(ui::kIdOk))->text();
    ScriptedDialogs::Click(d, COneTouchEffectForm::kOpen);
    file = qobject_cast<QLineEdit*>(d.Control(COneTouchEffectForm::kFile))->text();
    return ScriptedDialogs::PressOk(d);
  });
  ASSERT_TRUE(ChooseMenuItem(bar(), {"加工", "ワンタッチエフェクト"}));
  EXPECT_EQ(dialogs.shown, std::vector<int>{222});
  EXPECT_EQ(ok, QStringLiteral("実行"));
  ASSERT_EQ(chooser.asked.size(), 2u);
  EXPECT_EQ(chooser.asked[1].title, "Open");
  EXPECT_EQ(chooser.asked[1].filter, "(ef*.txt)|ef*.txt|(*.txt)|*.txt|(*.*)|*.*||");
  EXPECT_EQ(file, QString::fromStdString(script));
  EXPECT_EQ(window->editor().m_bmpWork.GetPixel(18, 20), kRed) << "two pixels left of the bar";
}

}  // namespace
}  // namespace tmb::test
