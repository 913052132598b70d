// The grid's Qt event handlers are the edge at which an exception from its
// hooks stops: it reaches the user as one message box after the handler,
// never inside it (nor inside a paint).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <functional>
#include <utility>

#include "platform/exception/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/stringgrid.h"

namespace platform::ui {
namespace {

// A grid each of whose hooks fails the way a component does.
class FailingGrid : public TStringGrid {
 public:
  // Set just before the throw, so the test can tell that the hook really ran.
  bool inHook = false;

 protected:
  void DrawCell(TCanvas&, int, int, const TRect&, TGridDrawState) override { Fail("paint"); }
  void KeyDown(int&, TShiftState) override { Fail("key down"); }
  void KeyUp(int&, TShiftState) override { Fail("key up"); }
  void MouseDown(TMouseButton, TShiftState, int, int) override { Fail("mouse down"); }
  void MouseMove(TShiftState, int, int) override { Fail("mouse move"); }
  void MouseUp(TMouseButton, TShiftState, int, int) override { Fail("mouse up"); }
  bool DoMouseWheelDown(TShiftState, TPoint) override {
    Fail("wheel");
    return true;
  }

 private:
  // Every hook ends here, so each throws an Exception whose text names the hook.
  [[noreturn]] void Fail(const char* what) {
    inHook = true;
    throw Exception(QString("failed in %1").arg(what).toStdString());
  }
};

// For each hook, the event that reaches it is sent. The send itself must not throw and must show
// nothing. Only when the event queue is next processed does the one message appear.
TEST(GridEventBoundary, AnExceptionFromAHookIsShownOnceAfterTheHandler) {
  const struct {
    const char* message;
    std::function<void(FailingGrid&)> send;
  } cases[] = {
      {"failed in paint",
       [](FailingGrid& grid) {
         // Rendering the viewport into an image paints it, which calls DrawCell.
         QImage image(grid.viewport()->size(), QImage::Format_RGB32);
         grid.viewport()->render(&image);
       }},
      {"failed in key down",
       [](FailingGrid& grid) {
         QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
         QCoreApplication::sendEvent(&grid, &key);
       }},
      {"failed in key up",
       [](FailingGrid& grid) {
         QKeyEvent key(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
         QCoreApplication::sendEvent(&grid, &key);
       }},
      {"failed in mouse down",
       [](FailingGrid& grid) {
         // Mouse and wheel events are sent to the viewport, and key events to the grid itself.
         QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
         QCoreApplication::sendEvent(grid.viewport(), &press);
       }},
      {"failed in mouse down",
       [](FailingGrid& grid) {
         QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(grid.viewport(), &twice);
       }},
      {"failed in mouse move",
       [](FailingGrid& grid) {
         QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
         QCoreApplication::sendEvent(grid.viewport(), &move);
       }},
      {"failed in mouse up",
       [](FailingGrid& grid) {
         QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier);
         QCoreApplication::sendEvent(grid.viewport(), &release);
       }},
      {"failed in wheel",
       [](FailingGrid& grid) {
         // A wheel turn of -120 is downward, which reaches DoMouseWheelDown.
         QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
         QCoreApplication::sendEvent(grid.viewport(), &wheel);
       }},
  };
  auto& app = *dynamic_cast<Application*>(QCoreApplication::instance());
  // The application's OnException is cleared for the loop and put back at the end. With it
  // cleared, each failure must come out through the message box hook.
  const auto failTest = std::exchange(app.OnException, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    FailingGrid grid;
    grid.resize(200, 100);
    QStringList shown;
    // The hook only collects the texts, so no real box opens and the count of messages can be
    // checked.
    SetMessageBoxHook([&](MessageKind, const QString&, const QString& text) { shown << text; });
    EXPECT_NO_THROW(c.send(grid));
    EXPECT_TRUE(grid.inHook);
    EXPECT_TRUE(shown.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, QStringList{c.message});
    // Cleared per case, so the hook never holds a reference to this case's list after it goes.
    SetMessageBoxHook({});
  }
  app.OnException = failTest;
}

}  // namespace
}  // namespace platform::ui
