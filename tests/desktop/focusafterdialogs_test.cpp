// Where the keyboard focus is after the editor's dialogs and message boxes,
// with the program's real windows under a window manager. There the manager,
// not Qt, makes the main window active again once a dialog has closed, and
// later than the command that showed the dialog goes on: the headless tests,
// where Qt activates the window at once, cannot show what a user meets here.
// The user's part is played on what the user sees: a dialog is answered only
// once the window manager has made it the active window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "controls/menus/menuitem.h"
#include "editor/program.h"
#include "grid/prostringgrid.h"
#include "tests/support/listbuilder.h"

namespace editor::testing {
namespace {

constexpr int kWaitMs = 5000;

QString NameOf(const QWidget* widget) {
  if (!widget) return QStringLiteral("nothing");
  return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

// How many modal windows the user has answered so far.
int modalsAnswered = 0;

// Acts on the next modal window once it is the active window, as a user
// acts on the window in front of them.
void WhenModalActive(std::function<void(QWidget& modal)> act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isActiveWindow()) return;
    timer->stop();
    timer->deleteLater();
    act(*modal);
    ++modalsAnswered;
  });
  timer->start();
}

// Keys pressed as the user presses them: through the X server, to the
// window that has the keyboard, with the server's time on them, which the
// window manager weighs before it hands the keyboard to a window.
void Keys(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), arguments);
  ASSERT_TRUE(xdotool.waitForFinished(kWaitMs) && xdotool.exitCode() == 0)
      << "xdotool " << arguments.join(QLatin1Char(' ')).toStdString() << " failed";
}

void Press(const char* key) { Keys({QStringLiteral("key"), QLatin1String(key)}); }

// Types `path` into a file dialog's name field and takes it with Enter.
void ChooseFile(QWidget& modal, const QString& path) {
  ASSERT_NE(qobject_cast<QFileDialog*>(&modal), nullptr) << "expected a file dialog, got " << NameOf(&modal).toStdString();
  Keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), path});
  Press("Return");
}

class FocusAfterDialogs : public ::testing::Test {
 public:
  void SetUp() override {
    listPath = PathOf(QStringLiteral("list.bin"));
    listbuilder::WriteFile(listPath.toStdString(), listbuilder::SampleFile(300).file);
    program = std::make_unique<Program>();
    QObject::connect(qApp, &QApplication::focusChanged, [](QWidget* a, QWidget* b) { fprintf(stderr, "FOCUS %s -> %s (active %s)\n", qPrintable(NameOf(a)), qPrintable(NameOf(b)), qPrintable(NameOf(QApplication::activeWindow()))); });
    Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window(), kWaitMs));
  }

  TForm1& Window() { return program->Form1(); }
  MainWindowComponents& Ui() { return Window().ComponentsForTests(); }

  void OpenList() {
    WhenModalActive([this](QWidget& modal) { ChooseFile(modal, listPath); });
    Ui().Otwrz2->Click();
    ASSERT_TRUE(Ui().Zapisz1->Enabled()) << "the list did not open";
  }

  // Waits until the window manager has given the main window back and the
  // focus is on `expected`; then a moment more, so that a late activation
  // that moves the focus away is seen too.
  void ExpectFocusComesBackTo(QWidget* expected) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window().isActiveWindow(); }, kWaitMs))
        << "the main window did not become active again";
    static_cast<void>(QTest::qWaitFor([&] { return QApplication::focusWidget() == expected; }, kWaitMs));
    QTest::qWait(300);
    EXPECT_EQ(QApplication::focusWidget(), expected)
        << "the focus is on " << NameOf(QApplication::focusWidget()).toStdString() << ", not on "
        << NameOf(expected).toStdString();
  }

  QString PathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }

  std::unique_ptr<Program> program;

 private:
  QTemporaryDir dir;
  QString listPath;
};

TEST_F(FocusAfterDialogs, TabAtStartUpPutsTheFocusOnNothingTheUserCannotSee) {
  Press("Tab");
  QTest::qWait(300);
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
    ::testing::Values(
        DialogCase{"OpenCancelledWithItsMessage", [](MainWindowComponents& ui) { return ui.rad; },
                   [](FocusAfterDialogs&, MainWindowComponents& ui) {
                     WhenModalActive([](QWidget&) {
                       Press("Escape");
                       WhenModalActive([](QWidget&) { Press("Return"); });
                     });
                     ui.Otwrz2->Click();
                   }},
        DialogCase{"OpenFromTheMenuByKeyboardCancelledWithItsMessage", [](MainWindowComponents& ui) { return ui.rad; },
                   [](FocusAfterDialogs&, MainWindowComponents&) {
                     WhenModalActive([](QWidget&) {
                       Press("Escape");
                       WhenModalActive([](QWidget&) { Press("Return"); });
                     });
                     const int answered = modalsAnswered;
                     // File > Open by its accelerators, as the English menus have them.
                     Press("alt+f");
                     Press("o");
                     ASSERT_TRUE(QTest::qWaitFor([&] { return modalsAnswered == answered + 2; }, kWaitMs));
                   }},
        DialogCase{"SaveUnderANewName", [](MainWindowComponents& ui) { return ui.rad; },
                   [](FocusAfterDialogs& test, MainWindowComponents& ui) {
                     const QString path = test.PathOf(QStringLiteral("saved.bin"));
                     WhenModalActive([path](QWidget& modal) {
                       // The dialog proposes a name or none; the user's own replaces it.
                       if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) field->clear();
                       ChooseFile(modal, path);
                     });
                     ui.Zapisz1->Click();
                   }},
        DialogCase{"ChannelDialogLeftWithEsc", [](MainWindowComponents& ui) { return ui.kan; },
                   [](FocusAfterDialogs&, MainWindowComponents& ui) {
                     WhenModalActive([](QWidget&) { Press("Escape"); });
                     ui.Edytujkana1->Click();
                   }},
        DialogCase{"GroupNameDialogLeftWithEsc", [](MainWindowComponents& ui) { return ui.ulu; },
                   [](FocusAfterDialogs&, MainWindowComponents& ui) {
                     WhenModalActive([](QWidget&) { Press("Escape"); });
                     ui.ulu->OnDblClickCell(ui.ulu, 2, 1);
                   }},
        DialogCase{"PrintDialogLeftWithEsc", [](MainWindowComponents& ui) { return ui.rad; },
                   [](FocusAfterDialogs&, MainWindowComponents& ui) {
                     WhenModalActive([](QWidget&) { Press("Escape"); });
                     ui.Drukuj1->Click();
                   }},
        DialogCase{"ReceiveDialogLeftWithEsc", [](MainWindowComponents& ui) { return ui.kan; },
                   [](FocusAfterDialogs&, MainWindowComponents& ui) {
                     WhenModalActive([](QWidget&) { Press("Escape"); });
                     ui.OdbiornikPC1->Click();
                   }}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor::testing
