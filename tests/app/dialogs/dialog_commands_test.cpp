// The dialogs from the menus of the started application: the standard settings, the
// copies between the windows, the settings-value file question and the typeface option.
#include <QAbstractButton>
#include <filesystem>
#include <utility>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "convert/presets/style_def_tree.h"
#include "core/record/char_slots.h"
#include "core/effect/effect_dialogs.h"
#include "resources/command_ids.h"
#include "support/char_file_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace tmb::test {
namespace {

namespace fs = std::filesystem;

constexpr int kBrushParam = 3;  // in the brush category of the standard settings

// Each test starts with the application already started; a failed start stops the test inside
// SetUp.
class DialogCommands : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(Start());
  }
  // Gives the record the document of the given kind draws, dereferenced unchecked, so a document
  // of that kind must exist.
  static CCharDataFull& Record(int kind) { return *GetCharDocumentOfKind(kind)->DrawnRecord(); }
  // Builds a scripted dialog step that ticks the control numbered check, then either presses OK
  // and returns its result or returns kIdCancel without pressing anything.
  static ScriptedDialogs::Step CheckAndPress(int check, bool ok) {
    return [check, ok](ui::DialogWindow& d) {
      ScriptedDialogs::Check(d, check, true);
      return ok ? ScriptedDialogs::PressOk(d) : ui::kIdCancel;
    };
  }

  TempDir dir;
};

// Example: if the standard value is 4, window A holds 11; Cancel leaves 11 and OK brings back 4.
TEST_F(DialogCommands, StandardSettingsCopyTheCheckedCategoryOnOkAndNothingOnCancel) {
  const int standard = gCharSlots[0].m_param[kBrushParam];
  Record(kKindDrawA).m_param[kBrushParam] = standard + 7;
  dialogs.Then(CheckAndPress(176, false));
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdStandardSettings));
  EXPECT_EQ(Record(kKindDrawA).m_param[kBrushParam], standard + 7);
  dialogs.Then(CheckAndPress(176, true));
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdStandardSettings));
  EXPECT_EQ(Record(kKindDrawA).m_param[kBrushParam], standard);
  // Each run of the command shows dialog 194 exactly once.
  EXPECT_EQ(dialogs.shown, (std::vector<int>{194, 194}));
}

// Ticking control 176 before OK is what makes parameter 3 travel; Cancel with the same tick leaves
// B's 22.
TEST_F(DialogCommands, CopyingAToBTakesTheCheckedCategory) {
  Record(kKindDrawA).m_param[kBrushParam] = 11;
  Record(kKindDrawB).m_param[kBrushParam] = 22;
  dialogs.Then(CheckAndPress(176, false));
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdCopyAToB));
  EXPECT_EQ(Record(kKindDrawB).m_param[kBrushParam], 22);
  dialogs.Then(CheckAndPress(176, true));
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdCopyAToB));
  EXPECT_EQ(Record(kKindDrawB).m_param[kBrushParam], 11);
  Record(kKindDrawB).m_param[kBrushParam] = 33;
  dialogs.Then(CheckAndPress(176, true));
  // B is made the current view first, and the following assertion shows B's 33 reaching A.
  frame()->ActivateViewOfKind(kKindDrawB, 0);
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdCopyBToA));
  EXPECT_EQ(Record(kKindDrawA).m_param[kBrushParam], 33);
}

TEST_F(DialogCommands, ASettingsOnlyFileAsksAndItsSetButtonErasesThePoints) {
  const fs::path path = dir / "settings.wdf";
  WriteFileBytes(path, BuildWdfFile({CharPart(1, {}, 21)}));
  // Cancel keeps both points and width 5; 変換表示 takes the file's width 21 but keeps the points; 設定
  // takes 21 and erases the points.
  struct Case {
    int button;  // 0 cancels
    int points;
    int width;
  } cases[] = {{0, 2, 5}, {ui::kIdOk, 2, 21}, {135, 0, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    CCharDataFull& a = Record(kKindDrawA);
    // Reset on every pass, since the previous case may have erased the points or changed the
    // width.
    SetPoints(a, {{10, 10, 1, -1}, {20, 20, 0, -1}});
    a.m_param[kBrushParam] = 5;
    dialogs.shown.clear();
    dialogs.Then([&](ui::DialogWindow& d) {
      // Its two answers by their own words.
      for (auto [id, label] : {std::pair{int(ui::kIdOk), "変換表示"}, std::pair{135, "設定"}}) {
        auto* button = qobject_cast<QAbstractButton*>(d.Control(id));
        EXPECT_TRUE(button && button->text() == QString::fromUtf8(label)) << id;
      }
      // The three cases need three different return routes: cancel without touching the dialog,
      // press OK, or click a button that closes the dialog itself.
      if (c.button == 0) return ui::kIdCancel;
      if (c.button == ui::kIdOk) return ScriptedDialogs::PressOk(d);
      ScriptedDialogs::Click(d, c.button);
      // Button 135 closes the dialog on its own, so its accepted result is mapped back to the
      // answer the script must report.
      return d.result() == QDialog::Accepted ? ui::kIdOk : ui::kIdCancel;
    });
    chooser.Next(path.string());
    frame()->ExecuteCommand(kCmdFileOpen);
    // Shown is cleared on each pass, so exactly one dialog, 148, appears per open.
    EXPECT_EQ(dialogs.shown, std::vector<int>{148});
    EXPECT_EQ(Record(kKindDrawA).m_nPoints, c.points);
    EXPECT_EQ(Record(kKindDrawA).m_param[kBrushParam], c.width);
  }
}

TEST_F(DialogCommands, TheTypefaceOptionStoresBothChecksOnOkAndLeavesThemOnCancel) {
  auto both = [](bool ok) {
    return [ok](ui::DialogWindow& d) {
      // Both boxes are ticked before the answer, so the Cancel run shows that ticking alone stores
      // nothing.
      ScriptedDialogs::Check(d, 687, true);
      ScriptedDialogs::Check(d, 688, true);
      return ok ? ScriptedDialogs::PressOk(d) : ui::kIdCancel;
    };
  };
  EXPECT_EQ(gStyleDefRoot.m_bKeepColours, 0);
  EXPECT_EQ(gStyleDefRoot.m_bKeepFlyingWhite, 0);
  dialogs.Then(both(false));
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdConvOption));
  // A sum of zero shows neither flag was stored.
  EXPECT_EQ(gStyleDefRoot.m_bKeepColours + gStyleDefRoot.m_bKeepFlyingWhite, 0);
  dialogs.Then(both(true));
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdConvOption));
  EXPECT_EQ(gStyleDefRoot.m_bKeepColours, 1);
  EXPECT_EQ(gStyleDefRoot.m_bKeepFlyingWhite, 1);
  EXPECT_EQ(dialogs.shown, (std::vector<int>{326, 326}));
}

TEST_F(DialogCommands, TheColourChangeTakesThePaperColourOfTheCurrentWindow) {
  // Each window gets a distinct paper colour, so the slot's value tells which window was read.
  Record(kKindDrawA).m_param[157] = int(MakeRgb(1, 2, 3));
  Record(kKindDrawB).m_param[157] = int(MakeRgb(4, 5, 6));
  frame()->ActivateViewOfKind(kKindDrawB, 0);
  // Built directly rather than through a menu command; DoModal still passes through the scripted
  // dialogs.
  CColorChangeDlg values;
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, 288);
    return ScriptedDialogs::PressOk(d);
  });
  EXPECT_EQ(values.DoModal(), kAnswerOk) << "the application shows the effects' dialogs";
  // B is the current window, so the background slot holds B's 4, 5, 6 rather than A's 1, 2, 3.
  EXPECT_EQ(values.m_slots[CColorChangeDlg::kSlotBackground], (RgbSlot{4, 5, 6}));
  EXPECT_EQ(dialogs.shown, std::vector<int>{217});
}

}  // namespace
}  // namespace tmb::test
