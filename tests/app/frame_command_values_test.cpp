// What the main window's commands do to the drawing state and to the current character:
// the choices that tick one item of a group, the detailed conversion switches of the
// current record, values that hold for one redraw only, the rectangles of the edit mode,
// the sheets of a window kind and undo's enabling.
#include <QSplitter>
#include <QTest>
#include <functional>

#include "app/app_fixture.h"
#include "app/conversion_switches.h"
#include "app/kind_lookup.h"
#include "app/tmb_document.h"
#include "core/record/param_defaults.h"
#include "resources/command_ids.h"
#include "support/ui/menu_path.h"
#include "support/ui/paint_counter.h"
#include "views/tmb_view.h"

namespace tmb::test {
namespace {

// Fixture for every test here: SetUp starts the application, and the helpers read a command's tick
// from the frame's command state, the drawn record or active view of a kind, and make a drawing
// kind the current one.
class FrameCommandValues : public AppTest {
 protected:
  // A fatal assertion inside SetUp makes gtest skip the test body, so no test runs against an
  // application that failed to start.
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(Start());
  }
  // The tick comes from QueryCommand, the frame's own command state, not from the QAction; the
  // menu items are checked separately where needed.
  bool Checked(int id) const { return frame()->QueryCommand(id).checked(); }
  // Dereferences the drawn record of the kind's document, so the kind must have an open document
  // with a drawn record when this is called.
  static CCharDataFull& Record(int kind) { return *GetCharDocumentOfKind(kind)->DrawnRecord(); }
  // qobject_cast yields nullptr when the active view of that frame is not a CTmbView.
  static CTmbView* View(int kind) { return qobject_cast<CTmbView*>(FrameOfKind(kind)->activeView()); }
  // Activates view 0 of the kind and asserts that the current-draw alias now resolves to it; a
  // fatal failure here returns only from this helper, so the calling test goes on.
  void MakeCurrent(int kind) {
    frame()->ActivateViewOfKind(kind, 0);
    ASSERT_EQ(gDrawState.ResolveKind(kKindCurrentDraw), kind);
  }
};

// Each inner vector is a group of choices; executing any item must leave exactly that item ticked,
// both in the command state and on its menu action.
TEST_F(FrameCommandValues, EachChoiceTicksOneItemOfItsGroup) {
  const std::vector<std::vector<int>> groups = {
      {33127, 33128, 33129},                                                  // switch 20
      {kCmdPrintRangeAll, kCmdPrintRangeRegion},                              // print range
      {kCmdPrintModeVector, kCmdPrintModeImage},                              // print mode
      {kCmdPrintTargetActive, kCmdPrintTargetA, kCmdPrintTargetB, kCmdPrintTargetEditor,
       kCmdPrintTargetPreview},                                               // print target
      {kCmdRedrawNever, kCmdRedrawAfterStrokes, kCmdRedrawAlways},            // redraw mode
  };
  for (const std::vector<int>& group : groups) {
    for (int chosen : group) {
      ASSERT_TRUE(frame()->ExecuteCommand(chosen)) << chosen;
      for (int id : group) {
        // For example, choosing kCmdPrintModeImage must leave kCmdPrintModeVector unticked and
        // itself ticked.
        EXPECT_EQ(Checked(id), id == chosen) << "chose " << chosen << ", item " << id;
        // The menu item shows it too.
        if (QAction* action = frame()->ActionOf(id)) {
          EXPECT_EQ(action->isChecked(), id == chosen) << id;
        }
      }
    }
  }
  // The values the fields take.
  struct Case {
    // Each case pairs a command with a pointer to the int it must set; the pointers are taken
    // once, before any command runs.
    int id;
    const int* field;
    int value;
  } cases[] = {
      {33128, &Record(kKindDrawA).m_param[330], 1},
      {kCmdPrintRangeRegion, &gDrawState.m_nPrintRange, 1},
      {kCmdPrintModeImage, &gDrawState.m_nPrintMode, 0},
      {kCmdPrintTargetEditor, &gDrawState.m_nPrintTarget, kKindImageEditor},
      {kCmdPrintTargetActive, &gDrawState.m_nPrintTarget, -1},
      {kCmdRedrawAfterStrokes, &gDrawState.m_nRedrawSteps, 1},
  };
  // The cases run in order, so kCmdPrintTargetActive follows kCmdPrintTargetEditor and must move
  // the target from the editor kind back to -1; the image print mode stores 0, not 1.
  for (const Case& c : cases) {
    ASSERT_TRUE(frame()->ExecuteCommand(c.id));
    EXPECT_EQ(*c.field, c.value) << c.id;
  }
}

// Each switch command toggles entry 310 + i of the current record only, marks its outline dirty,
// and ticks when the entry is nonzero; switch 20 at entry 330 is the choice group of the first
// test and is not in this table.
TEST_F(FrameCommandValues, EachSwitchCommandFlipsItsSwitchInTheCurrentRecord) {
  // (command, switch i): entry 310 + i.
  const std::pair<int, int> table[] = {
      {33108, 1},  {33109, 2},  {33110, 3},  {33111, 4},  {33112, 5},  {33113, 6},  {33114, 7},
      {33115, 8},  {33116, 9},  {33117, 10}, {33118, 11}, {33119, 12}, {33122, 15}, {33123, 16},
      {33124, 17}, {33125, 18}, {33126, 19}, {33130, 23}, {33132, 25}, {33133, 26}, {33139, 27},
      {33140, 28}, {33141, 29}, {33146, 31}, {33151, 32}, {33160, 33}, {33164, 35}, {33165, 36},
      {33166, 37}, {33172, 38}, {33174, 41}, {33175, 42}, {33184, 44}, {33186, 46}, {33187, 47},
      {33193, 51}, {33194, 52},
  };
  // The table must cover every command in SwitchCommands: adding a switch there without a row here
  // fails on this count of 37.
  EXPECT_EQ(SwitchCommands().size(), std::size(table));
  for (int kind : {kKindDrawA, kKindDrawB}) {
    MakeCurrent(kind);
    CCharDataFull& rec = Record(kind);
    // The record of the other drawing kind must keep every entry while the current one is toggled.
    CCharDataFull& other = Record(kind == kKindDrawA ? kKindDrawB : kKindDrawA);
    for (auto [id, i] : table) {
      // For example, command 33117 with i = 10 addresses entry 320.
      const size_t entry = size_t(310 + i);
      const int before = rec.m_param[entry];
      const int otherBefore = other.m_param[entry];
      // Cleared first, so the dirty flag seen after the command can only have been set by that
      // command.
      rec.m_nOutlineDirty = 0;
      ASSERT_TRUE(frame()->ExecuteCommand(id)) << id;
      // The toggle maps any nonzero value to 0 and 0 to 1, so an entry holding 7 becomes 0.
      EXPECT_EQ(rec.m_param[entry], before ? 0 : 1) << id;
      EXPECT_EQ(rec.m_nOutlineDirty, 1) << id;
      EXPECT_EQ(other.m_param[entry], otherBefore) << id;
      EXPECT_EQ(Checked(id), rec.m_param[entry] != 0) << id;
      // A second run toggles back, but to 1 rather than to the old value: an entry that was 7
      // comes back as 1.
      ASSERT_TRUE(frame()->ExecuteCommand(id));
      EXPECT_EQ(rec.m_param[entry], before ? 1 : 0) << id;
      EXPECT_EQ(Checked(id), before != 0) << id;
    }
  }
}

// All-on writes the pattern that InitStyleEnableFlags gives, all-off zeroes the flag range, and
// keep-conversion toggles entry 380 of the current record only.
TEST_F(FrameCommandValues, AllOnAllOffAndKeepingTheConversionValues) {
  MakeCurrent(kKindDrawB);
  CCharDataFull& rec = Record(kKindDrawB);
  // The expected block is a copy of the whole record block, so comparing the whole block also
  // proves that entries outside the flag range are untouched.
  ParamBlock expected = rec.m_param;
  InitStyleEnableFlags(nullptr, expected);
  // Every flag is first set to 7, a value the pattern is not expected to hold, so the comparison
  // fails for any flag that all-on skips.
  std::fill_n(rec.m_param.begin() + kStyleFlagFirst, kStyleFlagCount, 7);
  rec.m_nOutlineDirty = 0;
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdSwitchesAllOn));
  EXPECT_EQ(rec.m_param, expected);
  EXPECT_EQ(rec.m_nOutlineDirty, 1);
  // Some switches stay off: the pattern is not all ones.
  EXPECT_NE(std::count(expected.begin() + kStyleFlagFirst, expected.begin() + kStyleFlagFirst + kStyleFlagCount, 1),
            kStyleFlagCount);

  ASSERT_TRUE(frame()->ExecuteCommand(kCmdSwitchesAllOff));
  for (int i = 0; i < kStyleFlagCount; ++i) EXPECT_EQ(rec.m_param[size_t(kStyleFlagFirst + i)], 0) << i;
  // Entries 309 and 374 keep the values all-on left them with.
  EXPECT_EQ(rec.m_param[309], expected[309]);
  EXPECT_EQ(rec.m_param[374], expected[374]);

  const int keep = rec.m_param[380];
  rec.m_nOutlineDirty = 0;
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdKeepConversion));
  EXPECT_EQ(rec.m_param[380], keep ? 0 : 1);
  EXPECT_EQ(rec.m_nOutlineDirty, 1);
  EXPECT_EQ(Checked(kCmdKeepConversion), rec.m_param[380] != 0);
  EXPECT_EQ(Record(kKindDrawA).m_param[380], keep);
}

// Values that a command sets for one redraw only, the redraw steps and the temporary original
// line, must hold their earlier values afterwards, even when the current window cannot be found.
TEST_F(FrameCommandValues, OneRedrawValuesComeBackOnEveryPath) {
  ShowAndPaint();
  gDrawState.m_nRedrawSteps = 0;
  gDrawState.m_bDrawTempOriginalLine = 1;
  // The stepped redraw of 33190 runs as "always": the settings panel follows each step,
  // which a plain redraw at mode 0 leaves alone.
  auto* panel = qobject_cast<QSplitter*>(View(kKindDrawA)->parentWidget())->widget(2);
  PaintCounter counter;
  counter.Watch(panel);
  // With redraw steps at 0, the conversion display paints nothing in the panel.
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdConvertDisplay));
  EXPECT_EQ(counter.paints, 0);
  // Redraw-once paints the panel like the "always" mode, yet leaves the steps at 0 afterwards.
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdRedrawOnce));
  EXPECT_GT(counter.paints, 0);
  EXPECT_EQ(gDrawState.m_nRedrawSteps, 0);
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdOverlayDisplay));
  EXPECT_EQ(gDrawState.m_bDrawTempOriginalLine, 1);

  // The current window is gone: the lookup fails and the values still come back.
  DestroyDrawingFrame(kKindDrawB);
  gDrawState.m_nCurDrawKind = kKindDrawB;
  ASSERT_EQ(GetViewOfKind(kKindCurrentDraw), nullptr);
  for (int steps : {0, 1}) {
    gDrawState.m_nRedrawSteps = steps;
    gDrawState.m_bDrawTempOriginalLine = 1 - steps;
    EXPECT_TRUE(frame()->ExecuteCommand(kCmdRedrawOnce));
    EXPECT_TRUE(frame()->ExecuteCommand(kCmdOverlayDisplay));
    EXPECT_EQ(gDrawState.m_nRedrawSteps, steps);
    EXPECT_EQ(gDrawState.m_bDrawTempOriginalLine, 1 - steps);
  }
}

// Undo is enabled only while the current window's open flag is set and its document holds an undo
// copy; another window closing does not matter.
TEST_F(FrameCommandValues, UndoFollowsTheFlagOfTheCurrentWindow) {
  MakeCurrent(kKindDrawB);
  GetCharDocumentOfKind(kKindDrawB)->engine().SaveUndoCopy();
  EXPECT_TRUE(frame()->QueryCommand(kCmdEditUndo).enabled());
  // Window A closed: B's undo is still there.
  DestroyDrawingFrame(kKindDrawA);
  ASSERT_EQ(gDrawState.m_windowOpen[kKindDrawA], 0);
  EXPECT_TRUE(frame()->QueryCommand(kCmdEditUndo).enabled());
  // A flag of 0 disables undo even with the copy still saved; -1 is the value an open window has.
  gDrawState.m_windowOpen[kKindDrawB] = 0;
  EXPECT_FALSE(frame()->QueryCommand(kCmdEditUndo).enabled());
  gDrawState.m_windowOpen[kKindDrawB] = -1;
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdEditUndo));
  // Executing undo uses the single saved copy, so undo is disabled again afterwards.
  EXPECT_FALSE(frame()->QueryCommand(kCmdEditUndo).enabled());  // the one copy was used
}

TEST_F(FrameCommandValues, ModesAndViewSwitchesTickFromTheView) {
  MakeCurrent(kKindDrawA);
  // With the views marked ready, the mode ticks are taken from the current view's mode.
  gDrawState.m_bViewsReady = 1;
  CTmbView* view = View(kKindDrawA);
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdEditMode));
  EXPECT_EQ(view->m_nMode, CTmbView::kModeEdit);
  EXPECT_TRUE(Checked(kCmdEditMode));
  EXPECT_FALSE(Checked(kCmdDrawMode));
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdDrawMode));
  EXPECT_EQ(view->m_nMode, CTmbView::kModeDraw);
  EXPECT_TRUE(Checked(kCmdDrawMode));
  // With the registration panel up, or before the views are ready, the items keep the
  // tick they show and still switch the mode.
  frame()->UpdateAllActions();
  QAction* drawItem = frame()->ActionOf(kCmdDrawMode);
  QAction* editItem = frame()->ActionOf(kCmdEditMode);
  ASSERT_TRUE(drawItem->isChecked());
  // Each flag is flipped in turn and restored at the end of its round, so the two conditions are
  // tested one at a time.
  for (int* flag : {&gDrawState.m_toolPanel.m_bShown, &gDrawState.m_bViewsReady}) {
    const int on = *flag;
    *flag = 1 - on;
    ASSERT_TRUE(frame()->ExecuteCommand(kCmdEditMode));
    EXPECT_EQ(view->m_nMode, CTmbView::kModeEdit);
    // The draw item stays ticked and enabled although the view is now in edit mode.
    EXPECT_TRUE(drawItem->isChecked() && drawItem->isEnabled());
    EXPECT_FALSE(editItem->isChecked());
    EXPECT_TRUE(editItem->isEnabled());
    ASSERT_TRUE(frame()->ExecuteCommand(kCmdDrawMode));
    EXPECT_EQ(view->m_nMode, CTmbView::kModeDraw);
    *flag = on;
  }

  // Two rounds switch capture, point display and the temporary original line on and then off;
  // capture starts at 0 in view A.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(frame()->ExecuteCommand(kCmdCaptureFirstChar));
    EXPECT_EQ(view->m_bCaptureOption, 1 - i);
    EXPECT_EQ(Checked(kCmdCaptureFirstChar), i == 0);
    ASSERT_TRUE(frame()->ExecuteCommand(kCmdPointDisplay));
    EXPECT_EQ(Checked(kCmdPointDisplay), i == 0);
    ASSERT_TRUE(frame()->ExecuteCommand(kCmdTempOriginalLine));
    // This tick follows the global draw state, not a field of the view.
    EXPECT_EQ(Checked(kCmdTempOriginalLine), gDrawState.m_bDrawTempOriginalLine != 0);
  }
  // Only the current view's capture option changes; view B keeps 0.
  EXPECT_EQ(View(kKindDrawB)->m_bCaptureOption, 0);
}

TEST_F(FrameCommandValues, EditRectanglesAreClearedAndTheSeveralFramesSwitchToggles) {
  MakeCurrent(kKindDrawA);
  CEditRegions& cells = Record(kKindDrawA).m_regions.m_list;
  // Fills two rectangles with the second one current, so clearing must reset both the count and
  // the current index.
  const auto fill = [&] {
    cells.m_rects[0] = {10, 10, 50, 50};
    cells.m_rects[1] = {60, 60, 90, 90};
    cells.m_nCount = 2;
    cells.m_nCurrent = 1;
  };
  fill();
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdClearCells));
  EXPECT_EQ(cells.m_nCount, 0);
  EXPECT_EQ(cells.m_nCurrent, 0);
  EXPECT_FALSE(Checked(kCmdSeveralFrames));
  fill();
  // Turning several frames on also empties the rectangle list and sets the append flag of the
  // current record.
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdSeveralFrames));
  EXPECT_NE(cells.m_bAppend, 0);
  EXPECT_EQ(cells.m_nCount, 0);
  EXPECT_TRUE(Checked(kCmdSeveralFrames));
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdSeveralFrames));
  EXPECT_EQ(cells.m_bAppend, 0);
  EXPECT_FALSE(Checked(kCmdSeveralFrames));
  // The append flag of window B's record is untouched.
  EXPECT_EQ(Record(kKindDrawB).m_regions.m_list.m_bAppend, 0);
}

TEST_F(FrameCommandValues, SheetCommandsAddressTheWindowTheCurrentKindResolvesTo) {
  struct Case {
    int id;
    bool showsB;
    // The page is preset to -99 before each case, so a case with -99 proves the command left the
    // page alone.
    int page;  // -99: the page is left as it was
  } cases[] = {
      {kCmdSheetTarget, true, -10},  {kCmdSheetSource, false, -10}, {kCmdFontAxisSheet, true, -99},
      {kCmdSheetB, true, -99},       {kCmdCentreSheetA, false, -99}, {145, false, 0},
      {397, false, 4},
  };
  // Null-safe, as a sheet frame may not exist yet.
  auto shown = [](QWidget* sheet) { return sheet && sheet->isVisible(); };
  for (const Case& c : cases) {
    // Both sheets are hidden before each case, so the visibility checked afterwards comes from
    // this command alone.
    for (QWidget* sheet : {frame()->m_pSheetFrameA.data(), frame()->m_pSheetFrameB.data()}) {
      if (sheet) sheet->hide();
    }
    gDrawState.m_nShapeSheetPage = -99;
    EXPECT_TRUE(frame()->QueryCommand(c.id).enabled()) << c.id;
    ASSERT_TRUE(frame()->RunCommand(c.id)) << c.id;
    // Exactly one of the two sheet frames is shown after each command.
    EXPECT_EQ(shown(frame()->m_pSheetFrameB), c.showsB) << c.id;
    EXPECT_EQ(shown(frame()->m_pSheetFrameA), !c.showsB) << c.id;
    EXPECT_EQ(gDrawState.m_nShapeSheetPage, c.page) << c.id;
    // The view and the document of the current window agree on the window.
    const int kind = c.showsB ? kKindDrawB : kKindDrawA;
    // Both lookups of the current-draw alias must now give window B's objects when sheet B is
    // shown, and window A's otherwise.
    EXPECT_EQ(GetViewOfKind(kKindCurrentDraw), View(kind)) << c.id;
    EXPECT_EQ(GetDocumentOfKind(kKindCurrentDraw), GetDocumentOfKind(kind)) << c.id;
  }
}

// "進行先文字列" and the font-axis window's "表示" show the sheet of window B: the
// current window is B's for the document as for the view, so a switch chosen next goes
// into B's record, the one whose view is drawn and whose sheet is shown, and A's stays.
TEST_F(FrameCommandValues, AfterASheetOfBIsShownFromTheMenusTheSwitchesGoToBsRecord) {
  // Command 33174 is switch 41 in the switch table, so it toggles entry 351.
  constexpr int kOutlineSwitch = 33174, kOutlineParam = 310 + 41;
  const std::function<bool()> roads[] = {
      [this] { return ChooseMenuItem(frame()->menuBar(), {"形状", "進行先文字列"}); },
      [this] { return ChooseMenuItem(frame()->menuBar(), {"窗口", "フォント軸ウィンドウ", "表示"}); },
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(&road == &roads[0] ? "進行先文字列" : "表示");
    // B and then A are made current, so A is current before each menu path runs and the path
    // itself must make B current.
    MakeCurrent(kKindDrawB);
    MakeCurrent(kKindDrawA);
    const int a = Record(kKindDrawA).m_param[kOutlineParam];
    const int b = Record(kKindDrawB).m_param[kOutlineParam];
    ASSERT_TRUE(road());
    ASSERT_TRUE(frame()->m_pSheetFrameB && frame()->m_pSheetFrameB->isVisible());
    // The outline switch is chosen through the menu, so it must reach B's record, not A's.
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "詳細変換", "輪郭"}));
    EXPECT_EQ(Record(kKindDrawB).m_param[kOutlineParam], b ? 0 : 1);
    EXPECT_EQ(Record(kKindDrawA).m_param[kOutlineParam], a);
    EXPECT_EQ(Checked(kOutlineSwitch), b == 0);
    // Sheet B is hidden again so the next path starts from the same state.
    frame()->m_pSheetFrameB->hide();
  }
}

// One global flag serves both panels: it starts off, and each run toggles it whichever drawing
// kind is current (A, B, A leaves it on).
TEST_F(FrameCommandValues, TheSettingButtonsOfBothPanelsFollowOneSwitch) {
  EXPECT_FALSE(Checked(kCmdSettingButtons));
  for (int kind : {kKindDrawA, kKindDrawB, kKindDrawA}) {
    MakeCurrent(kind);
    const int before = gDrawState.m_bSettingViewButton;
    ASSERT_TRUE(frame()->RunCommand(kCmdSettingButtons));
    EXPECT_EQ(gDrawState.m_bSettingViewButton, before ? 0 : 1);
    EXPECT_EQ(Checked(kCmdSettingButtons), gDrawState.m_bSettingViewButton != 0);
  }
}

TEST_F(FrameCommandValues, PrintingFromThePreviewRemembersItAndGoesThroughTheDrawingWindow) {
  // The kind being created is set before the preview window opens.
  gDrawState.m_nCreatingKind = kKindPreview;
  ASSERT_TRUE(theApp.OpenWindowOfKind(kKindPreview));
  MakeCurrent(kKindDrawB);
  // The preview is the active view while B stays the current drawing kind.
  frame()->ActivateViewOfKind(kKindPreview, 0);
  ASSERT_EQ(frame()->GetActiveViewKind(), kKindPreview);
  std::vector<int> printed;
  CTmbView* view = View(kKindDrawB);
  // View B's handling of both print commands is replaced by a recorder, so the test sees which
  // command reached it.
  for (int id : {kCmdFramePrint, kCmdFramePrintPreview}) view->OnCommand(id, [&printed, id] { printed.push_back(id); });
  gDrawState.m_nPrintTarget = -1;
  gPrintSourceKind = -1;
  // With target -1, printing from the preview records the preview as the source and makes B the
  // active view.
  ASSERT_TRUE(frame()->RunCommand(kCmdFilePrint));
  EXPECT_EQ(gPrintSourceKind, kKindPreview);
  EXPECT_EQ(frame()->GetActiveViewKind(), kKindDrawB);
  // A named target leaves the source alone.
  gDrawState.m_nPrintTarget = kKindDrawA;
  frame()->ActivateViewOfKind(kKindPreview, 0);
  ASSERT_TRUE(frame()->RunCommand(kCmdFilePrintPreview));
  EXPECT_EQ(gPrintSourceKind, kKindPreview);
  // Both commands reached view B, in order, even while the image editor or preview was active.
  EXPECT_EQ(printed, (std::vector<int>{kCmdFramePrint, kCmdFramePrintPreview}));
}

TEST_F(FrameCommandValues, CommandsOfTheDrawingViewReachItFromAnotherActiveWindow) {
  MakeCurrent(kKindDrawB);
  frame()->ActivateViewOfKind(kKindImageEditor, 0);
  ASSERT_EQ(frame()->GetActiveViewKind(), kKindImageEditor);
  // The layout and move commands run in the drawing view while the image editor stays active; the
  // dialogs list records them in order.
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdEditLayout));
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdEditMoveAll));
  EXPECT_EQ(dialogs.shown, (std::vector<int>{276, 251}));  // the layout and move dialogs, cancelled
  EXPECT_EQ(frame()->GetActiveViewKind(), kKindImageEditor);
}

TEST_F(FrameCommandValues, AfterWindowAClosedOneReopenOpensOneWindowAAtItsOwnSize) {
  // Window A's stored layout entry is wider than the drawing pane, so a reopen at the pane's size
  // would fail the width check.
  const Rect entry = gDrawState.m_layout[kLayoutFrameA];
  ASSERT_GT(entry.Width(), gDrawState.m_layout[kLayoutDrawPane].Width());
  DestroyDrawingFrame(kKindDrawA);
  ASSERT_EQ(FrameOfKind(kKindDrawA), nullptr);
  ASSERT_EQ(gDrawState.m_windowOpen[kKindDrawA], 0);
  // The first time by its key.
  frame()->activateWindow();
  // The frame is activated and waited on so that the F2 key click reaches it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
  frame()->UpdateAllActions();
  QTest::keyClick(frame(), Qt::Key_F2);
  ASSERT_TRUE(FrameOfKind(kKindDrawA));
  // Two further reopens while A is open must each leave exactly one window A among the child
  // frames.
  for (int press = 0; press < 2; ++press) {
    ASSERT_TRUE(frame()->ExecuteCommand(kCmdReopenA));
    int frames = 0;
    for (ui::ChildFrame* f : frame()->ChildFrames()) {
      auto* v = qobject_cast<CFrame_View*>(f);
      // The bool adds 1 for each child frame that is a CFrame_View of kind A.
      frames += v && v->kind() == kKindDrawA;
    }
    EXPECT_EQ(frames, 1) << press;
  }
  CFrame_View* a = FrameOfKind(kKindDrawA);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width(), entry.Width());
  EXPECT_EQ(a->pos(), QPoint(0, 0));
  // The reopened window A is marked open with -1 and is backed by the shared document.
  EXPECT_EQ(gDrawState.m_windowOpen[kKindDrawA], -1);
  EXPECT_EQ(theApp.m_pKindDoc[kKindDrawA].data(), a->document());
  EXPECT_EQ(theApp.m_pSharedDoc.data(), a->document());
  EXPECT_EQ(gDrawState.ResolveKind(kKindCurrentDraw), kKindDrawA);
  EXPECT_EQ(GetViewOfKind(kKindDrawA), a->activeView());
  // No reopen beeped.
  EXPECT_EQ(messages.beeps, 0);
}

TEST_F(FrameCommandValues, TheGuideFrameAndAutoRegistrationActOnTheCurrentWindow) {
  MakeCurrent(kKindDrawB);
  const int a33 = Record(kKindDrawA).m_param[33];
  // The scripted dialog types 60 into control 103 and presses OK.
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, 103, QStringLiteral("60"));
    return ScriptedDialogs::PressOk(d);
  });
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdGuideFrame));
  EXPECT_EQ(Record(kKindDrawB).m_param[33], 60);
  // Only the current record, B's, takes the guide frame value in entry 33.
  EXPECT_EQ(Record(kKindDrawA).m_param[33], a33);

  // The auto-registration tick follows whether the tool panel is shown.
  gDrawState.m_toolPanel.m_bShown = 0;
  EXPECT_FALSE(Checked(kCmdAutoRegistration));
  gDrawState.m_toolPanel.m_bShown = 1;
  EXPECT_TRUE(Checked(kCmdAutoRegistration));
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdAutoRegistration));
  // Entry 334 of B's record is 0 after the command.
  EXPECT_EQ(Record(kKindDrawB).m_param[334], 0) << "the store loader is asked for one repaint only";
  // The panel flag is put back to hidden, the value it was given before the tick checks.
  gDrawState.m_toolPanel.m_bShown = 0;
}

}  // namespace
}  // namespace tmb::test
