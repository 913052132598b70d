// Whether the main window is active again once the user has saved a list
// over its own file: Alt+F, S, Enter on the name the save dialog proposes,
// and Alt+Y to the file dialog's own question whether to replace the file.
// The question is Qt's, asked from inside the file dialog, and both windows
// close at once; the window manager then has to hand the keyboard back to
// the main window. That went wrong only now and then, and only in a freshly
// started editor, so the test starts the editor afresh for every save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <string>

#include "controls/menus/menuitem.h"
#include "grid/prostringgrid.h"
#include "tests/desktop/desktopuser.h"

namespace editor::testing {
namespace {

constexpr int kFreshStarts = 10;

class ActiveAfterOverwrite : public EditorOnDesktop {
 public:
  // Alt+F, O, the list's name, Enter.
  void OpenListByKeys() {
    WhenModalActive(Window(), [this](QWidget& modal) {
      Pause();
      ChooseFile(modal, ListPath());
    });
    Press("alt+f");
    Pause();
    Press("o");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget() && Ui().Zapisz1->Enabled(); }, kWaitMs))
        << "the list did not open";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Window(); }, kWaitMs))
        << "the main window is not active after the list opened";
    Pause();
  }

  // Alt+F, S, Enter on the proposed name, Alt+Y to replace the file.
  void SaveOverTheListByKeys() {
    const int answered = ModalsAnswered();
    bool fileDialog = false;
    bool question = false;
    WhenModalActive(Window(), [this, &fileDialog, &question](QWidget& modal) {
      fileDialog = qobject_cast<QFileDialog*>(&modal) != nullptr;
      WhenModalActive(Window(), [&question](QWidget& modal) {
        question = qobject_cast<QMessageBox*>(&modal) != nullptr;
        Pause();
        Press("alt+y");
      });
      Pause();
      Press("Return");
    });
    Press("alt+f");
    Pause();
    Press("s");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ModalsAnswered() == answered + 2 && !QApplication::activeModalWidget(); },
                                kWaitMs))
        << "the save did not end; the modal window in front is "
        << NameOf(QApplication::activeModalWidget()).toStdString();
    ASSERT_TRUE(fileDialog) << "Save did not show the file dialog";
    ASSERT_TRUE(question) << "the file dialog did not ask whether to replace the file";
  }
};

TEST_F(ActiveAfterOverwrite, TheMainWindowIsActiveAndTheKeyboardGoesThroughTheMenuAndBack) {
  for (int start = 1; start <= kFreshStarts; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    if (start > 1) {
      ASSERT_NO_FATAL_FAILURE(StartAfresh());
    }
    ASSERT_NO_FATAL_FAILURE(OpenListByKeys());
    ASSERT_NO_FATAL_FAILURE(SaveOverTheListByKeys());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Window(); }, kWaitMs))
        << "the active window is " << NameOf(QApplication::activeWindow()).toStdString();
    ExpectMenuRoundTripReturnsToTheGrid();
  }
}

}  // namespace
}  // namespace editor::testing
