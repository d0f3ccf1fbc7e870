/*
 * Sends made-up mouse and tablet events straight to one widget and advances a manual clock before
 * each sample. Every mouse event goes through Mouse, which tracks held buttons so that moves and
 * releases carry the state a press left, along with the keys set by HoldKeys. A tablet event is
 * sent first. When the target leaves it unaccepted, it is followed by the mouse event Qt would
 * make, with the stylus as its device. PenPacket sends only the tablet part and leaves the clock
 * alone.
 */
#include "support/ui/pen_events.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWidget>

namespace tmb::test {

// The stylus is owned here and outlives every event that points to it.
PenEvents::PenEvents(QWidget* target, ManualClock& clock, uint32_t stepMs)
    : target_(target),
      clock_(clock),
      stepMs_(stepMs),
      stylus_(std::make_unique<QPointingDevice>(
          QStringLiteral("test stylus"), 7, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
          QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2)) {}

void PenEvents::Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, const QPointingDevice* device) {
  // Held buttons change before the event is built, so a press already lists its own button and a
  // release no longer does. A double-click counts as a press.
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) held_ |= button;
  if (type == QEvent::MouseButtonRelease) held_ &= ~Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), QPointF(target_->mapToGlobal(at)), button, held_, keys_, device);
  QCoreApplication::sendEvent(target_, &event);
}

void PenEvents::Press(QPoint at, Qt::MouseButton button) {
  clock_.Advance(stepMs_);
  Mouse(QEvent::MouseButtonPress, at, button, QPointingDevice::primaryPointingDevice());
}

void PenEvents::Move(QPoint at) {
  clock_.Advance(stepMs_);
  Mouse(QEvent::MouseMove, at, Qt::NoButton, QPointingDevice::primaryPointingDevice());
}

void PenEvents::Release(QPoint at, Qt::MouseButton button) {
  clock_.Advance(stepMs_);
  Mouse(QEvent::MouseButtonRelease, at, button, QPointingDevice::primaryPointingDevice());
}

void PenEvents::DoubleClick(QPoint at) {
  clock_.Advance(stepMs_);
  Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, QPointingDevice::primaryPointingDevice());
}

// held_ is cleared for this one move only and then restored, so a drag under way keeps its button.
void PenEvents::Hover(QPoint at) {
  const Qt::MouseButtons held = held_;
  held_ = Qt::NoButton;
  Move(at);
  held_ = held;
}

// points must not be empty. A single point gives a press and a release at the same place.
void PenEvents::Stroke(std::initializer_list<QPoint> points) {
  const QPoint* p = points.begin();
  Press(*p);
  for (++p; p != points.end(); ++p) Move(*p);
  Release(*(points.end() - 1));
}

// Integer division truncates. From (0,0) to (10,5) in 4 steps, the moves land at (2,1), (5,2) and
// (7,3), then the release at (10,5). With steps of 1 or less, no move is sent.
void PenEvents::Line(QPoint from, QPoint to, int steps) {
  Press(from);
  const QPoint way = to - from;
  for (int k = 1; k < steps; ++k) Move(from + QPoint(way.x() * k / steps, way.y() * k / steps));
  Release(to);
}

void PenEvents::Tablet(QEvent::Type type, QPoint at, double pressure, bool withMouse) {
  // A packet without its mouse event is not a sample, so it does not move the clock.
  if (withMouse) clock_.Advance(stepMs_);
  const bool down = type != QEvent::TabletRelease;
  // A move carries no button of its own; the left button is held for all but a release.
  const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
  QTabletEvent event(type, stylus_.get(), QPointF(at), QPointF(target_->mapToGlobal(at)), pressure, 0, 0, 0, 0, 0,
                     Qt::NoModifier, button, down ? Qt::LeftButton : Qt::NoButton);
  // A QEvent starts out accepted, so this reset makes isAccepted report only what the target
  // decided.
  event.setAccepted(false);
  QCoreApplication::sendEvent(target_, &event);
  if (!withMouse || event.isAccepted()) return;
  // Qt makes a mouse event of a tablet event nobody accepted.
  const QEvent::Type mouse = type == QEvent::TabletPress   ? QEvent::MouseButtonPress
                             : type == QEvent::TabletMove ? QEvent::MouseMove
                                                          : QEvent::MouseButtonRelease;
  // Routed through Mouse, so held_ follows the pen's press and release like a real click.
  Mouse(mouse, at, button, stylus_.get());
}

void PenEvents::PenPress(QPoint at, double pressure) { Tablet(QEvent::TabletPress, at, pressure, true); }

void PenEvents::PenMove(QPoint at, double pressure) { Tablet(QEvent::TabletMove, at, pressure, true); }

void PenEvents::PenRelease(QPoint at, double pressure) { Tablet(QEvent::TabletRelease, at, pressure, true); }

void PenEvents::PenPacket(QPoint at, double pressure) { Tablet(QEvent::TabletMove, at, pressure, false); }

}  // namespace tmb::test
