// An owner-painted window control with the class library's mouse and click
// rules: a left press starts a click that the release completes when the
// pointer is still over the control; the click comes before the mouse-up
// event, and a double click fires OnDblClick followed by a mouse-down.
// Controls override the hooks (MouseDown, Click, ...) and call the base to
// keep its event.
#pragma once

#include <QWidget>
#include <functional>

namespace platform::ui {

using TNotifyEvent = std::function<void(QObject* sender)>;
using TMouseEvent = std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;

class TCustomControl : public QWidget {
 public:
  explicit TCustomControl(QWidget* parent = nullptr);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

 protected:
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  virtual void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool clicked_ = false;  // a left press is waiting for its release
};

}  // namespace platform::ui
