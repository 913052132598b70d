// The keyboard in the receive dialog after a start that failed on its port,
// with the real windows under a window manager: the port's message box
// closes, the manager makes the dialog active again, and the start button
// has the keyboard back, as before the start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "controls/menus/menuitem.h"
#include "editor/receivedialog.h"
#include "tests/desktop/desktopuser.h"

namespace editor::testing {
namespace {

class TransferFocus : public EditorOnDesktop {};

TEST_F(TransferFocus, AfterThePortsMessageTheStartButtonHasTheKeyboardAgain) {
  // One port listed, whose device is missing.
  QTemporaryDir sysfs;
  ASSERT_TRUE(QDir(sysfs.path()).mkpath(QStringLiteral("ttyUSB7/device")));
  Tpolacz& dialog = program->polacz();
  dialog.PortDirs = {sysfs.path().toStdString(), "/nonexistent"};

  const int answeredBefore = ModalsAnswered();
  bool started = false;
  QWidget* focusAfter = nullptr;
  bool activeAfter = false;
  WhenModalActive(Window(), [&](QWidget& modal) {
    ASSERT_EQ(&modal, &dialog);
    // Tab to the start button, as the user does, and Space on it.
    for (int presses = 0; presses < 5 && QApplication::focusWidget() != dialog.uok; ++presses) {
      Press("Tab");
      WaitForTheEventsSentSoFar();
    }
    ASSERT_EQ(QApplication::focusWidget(), dialog.uok);
    started = true;
    // The port's message; then, once the manager has given the dialog
    // back, where the keyboard is, and Escape closes the dialog.
    WhenModalActive(Window(), [&](QWidget&) {
      Press("Return");
      auto* check = new QTimer(&dialog);
      QObject::connect(check, &QTimer::timeout, [&, check] {
        if (!dialog.isActiveWindow() || QApplication::activeModalWidget() != &dialog) return;
        check->stop();
        check->deleteLater();
        WaitForTheEventsSentSoFar();
        activeAfter = QApplication::activeWindow() == &dialog;
        focusAfter = QApplication::focusWidget();
        Press("Escape");
      });
      check->start(20);
    });
    Press("space");
  });
  Ui().OdbiornikPC1->Click();

  ASSERT_TRUE(started);
  EXPECT_EQ(ModalsAnswered() - answeredBefore, 2) << "the port's message did not come";
  EXPECT_TRUE(activeAfter) << "the dialog did not become active again";
  EXPECT_EQ(focusAfter, dialog.uok) << "the keyboard is on " << NameOf(focusAfter).toStdString();
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace editor::testing
