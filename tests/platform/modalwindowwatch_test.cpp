// The watch of modal windows that the application object keeps: whichever
// way a modal window closes, and whoever runs it (here each is run by its
// own exec(), as Qt runs the questions of its own dialogs), the popups it
// leaves open close with it, so that Qt does not stay in the popup mode in
// which it sets aside the window system's activations; and one that closes
// over another waits for the window manager without spinning.
#include "platform/ui/modalwindowwatch.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>

namespace platform::ui {
namespace {

// Opens a popup menu of `window`, as a completer's list or a drop-down is one.
QPointer<QMenu> OpenPopupOf(QWidget& window) {
  auto* menu = new QMenu(&window);
  menu->addAction(QStringLiteral("Item"));
  menu->popup(window.mapToGlobal(QPoint(10, 10)));
  return menu;
}

struct Closing {
  const char* name;
  // Runs inside `dialog`'s modal run, closes a modal window with a popup of
  // its own open, and answers whether a popup is still open after it.
  std::function<bool(QDialog& dialog)> close;
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

class ModalWindowClosing : public ::testing::TestWithParam<Closing> {};

TEST_P(ModalWindowClosing, AModalWindowClosesThePopupsItLeavesOpen) {
  QDialog dialog;
  bool popupLeftOpen = true;
  QTimer::singleShot(0, &dialog, [&] {
    popupLeftOpen = GetParam().close(dialog);
    if (dialog.isVisible()) dialog.reject();
  });
  dialog.exec();
  EXPECT_FALSE(popupLeftOpen) << "a popup stayed open after the modal window closed";
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

INSTANTIATE_TEST_SUITE_P(Closings, ModalWindowClosing,
                         ::testing::Values(Closing{"DialogFinished",
                                                   [](QDialog& dialog) {
                                                     const QPointer<QMenu> popup = OpenPopupOf(dialog);
                                                     dialog.accept();
                                                     return popup && popup->isVisible();
                                                   }},
                                           Closing{"DialogHiddenWithoutFinishing",
                                                   [](QDialog& dialog) {
                                                     const QPointer<QMenu> popup = OpenPopupOf(dialog);
                                                     dialog.hide();
                                                     return popup && popup->isVisible();
                                                   }},
                                           // Qt's own dialogs run their questions themselves, as the
                                           // file dialog asks whether to replace a file.
                                           Closing{"QtsOwnQuestionInsideTheDialog",
                                                   [](QDialog& dialog) {
                                                     QMessageBox question(QMessageBox::Question,
                                                                          QStringLiteral("Question"),
                                                                          QStringLiteral("Replace?"),
                                                                          QMessageBox::Yes | QMessageBox::No, &dialog);
                                                     QPointer<QMenu> popup;
                                                     QTimer::singleShot(0, &question, [&] {
                                                       popup = OpenPopupOf(question);
                                                       question.done(QMessageBox::Yes);
                                                     });
                                                     question.exec();
                                                     return popup && popup->isVisible();
                                                   }}),
                         [](const ::testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

// A modal window closes over another, and the window manager hands the
// activation on only a while later (here when a timer fires, as a busy
// manager answers late). The wait for it sleeps until then: the program
// wakes for the manager's answer and the few events around it, instead of
// turning round and round beside the manager it waits for.
TEST(ModalWindowWait, SleepsUntilTheWindowManagerHandsTheActivationOn) {
  constexpr int kManagerAnswersAfterMs = 300;
  // Far below the hundreds of thousands of turns of a loop that polls.
  constexpr int kFewWakeUps = 50;
  QDialog beneath;
  QWindow* closingWindow = nullptr;
  QWindow* focusWhenClosing = nullptr;
  QWindow* focusAfterTheWait = nullptr;
  bool closingActive = false;
  int wakeUps = 0;
  QTimer::singleShot(0, &beneath, [&] {
    QDialog closing(&beneath);
    QTimer::singleShot(0, &closing, [&] {
      closingActive = QTest::qWaitForWindowActive(&closing);
      closingWindow = closing.windowHandle();
      focusWhenClosing = QGuiApplication::focusWindow();
      // The manager's late answer: it activates the window beneath.
      QTimer::singleShot(kManagerAnswersAfterMs, &beneath, [&] { beneath.windowHandle()->requestActivate(); });
      const QMetaObject::Connection counting =
          QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] { ++wakeUps; });
      closing.accept();
      QObject::disconnect(counting);
      focusAfterTheWait = QGuiApplication::focusWindow();
    });
    closing.exec();
    beneath.reject();
  });
  beneath.exec();
  ASSERT_TRUE(closingActive);
  ASSERT_NE(closingWindow, nullptr);
  ASSERT_EQ(focusWhenClosing, closingWindow) << "the closing window did not have the focus";
  EXPECT_EQ(focusAfterTheWait, beneath.windowHandle()) << "the wait ended before the manager's answer";
  EXPECT_LT(wakeUps, kFewWakeUps) << "the wait polled instead of sleeping";
}

}  // namespace
}  // namespace platform::ui
