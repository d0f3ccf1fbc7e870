// The zoom window on the user's road: painting with the mouse in monochrome mode (the left
// button paints black, the right one white, dragged over the picture), the correction
// colour box, which a right click in colour mode fills with the colour the window shows
// there, bringing the box up even after the menu hid it, and the keys released there,
// which act on the current drawing window as they do from the editor's picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>
#include <string>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/tmb_document.h"
#include "export/picture/picture_file_writer.h"
#include "imageedit/view/bmp_view_window.h"
#include "imageedit/view/bmpl_view.h"
#include "platform/ui/child_frame.h"
#include "support/char_file_fixture.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"
#include "support/ui/paper_points.h"
#include "support/ui/pen_events.h"
#include "views/tmb_view.h"

namespace tmb::test {
namespace {

constexpr Colour kRed = 0x0000FF, kGrey = 0x808080, kWhite = 0xFFFFFF, kBlack = 0x000000;
// The correction box's edits of red, green and blue.
constexpr int kRedEdit = 104, kGreenEdit = 224, kBlueEdit = 225;

class ZoomWindowRoad : public ShownAppTest {
 protected:
  // A 40 x 30 picture filled with `ground`, with `left` over its left half, opened in the
  // editor and magnified twice in the zoom window.
  CBmplView* ShowTwiceMagnified(Colour ground, Colour left, const std::string& name) {
    Surface picture;
    if (!picture.Create(40, 30, PixelFormat::kColour32)) return nullptr;
    picture.Fill(ground);
    DeviceContext(&picture).FillSolidRect({0, 0, 20, 30}, left);
    if (OpenPictureInEditor(picture, (dir_ / name).string()) == nullptr) return nullptr;
    if (!ChooseMenuItem(bar(), {"拡大ｳｨﾝﾄﾞｳ", "拡大率", "２倍"})) return nullptr;
    return CBmplView::Instance();
  }

  // Where the window shows picture pixel (x, y), 2 x 2 large.
  static QPoint AtPixel(CBmplView* zoom, int x, int y) {
    const Point s = zoom->ScrollPosition();
    return QPoint(x * 2 + 1 - s.x, y * 2 + 1 - s.y);
  }

  TempDir dir_;
};

TEST_F(ZoomWindowRoad, ARightClickTakesTheShownColourIntoTheBoxEvenAfterTheMenuHidIt) {
  CBmplView* zoom = ShowTwiceMagnified(kWhite, kRed, "red and white.bmp");
  ASSERT_NE(zoom, nullptr);
  gDrawState.m_bViewsReady = 1;  // as after the drawing windows' first paint
  // The zoom pane made wider than the magnified picture, so that its surround shows: the
  // frame widened and the splitter's handle dragged over the editor's pane.
  ASSERT_NE(zoom->frame(), nullptr);
  auto* panes = qobject_cast<QSplitter*>(zoom->parentWidget());
  ASSERT_NE(panes, nullptr);
  const int wide = gWorkCanvas.m_width * 2 + 150;
  zoom->frame()->resize(wide + 200, 500);
  QList<int> sizes = panes->sizes();
  for (int i = 0; i < sizes.size(); ++i) sizes[i] = panes->widget(i) == zoom ? wide : 100;
  panes->setSizes(sizes);
  QCoreApplication::processEvents();
  ASSERT_GT(zoom->viewport()->width(), gWorkCanvas.m_width * 2 + 40);

  // Shown and hidden again by the menu.
  ASSERT_TRUE(ChooseMenuItem(bar(), {"拡大ｳｨﾝﾄﾞｳ", "修正色の変更"}));
  ASSERT_TRUE(zoom->IsFixColourDialogShown());
  ASSERT_TRUE(ChooseMenuItem(bar(), {"拡大ｳｨﾝﾄﾞｳ", "修正色の変更"}));
  ASSERT_FALSE(zoom->IsFixColourDialogShown());

  ManualClock clock;
  PenEvents mouse(zoom->viewport(), clock);
  const auto at = [zoom](int x, int y) { return AtPixel(zoom, x, y); };
  mouse.Press(at(5, 5), Qt::RightButton);
  mouse.Release(at(5, 5), Qt::RightButton);
  ASSERT_TRUE(zoom->IsFixColourDialogShown()) << "the box comes up with the colour";
  EXPECT_EQ(gDrawState.m_crRightClick, kRed);
  EXPECT_EQ(zoom->PaintColour(), kRed);
  ui::DialogWindow* box = zoom->fixColourDialog()->window();
  ASSERT_NE(box, nullptr);
  const auto text = [box](int id) {
    auto* edit = qobject_cast<QLineEdit*>(box->Control(id));
    return edit ? edit->text() : QString();
  };
  EXPECT_EQ(text(kRedEdit), QStringLiteral("255"));
  EXPECT_EQ(text(kGreenEdit), QStringLiteral("0"));
  EXPECT_EQ(text(kBlueEdit), QStringLiteral("0"));

  // Beside the picture the window shows its grey surround, and that is what is taken.
  const QPoint beside(gWorkCanvas.m_width * 2 + 20 - zoom->ScrollPosition().x, at(5, 5).y());
  mouse.Press(beside, Qt::RightButton);
  mouse.Release(beside, Qt::RightButton);
  EXPECT_EQ(gDrawState.m_crRightClick, CBmplView::kSurround);
  EXPECT_EQ(text(kRedEdit), QStringLiteral("192"));
}


// Both buttons pressed, the left one let go: the right one, still held, goes on painting
// white as the mouse moves.
TEST_F(ZoomWindowRoad, InMonochromeModeTheHeldRightButtonPaintsWhiteAfterTheLeftIsLetGo) {
  CBmplView* zoom = ShowTwiceMagnified(kGrey, kGrey, "grey.bmp");
  ASSERT_TRUE(ChooseMenuItem(bar(), {"拡大ｳｨﾝﾄﾞｳ", "修正色モード", "モノクロ"}));
  CBmpViewWindow* editor = CBmpViewWindow::Instance();
  ASSERT_TRUE(zoom && editor);
  zoom->ScrollToCursor({0, 0});
  const Surface& image = editor->editor().m_bmpWork;
  ASSERT_EQ(image.GetPixel(5, 5), kGrey);

  ManualClock clock;
  PenEvents mouse(zoom->viewport(), clock);
  const auto at = [zoom](int x, int y) { return AtPixel(zoom, x, y); };
  mouse.Press(at(5, 5), Qt::RightButton);
  EXPECT_EQ(image.GetPixel(5, 5), kWhite);
  mouse.Press(at(6, 5), Qt::LeftButton);
  EXPECT_EQ(image.GetPixel(6, 5), kBlack);
  mouse.Release(at(6, 5), Qt::LeftButton);
  mouse.Move(at(8, 5));
  mouse.Move(at(10, 5));
  EXPECT_EQ(image.GetPixel(8, 5), kWhite);
  EXPECT_EQ(image.GetPixel(10, 5), kWhite);
  mouse.Release(at(10, 5), Qt::RightButton);
  // With no button held a move paints nothing.
  mouse.Move(at(12, 5));
  EXPECT_EQ(image.GetPixel(12, 5), kGrey);
}


// A key released in the zoom window reaches window A as the same key released in the
// editor's picture does: Backspace and Ctrl+Z take the last stroke, Home clears the
// character, and Z alone does nothing.
TEST_F(ZoomWindowRoad, AKeyReleasedInTheZoomWindowActsOnWindowAAsFromTheEditorsPicture) {
  CBmplView* zoom = ShowTwiceMagnified(kWhite, kWhite, "white.bmp");
  CBmpViewWindow* editor = CBmpViewWindow::Instance();
  ASSERT_TRUE(zoom && editor);
  // Three strokes written in window A with the mouse, kept with the temporary save.
  frame()->ActivateViewOfKind(kKindDrawA, 0);
  CTmbView* a = CTmbView::ViewOfKind(kKindDrawA);
  ASSERT_TRUE(a);
  ScrollToPaperStart(*a);
  ManualClock clock;
  PenEvents mouse(a->area()->viewport(), clock, 12);
  for (int y : {80, 140, 200}) mouse.Line(WindowPointOf(*a, {60, y}), WindowPointOf(*a, {260, y}), 20);
  const CCharDataFull& rec = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
  ASSERT_EQ(rec.CountStrokes(), 3);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "临时保存", "保存"}));

  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int strokesLeft;
  };
  const Case cases[] = {
      {Qt::Key_Backspace, Qt::NoModifier, 2},
      {Qt::Key_Z, Qt::ControlModifier, 2},
      {Qt::Key_Home, Qt::NoModifier, 0},
      {Qt::Key_Z, Qt::NoModifier, 3},
  };
  // The key pressed and released in a window of the image editor: window A's points after it.
  const auto pointsAfterKeyIn = [&](QWidget* window, const Case& c) {
    frame()->ActivateViewOfKind(kKindDrawA, 0);
    EXPECT_TRUE(ChooseMenuItem(bar(), {"编辑", "临时保存", "读取"}));
    EXPECT_EQ(rec.CountStrokes(), 3);
    frame()->ActivateViewOfKind(kKindImageEditor, 0);
    QTest::keyClick(window, c.key, c.modifiers);
    return RecordPoints(rec);
  };
  QWidget* picture = editor->viewport()->parentWidget();
  QWidget* magnified = zoom->viewport()->parentWidget();
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    const std::vector<WdfPoint> fromEditor = pointsAfterKeyIn(picture, c);
    EXPECT_EQ(rec.CountStrokes(), c.strokesLeft) << "from the editor's picture";
    const std::vector<WdfPoint> fromZoom = pointsAfterKeyIn(magnified, c);
    EXPECT_EQ(rec.CountStrokes(), c.strokesLeft) << "from the zoom window";
    EXPECT_EQ(fromZoom, fromEditor);
  }
}

}  // namespace
}  // namespace tmb::test
