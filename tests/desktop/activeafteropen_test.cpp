// Whether the main window is the active window once a list has been opened
// the way a user opens one: File > Open by the mouse or by the keyboard, the
// name typed into the file dialog, Enter, with a user's pauses between the
// steps, all through the X server under a window manager. What shows that
// the window is active is what the user meets: Qt's active window, the memo
// of the highlighted channel, and the keyboard's way into the menu and back
// (Alt+F, Escape, Escape), after which Down moves the TV grid's current row.
// The user's hands act from the event loop of the window in front, so the
// pause after the Enter that takes the name runs before the file dialog's
// run has returned: the window manager's activation of the main window is
// handled while what the dialog leaves behind is still there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "controls/menus/menuitem.h"
#include "grid/prostringgrid.h"
#include "tests/desktop/desktopuser.h"

namespace editor::testing {
namespace {

// Opens in a row in one run of the editor, for each way of opening: the
// window fails to become active only now and then.
constexpr int kOpensEachWay = 5;

class ActiveAfterOpen;

struct OpenWay {
  const char* name;
  // Starts File > Open; the file dialog is answered by the test.
  std::function<void(ActiveAfterOpen&)> start;
};

void PrintTo(const OpenWay& way, std::ostream* out) { *out << way.name; }

class ActiveAfterOpen : public EditorOnDesktop, public ::testing::WithParamInterface<OpenWay> {
 public:
  // Opens the list as the user does and waits until it is shown.
  void OpenAsAUser() {
    const int answered = ModalsAnswered();
    WhenModalActive(Window(), [this](QWidget&) {
      Pause();
      Keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), ListPath()});
      Pause();
      Press("Return");
      Pause();
    });
    GetParam().start(*this);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ModalsAnswered() == answered + 1; }, kWaitMs))
        << "the file dialog did not come up";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget() && Ui().Zapisz1->Enabled(); }, kWaitMs))
        << "the list did not open";
    Pause();
  }

  void ExpectWindowActiveWithTheTvGridsMemo() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Window(); }, kWaitMs))
        << "the active window is " << NameOf(QApplication::activeWindow()).toStdString();
    EXPECT_TRUE(Ui().kan->hasFocus()) << "the focus is on " << NameOf(QApplication::focusWidget()).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Ui().inf->toPlainText().isEmpty(); }, kWaitMs))
        << "the memo is empty while row " << Ui().kan->Row() << " is highlighted";
  }
};

TEST_P(ActiveAfterOpen, TheMainWindowIsActiveAndTheKeyboardGoesThroughTheMenuAndBack) {
  for (int open = 1; open <= kOpensEachWay; ++open) {
    SCOPED_TRACE("open " + std::to_string(open));
    ASSERT_NO_FATAL_FAILURE(OpenAsAUser());
    ExpectWindowActiveWithTheTvGridsMemo();
    ExpectMenuRoundTripReturnsToTheGrid();
  }
}

INSTANTIATE_TEST_SUITE_P(FileOpen, ActiveAfterOpen,
                         ::testing::Values(OpenWay{"ByMouse",
                                                   [](ActiveAfterOpen& test) {
                                                     test.ClickMenuItem(*test.Ui().plik1);
                                                     Pause();
                                                     test.ClickMenuItem(*test.Ui().Otwrz2);
                                                   }},
                                           // The English menus' accelerator, then Open, the first item.
                                           OpenWay{"ByKeys",
                                                   [](ActiveAfterOpen&) {
                                                     Press("alt+f");
                                                     Pause();
                                                     Press("Return");
                                                   }}),
                         [](const ::testing::TestParamInfo<OpenWay>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor::testing
