// The cursors of the drawing windows while the registration panel is shown on window A:
// A in edit mode shows the arrow, as the panel asks, and window B, which the panel does
// not cover, keeps the cross of its own edit mode.
#include <QEnterEvent>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "support/manual_clock.h"
#include "support/ui/menu_path.h"
#include "support/ui/paper_points.h"
#include "support/ui/pen_events.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {
namespace {

class RegistrationCursors : public ShownAppTest {
 protected:
  // Window A with the registration panel shown through the Edit menu, scrolled to its
  // start; null when the panel did not come.
  CTmbView* ShowThePanel() {
    if (!ChooseMenuItem(bar(), {"编辑", "手書き文字登録"})) return nullptr;
    CTmbView* a = CTmbView::ViewOfKind(kKindDrawA);
    if (!a->ShowsRegistrationPanel()) return nullptr;
    ScrollToPaperStart(*a);
    return a;
  }
  ManualClock clock;
};

// The cursor a window shows when the pointer comes over its paper.
Qt::CursorShape CursorOver(int kind) {
  QWidget* viewport = CTmbView::ViewOfKind(kind)->area()->viewport();
  const QPointF at(viewport->width() / 2, viewport->height() / 2);
  QEnterEvent enter(at, at, viewport->mapToGlobal(at));
  QCoreApplication::sendEvent(viewport, &enter);
  return viewport->cursor().shape();
}

// B put in its edit mode before the mode began (the mode greys the menu's modes) keeps
// the cross; A, in edit mode while the pointer is outside its writing box, shows the arrow.
TEST_F(RegistrationCursors, WindowBKeepsTheCrossOfItsEditModeWhileThePanelIsShownOnA) {
  frame()->ActivateViewOfKind(kKindDrawB, 0);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"编辑", "编辑模式"}));
  CTmbView* b = CTmbView::ViewOfKind(kKindDrawB);
  ASSERT_EQ(b->m_nMode, CTmbView::kModeEdit);
  EXPECT_EQ(CursorOver(kKindDrawB), Qt::CrossCursor);

  frame()->ActivateViewOfKind(kKindDrawA, 0);
  CTmbView* a = ShowThePanel();
  ASSERT_TRUE(a);
  const Rect client = a->ClientRectLogical();
  const Point o = gDrawState.m_ptCanvasOrigin;
  const Point outside{std::max(client.left, o.x) - o.x + 4, std::max(client.top, o.y) - o.y + 4};
  ASSERT_FALSE(gDrawState.m_toolPanel.m_rcWriting.Contains(outside));
  PenEvents mouse(a->area()->viewport(), clock);
  mouse.Hover(WindowPointOf(*a, outside));
  ASSERT_EQ(a->m_nMode, CTmbView::kModeEdit);
  EXPECT_EQ(CursorOver(kKindDrawA), Qt::ArrowCursor);
  EXPECT_EQ(b->m_nMode, CTmbView::kModeEdit);
  EXPECT_EQ(CursorOver(kKindDrawB), Qt::CrossCursor);
  EXPECT_TRUE(messages.ids.empty());
}

// Moved alone, with no other event between, the pointer takes the cursor of the mode it
// switches window A to: the arrow over the panel and its buttons, the drawing brush in
// the writing box, each as soon as it crosses.
TEST_F(RegistrationCursors, ThePointerCrossingTheWritingBoxTakesTheCursorOfTheModeAtOnce) {
  CTmbView* a = ShowThePanel();
  ASSERT_TRUE(a);
  auto at = [a](Rect r) { return WindowPointOf(*a, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}); };
  const CRegistrationPanel& panel = gDrawState.m_toolPanel;
  QWidget* viewport = a->area()->viewport();
  PenEvents mouse(viewport, clock);
  const struct {
    const char* where;
    QPoint point;
    Qt::CursorShape cursor;
  } moves[] = {
      {"the writing box", at(panel.m_rcWriting), Qt::BitmapCursor},
      {"the button 確定･保存", at(panel.m_rcButtons[0]), Qt::ArrowCursor},
      {"the writing box again", at(panel.m_rcWriting), Qt::BitmapCursor},
      {"the prompt", at(panel.m_rcPrompt), Qt::ArrowCursor},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.where);
    ASSERT_TRUE(viewport->rect().contains(m.point));
    mouse.Hover(m.point);
    EXPECT_EQ(viewport->cursor().shape(), m.cursor);
  }
  EXPECT_TRUE(messages.ids.empty());
}

}  // namespace
}  // namespace tmb::test
