// The status bar's progress on the user's road: a long work that reports its rows ends
// with the bar empty, not standing where the work last reported.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>
#include <initializer_list>

#include "app/app_fixture.h"
#include "support/manual_clock.h"
#include "support/thinning_sample.h"
#include "support/ui/editor_window.h"
#include "support/ui/menu_path.h"
#include "support/ui/pen_events.h"

namespace tmb::test {
namespace {

class ProgressRoad : public ShownAppTest {
 protected:
  QProgressBar* StatusProgress() const { return frame()->statusBar()->findChild<QProgressBar*>(); }

  TempDir dir;
  ManualClock clock;
};

// 細化 thins the ink; 石板 and 輪郭抽出 step over its neighbourhoods row by row.
TEST_F(ProgressRoad, AnEffectOverTheEditorsRegionLeavesTheProgressEmpty) {
  Surface picture;
  ASSERT_TRUE(
      picture.Create(ThinningSample::kBounds.Width(), ThinningSample::kBounds.Height(), PixelFormat::kColour32));
  ThinningSample::Paint(picture);
  CBmpViewWindow* window = OpenPictureInEditor(picture, (dir / "strokes.bmp").string());
  ASSERT_NE(window, nullptr);
  PenEvents mouse(window->viewport(), clock);
  DragInEditor(mouse, *window, {0, 0}, {ThinningSample::kBounds.right, ThinningSample::kBounds.bottom});
  QProgressBar* progress = StatusProgress();
  ASSERT_NE(progress, nullptr);
  for (const char* effect : {"細化", "石板", "輪郭抽出"}) {
    SCOPED_TRACE(effect);
    int highest = 0;
    const QMetaObject::Connection watch = QObject::connect(
        progress, &QProgressBar::valueChanged, [&highest](int value) { highest = std::max(highest, value); });
    ASSERT_TRUE(ChooseMenuItem(bar(), {"加工", "特殊効果", effect}));
    QObject::disconnect(watch);
    EXPECT_GT(highest, 0) << "the work reported its rows";
    EXPECT_EQ(progress->value(), progress->minimum()) << "the bar is empty once the work is done";
  }
  EXPECT_TRUE(messages.ids.empty());
}

}  // namespace
}  // namespace tmb::test
