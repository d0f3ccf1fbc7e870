// The zoom window's correction colour box on the user's road: a right click in colour mode
// takes the colour the window shows there and brings the box up, even after the menu hid
// it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QSplitter>
#include <string>

#include "app/app_fixture.h"
#include "export/picture/picture_file_writer.h"
#include "imageedit/view/bmp_view_window.h"
#include "imageedit/view/bmpl_view.h"
#include "platform/ui/child_frame.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"
#include "support/ui/pen_events.h"

namespace tmb::test {
namespace {

constexpr Colour kRed = 0x0000FF, kWhite = 0xFFFFFF;
// The correction box's edits of red, green and blue.
constexpr int kRedEdit = 104, kGreenEdit = 224, kBlueEdit = 225;

using ZoomColourBox = ShownAppTest;

TEST_F(ZoomColourBox, ARightClickTakesTheShownColourIntoTheBoxEvenAfterTheMenuHidIt) {
  TempDir dir;
  Surface picture;
  ASSERT_TRUE(picture.Create(40, 30, PixelFormat::kColour32));
  picture.Fill(kWhite);
  DeviceContext(&picture).FillSolidRect({0, 0, 20, 30}, kRed);
  ASSERT_NE(OpenPictureInEditor(picture, (dir / "red and white.bmp").string()), nullptr);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"拡大ｳｨﾝﾄﾞｳ", "拡大率", "２倍"}));
  CBmplView* zoom = CBmplView::Instance();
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
  // Where the window shows picture pixel (x, y), 2 x 2 large.
  const auto at = [zoom](int x, int y) {
    const Point s = zoom->ScrollPosition();
    return QPoint(x * 2 + 1 - s.x, y * 2 + 1 - s.y);
  };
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

}  // namespace
}  // namespace tmb::test
