/*
 * Turns Qt's mouse events into the control's hooks, each run inside GuardEventHandler, and derives
 * clicks from them. A left press arms clicked_. The matching left release clears it and calls
 * Click, before MouseUp, when the pointer is still inside the control. Each hook calls its On…
 * event only when one is set.
 */
#include "platform/ui/customcontrol.h"

#include <QMouseEvent>

#include "platform/ui/eventexception.h"

namespace platform::ui {
namespace {

QPoint At(const QMouseEvent* event) { return event->position().toPoint(); }

}  // namespace

TCustomControl::TCustomControl(QWidget* parent) : QWidget(parent) {}

void TCustomControl::Click() {
  if (OnClick) OnClick(this);
}

void TCustomControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TCustomControl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TCustomControl::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TCustomControl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TCustomControl::mousePressEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    if (event->button() == Qt::LeftButton) clicked_ = true;
    MouseDown(event->button(), event->modifiers(), At(event).x(), At(event).y());
  });
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    // Qt's double-click event takes the place of the second press and does not arm clicked_, so
    // the release that follows gives no second Click.
    if (event->button() == Qt::LeftButton) DblClick();
    MouseDown(event->button(), event->modifiers(), At(event).x(), At(event).y());
  });
}

void TCustomControl::mouseMoveEvent(QMouseEvent* event) {
  GuardEventHandler([&] { MouseMove(event->modifiers(), At(event).x(), At(event).y()); });
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    // clicked_ is cleared even when the release falls outside the control, so an armed click never
    // carries over to a later release.
    if (event->button() == Qt::LeftButton && clicked_) {
      clicked_ = false;
      if (rect().contains(At(event))) Click();
    }
    MouseUp(event->button(), event->modifiers(), At(event).x(), At(event).y());
  });
}

}  // namespace platform::ui
