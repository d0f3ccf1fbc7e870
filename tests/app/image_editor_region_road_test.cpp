// The region of the image editor and of the preview on the user's road: a block moved or
// stretched with the mouse keeps its frame and the commands that need one, and the region
// dialog's "現位置を入力" takes the region as it stands, its frame shown or not.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScrollBar>
#include <memory>
#include <string>

#include "app/app_fixture.h"
#include "app/dialogs/area_setting_dialog.h"
#include "export/animation/anim_sheet_values.h"
#include "export/picture/picture_file_writer.h"
#include "export/sheet/ani_p_sheet.h"
#include "export/sheet/ani_save_page.h"
#include "imageedit/view/bmp_view_window.h"
#include "resources/command_ids.h"
#include "support/manual_clock.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"
#include "support/ui/editor_window.h"
#include "support/ui/menu_path.h"
#include "support/ui/pen_events.h"
#include "views/pre_view.h"

namespace tmb::test {
namespace {

constexpr Colour kRed = 0x0000FF, kWhite = 0xFFFFFF;
// The part of the picture the tests look at: all of it lies in the editor's window.
constexpr Rect kLooked{0, 0, 160, 120};

class EditorRegionRoad : public ShownAppTest {
 protected:
  // The editor showing a white picture with a red block at (10, 10)-(50, 40), opened by
  // its menu and scrolled to its start; the editor, or null.
  CBmpView* OpenRedBlock() {
    Surface picture;
    if (!picture.Create(kLooked.Width(), kLooked.Height(), PixelFormat::kColour32)) return nullptr;
    picture.Fill(kWhite);
    DeviceContext(&picture).FillSolidRect({10, 10, 50, 40}, kRed);
    window = OpenPictureInEditor(picture, (dir / "red block.bmp").string());
    if (!window) return nullptr;
    mouse = std::make_unique<PenEvents>(window->viewport(), clock);
    return &window->editor();
  }
  // Where picture point (x, y) lies in the editor's window.
  QPoint At(int x, int y) const { return EditorPointOf(*window, {x, y}); }
  void Drag(Point from, Point to) { DragInEditor(*mouse, *window, from, to); }
  // Whether the window shows picture point p other than the picture holds it: inverted
  // by the frame.
  bool Inverted(Point p) const {
    const QPoint d = At(p.x, p.y);
    return window->windowSurface().GetPixel(d.x(), d.y()) != window->editor().m_bmpWork.GetPixel(p.x, p.y);
  }
  // The points of the looked-at part that the window shows inverted: on the border of
  // frame (its dotted sides) and elsewhere.
  struct Shown {
    int onFrame = 0;
    int elsewhere = 0;
  };
  Shown InvertedPoints(const Rect& frame) const {
    Shown s;
    for (int y = kLooked.top; y < kLooked.bottom; ++y) {
      for (int x = kLooked.left; x < kLooked.right; ++x) {
        if (!Inverted({x, y})) continue;
        const bool border = x >= frame.left && x < frame.right && y >= frame.top && y < frame.bottom &&
                            (x == frame.left || x == frame.right - 1 || y == frame.top || y == frame.bottom - 1);
        (border ? s.onFrame : s.elsewhere)++;
      }
    }
    return s;
  }
  bool Offered(std::initializer_list<const char*> path) {
    QAction* item = MenuItem(bar(), path);
    return item && item->isEnabled();
  }

  TempDir dir;
  ManualClock clock;
  CBmpViewWindow* window = nullptr;
  std::unique_ptr<PenEvents> mouse;
};

TEST_F(EditorRegionRoad, AMovedBlockTakesItsFrameAndTheRegionsCommandsAlong) {
  CBmpView* editor = OpenRedBlock();
  ASSERT_NE(editor, nullptr);
  Drag({10, 10}, {50, 40});
  ASSERT_EQ(editor->m_region, (Rect{10, 10, 50, 40}));
  const int dots = InvertedPoints({10, 10, 50, 40}).onFrame;
  ASSERT_GT(dots, 30);

  // Gripped inside: the frame stays on the screen.
  mouse->Press(At(30, 25));
  EXPECT_EQ(editor->m_nMode, CBmpView::kModeMove);
  EXPECT_EQ(editor->m_nFrameState, 1);
  EXPECT_EQ(InvertedPoints({10, 10, 50, 40}).onFrame, dots);
  mouse->Move(At(60, 45));
  mouse->Move(At(90, 75));
  mouse->Release(At(90, 75));

  // The block and its frame at (70, 60)-(110, 90), and nothing left where they were.
  EXPECT_EQ(editor->m_bmpWork.GetPixel(75, 65), kRed);
  EXPECT_EQ(editor->m_bmpWork.GetPixel(20, 20), kWhite);
  EXPECT_EQ(editor->m_region, (Rect{70, 60, 110, 90}));
  EXPECT_EQ(editor->m_nFrameState, 1);
  const Shown moved = InvertedPoints({70, 60, 110, 90});
  EXPECT_EQ(moved.onFrame, dots);
  EXPECT_EQ(moved.elsewhere, 0);
  SavePictureForViewing(window->windowSurface(), "editor_moved_block_with_frame");
  for (const auto& path : {std::initializer_list<const char*>{"画像編集", "切り取り"}, {"画像編集", "コピー"},
                           {"画像編集", "クリップボード", "送る(領域)"}, {"画像編集", "領域枠の消去"}}) {
    EXPECT_TRUE(Offered(path)) << QString::fromUtf8(*(path.end() - 1)).toStdString();
  }

  // Taken away by the menu, the frame leaves no point inverted.
  ASSERT_TRUE(ChooseMenuItem(bar(), {"画像編集", "領域枠の消去"}));
  EXPECT_EQ(InvertedPoints({}).elsewhere, 0);
}

TEST_F(EditorRegionRoad, AStretchedBlockLeavesTheRegionWhereItWasCut) {
  CBmpView* editor = OpenRedBlock();
  ASSERT_NE(editor, nullptr);
  Drag({10, 10}, {50, 40});
  const int dots = InvertedPoints({10, 10, 50, 40}).onFrame;
  mouse->Press(At(50, 25));  // the right side
  EXPECT_EQ(editor->m_nMode, CBmpView::kModeStretch);
  EXPECT_EQ(editor->m_nFrameState, 1);
  mouse->Move(At(70, 50));
  mouse->Move(At(90, 70));
  mouse->Release(At(90, 70));
  EXPECT_EQ(editor->m_bmpWork.GetPixel(85, 65), kRed) << "the block stretched to (90, 70)";
  EXPECT_EQ(editor->m_region, (Rect{10, 10, 50, 40}));
  EXPECT_EQ(editor->m_nFrameState, 1);
  Shown stretched = InvertedPoints({10, 10, 50, 40});
  EXPECT_EQ(stretched.onFrame, dots);
  EXPECT_EQ(stretched.elsewhere, 0);
  SavePictureForViewing(window->windowSurface(), "editor_stretched_block_with_frame");

  // Undone, the block is back inside the frame it was cut from.
  ASSERT_TRUE(ChooseMenuItem(bar(), {"画像編集", "元に戻す"}));
  EXPECT_EQ(editor->m_bmpWork.GetPixel(85, 65), kWhite);
  EXPECT_EQ(editor->m_bmpWork.GetPixel(49, 39), kRed);
  EXPECT_EQ(editor->m_region, (Rect{10, 10, 50, 40}));
  stretched = InvertedPoints({10, 10, 50, 40});
  EXPECT_EQ(stretched.onFrame, dots);
  EXPECT_EQ(stretched.elsewhere, 0);
  EXPECT_TRUE(Offered({"画像編集", "切り取り"}));
}

// The dialog, once confirmed, opens on what it held; a region dragged since, its frame
// taken away, is what "現位置を入力" takes and OK keeps.
TEST_F(EditorRegionRoad, TheRegionDialogTakesTheEditorsRegionWithItsFrameHidden) {
  CBmpView* editor = OpenRedBlock();
  ASSERT_NE(editor, nullptr);
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Enter(d, CAreaSettingState::kLeft, "100");
    ScriptedDialogs::Enter(d, CAreaSettingState::kTop, "80");
    ScriptedDialogs::Enter(d, CAreaSettingState::kRight, "140");
    ScriptedDialogs::Enter(d, CAreaSettingState::kBottom, "110");
    return ScriptedDialogs::PressOk(d);
  });
  ASSERT_TRUE(ChooseMenuItem(bar(), {"画像編集", "領域設定"}));
  ASSERT_EQ(editor->m_region, (Rect{100, 80, 140, 110}));

  Drag({10, 10}, {50, 40});
  ASSERT_TRUE(ChooseMenuItem(bar(), {"画像編集", "領域枠の消去"}));
  ASSERT_EQ(editor->m_nFrameState, 0);
  QString left, width, setTyped, setWhole;
  dialogs.Then([&](ui::DialogWindow& d) {
    setTyped = qobject_cast<QAbstractButton*>(d.Control(CAreaSettingDlg::kSetByHand))->text();
    setWhole = qobject_cast<QAbstractButton*>(d.Control(CAreaSettingDlg::kSetWhole))->text();
    ScriptedDialogs::Click(d, CAreaSettingDlg::kTakeCurrent);
    left = qobject_cast<QLineEdit*>(d.Control(CAreaSettingState::kLeft))->text();
    width = qobject_cast<QLineEdit*>(d.Control(CAreaSettingState::kWidth))->text();
    return ScriptedDialogs::PressOk(d);
  });
  ASSERT_TRUE(ChooseMenuItem(bar(), {"画像編集", "領域設定"}));
  EXPECT_EQ(setTyped, QStringLiteral("設定"));
  EXPECT_EQ(setWhole, QStringLiteral("設定"));
  EXPECT_EQ(left, QStringLiteral("10"));
  EXPECT_EQ(width, QStringLiteral("40"));
  EXPECT_EQ(editor->m_region, (Rect{10, 10, 50, 40}));
  EXPECT_EQ(editor->m_nFrameState, 1);
}

// The file page's region button edits the preview's selection; a click beside the paper
// took its frame away, and "現位置を入力" still takes the selection.
TEST_F(EditorRegionRoad, TheRegionDialogTakesThePreviewsSelectionWithItsFrameHidden) {
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdShowPreview));
  CPre_View* preview = CPre_View::Instance();
  ASSERT_NE(preview, nullptr);
  ASSERT_GT(preview->area()->viewport()->width(), 200);
  ASSERT_GT(preview->area()->viewport()->height(), 200);
  preview->area()->horizontalScrollBar()->setValue(0);
  preview->area()->verticalScrollBar()->setValue(0);
  PenEvents events(preview->area()->viewport(), clock);
  const Point o = gDrawState.m_ptCanvasOrigin;
  events.Press(QPoint(40 + o.x, 50 + o.y));
  events.Move(QPoint(90 + o.x, 80 + o.y));
  events.Move(QPoint(140 + o.x, 120 + o.y));
  events.Release(QPoint(140 + o.x, 120 + o.y));
  ASSERT_EQ(preview->m_rcSelect, (Rect{40, 50, 140, 120}));
  events.Press(QPoint(o.x / 2, 100));
  events.Release(QPoint(o.x / 2, 100));
  ASSERT_EQ(preview->m_nFrameShown, 0);

  ASSERT_TRUE(frame()->ExecuteCommand(33100));  // the animation sheet at its file page
  auto* page = static_cast<CAniPage*>(frame()->AnimationSheet()->Page(frame()->AnimationSheet()->ActiveIndex()));
  auto* button = qobject_cast<QAbstractButton*>(page->Control(CAniSavePage::kRegionButton));
  ASSERT_NE(button, nullptr);
  QString right, height;
  dialogs.Then([&](ui::DialogWindow& d) {
    ScriptedDialogs::Enter(d, CAreaSettingState::kLeft, "5");
    ScriptedDialogs::Click(d, CAreaSettingDlg::kTakeCurrent);
    right = qobject_cast<QLineEdit*>(d.Control(CAreaSettingState::kRight))->text();
    height = qobject_cast<QLineEdit*>(d.Control(CAreaSettingState::kHeight))->text();
    return ScriptedDialogs::PressOk(d);
  });
  button->click();
  EXPECT_EQ(dialogs.shown, std::vector<int>{226});
  EXPECT_EQ(right, QStringLiteral("140"));
  EXPECT_EQ(height, QStringLiteral("70"));
  EXPECT_EQ(gAnimSaveRegion, (Rect{40, 50, 140, 120}));
  gAnimSaveRegion = {};
  gAnimRegionSet = 0;
}

}  // namespace
}  // namespace tmb::test
