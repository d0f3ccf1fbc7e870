// The one-touch effect on the user's road: its dialog's OK runs it on the region, and a run
// over many files gives every file the script's own values and leaves the definition on
// the detail values, as a run on the region does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_fixture.h"
#include "app/dialogs/effect_script_forms.h"
#include "export/picture/picture_file_reader.h"
#include "export/picture/picture_file_writer.h"
#include "export/picture/picture_read_result.h"
#include "imageedit/view/bmp_view_window.h"
#include "support/manual_clock.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"
#include "support/ui/editor_window.h"
#include "support/ui/menu_path.h"
#include "support/ui/pen_events.h"

namespace tmb::test {
namespace {

namespace fs = std::filesystem;

constexpr Colour kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0x0000FF;
// The detail dialog's outline colour, which a run leaves in the definition.
constexpr Colour kDetailOutline = 0xC0FFC0;
constexpr int kMsgBatchDone = 61546;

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
    CBmpViewWindow* window = OpenPictureFileInEditor(WriteBar("bar.bmp"));
    if (!window) return nullptr;
    mouse = std::make_unique<PenEvents>(window->viewport(), clock);
    return window;
  }
  // Drags a region over the whole bar picture.
  void DragOverTheBar() { DragInEditor(*mouse, *CBmpViewWindow::Instance(), {0, 0}, {60, 40}); }
  // An effect script file holding text (UTF-8).
  std::string Script(const std::string& text) {
    const std::string path = (dir / "ef_road.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The pixels of the picture read from path in colour, and the picture's size.
  int CountOf(const std::string& path, Colour colour) {
    Surface s;
    s.Create(60, 40, PixelFormat::kColour32);
    Size size{};
    EXPECT_EQ(ReadPictureFile(nullptr, path, &s, &size), kPictureRead) << path;
    int n = 0;
    for (int y = 0; y < size.cy; ++y) {
      for (int x = 0; x < size.cx; ++x) n += s.GetPixel(x, y) == colour;
    }
    return n;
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

// Each file of a run over files takes the script's outline, eight pixels of red; the run
// leaves the definition as a run on the region does, so the single outline effect then
// draws the detail dialog's outline, three pixels of its light green.
TEST_F(OneTouchRoad, ARunOverFilesGivesEachTheScriptsValuesAndEndsOnTheDetailValues) {
  CBmpViewWindow* window = OpenBar();
  ASSERT_NE(window, nullptr);
  const std::string script = Script("輪郭付加 8 (255,0,0) OFF\r\n");
  const std::vector<std::string> sources = {WriteBar("a.bmp"), WriteBar("b.bmp")};
  chooser.NextFiles(sources);
  dialogs.Then([&](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, COneTouchEffectForm::kFile, QString::fromStdString(script));
    ScriptedDialogs::Type(d, COneTouchEffectForm::kSuffix, QStringLiteral("_"));
    ScriptedDialogs::Click(d, COneTouchEffectForm::kRunOnFiles);
    return d.result() == QDialog::Accepted ? ui::kIdOk : ui::kIdCancel;
  });
  ASSERT_TRUE(ChooseMenuItem(bar(), {"画像ﾌｧｲﾙ", "連続ファイル処理", "ワンタッチエフェクト"}));
  EXPECT_EQ(messages.CountOf(kMsgBatchDone), 1);
  const std::string a = (dir / "a_.bmp").string(), b = (dir / "b_.bmp").string();
  ASSERT_TRUE(fs::exists(a) && fs::exists(b));
  const int redA = CountOf(a, kRed);
  EXPECT_GT(redA, 20 * 20);
  EXPECT_EQ(CountOf(b, kRed), redA) << "the second file gets the script's outline too";
  EXPECT_EQ(CountOf(b, kDetailOutline), 0);

  DragOverTheBar();
  ASSERT_TRUE(ChooseMenuItem(bar(), {"加工", "特殊効果", "輪郭付加"}));
  const Surface& image = window->editor().m_bmpWork;
  EXPECT_EQ(image.GetPixel(18, 20), kDetailOutline);
  EXPECT_EQ(image.GetPixel(14, 20), kWhite) << "three pixels wide, not eight";
  SavePictureForViewing(image, "one_touch_road_outline_after_batch");
}

}  // namespace
}  // namespace tmb::test
