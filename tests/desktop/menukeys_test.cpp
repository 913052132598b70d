// Keys typed while a menu opens go to that menu, in order, as in Qt's own
// menus: Alt+F opens the File menu and an O typed right after it chooses
// Open there, never the Options menu of the bar. Typed through the X server
// while the program runs on, with a small delay and with a user's pause, and
// right after the start, while the window is still becoming active.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

#include "controls/menus/menuitem.h"
#include "tests/desktop/desktopuser.h"

namespace editor::testing {
namespace {

struct Typing {
  const char* name;
  const char* delayMs;  // between Alt+F and O
  int tries;
};

void PrintTo(const Typing& typing, std::ostream* out) { *out << typing.name; }

// Types Alt+F and O with `delayMs` between them, answers the file dialog
// with Escape and the message that no file was chosen with Enter, and
// expects the O to have chosen Open, with the main window active again.
class AltFThenO : public EditorOnDesktop {
 protected:
  void TypeAndExpectOpen(const char* delayMs) {
    const int answered = ModalsAnswered();
    bool fileDialog = false;
    WhenModalActive(Window(), [this, &fileDialog](QWidget& modal) {
      fileDialog = qobject_cast<QFileDialog*>(&modal) != nullptr;
      Press("Escape");
      WhenModalActive(Window(), [](QWidget&) { Press("Return"); });
    });
    KeysWhileRunning({QStringLiteral("key"), QStringLiteral("--delay"), QLatin1String(delayMs),
                      QStringLiteral("alt+f"), QStringLiteral("o")});
    const bool answeredBoth = QTest::qWaitFor(
        [&] { return ModalsAnswered() == answered + 2 || Ui().Opcje1->Window()->isVisible(); }, kWaitMs);
    ASSERT_FALSE(Ui().Opcje1->Window()->isVisible()) << "the O opened the Options menu";
    ASSERT_TRUE(answeredBoth && fileDialog) << "the O did not choose Open in the File menu";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Window(); }, kWaitMs));
  }
};

class MenuKeys : public AltFThenO, public ::testing::WithParamInterface<Typing> {};

TEST_P(MenuKeys, AnOTypedRightAfterAltFChoosesOpenInTheFileMenu) {
  for (int attempt = 1; attempt <= GetParam().tries; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    TypeAndExpectOpen(GetParam().delayMs);
    if (HasFatalFailure()) return;
    Pause();
  }
}

// Alt+F and O typed at once right after the start, while the window is
// still becoming active, with every core busy beside the program; each start
// is a new main window, shown and then typed to once it is on the screen.
struct StartTyping {
  const char* name;
  int pauseMs;  // after the window is on the screen
};

void PrintTo(const StartTyping& typing, std::ostream* out) { *out << typing.name; }

class MenuKeysAtStart : public AltFThenO, public ::testing::WithParamInterface<StartTyping> {};

constexpr int kStarts = 5;

TEST_P(MenuKeysAtStart, AltFThenOTypedAtOnceChoosesOpenInTheFileMenu) {
  const BusyCores busy;
  for (int start = 1; start <= kStarts; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    program.reset();
    program = std::make_unique<Program>();
    Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window(), kWaitMs));
    QTest::qWait(GetParam().pauseMs);
    TypeAndExpectOpen("8");
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Typed, MenuKeysAtStart,
                         ::testing::Values(StartTyping{"AtOnce", 0}, StartTyping{"HalfASecondLater", 500}),
                         [](const ::testing::TestParamInfo<StartTyping>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Typed, MenuKeys,
                         ::testing::Values(Typing{"Quickly", "8", 3}, Typing{"WithAUsersPause", "300", 2}),
                         [](const ::testing::TestParamInfo<Typing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor::testing
