// A sheet or settings dialog confirmed without a change leaves the character as the file
// has it: 文件 > 退出 then asks nothing (62054), whatever file was opened and whichever
// sheet, tab or dialog of the menus was confirmed. A window whose settings the sheet does
// change is asked about.
#include <QAbstractButton>
#include <QApplication>
#include <filesystem>
#include <functional>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/sheets/outlines_dlg.h"
#include "app/sheets/shape_sheet_tabs.h"
#include "app/tmb_document.h"
#include "export/animation/animation_params.h"
#include "export/sheet/ani_base_page.h"
#include "export/sheet/ani_p_sheet.h"
#include "export/sheet/ani_page.h"
#include "export/sheet/ani_save_page.h"
#include "support/recorded_character.h"
#include "support/recorded_character_file.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

using Settings = std::function<void(CCharData&)>;

class UnchangedSettingsAtExit : public AppTest {
 protected:
  // The program started afresh, with path opened from the menu: nothing changed yet.
  void StartWith(const std::string& path) {
    if (started) {
      AppTest::TearDown();
      AppTest::SetUp();
    }
    started = true;
    messages.ids.clear();
    ASSERT_TRUE(Start());
    ShowAndPaint();
    chooser.Next(path);
    ASSERT_TRUE(Choose({"文件", "打开"}));
    ASSERT_EQ(messages.ids, std::vector<int>{});
    ASSERT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
    ASSERT_FALSE(GetDocumentOfKind(kKindDrawB)->IsModified());
  }
  // A file the program writes: the recorded character in window A, settings given to
  // both windows' records (the animation's outputs go to the test's folder).
  std::string WriteFile(const std::string& name, const Settings& settings = [](CCharData&) {}) {
    const std::string path = (dir / name).string();
    const std::string folder = dir.path().string();
    auto both = [&](CCharData& rec) {
      rec.m_text[kTextFolder] = folder;
      settings(rec);
    };
    EXPECT_TRUE(WriteCharacterFile(
        path,
        [&](CCharData& a) {
          AppendRecordedCharacter(a);
          both(a);
        },
        both));
    return path;
  }
  bool Choose(std::initializer_list<const char*> item) { return ChooseMenuItem(frame()->menuBar(), item); }
  // 文件 > 退出 asks nothing and ends the program.
  void ExpectExitAsksNothing() {
    ASSERT_TRUE(Choose({"文件", "退出"}));
    EXPECT_EQ(messages.ids, std::vector<int>{});
    EXPECT_FALSE(frame()->isVisible());
  }
  // The dialog that item opens, confirmed as it opened.
  void ConfirmDialogOf(std::initializer_list<const char*> item) {
    dialogs.Then(ScriptedDialogs::PressOk);
    const size_t shown = dialogs.shown.size();
    ASSERT_TRUE(Choose(item));
    EXPECT_EQ(dialogs.shown.size(), shown + 1) << "no dialog";
  }
  // The floating sheet shown.
  static ui::PropertySheet* ShownSheet() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible()) continue;
      if (auto* sheet = window->findChild<ui::PropertySheet*>()) return sheet;
    }
    return nullptr;
  }
  // The sheet item opens, its tab clicked (-1: the tab it opens on), then its buttons
  // clicked in turn; a button that opens a dialog finds it confirmed as it opened.
  void ClickOnSheet(std::initializer_list<const char*> item, int tab, std::initializer_list<int> buttons,
                    bool dialogOk = false) {
    ASSERT_TRUE(Choose(item));
    ui::PropertySheet* sheet = ShownSheet();
    ASSERT_TRUE(sheet);
    if (tab >= 0) {
      ASSERT_TRUE(ClickTab(*sheet->window(), tab));
    }
    ui::PropertyPage* page = sheet->Page(sheet->ActiveIndex());
    const size_t shown = dialogs.shown.size();
    if (dialogOk) dialogs.Then(ScriptedDialogs::PressOk);
    for (int id : buttons) {
      auto* button = qobject_cast<QAbstractButton*>(page->Control(id));
      ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << id;
      button->click();
    }
    if (dialogOk) {
      EXPECT_EQ(dialogs.shown.size(), shown + 1) << "no dialog";
    }
  }

  TempDir dir;
  bool started = false;
};

// Settings of the character's own: waits per frame, a name and a style, the three places
// of "open the results" at odds with one another, as with the first and middle waits.
void OwnAnimationSettings(CCharData& rec) {
  rec.m_param[kAnimFrames] = 12;
  for (int i = 0; i < 12; ++i) rec.m_valueTable[size_t(i)] = 20 + i;
  rec.m_text[kTextAnimationName] = "anim";
  rec.m_param[kAnimStyleChoice] = 3;
  rec.m_param[65] = 700;
  rec.m_param[kAnimOpenMng] = 1;
  rec.m_param[kAnimOpenGif] = 0;
  rec.m_param[kAnimOpenSwf] = 1;
  rec.m_param[kAnimWaitFirst] = 30;
  rec.m_param[132] = 40;
  rec.m_param[kAnimWaitMiddle] = 15;
  rec.m_param[kAnimAviWait] = 25;
  rec.m_param[76] = 1;
  rec.m_param[282] = 2;
  rec.m_param[281] = 1;
  rec.m_param[260] = 3;
}

// Numbers beyond what the pages' edits take.
void SettingsOutsideThePagesRanges(CCharData& rec) {
  rec.m_param[kAnimFrames] = 256;  // the most a file keeps
  rec.m_param[65] = 5000;
  rec.m_param[kAnimSplitPercent] = 300;
  rec.m_param[78] = -3;
  rec.m_param[kAnimAcceleration] = 99;
  rec.m_param[kAnimWaitFirst] = -5;
  rec.m_param[kAnimMarginX] = 9000;
  rec.m_param[263] = 5000;
  rec.m_param[265] = 21;
  rec.m_param[261] = 2;
  rec.m_param[267] = 301;
  rec.m_param[kAnimStyleChoice] = 12;
  rec.m_param[61] = 3;
}

// Names whose characters code page 932 also writes with other bytes (a NEC special and a
// NEC-selected IBM extension): read, they are the same characters as those bytes.
void NamesWithASecondCode(CCharData& rec) {
  rec.m_text[kTextAnimationName] = "\x87\x90";
  rec.m_text[kTextFolder] += "/\xED\x40";
}

TEST_F(UnchangedSettingsAtExit, TheAnimationSheetConfirmedUnchangedAsksNothingWhateverFileItShows) {
  const std::string standard = TMB_BUILD_DIR "/data/standerd.wdf";
  ASSERT_TRUE(std::filesystem::exists(standard));
  const struct {
    const char* name;
    std::string path;
  } files[] = {
      {"the default data file", standard},
      {"a new character's settings", WriteFile("new.wdf")},
      {"settings of the character's own", WriteFile("own.wdf", OwnAnimationSettings)},
      {"numbers outside the pages' ranges", WriteFile("outside.wdf", SettingsOutsideThePagesRanges)},
      {"names with a second code", WriteFile("names.wdf", NamesWithASecondCode)},
  };
  const struct {
    const char* name;
    int id;
  } buttons[] = {{"実行", CAniPage::kConfirm}, {"OK", CAniPage::kOk}};
  for (const auto& file : files) {
    for (const auto& button : buttons) {
      SCOPED_TRACE(std::string(file.name) + ", " + button.name);
      StartWith(file.path);
      ClickOnSheet({"动画", "基本設定"}, -1, {button.id});
      ExpectExitAsksNothing();
    }
  }
}

TEST_F(UnchangedSettingsAtExit, EverySheetAndSettingsDialogOfTheMenusConfirmedUnchangedAsksNothing) {
  const std::string path = WriteFile("walk.wdf", OwnAnimationSettings);
  const int confirm = CAniPage::kConfirm;
  const struct {
    const char* name;
    std::function<void()> confirmUnchanged;
  } cases[] = {
      {"文件 > 输出选项", [&] { ConfirmDialogOf({"文件", "输出选项"}); }},
      {"文件 > 选项", [&] { ConfirmDialogOf({"文件", "选项"}); }},
      {"编辑 > 框 > 排列", [&] { ConfirmDialogOf({"编辑", "框", "排列"}); }},
      {"编辑 > 框 > 全体移动", [&] { ConfirmDialogOf({"编辑", "框", "全体移动"}); }},
      {"编辑 > 窗口间复制 > A→B", [&] { ConfirmDialogOf({"编辑", "窗口间复制", "A→B"}); }},
      {"编辑 > 窗口间复制 > B→A", [&] { ConfirmDialogOf({"编辑", "窗口间复制", "B→A"}); }},
      {"设置 > 標準設定", [&] { ConfirmDialogOf({"设置", "標準設定"}); }},
      {"设置 > 画笔", [&] { ConfirmDialogOf({"设置", "画笔"}); }},
      {"设置 > 参考线", [&] { ConfirmDialogOf({"设置", "参考线"}); }},
      {"设置 > 字体", [&] { ConfirmDialogOf({"设置", "字体"}); }},
      {"设置 > フォント分割", [&] { ConfirmDialogOf({"设置", "フォント分割"}); }},
      {"设置 > 辞書", [&] { ConfirmDialogOf({"设置", "辞書"}); }},
      {"window A's sheet, 基本设置", [&] { ClickOnSheet({"窗口", "设置窗口A", "显示"}, 0, {ui::kIdOk}); }},
      {"window A's sheet, 颜色", [&] { ClickOnSheet({"窗口", "设置窗口A", "显示"}, 1, {ui::kIdOk}); }},
      {"window A's sheet, アウトライン文字", [&] { ClickOnSheet({"窗口", "设置窗口A", "显示"}, 2, {ui::kIdOk}); }},
      {"window A's sheet, フォント設定",
       [&] { ClickOnSheet({"窗口", "设置窗口A", "显示"}, kOutlineTab, {COutlinesDlg::kFontPageButton}, true); }},
      {"window B's sheet, 基本设置", [&] { ClickOnSheet({"窗口", "设置窗口B", "显示"}, 0, {ui::kIdOk}); }},
      {"window B's sheet, 颜色", [&] { ClickOnSheet({"窗口", "设置窗口B", "显示"}, 1, {ui::kIdOk}); }},
      {"window B's sheet, フォント設定",
       [&] { ClickOnSheet({"窗口", "设置窗口B", "显示"}, kOutlineTab, {COutlinesDlg::kFontPageButton}, true); }},
      {"形状 > 色彩", [&] { ClickOnSheet({"形状", "色彩"}, -1, {ui::kIdOk}); }},
      {"动画 > 基本設定, 表示", [&] { ClickOnSheet({"动画", "基本設定"}, -1, {CAniBasePage::kShowButton}); }},
      {"动画 > 基本設定, 中央値指定オプション",
       [&] { ClickOnSheet({"动画", "基本設定"}, -1, {CAniBasePage::kMedianButton, confirm}, true); }},
      {"动画 > 特殊動作", [&] { ClickOnSheet({"动画", "特殊動作"}, -1, {confirm}); }},
      {"动画 > ファイル", [&] { ClickOnSheet({"动画", "ファイル"}, -1, {confirm}); }},
      {"动画 > ファイル, 設定",
       [&] { ClickOnSheet({"动画", "ファイル"}, -1, {CAniSavePage::kWaitButton, confirm}, true); }},
      {"动画 > ファイル, 詳細設定",
       [&] { ClickOnSheet({"动画", "ファイル"}, -1, {CAniSavePage::kRegionButton, confirm}, true); }},
      {"动画 > ファイル拡張", [&] { ClickOnSheet({"动画", "ファイル拡張"}, -1, {confirm}); }},
      {"动画 > SWFオプション", [&] { ClickOnSheet({"动画", "SWFオプション"}, -1, {confirm}); }},
      {"动画 > 形状補正", [&] { ClickOnSheet({"动画", "形状補正"}, -1, {CAniPage::kOk}); }},
      {"窗口 > ﾌﾟﾚﾋﾞｭｰｳｨﾝﾄﾞｳ > 設定", [&] { ClickOnSheet({"窗口", "ﾌﾟﾚﾋﾞｭｰｳｨﾝﾄﾞｳ", "設定"}, -1, {confirm}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith(path);
    c.confirmUnchanged();
    ExpectExitAsksNothing();
  }
}

// The animation sheet left up shows the character that replaced the one it was opened
// on in window A: another file opened, the open taken back, the temporary save read back.
// Confirmed as it then shows, it changes nothing of window A, nor of window B where B's
// values came from the same file; after an open the exit asks nothing.
TEST_F(UnchangedSettingsAtExit, TheAnimationSheetLeftUpShowsTheCharacterThatReplacedItsOwn) {
  const std::string own = WriteFile("own.wdf", OwnAnimationSettings);
  const std::string other = WriteFile("other.wdf");
  const struct {
    const char* name;
    std::function<void()> replace;
    bool oneFile;  // both windows' values are the opened file's; else B keeps own.wdf's
  } roads[] = {
      {"another file opened",
       [&] {
         chooser.Next(other);
         ASSERT_TRUE(Choose({"文件", "打开"}));
       },
       true},
      {"the open taken back", [&] { ASSERT_TRUE(Choose({"编辑", "还原"})); }, false},
      {"the temporary save read back", [&] { ASSERT_TRUE(Choose({"编辑", "临时保存", "读取"})); }, false},
  };
  for (const auto& road : roads) {
    for (const int button : {CAniPage::kOk, CAniPage::kConfirm}) {
      SCOPED_TRACE(std::string(road.name) + (button == CAniPage::kOk ? ", OK" : ", 実行"));
      if (started) {
        AppTest::TearDown();
        AppTest::SetUp();
      }
      started = true;
      ASSERT_TRUE(Start());
      ShowAndPaint();
      // What the window held before the open is its temporary save.
      ASSERT_TRUE(Choose({"编辑", "临时保存", "保存"}));
      chooser.Next(own);
      ASSERT_TRUE(Choose({"文件", "打开"}));
      ASSERT_TRUE(Choose({"动画", "基本設定"}));
      ASSERT_TRUE(ShownSheet());
      road.replace();
      const CCharDataFull& a = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
      const CCharDataFull& b = *GetCharDocumentOfKind(kKindDrawB)->DrawnRecord();
      ASSERT_NE(a.m_param[kAnimFrames], 12) << "the character's own settings went with it";
      const ParamBlock shownA = a.m_param, shownB = b.m_param;
      const bool modifiedA = GetDocumentOfKind(kKindDrawA)->IsModified();
      const bool modifiedB = GetDocumentOfKind(kKindDrawB)->IsModified();
      auto* confirm = qobject_cast<QAbstractButton*>(ShownSheet()->Page(ShownSheet()->ActiveIndex())->Control(button));
      ASSERT_TRUE(confirm);
      confirm->click();
      EXPECT_EQ(a.m_param, shownA);
      EXPECT_EQ(GetDocumentOfKind(kKindDrawA)->IsModified(), modifiedA);
      if (road.oneFile) {
        EXPECT_EQ(b.m_param, shownB);
        EXPECT_EQ(GetDocumentOfKind(kKindDrawB)->IsModified(), modifiedB);
        ExpectExitAsksNothing();
      }
    }
  }
}

// The sheet's values go into every character window: a window that held others takes
// them, a change its file does not have.
TEST_F(UnchangedSettingsAtExit, AWindowWhoseAnimationSettingsDifferTakesTheSheetsAndIsAskedAbout) {
  const std::string path = (dir / "apart.wdf").string();
  ASSERT_TRUE(WriteCharacterFile(path, OwnAnimationSettings, [](CCharData&) {}));
  StartWith(path);
  ClickOnSheet({"动画", "基本設定"}, -1, {CAniPage::kOk});
  EXPECT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
  EXPECT_EQ(GetCharDocumentOfKind(kKindDrawB)->DrawnRecord()->m_param[kAnimFrames], 12);
  messages.Answer(kAnswerCancel);
  ASSERT_TRUE(Choose({"文件", "退出"}));
  EXPECT_EQ(messages.ids, std::vector<int>{62054});
  EXPECT_TRUE(frame()->isVisible());
}

}  // namespace
}  // namespace tmb::test
