#include "platform/ui/modalwindowwatch.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform::ui {
namespace {

// How long a closing modal window waits for the window manager to hand the
// activation on; it answers within milliseconds unless the machine is busy.
constexpr int kWindowManagerAnswerMs = 2000;

// A dialog may close with a popup of its own still open: Qt's file dialog
// takes a typed name on Enter while the list of names that complete it shows,
// and that list goes only when the dialog is destroyed. Until then Qt is in
// popup mode, in which it sets aside the window system's activation of the
// window under the dialog and takes no later one for that window either, so
// the main window would stay inactive for good. While a modal dialog is up
// no other window takes input, so every popup still open is the dialog's.
void ClosePopupsLeftOpen() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    if (QApplication::activePopupWidget() == popup) return;  // it refused to close
  }
}

// A modal window that closes while another stays beneath it (Qt's file
// dialog asking whether to replace a file, then closing on the answer) must
// leave the window manager time to hand the activation to the one beneath:
// a manager that finds that window already gone as well gives the keyboard
// to no window at all, and takes nothing back when the last one closes.
// The wait ends as soon as the manager has moved the activation anywhere;
// the user's keys wait meanwhile, for the window that gets them.
// The wait sleeps in an event loop of its own, woken by what it waits for,
// so that it leaves the processor to the manager it is waiting on.
void WaitForTheActivationToMoveOn(const QWindow* closed) {
  if (QGuiApplication::focusWindow() != closed) return;
  QEventLoop wait;
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &wait, &QEventLoop::quit);
  QObject::connect(closed, &QObject::destroyed, &wait, &QEventLoop::quit);
  QTimer::singleShot(kWindowManagerAnswerMs, &wait, &QEventLoop::quit);
  wait.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

ModalWindowWatch::ModalWindowWatch(QCoreApplication& application) : application_(application) {
  application_.installEventFilter(this);
}

ModalWindowWatch::~ModalWindowWatch() { application_.removeEventFilter(this); }

bool ModalWindowWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    if (window->isWindow() && window->isModal()) Closed(*window);
  }
  return false;
}

void ModalWindowWatch::Closed(QWidget& window) {
  ClosePopupsLeftOpen();
  QWidget* beneath = QApplication::activeModalWidget();
  if (beneath && beneath != &window && window.windowHandle()) WaitForTheActivationToMoveOn(window.windowHandle());
}

}  // namespace platform::ui
