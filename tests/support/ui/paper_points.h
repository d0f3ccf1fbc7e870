// Points of the paper as a drawing view shows them: the view's window holds the paper at
// the canvas origin, scrolled to the view's logical client rectangle.
#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QScrollBar>

#include "core/state/draw_state.h"
#include "platform/gdi/geometry.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {

// Where paper point p lies in view's window.
inline QPoint WindowPointOf(const CTmbView& view, Point p) {
  const Rect client = view.ClientRectLogical();
  const Point o = gDrawState.m_ptCanvasOrigin;
  return {p.x + o.x - client.left, p.y + o.y - client.top};
}

// The colour view's window shows at paper point p.
inline Colour ShownAt(const CTmbView& view, Point p) {
  const QPoint at = WindowPointOf(view, p);
  return view.windowSurface().GetPixel(at.x(), at.y());
}

// view scrolled to the paper's top left corner, the scroll's paint done.
inline void ScrollToPaperStart(CTmbView& view) {
  view.area()->verticalScrollBar()->setValue(0);
  view.area()->horizontalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
}

}  // namespace tmb::test
