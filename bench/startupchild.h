// The side of the start-up benchmark that runs in a child process: once the
// first window has been painted, the child writes one line to its standard
// output (the parent stops its clock on it) and ends.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace benchsupport {

// Watches `window` for its first paint; then, from the event loop, runs
// `afterPaint` (which may write lines of its own), writes "shown" and ends
// the process without tearing anything down.
class FirstPaintReporter : public QObject {
 public:
  FirstPaintReporter(QWidget& window, std::function<void()> afterPaint) : afterPaint_(std::move(afterPaint)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // After the paint has finished and reached the screen.
      QTimer::singleShot(0, [this] {
        std::printf("shown\n");
        std::fflush(stdout);
        if (afterPaint_) afterPaint_();
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> afterPaint_;
  bool painted_ = false;
};

}  // namespace benchsupport
