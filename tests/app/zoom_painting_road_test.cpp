// Painting in the zoom window with the mouse on the user's road: in monochrome mode the
// left button paints black and the right one white, dragged over the picture.
#include <gtest/gtest.h>

#include <string>

#include "app/app_fixture.h"
#include "export/picture/picture_file_writer.h"
#include "imageedit/view/bmp_view_window.h"
#include "imageedit/view/bmpl_view.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"
#include "support/ui/pen_events.h"

namespace tmb::test {
namespace {

constexpr Colour kGrey = 0x808080, kWhite = 0xFFFFFF, kBlack = 0x000000;

using ZoomPainting = ShownAppTest;

// Both buttons pressed, the left one let go: the right one, still held, goes on painting
// white as the mouse moves.
TEST_F(ZoomPainting, InMonochromeModeTheHeldRightButtonPaintsWhiteAfterTheLeftIsLetGo) {
  TempDir dir;
  Surface picture;
  ASSERT_TRUE(picture.Create(40, 30, PixelFormat::kColour32));
  picture.Fill(kGrey);
  ASSERT_NE(OpenPictureInEditor(picture, (dir / "grey.bmp").string()), nullptr);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"拡大ｳｨﾝﾄﾞｳ", "拡大率", "２倍"}));
  ASSERT_TRUE(ChooseMenuItem(bar(), {"拡大ｳｨﾝﾄﾞｳ", "修正色モード", "モノクロ"}));
  CBmplView* zoom = CBmplView::Instance();
  CBmpViewWindow* editor = CBmpViewWindow::Instance();
  ASSERT_TRUE(zoom && editor);
  zoom->ScrollToCursor({0, 0});
  const Surface& image = editor->editor().m_bmpWork;
  ASSERT_EQ(image.GetPixel(5, 5), kGrey);

  ManualClock clock;
  PenEvents mouse(zoom->viewport(), clock);
  // Where the window shows picture pixel (x, y), 2 x 2 large.
  const auto at = [zoom](int x, int y) {
    const Point s = zoom->ScrollPosition();
    return QPoint(x * 2 + 1 - s.x, y * 2 + 1 - s.y);
  };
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

}  // namespace
}  // namespace tmb::test
