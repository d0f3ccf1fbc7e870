// The editing dialogs on their own: the region dialog's edits, recorded list and list
// box; the one-touch effect's suffix; the move and layout offsets; the file choice; the
// export settings of strokes.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <filesystem>
#include <memory>
#include <gtest/gtest.h>

#include "app/dialogs/area_setting_dialog.h"
#include "app/dialogs/effect_dialog_forms.h"
#include "app/dialogs/export_setting_dialog.h"
#include "app/dialogs/file_select_dialog.h"
#include "app/dialogs/font_mode_dialogs.h"
#include "app/window_boxes.h"
#include "core/file/file_select.h"
#include "core/state/draw_state.h"
#include "core/effect/effect_def.h"
#include "platform/text/code_page.h"
#include "platform/ui/list_rows.h"
#include "support/file_bytes.h"
#include "support/scoped_work_canvas.h"
#include "support/scripted_chooser.h"
#include "support/scripted_messages.h"
#include "support/temp_dir.h"
#include "support/ui/scripted_dialogs.h"
#include "views/layout_dialogs.h"

namespace tmb::test {
namespace {

using ui::DialogWindow;

// Message ids that ScriptedMessages records; the tests compare the recorded ids or their counts
// against these, and kMsgRange is also expected from the move, layout and export dialogs below.
constexpr int kMsgRange = 61501;
constexpr int kMsgNoRegion = 62059;
constexpr int kMsgSuffixFolder = 61548;

// Reads what a line edit shows right now, so the checks see the dialog's live text rather than any
// value it stores on OK.
QString TextOf(DialogWindow& d, int id) { return qobject_cast<QLineEdit*>(d.Control(id))->text(); }
QListWidget* ListOf(DialogWindow& d) { return qobject_cast<QListWidget*>(d.Control(CAreaSettingDlg::kList)); }
// Collects the list box rows from top to bottom as std::string, so they can be compared with
// FormatBoxText of the expected regions.
std::vector<std::string> LinesOf(DialogWindow& d) {
  std::vector<std::string> lines;
  for (int i = 0; i < ListOf(d)->count(); ++i) lines.push_back(ListOf(d)->item(i)->text().toStdString());
  return lines;
}

// A view with a region that can be changed, noting what the dialog gives it.
class FakeTarget final : public CAreaTarget {
 public:
  // Writes the region only while the view is open and returns that flag, so with no view the
  // caller's rect is left as it was; the take-current check relies on the left edit keeping 100.
  bool GetRegion(Rect& r) override {
    if (open) r = region;
    return open;
  }
  // Needs both flags, so clearing valid lets GetRegion still answer while HasRegion says no and
  // recording adds nothing.
  bool HasRegion() override { return open && valid; }
  // Every region the dialog hands back is appended, so a test can check the latest one with
  // given.back().
  void SetRegion(const Rect& r) override { given.push_back(r); }
  // Whole-paper selection is logged as {-1, -1, -1, -1}, a rect no real region equals, so it
  // cannot be mistaken for one.
  void SelectWhole() override { given.push_back({-1, -1, -1, -1}); }

  // A width of 100 and a height of 200, which the take-current and set-by-hand checks expect to
  // read back.
  Rect region{10, 20, 110, 220};
  bool open = true;   // the view exists
  bool valid = true;  // its frame is shown
  std::vector<Rect> given;
};

class RegionDialog : public ::testing::Test {
 protected:
  // The draw state is reset so boxes recorded by another test do not show in the list; installing
  // the runner makes RunAreaSettingDialog open the window that the queued steps drive.
  void SetUp() override {
    gDrawState.Reset();
    gAreaSettingDlg.m_pTarget = &target;
    SetAreaSettingRunner(RunAreaSettingWindow);
  }
  // Undoes SetUp so later tests see no fake target, no runner and no boxes left over.
  void TearDown() override {
    SetAreaSettingRunner(nullptr);
    gAreaSettingDlg.m_pTarget = nullptr;
    gDrawState.Reset();
  }
  // Runs the dialog on (100, 50)-(300, 200) in the image editor, step in between.
  bool Run(ScriptedDialogs::Step step) {
    // The step is queued before the call because it runs while the dialog is modal, inside
    // RunAreaSettingDialog.
    dialogs.Then(std::move(step));
    Point c1{100, 50}, c2{300, 200};
    const bool ok = RunAreaSettingDialog(c1, c2, 1);
    // The corners are passed by reference and rewritten on OK, so they are copied out after the
    // call for the test to compare.
    corners = {c1.x, c1.y, c2.x, c2.y};
    return ok;
  }

  // The paper is 500 by 750, so edits clamp to a right edge of 500 and a bottom edge of 750.
  ScopedWorkCanvas canvas{500, 750};
  ScriptedMessages messages;
  ScriptedDialogs dialogs;
  FakeTarget target;
  Rect corners{};
};

TEST_F(RegionDialog, ARightEdgeLeftOfTheLeftSwapsThemAndTheEditsStayOnThePaper) {
  // Entering a right of 40 while the left is 100 swaps them: left 40, right 100, width 60. A width
  // of 480 from 40 would reach 520, so the right stops at 500 and the width becomes 460.
  EXPECT_TRUE(Run([](DialogWindow& d) {
    ScriptedDialogs::Enter(d, CAreaSettingState::kRight, "40");
    EXPECT_EQ(TextOf(d, CAreaSettingState::kLeft), QStringLiteral("40"));
    EXPECT_EQ(TextOf(d, CAreaSettingState::kRight), QStringLiteral("100"));
    EXPECT_EQ(TextOf(d, CAreaSettingState::kWidth), QStringLiteral("60"));
    // A width past the paper stops at its edge.
    ScriptedDialogs::Enter(d, CAreaSettingState::kWidth, "480");
    EXPECT_EQ(TextOf(d, CAreaSettingState::kRight), QStringLiteral("500"));
    EXPECT_EQ(TextOf(d, CAreaSettingState::kWidth), QStringLiteral("460"));
    ScriptedDialogs::Enter(d, CAreaSettingState::kTop, "700");
    EXPECT_EQ(TextOf(d, CAreaSettingState::kBottom), QStringLiteral("750"));
    // A value past the paper waits for OK, which refuses it.
    ScriptedDialogs::Enter(d, CAreaSettingState::kBottom, "9999");
    EXPECT_EQ(ScriptedDialogs::PressOk(d), 0);
    ScriptedDialogs::Type(d, CAreaSettingState::kBottom, "750");
    return ScriptedDialogs::PressOk(d);
  }));
  EXPECT_EQ(messages.ids, std::vector<int>{kMsgRange});
  EXPECT_EQ(corners, (Rect{40, 700, 500, 750}));
}

// Region i is {i, i, i+10, i+20}, so every region differs and its left edge and its height of 20
// can be read back from the edits.
TEST_F(RegionDialog, FortyNineRegionsStayTheFiftiethDropsTheFirstAndTheListBoxFollows) {
  std::vector<Rect> recorded;
  for (int i = 0; i < 50; ++i) recorded.push_back({i, i, i + 10, i + 20});
  EXPECT_TRUE(Run([&](DialogWindow& d) {
    for (int i = 0; i < 49; ++i) {
      target.region = recorded[size_t(i)];
      ScriptedDialogs::Click(d, CAreaSettingDlg::kRecord);
    }
    EXPECT_EQ(ListOf(d)->count(), 49);
    EXPECT_EQ(LinesOf(d).front(), FormatBoxText(recorded[0]));
    target.region = recorded[49];
    // The fiftieth record drops the oldest, so the rows shift by one: the front row is now region
    // 1 and the back row is region 49.
    ScriptedDialogs::Click(d, CAreaSettingDlg::kRecord);
    const std::vector<std::string> lines = LinesOf(d);
    EXPECT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines.front(), FormatBoxText(recorded[1]));
    EXPECT_EQ(lines.back(), FormatBoxText(recorded[49]));
    // Each line still names the region of its index: the third line takes the fourth
    // region recorded.
    ui::SelectRows(d.Control(CAreaSettingDlg::kList), {2});
    emit ListOf(d)->itemDoubleClicked(ListOf(d)->item(2));
    EXPECT_EQ(target.given.back(), recorded[3]);
    EXPECT_EQ(TextOf(d, CAreaSettingState::kLeft), QStringLiteral("3"));
    EXPECT_EQ(TextOf(d, CAreaSettingState::kHeight), QStringLiteral("20"));
    // Recording it again only beeps.
    target.region = recorded[49];
    ScriptedDialogs::Click(d, CAreaSettingDlg::kRecord);
    EXPECT_EQ(ListOf(d)->count(), 49);
    return ScriptedDialogs::PressOk(d);
  }));
  // On OK the list is written into gDrawState.m_boxes in the same order as the rows, oldest first.
  ASSERT_EQ(gDrawState.m_boxes.size(), 49u);
  EXPECT_EQ(gDrawState.m_boxes.front(), recorded[1]);
  EXPECT_EQ(messages.beeps, 1);
}

TEST_F(RegionDialog, DeletingOrDoubleClickingWithoutASelectedLineChangesNothing) {
  gDrawState.m_boxes = {{1, 1, 5, 5}, {2, 2, 6, 6}};
  EXPECT_TRUE(Run([&](DialogWindow& d) {
    EXPECT_EQ(ListOf(d)->count(), 2);
    // With no row selected, Delete and a double-click do nothing and hand no region to the view.
    ScriptedDialogs::Click(d, CAreaSettingDlg::kDelete);
    emit ListOf(d)->itemDoubleClicked(ListOf(d)->item(0));
    EXPECT_EQ(ListOf(d)->count(), 2);
    EXPECT_TRUE(target.given.empty());
    // Once row 0 is selected, Delete removes just that row and OK stores the one box left.
    ui::SelectRows(d.Control(CAreaSettingDlg::kList), {0});
    ScriptedDialogs::Click(d, CAreaSettingDlg::kDelete);
    EXPECT_EQ(LinesOf(d), std::vector<std::string>{FormatBoxText({2, 2, 6, 6})});
    return ScriptedDialogs::PressOk(d);
  }));
  EXPECT_EQ(gDrawState.m_boxes, (std::vector<Rect>{{2, 2, 6, 6}}));
}

TEST_F(RegionDialog, SixtyBoxesOfTheProfileShowAsTheFortyNineNewest) {
  // The draw state is filled to kMaxBoxes before the dialog opens.
  for (int i = 0; i < int(CDrawState::kMaxBoxes); ++i) gDrawState.m_boxes.push_back({i, 0, i + 1, 1});
  EXPECT_FALSE(Run([](DialogWindow& d) {
    const std::vector<std::string> lines = LinesOf(d);
    EXPECT_EQ(lines.size(), 49u);
    // The first row shown is the box pushed at i = 11, so the older boxes before it stay off the
    // list while the newest 49 show.
    EXPECT_EQ(lines.front(), FormatBoxText({11, 0, 12, 1}));
    // Cancel makes Run return false, and the stored list keeps every box it had.
    return ui::kIdCancel;
  }));
  EXPECT_EQ(gDrawState.m_boxes.size(), CDrawState::kMaxBoxes) << "cancelled: the list as it was";
}

TEST_F(RegionDialog, TheButtonsTakeAndGiveTheViewsRegion) {
  // With no view, take-current leaves the edits on the corners passed in, so the left still reads
  // 100.
  target.open = false;
  EXPECT_TRUE(Run([&](DialogWindow& d) {
    ScriptedDialogs::Click(d, CAreaSettingDlg::kTakeCurrent);
    EXPECT_EQ(TextOf(d, CAreaSettingState::kLeft), QStringLiteral("100")) << "no view to take from";
    // A region whose frame is hidden is taken, but it is not set, so it is not recorded.
    target.open = true;
    target.valid = false;
    ScriptedDialogs::Click(d, CAreaSettingDlg::kRecord);
    EXPECT_EQ(ListOf(d)->count(), 0);
    // Take-current reads the region even though its frame is hidden, so the width becomes 110 - 10
    // = 100.
    ScriptedDialogs::Click(d, CAreaSettingDlg::kTakeCurrent);
    EXPECT_EQ(TextOf(d, CAreaSettingState::kWidth), QStringLiteral("100"));
    // Set-by-hand sends what the edits hold: the typed left of 30 with the rest of the taken
    // region.
    ScriptedDialogs::Type(d, CAreaSettingState::kLeft, "30");
    ScriptedDialogs::Click(d, CAreaSettingDlg::kSetByHand);
    EXPECT_EQ(target.given.back(), (Rect{30, 20, 110, 220}));
    ScriptedDialogs::Click(d, CAreaSettingDlg::kSetWhole);
    EXPECT_EQ(TextOf(d, CAreaSettingState::kBottom), QStringLiteral("750"));
    return ScriptedDialogs::PressOk(d);
  }));
  // Across all these clicks exactly one no-region message is shown.
  EXPECT_EQ(messages.ids, std::vector<int>{kMsgNoRegion});
  // Set-whole fills the edits with the full paper, and OK returns those corners.
  EXPECT_EQ(corners, (Rect{0, 0, 500, 750}));
}

class OneTouch : public ::testing::Test {
 protected:
  // Installing the effect forms makes DoModal show the window that the queued steps drive;
  // TearDown removes it again.
  void SetUp() override { SetEffectDialogRunner(&gEffectDialogForms); }
  void TearDown() override { SetEffectDialogRunner(nullptr); }

  ScriptedMessages messages;
  ScriptedDialogs dialogs;
};

TEST_F(OneTouch, ASuffixNamingAFolderIsRefusedAndTheDialogStaysOpen) {
  COneTouchEffectDlg values;
  values.m_strFile = "ef1.txt";
  dialogs.Then([](DialogWindow& d) {
    EXPECT_EQ(TextOf(d, COneTouchEffectForm::kSuffix), QStringLiteral("_"));
    // Each suffix holds a path separator or a parent step. OK and run-on-files both refuse it and
    // leave the result at 0, so the three suffixes give six folder messages.
    for (const char* bad : {"../x", "a\\b", "/"}) {
      ScriptedDialogs::Type(d, COneTouchEffectForm::kSuffix, bad);
      EXPECT_EQ(ScriptedDialogs::PressOk(d), 0) << bad;
      ScriptedDialogs::Click(d, COneTouchEffectForm::kRunOnFiles);
      EXPECT_EQ(d.result(), 0) << bad;
    }
    // An empty suffix is the batch's to ask about.
    ScriptedDialogs::Type(d, COneTouchEffectForm::kSuffix, "");
    return ScriptedDialogs::PressOk(d);
  });
  EXPECT_EQ(values.DoModal(), kAnswerOk);
  EXPECT_EQ(values.m_strSuffix, "");
  EXPECT_EQ(values.m_nAction, 0);
  EXPECT_EQ(messages.CountOf(kMsgSuffixFolder), 6);
  dialogs.Then([](DialogWindow& d) {
    ScriptedDialogs::Type(d, COneTouchEffectForm::kSuffix, "t");
    ScriptedDialogs::Click(d, COneTouchEffectForm::kRunOnFiles);
    // Run-on-files accepts the dialog itself, so the step reports OK only when that click closed
    // it, and the action stored is 1.
    return d.result() == QDialog::Accepted ? ui::kIdOk : 0;
  });
  EXPECT_EQ(values.DoModal(), kAnswerOk);
  EXPECT_EQ(values.m_strSuffix, "t");
  EXPECT_EQ(values.m_nAction, 1);
}

TEST_F(OneTouch, TheScriptFileAndTheSuffixAreWideEnoughToRead) {
  COneTouchEffectDlg values;
  values.m_strFile = "eff_sample1.txt";
  std::vector<bool> readable;
  dialogs.Then([&readable](DialogWindow& d) {
    // The window is shown and events are processed so the layout gives the edits their real widths
    // before they are measured.
    d.show();
    QCoreApplication::processEvents();
    for (int id : {COneTouchEffectForm::kFile, COneTouchEffectForm::kSuffix}) {
      auto* edit = qobject_cast<QLineEdit*>(d.Control(id));
      // An edit counts as readable when it is at least as wide as the advance of the sample file
      // name in its own font.
      readable.push_back(edit && edit->width() >= edit->fontMetrics().horizontalAdvance(QStringLiteral("eff_sample1.txt")));
    }
    d.hide();
    return ui::kIdCancel;
  });
  values.DoModal();
  EXPECT_EQ(readable, (std::vector<bool>{true, true}));
}

TEST_F(OneTouch, TheScriptEditorHandsBackTheTextAndTheSaveButtonsAction) {
  CEffectScriptDlg values;
  values.m_strText = "1 \x89\x69\r\n";  // 永
  values.m_nAction = 7;
  // An untouched OK keeps both the caller's action and the text byte for byte, "\r\n" included.
  dialogs.Then([](DialogWindow& d) { return ScriptedDialogs::PressOk(d); });
  EXPECT_EQ(values.DoModal(), kAnswerOk);
  EXPECT_EQ(values.m_nAction, 7) << "OK leaves the caller's preset";
  EXPECT_EQ(values.m_strText, "1 \x89\x69\r\n") << "an untouched text keeps its line ends";
  dialogs.Then([](DialogWindow& d) {
    // Appending adds a new paragraph after the text; once edited, the line ends come back as "\n",
    // which gives "\n\n2" at the end.
    qobject_cast<QPlainTextEdit*>(d.Control(102))->appendPlainText(QStringLiteral("2"));
    // The click on 407 accepts the dialog with action 2.
    ScriptedDialogs::Click(d, 407);
    return d.result() == QDialog::Accepted ? ui::kIdOk : 0;
  });
  EXPECT_EQ(values.DoModal(), kAnswerOk);
  EXPECT_EQ(values.m_nAction, 2);
  EXPECT_EQ(values.m_strText, "1 \x89\x69\n\n2");
}

TEST_F(OneTouch, TheOpenAndEditButtonsWorkOnTheDefinitionsScript) {
  TempDir dir;
  ScriptedChooser chooser;
  const std::filesystem::path script = dir / "ef1.txt";
  // The script is written with a CRLF ending, which the editor should show as a plain "\n".
  WriteFileBytes(script, {'x', '\r', '\n'});
  auto def = std::make_unique<CEffectDef>();
  chooser.Next(script.string());
  dialogs.Then([](DialogWindow& d) {
    // Open takes its path from the chooser; the file edit then ends in ef1.txt and the message
    // expected at the end is shown.
    ScriptedDialogs::Click(d, COneTouchEffectForm::kOpen);
    EXPECT_TRUE(TextOf(d, COneTouchEffectForm::kFile).endsWith(QStringLiteral("ef1.txt")));
    // Edit runs the script editor, the second queued step, while the one-touch dialog is still
    // open.
    ScriptedDialogs::Click(d, COneTouchEffectForm::kEdit);
    return ScriptedDialogs::PressOk(d);
  });
  // The script editor, opened by the edit button, saves over the file.
  dialogs.Then([](DialogWindow& d) {
    auto* edit = qobject_cast<QPlainTextEdit*>(d.Control(102));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("x\n"));
    edit->setPlainText(QStringLiteral("輪郭抽出\n"));
    // The click on 354 saves the editor's text over the script file and accepts the editor.
    ScriptedDialogs::Click(d, 354);
    return d.result() == QDialog::Accepted ? ui::kIdOk : 0;
  });
  EXPECT_EQ(def->RunOneTouchDialog(), 0);
  // The one-touch window (222) showed first and the script editor (224) second.
  EXPECT_EQ(dialogs.shown, (std::vector<int>{222, 224}));
  // The saved file holds the typed text in the narrow code page with a bare "\n" ending.
  EXPECT_EQ(FileBytes(script), (std::vector<uint8_t>{0x97, 0xd6, 0x8a, 0x73, 0x92, 0x8a, 0x8f, 0x6f, '\n'}));
  // The stored file name is the chooser's UTF-8 path converted with Utf8ToSjisLossy.
  EXPECT_EQ(def->m_strFile, Utf8ToSjisLossy(script.string()));
  EXPECT_GT(def->m_nEntries, 0);
  // The opened script named no effect, and the open button said so at once.
  EXPECT_EQ(messages.ids, std::vector<int>{61542});
}

// On the standard paper the offsets still reach 10000 either way, and no further.
TEST(MoveAndLayout, OffsetsPast10000AreRefusedWhateverThePaperAndTheSpinsStopThere) {
  ScriptedMessages messages;
  ScriptedDialogs dialogs;
  ScopedWorkCanvas canvas(500, 750);
  // The same step runs on both dialogs in turn, so each is checked with identical spins and edits.
  for (ui::ModalDialog* dlg : {static_cast<ui::ModalDialog*>(&gMoveDlg), static_cast<ui::ModalDialog*>(&gLayoutDlg)}) {
    dialogs.Then([](DialogWindow& d) {
      for (int spin : {456, 457}) {
        auto* box = qobject_cast<QSpinBox*>(d.Control(spin));
        EXPECT_EQ(box->maximum(), 10000);
        EXPECT_EQ(box->minimum(), -10000);
      }
      for (int edit : {303, 262}) {
        // 10001 is refused on OK, giving one range message per edit, so four in all over both
        // dialogs. -10000 is then typed, the lowest value kept.
        ScriptedDialogs::Type(d, edit, "10001");
        EXPECT_EQ(ScriptedDialogs::PressOk(d), 0) << edit;
        ScriptedDialogs::Type(d, edit, "-10000");
      }
      return ScriptedDialogs::PressOk(d);
    });
    EXPECT_EQ(dlg->DoModal(), ui::kIdOk);
  }
  EXPECT_EQ(messages.CountOf(kMsgRange), 4);
  EXPECT_EQ(gMoveDlg.m_nX, -10000);
  EXPECT_EQ(gLayoutDlg.m_nMoveY, -10000);
  // Both dialogs are globals, so their offsets are put back to zero for later tests.
  gMoveDlg.m_nX = gMoveDlg.m_nY = gLayoutDlg.m_nMoveX = gLayoutDlg.m_nMoveY = 0;
}

// The text-font options open their controls by mode: the text 476 only in mode 2, and a
// click on a mode button opens that mode's controls at once.
TEST(TextFontOptions, EachModeOpensItsOwnControlsAndTheTextOnlyInMode2) {
  struct Case {
    int mode;
    // Which control each mode enables: modes -1 and 0 enable none, mode 1 only 483, and mode 2
    // enables 476 and 477.
    bool text, value, second;  // 476; 483 of mode 1; 477 of mode 2
  } cases[] = {{-1, false, false, false}, {0, false, false, false}, {1, false, true, false}, {2, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A new script and dialog for each mode, so a step left unused cannot run in the next case.
    ScriptedDialogs dialogs;
    CDlg267 dlg;
    dlg.m_nMode = c.mode;
    dialogs.Then([&](DialogWindow& d) {
      EXPECT_EQ(d.Control(476)->isEnabled(), c.text);
      EXPECT_EQ(d.Control(483)->isEnabled(), c.value);
      EXPECT_EQ(d.Control(477)->isEnabled(), c.second);
      return ui::kIdCancel;
    });
    dlg.DoModal();
  }
  ScriptedDialogs dialogs;
  CDlg267 dlg;
  dialogs.Then([](DialogWindow& d) {
    // The clicks change the enabled controls at once, before any OK: 305 enables 476, then 304
    // disables it again and enables 483.
    ScriptedDialogs::Click(d, 305);
    EXPECT_TRUE(d.Control(476)->isEnabled());
    ScriptedDialogs::Click(d, 304);
    EXPECT_FALSE(d.Control(476)->isEnabled());
    EXPECT_TRUE(d.Control(483)->isEnabled());
    return ui::kIdCancel;
  });
  dlg.DoModal();
}

TEST(FileOptions, TheDialogEditsTheFileChoiceOnOkOnly) {
  ScriptedDialogs dialogs;
  // Reset sets the mode to kSelectAtoA_BtoB, which the cancelled run must leave as it is.
  gFileSelect.Reset();
  dialogs.Then([](DialogWindow& d) {
    EXPECT_FALSE(d.Control(CFileSelectDlg::kEmbedUsedOnlyCheck)->isEnabled());
    // Mode radios have the id kModeRadio plus the mode value, so this click picks kSelectAtoB; it
    // is thrown away by the cancel.
    ScriptedDialogs::Click(d, CFileSelectDlg::kModeRadio + kSelectAtoB);
    return ui::kIdCancel;
  });
  ShowFileOptionsDialog();
  EXPECT_EQ(gFileSelect.m_nMode, kSelectAtoA_BtoB);
  dialogs.Then([](DialogWindow& d) {
    ScriptedDialogs::Click(d, CFileSelectDlg::kModeRadio + kSelectAtoB);
    ScriptedDialogs::Check(d, CFileSelectDlg::kSettingsOnlyCheck, true);
    // The base anchor radio is clicked, and the anchor stored after OK is 0.
    ScriptedDialogs::Click(d, CFileSelectDlg::kAnchorRadio);
    return ScriptedDialogs::PressOk(d);
  });
  ShowFileOptionsDialog();
  EXPECT_EQ(gFileSelect.m_nMode, kSelectAtoB);
  EXPECT_EQ(gFileSelect.m_bSettingsOnly, 1);
  EXPECT_EQ(gFileSelect.m_nAnchor, 0);
  EXPECT_EQ(gFileSelect.m_bEmbedUsedOnly, 1);
  // gFileSelect is global, so it is reset for later tests.
  gFileSelect.Reset();
}

TEST(ExportSettings, AnUntouchedOkPassesAndAStrokePast256IsRefused) {
  ScriptedMessages messages;
  ScriptedDialogs dialogs;
  // Both steps are queued before either call; each RunExportSettings call uses the next one in
  // order.
  dialogs.Then([](DialogWindow& d) { return ScriptedDialogs::PressOk(d); });
  dialogs.Then([](DialogWindow& d) {
    // A stroke of 257 is refused on OK with the one range message; 256 is accepted as the highest
    // stroke.
    ScriptedDialogs::Type(d, 659, "257");
    EXPECT_EQ(ScriptedDialogs::PressOk(d), 0);
    ScriptedDialogs::Type(d, 659, "256");
    // The click on 656 makes the stored target 1.
    ScriptedDialogs::Click(d, 656);
    return ScriptedDialogs::PressOk(d);
  });
  RunExportSettings();
  RunExportSettings();
  EXPECT_EQ(messages.ids, std::vector<int>{kMsgRange});
  EXPECT_EQ(gExportSettingDlg.m_nStroke, 256);
  EXPECT_EQ(gExportSettingDlg.m_nTarget, 1);
  // The export dialog is a global, so it gets default values again for later tests.
  gExportSettingDlg = CExportSettingDlg();
}

}  // namespace
}  // namespace tmb::test
