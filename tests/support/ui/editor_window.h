// The image editor's window for tests: made, shown at a size, set up and painted once, as
// the framework leaves it when it opens; points of its picture as the window shows them,
// and the mouse dragged over them.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <memory>

#include "app/view_classes.h"
#include "core/state/draw_state.h"
#include "imageedit/view/bmp_view_window.h"
#include "support/ui/pen_events.h"

namespace tmb::test {

inline std::unique_ptr<CBmpViewWindow> OpenEditorWindow(int width, int height) {
  auto window = std::make_unique<CBmpViewWindow>(nullptr, kViewBmp);
  window->resize(width, height);
  window->show();
  window->OnInitialUpdate();
  DeviceContext client;
  window->PrepareClientDC(client);
  window->editor().OnDraw(client);
  EXPECT_EQ(window->editor().m_bSetUpDone, 1);
  return window;
}

// Where picture point p lies in window, as it is scrolled.
inline QPoint EditorPointOf(const CBmpViewWindow& window, Point p) {
  const Point o = gDrawState.m_ptCanvasOrigin;
  const Point s = window.ScrollPosition();
  return {p.x + o.x - s.x, p.y + o.y - s.y};
}

// The mouse dragged in window from picture point from to to: pressed there, moved through
// the middle, released at to.
inline void DragInEditor(PenEvents& mouse, const CBmpViewWindow& window, Point from, Point to) {
  mouse.Press(EditorPointOf(window, from));
  mouse.Move(EditorPointOf(window, {(from.x + to.x) / 2, (from.y + to.y) / 2}));
  mouse.Move(EditorPointOf(window, to));
  mouse.Release(EditorPointOf(window, to));
}

}  // namespace tmb::test
