// The Edit menu as a user works it, with a character written with the mouse or opened
// from a file: undo after an open and what a save after it may overwrite, the frame
// commands of the edit mode and sending to the clipboard.
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/tmb_document.h"
#include "core/canvas/work_canvas.h"
#include "imageedit/view/clipboard_pictures.h"
#include "support/char_file_fixture.h"
#include "support/file_bytes.h"
#include "support/manual_clock.h"
#include "support/recorded_character.h"
#include "support/recorded_character_file.h"
#include "support/temp_dir.h"
#include "support/ui/memory_clipboard.h"
#include "support/ui/menu_path.h"
#include "support/ui/paper_points.h"
#include "support/ui/pen_events.h"
#include "support/ui/toolbar_button.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {
namespace {

constexpr int kRecordedPoints = kRecordedStrokeCount * kRecordedPointsPerStroke;

class EditMenuRoad : public AppTest {
 protected:
  // Files the test writes with the program's own writer are written before the start.
  void StartShown() {
    ASSERT_TRUE(Start());
    ShowAndPaint();
    CTmbView* view = CTmbView::ViewOfKind(kKindDrawA);
    ASSERT_TRUE(view);
    mouse = std::make_unique<PenEvents>(view->area()->viewport(), clock, 12);
  }
  QMenuBar* bar() const { return frame()->menuBar(); }
  static CCharDataFull& RecordA() { return *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord(); }
  // Where paper point (x, y) of window A lies in its window.
  static QPoint InWindow(int x, int y) { return WindowPointOf(*CTmbView::ViewOfKind(kKindDrawA), {x, y}); }
  // A level stroke written with the mouse from paper point (x, y), 120 pixels long.
  void WriteStroke(int x, int y) {
    mouse->Press(InWindow(x, y));
    for (int k = 1; k <= 30; ++k) mouse->Move(InWindow(x + 4 * k, y));
    mouse->Release(InWindow(x + 120, y));
  }
  bool UndoOffered() const {
    QAction* undo = MenuItem(bar(), {"编辑", "还原"});
    return undo && undo->isEnabled();
  }

  TempDir dir;
  ManualClock clock;
  std::unique_ptr<PenEvents> mouse;
};

TEST_F(EditMenuRoad, OneUndoAfterAnOpenGivesBackWhatTheWindowHeldOrTakesTheFirstStrokeWrittenOnIt) {
  const std::string path = (dir / "recorded.wdf").string();
  ASSERT_TRUE(WriteRecordedCharacterFile(path));
  StartShown();
  CTmbView* view = CTmbView::ViewOfKind(kKindDrawA);
  // Opened into the empty window A: one undo gives the empty window back, and is spent.
  chooser.Next(path);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  ASSERT_EQ(RecordA().m_nPoints, kRecordedPoints);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "还原"}));
  EXPECT_EQ(RecordA().m_nPoints, 0);
  EXPECT_FALSE(UndoOffered());
  // Opened again and written on: the first stroke is what one undo takes back.
  chooser.Next(path);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  ASSERT_EQ(RecordA().m_nPoints, kRecordedPoints);
  WriteStroke(60, 60);
  ASSERT_GT(RecordA().m_nPoints, kRecordedPoints);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "还原"}));
  EXPECT_EQ(RecordA().m_nPoints, kRecordedPoints);
  // Later strokes take no undo copy; their own key takes them back.
  WriteStroke(60, 60);
  const int written = RecordA().m_nPoints;
  ASSERT_GT(written, kRecordedPoints);
  EXPECT_FALSE(ChooseMenuItem(bar(), {"编辑", "还原"}));
  EXPECT_EQ(RecordA().m_nPoints, written);
  QTest::keyClick(view->area()->viewport(), Qt::Key_Backspace);
  EXPECT_EQ(RecordA().m_nPoints, kRecordedPoints);

  // Opened over a character written by hand: one undo brings that character back.
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "清除", "全部"}));
  WriteStroke(60, 60);
  WriteStroke(60, 120);
  const int handWritten = RecordA().m_nPoints;
  chooser.Next(path);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  ASSERT_EQ(RecordA().m_nPoints, kRecordedPoints);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "还原"}));
  EXPECT_EQ(RecordA().m_nPoints, handWritten);
  // Opened over it again and written on: one undo takes the stroke and leaves the file's
  // character; a stroke after that goes with the first, as pen strokes take no copy.
  chooser.Next(path);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  ASSERT_EQ(RecordA().m_nPoints, kRecordedPoints);
  WriteStroke(60, 60);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "还原"}));
  EXPECT_EQ(RecordA().m_nPoints, kRecordedPoints);
  EXPECT_FALSE(UndoOffered());
  chooser.Next(path);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  WriteStroke(60, 60);
  WriteStroke(60, 120);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "还原"}));
  EXPECT_EQ(RecordA().m_nPoints, kRecordedPoints);
  EXPECT_TRUE(messages.ids.empty());
}

// The undo after an open into the empty window A gives the empty window back, which
// belongs to no file: the title names none, and neither 保存 nor the exit's question
// writes it over the opened file without a name the user gives; cancelled, nothing is
// written, and the spent undo offers nothing more to take back.
TEST_F(EditMenuRoad, TheEmptyWindowAnUndoBringsBackAfterAnOpenIsNeverWrittenOverTheFile) {
  const std::string path = (dir / "recorded.wdf").string();
  ASSERT_TRUE(WriteRecordedCharacterFile(path));
  const std::vector<uint8_t> bytes = FileBytes(path);
  auto title = [this] { return frame()->windowTitle().toStdString(); };
  const struct Road {
    const char* name;
    bool exit;   // 文件 > 退出, else 文件 > 保存
    int answer;  // to the exit's question (62054)
    bool ends;   // the program ends
  } roads[] = {
      {"保存, the name cancelled", false, 0, false},
      {"退出, Yes, the name cancelled", true, kAnswerYes, false},
      {"退出, No", true, kAnswerNo, true},
      {"退出, Cancel", true, kAnswerCancel, false},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    StartShown();
    chooser.Next(path);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
    ASSERT_EQ(RecordA().m_nPoints, kRecordedPoints);
    ASSERT_NE(title().find("recorded.wdf"), std::string::npos);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "还原"}));
    EXPECT_EQ(RecordA().m_nPoints, 0);
    EXPECT_EQ(title().find(".wdf"), std::string::npos) << title();
    EXPECT_FALSE(UndoOffered());
    QPointer<CMainFrame> main = frame();
    messages.ids.clear();
    const size_t asked = chooser.asked.size();
    if (road.exit) {
      messages.Answer(road.answer);
      ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "退出"}));
    } else {
      ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "保存"}));
    }
    FlushDeletes();
    EXPECT_EQ(main.isNull(), road.ends);
    EXPECT_EQ(messages.ids, road.exit ? std::vector<int>{62054} : std::vector<int>{});
    EXPECT_EQ(chooser.asked.size(), asked + (!road.exit || road.answer == kAnswerYes ? 1 : 0)) << "a name is asked";
    EXPECT_EQ(FileBytes(path), bytes);
    if (main) {
      EXPECT_EQ(RecordA().m_nPoints, 0);
      EXPECT_EQ(title().find(".wdf"), std::string::npos) << title();
    }
    TearDown();
    SetUp();
  }
}

// Taking strokes away from a character read from a file, or bringing an earlier character
// back over it, changes the window's character as writing does: 文件 > 退出 asks whether
// to save it (62054), where it would otherwise go without a word.
TEST_F(EditMenuRoad, ErasingClearingOrUndoingOverAnOpenedCharacterIsAskedAboutAtExit) {
  const std::string path = (dir / "recorded.wdf").string();
  ASSERT_TRUE(WriteRecordedCharacterFile(path));
  StartShown();
  // The undo goes back to the character written by hand before the first open.
  const std::function<void()> roads[] = {
      [this] { ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "还原"})); },
      [this] { ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "清除", "删除最后一笔"})); },
      [this] { ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "清除", "全部"})); },
  };
  WriteStroke(60, 60);
  for (const auto& road : roads) {
    chooser.Next(path);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
    ASSERT_EQ(RecordA().m_nPoints, kRecordedPoints);
    ASSERT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
    road();
    ASSERT_NE(RecordA().m_nPoints, kRecordedPoints);
    messages.ids.clear();
    messages.Answer(kAnswerCancel);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "退出"}));
    EXPECT_EQ(messages.ids, std::vector<int>{62054});
    EXPECT_TRUE(frame()->isVisible()) << "Cancel keeps the program and the change";
  }
}

// An edit command that changes nothing leaves the one undo to the step before it, here
// the open into the empty windows, which belong to no file: a layout confirmed as its
// dialog opened, which moves nothing, and a copy between the windows cancelled.
TEST_F(EditMenuRoad, AnEditThatChangesNothingLeavesTheUndoToTheStepBeforeIt) {
  const std::string path = (dir / "recorded.wdf").string();
  ASSERT_TRUE(WriteRecordedCharacterFile(path));
  const struct {
    const char* name;
    std::vector<const char*> item;
    bool confirmed;  // the dialog confirmed as it opened, else cancelled
    int window;      // the window whose undo is taken back
  } edits[] = {
      {"排列 confirmed", {"编辑", "框", "排列"}, true, kKindDrawA},
      {"A→B cancelled", {"编辑", "窗口间复制", "A→B"}, false, kKindDrawB},
      {"B→A cancelled", {"编辑", "窗口间复制", "B→A"}, false, kKindDrawA},
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.name);
    StartShown();
    chooser.Next(path);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
    const CCharDataFull& record = *GetCharDocumentOfKind(edit.window)->DrawnRecord();
    const std::vector<WdfPoint> opened = RecordPoints(record);
    dialogs.shown.clear();
    if (edit.confirmed) dialogs.Then(ScriptedDialogs::PressOk);
    ASSERT_TRUE(ChooseMenuItem(bar(), edit.item));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(RecordPoints(record), opened);
    EXPECT_FALSE(GetDocumentOfKind(edit.window)->IsModified());
    ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", edit.window == kKindDrawA ? "书写窗口A" : "书写窗口B", "显示"}));
    ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "还原"}));
    EXPECT_EQ(record.m_nPoints, 0);
    EXPECT_EQ(frame()->windowTitle().toStdString().find(".wdf"), std::string::npos);
    EXPECT_FALSE(UndoOffered());
    TearDown();
    SetUp();
  }
}

// 编辑 > 临时保存 > 读取 with no temporary save taken leaves the character as it is, its
// strokes and its settings: there is nothing to go back to.
TEST_F(EditMenuRoad, ReadingATemporarySaveNeverTakenKeepsTheCharacter) {
  const std::string path = (dir / "recorded.wdf").string();
  ASSERT_TRUE(WriteRecordedCharacterFile(path));
  StartShown();
  chooser.Next(path);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  const std::vector<WdfPoint> points = RecordPoints(RecordA());
  ASSERT_EQ(points.size(), size_t(kRecordedPoints));
  const auto params = RecordA().m_param;
  ChooseMenuItem(bar(), {"编辑", "临时保存", "读取"});
  EXPECT_EQ(RecordPoints(RecordA()), points);
  EXPECT_EQ(RecordA().m_param, params);
  EXPECT_NE(frame()->windowTitle().toStdString().find("recorded.wdf"), std::string::npos);
  EXPECT_TRUE(messages.ids.empty());
}

// The pixels of window A as shown.
std::vector<Colour> ShownPixels() {
  const Surface& s = CTmbView::ViewOfKind(kKindDrawA)->windowSurface();
  std::vector<Colour> all;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) all.push_back(s.GetPixel(x, y));
  }
  return all;
}

TEST_F(EditMenuRoad, BringingBackACharacterAnOpenReplacedNamesNoFileASaveWouldOverwrite) {
  // Files X and Y: a level stroke in each part, of 5 points in X and 9 in Y.
  auto writeFile = [this](const char* name, int points) {
    std::vector<WdfPoint> stroke;
    for (int k = 0; k < points; ++k) stroke.push_back({100 + 20 * k, 200, k == 0 ? 1 : 0, -1});
    const std::string path = (dir / name).string();
    WriteFileBytes(path, BuildWdfFile({CharPart(1, stroke, 40), CharPart(0, stroke, 40)}));
    return path;
  };
  const std::string x = writeFile("x.wdf", 5);
  const std::string y = writeFile("y.wdf", 9);
  const std::vector<uint8_t> yBytes = FileBytes(y);
  StartShown();
  auto open = [this](const std::string& path) {
    chooser.Next(path);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  };
  auto title = [this] { return frame()->windowTitle().toStdString(); };
  auto choose = [this](std::initializer_list<const char*> item) { return ChooseMenuItem(bar(), item); };
  const struct Case {
    const char* name;
    std::function<bool()> withX;  // what the user does with X open
    std::function<bool()> withY;  // and then with Y open
  } cases[] = {
      {"undo", [] { return true; },
       [&] { return choose({"字体", "草書風"}) && choose({"编辑", "还原"}); }},
      {"the temporary save", [&] { return choose({"编辑", "临时保存", "保存"}); },
       [&] { return choose({"编辑", "临时保存", "读取"}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(x);
    ASSERT_TRUE(c.withX());
    open(y);
    ASSERT_EQ(RecordA().m_nPoints, 9);
    ASSERT_NE(title().find("y.wdf"), std::string::npos);
    ASSERT_TRUE(c.withY());
    // X's character is back in window A, and nothing names Y any more: the save asks
    // for a file, from the menu and from the keys alike, and cancelled writes none.
    ASSERT_EQ(RecordA().m_nPoints, 5);
    EXPECT_EQ(title().find(".wdf"), std::string::npos) << title();
    const size_t asked = chooser.asked.size();
    EXPECT_TRUE(ChooseMenuItem(bar(), {"文件", "保存"}));
    frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    frame()->UpdateAllActions();
    QTest::keySequence(frame(), QKeySequence::Save);
    EXPECT_EQ(chooser.asked.size(), asked + 2);
    EXPECT_EQ(FileBytes(y), yBytes);
    // The file the user then chooses takes both windows and is named from then on.
    const std::string chosen = (dir / "chosen.wdf").string();
    chooser.Next(chosen);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "另存为"}));
    EXPECT_NE(title().find("chosen.wdf"), std::string::npos) << title();
    EXPECT_FALSE(FileBytes(chosen).empty());
    EXPECT_TRUE(MenuItem(bar(), {"文件", "保存"})->isEnabled());
    EXPECT_EQ(FileBytes(y), yBytes);
  }
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(EditMenuRoad, FramesDrawnInEditModeAreSeveralWhileSetAndTheFrameItemDeletesThem) {
  StartShown();
  CEditRegions& frames = RecordA().m_regions.m_list;
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "编辑模式"}));
  const std::vector<Colour> plain = ShownPixels();
  auto drag = [this](int x0, int y0, int x1, int y1) {
    mouse->Press(InWindow(x0, y0));
    mouse->Move(InWindow((x0 + x1) / 2, (y0 + y1) / 2));
    mouse->Move(InWindow(x1, y1));
    mouse->Release(InWindow(x1, y1));
  };
  drag(40, 40, 140, 140);
  EXPECT_EQ(frames.m_nCount, 1);
  EXPECT_NE(ShownPixels(), plain) << "the frame is on the screen";
  // One frame at a time until several are set: a second drag replaces the first.
  drag(160, 40, 260, 140);
  EXPECT_EQ(frames.m_nCount, 1);
  EXPECT_FALSE(MenuItem(bar(), {"编辑", "框", "设置复数框"})->isChecked());
  // Each turn of the switch deletes the frames set so far, from the screen too.
  for (const bool several : {true, false, true}) {
    SCOPED_TRACE(several);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "框", "设置复数框"}));
    EXPECT_EQ(MenuItem(bar(), {"编辑", "框", "设置复数框"})->isChecked(), several);
    EXPECT_EQ(frames.m_nCount, 0);
    EXPECT_EQ(ShownPixels(), plain) << "no frame is left on the screen";
    drag(40, 40, 140, 140);
    drag(160, 40, 260, 140);
    EXPECT_EQ(frames.m_nCount, several ? 2 : 1);
  }
  EXPECT_EQ(RecordA().m_nPoints, 0) << "dragging in edit mode writes nothing";
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "框", "框"}));
  EXPECT_EQ(frames.m_nCount, 0);
  EXPECT_EQ(ShownPixels(), plain) << "no frame is left on the screen";
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(EditMenuRoad, SendingTheFramesPartWithoutAFrameSaysSoAndTheWholeGoesToTheClipboard) {
  StartShown();
  MemoryClipboard clipboard;
  WriteStroke(60, 60);
  frame()->UpdateAllActions();
  QToolButton* button = ButtonOfCommand(frame()->toolBar(), 32967);
  ASSERT_TRUE(button);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "剪贴板", "发送(仅主框内)"}));
  button->click();
  EXPECT_EQ(messages.ids, (std::vector<int>{62059, 62059}));
  EXPECT_TRUE(clipboard.image.isNull());
  messages.ids.clear();
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "剪贴板", "发送(全部)"}));
  EXPECT_EQ(clipboard.image.size(), QSize(gWorkCanvas.m_width, gWorkCanvas.m_height));
  // With a frame set in edit mode, the part goes.
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "编辑模式"}));
  mouse->Press(InWindow(40, 40));
  mouse->Move(InWindow(100, 100));
  mouse->Move(InWindow(200, 140));
  mouse->Release(InWindow(200, 140));
  button->click();
  EXPECT_EQ(clipboard.image.size(), QSize(160, 100));
  EXPECT_TRUE(messages.ids.empty());
}

// The Edit menu's sends and the toolbar's take the current drawing window's picture,
// also while the preview or the image editor is the window in front.
TEST_F(EditMenuRoad, TheSendsTakeTheCurrentDrawingWindowWhicheverWindowIsInFront) {
  StartShown();
  MemoryClipboard clipboard;
  WriteStroke(60, 60);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "编辑模式"}));
  mouse->Press(InWindow(40, 40));
  mouse->Move(InWindow(100, 100));
  mouse->Move(InWindow(200, 140));
  mouse->Release(InWindow(200, 140));
  CTmbView* a = CTmbView::ViewOfKind(kKindDrawA);
  const QImage windowA = ImageFromSurface(*a->BackBuffer(), {0, 0, gWorkCanvas.m_width, gWorkCanvas.m_height});
  ASSERT_FALSE(windowA.isNull());
  const struct Road {
    const char* window;
    std::function<bool()> show;
    int kind;
  } roads[] = {
      {"preview", [this] { return ChooseMenuItem(bar(), {"窗口", "ﾌﾟﾚﾋﾞｭｰｳｨﾝﾄﾞｳ", "表示"}); }, kKindPreview},
      {"image editor", [this] { return ChooseMenuItem(bar(), {"窗口", "編集ｳｨﾝﾄﾞｳ", "表示"}); }, kKindImageEditor},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.window);
    frame()->ActivateViewOfKind(kKindDrawA, 0);
    ASSERT_TRUE(road.show());
    ASSERT_EQ(frame()->GetActiveViewKind(), road.kind);
    frame()->UpdateAllActions();
    clipboard.image = QImage();
    QToolButton* button = ButtonOfCommand(frame()->toolBar(), 32967);
    ASSERT_TRUE(button && button->isEnabled());
    button->click();
    EXPECT_EQ(clipboard.image.size(), QSize(160, 100));
    EXPECT_EQ(clipboard.image.convertToFormat(windowA.format()), windowA.copy(40, 40, 160, 100));
    if (road.kind == kKindPreview) {
      // The preview carries the drawing windows' menu.
      clipboard.image = QImage();
      ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "剪贴板", "发送(全部)"}));
      EXPECT_EQ(clipboard.image.convertToFormat(windowA.format()), windowA);
    }
  }
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(EditMenuRoad, EachValueOfTheMoveLayoutAndGuideDialogsIsShownOnceWithArrowsThatFollowIt) {
  StartShown();
  const struct Case {
    std::function<bool()> open;
    int dialog;
    std::vector<std::pair<int, int>> editAndArrows;
  } cases[] = {
      {[this] { return ChooseMenuItem(bar(), {"编辑", "框", "全体移动"}); }, 251, {{303, 457}, {262, 456}}},
      {[this] { return ChooseMenuItem(bar(), {"编辑", "框", "排列"}); }, 276,
       {{303, 456}, {262, 457}, {304, 458}, {263, 459}}},
      {[this] { return ChooseMenuItem(bar(), {"设置", "参考线"}); }, 150,
       {{102, 172}, {103, 173}, {105, 174}, {108, 175}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    dialogs.Then([&c](ui::DialogWindow& d) {
      // On the screen, as the user sees it.
      d.show();
      QCoreApplication::processEvents();
      for (auto [editId, arrowsId] : c.editAndArrows) {
        SCOPED_TRACE(editId);
        auto* edit = qobject_cast<QLineEdit*>(d.Control(editId));
        auto* arrows = qobject_cast<QSpinBox*>(d.Control(arrowsId));
        if (!edit || !arrows) {
          ADD_FAILURE() << "no edit or no arrows";
          continue;
        }
        // The arrows stand beside their edit and show no number of their own.
        EXPECT_NEAR(arrows->geometry().center().y(), edit->geometry().center().y(), 2);
        EXPECT_GT(arrows->x(), edit->x());
        EXPECT_LT(arrows->width(), edit->width() / 2);
        for (QLineEdit* inner : arrows->findChildren<QLineEdit*>()) EXPECT_TRUE(inner->isHidden());
        // Typed, the number moves the arrows at once; stepped, the arrows move the number.
        ScriptedDialogs::Type(d, editId, QStringLiteral("7"));
        EXPECT_EQ(arrows->value(), 7);
        arrows->stepBy(1);
        EXPECT_EQ(edit->text(), QStringLiteral("8"));
      }
      d.hide();
      return ui::kIdCancel;
    });
    ASSERT_TRUE(c.open());
    EXPECT_EQ(dialogs.shown.back(), c.dialog);
  }
}

}  // namespace
}  // namespace tmb::test
