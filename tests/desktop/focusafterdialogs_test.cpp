// Where the keyboard focus is after the editor's dialogs and message boxes,
// with the program's real windows under a window manager. There the manager,
// not Qt, makes the main window active again once a dialog has closed, and
// later than the command that showed the dialog goes on: the headless tests,
// where Qt activates the window at once, cannot show what a user meets here.
// The user's part is played on what the user sees: a dialog is answered only
// once the window manager has made it the active window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "controls/menus/menuitem.h"
#include "grid/prostringgrid.h"
#include "tests/desktop/desktopuser.h"

namespace editor::testing {
namespace {

class FocusAfterDialogs : public EditorOnDesktop {
 public:
  // Waits until the window manager has given the main window back and the
  // program has handled that activation, which comes late and may move the
  // focus away; then the focus is on `expected`.
  void ExpectFocusComesBackTo(QWidget* expected) {
    EXPECT_TRUE(WaitForTheWindowManagerToActivate(Window()))
        << "the window manager did not make the main window active again";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Window(); }, kWaitMs))
        << "the main window did not become active again; the active window is "
        << NameOf(QApplication::activeWindow()).toStdString();
    static_cast<void>(QTest::qWaitFor([&] { return QApplication::focusWidget() == expected; }, kWaitMs));
    EXPECT_EQ(QApplication::focusWidget(), expected)
        << "the focus is on " << NameOf(QApplication::focusWidget()).toStdString() << ", not on "
        << NameOf(expected).toStdString();
  }
};

TEST_F(FocusAfterDialogs, TabAtStartUpPutsTheFocusOnNothingTheUserCannotSee) {
  ASSERT_TRUE(WaitForTheWindowManagerToActivate(Window()));
  Press("Tab");
  WaitForTheEventsSentSoFar();
  QWidget* focused = QApplication::focusWidget();
  EXPECT_TRUE(!focused || (focused->isVisible() && !focused->visibleRegion().isEmpty()))
      << "Tab put the focus on " << NameOf(focused).toStdString() << ", which the user cannot see";
}

TEST_F(FocusAfterDialogs, AnOpenedListHasTheFocusInItsTvGridAndTabGoesOnToWhatTheUserSees) {
  OpenList();
  ExpectFocusComesBackTo(Ui().kan);

  Press("Tab");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != Ui().kan; }, kWaitMs));
  QWidget* next = QApplication::focusWidget();
  ASSERT_NE(next, nullptr) << "Tab took the focus out of the window";
  EXPECT_TRUE(next->isVisible() && !next->visibleRegion().isEmpty())
      << "Tab put the focus on " << NameOf(next).toStdString() << ", which the user cannot see";
}

// Each command shows a modal window, the user answers it, and the focus is
// back where it was before.
struct DialogCase {
  const char* name;
  std::function<grid::TProStringGrid*(MainWindowComponents&)> focusedGrid;
  std::function<void(FocusAfterDialogs&, MainWindowComponents&)> command;
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class FocusReturns : public FocusAfterDialogs, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(FocusReturns, ToWhereItWasBeforeTheDialog) {
  OpenList();
  ExpectFocusComesBackTo(Ui().kan);
  grid::TProStringGrid* grid = GetParam().focusedGrid(Ui());
  grid->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }, kWaitMs));

  GetParam().command(*this, Ui());
  ExpectFocusComesBackTo(grid);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FocusReturns,
    ::testing::Values(DialogCase{"OpenCancelledWithItsMessage", [](MainWindowComponents& ui) { return ui.rad; },
                                 [](FocusAfterDialogs& test, MainWindowComponents& ui) {
                                   WhenModalActive(test.Window(), [&test](QWidget&) {
                                     Press("Escape");
                                     WhenModalActive(test.Window(), [](QWidget&) { Press("Return"); });
                                   });
                                   ui.Otwrz2->Click();
                                 }},
                      DialogCase{"OpenFromTheMenuByKeyboardCancelledWithItsMessage",
                                 [](MainWindowComponents& ui) { return ui.rad; },
                                 [](FocusAfterDialogs& test, MainWindowComponents&) {
                                   WhenModalActive(test.Window(), [&test](QWidget&) {
                                     Press("Escape");
                                     WhenModalActive(test.Window(), [](QWidget&) { Press("Return"); });
                                   });
                                   const int answered = ModalsAnswered();
                                   // File > Open by its accelerators, as the English menus have them.
                                   Press("alt+f");
                                   Press("o");
                                   ASSERT_TRUE(
                                       QTest::qWaitFor([&] { return ModalsAnswered() == answered + 2; }, kWaitMs));
                                 }},
                      DialogCase{"SaveUnderANewName", [](MainWindowComponents& ui) { return ui.rad; },
                                 [](FocusAfterDialogs& test, MainWindowComponents& ui) {
                                   const QString path = test.PathOf(QStringLiteral("saved.bin"));
                                   WhenModalActive(test.Window(), [path](QWidget& modal) {
                                     // The dialog proposes a name or none; the user's own replaces it.
                                     if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                                       field->clear();
                                     ChooseFile(modal, path);
                                   });
                                   ui.Zapisz1->Click();
                                 }},
                      DialogCase{"ChannelDialogLeftWithEsc", [](MainWindowComponents& ui) { return ui.kan; },
                                 [](FocusAfterDialogs& test, MainWindowComponents& ui) {
                                   WhenModalActive(test.Window(), [](QWidget&) { Press("Escape"); });
                                   ui.Edytujkana1->Click();
                                 }},
                      DialogCase{"GroupNameDialogLeftWithEsc", [](MainWindowComponents& ui) { return ui.ulu; },
                                 [](FocusAfterDialogs& test, MainWindowComponents& ui) {
                                   WhenModalActive(test.Window(), [](QWidget&) { Press("Escape"); });
                                   ui.ulu->OnDblClickCell(ui.ulu, 2, 1);
                                 }},
                      DialogCase{"PrintDialogLeftWithEsc", [](MainWindowComponents& ui) { return ui.rad; },
                                 [](FocusAfterDialogs& test, MainWindowComponents& ui) {
                                   WhenModalActive(test.Window(), [](QWidget&) { Press("Escape"); });
                                   ui.Drukuj1->Click();
                                 }},
                      DialogCase{"ReceiveDialogLeftWithEsc", [](MainWindowComponents& ui) { return ui.kan; },
                                 [](FocusAfterDialogs& test, MainWindowComponents& ui) {
                                   WhenModalActive(test.Window(), [](QWidget&) { Press("Escape"); });
                                   ui.OdbiornikPC1->Click();
                                 }}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor::testing
