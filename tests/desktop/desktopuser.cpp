/*
 * The user's hands for the desktop tests: keys and clicks are sent by xdotool, run as an outside
 * process, so they reach the program through the X server as a person's would. Modal dialogs are
 * answered from a polling timer, which fires inside the dialog's own event loop. Every
 * WhenModalActive wait shares a file-scope count and the last modal answered. Waits are
 * synchronised by a Shift press: the X server delivers events in order, so once its release
 * arrives, everything sent before it has been handled. EditorOnDesktop writes the sample list in
 * SetUp and then starts the editor, which the other members act on.
 */
#include "tests/desktop/desktopuser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "controls/menus/menuitem.h"
#include "controls/menus/styledmenus.h"
#include "grid/prostringgrid.h"
#include "tests/support/listbuilder.h"
#include "tests/support/outsideprogram.h"

namespace editor::testing {

using testsupport::kXdotool;
using testsupport::StartOutsideProgram;

namespace {

constexpr int kUserPauseMs = 300;
constexpr int kChannels = 300;
// Busy processes end by themselves after this, should a test not stop them.
constexpr int kBusyLimitSeconds = 300;

// Rises only after an act has returned, so a wait for answered + 1 ends once that act's keys have
// been sent. An act that sets up a nested wait counts first, and the nested one counts later.
int modalsAnswered = 0;
// The modal window answered last, which may still be closing (and active).
QPointer<QWidget> lastAnswered;

}  // namespace

QString NameOf(const QWidget* widget) {
  if (!widget) return QStringLiteral("nothing");
  return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

// The timer is a child of `owner`, so it is deleted with it. It polls every 20 ms in whichever
// event loop is running, including a dialog's modal one.
void WhenModalActive(QObject& owner, std::function<void(QWidget& modal)> act) {
  auto* timer = new QTimer(&owner);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    // A window answered before is answered again only once it has closed and come back.
    if (lastAnswered && !lastAnswered->isVisible()) lastAnswered = nullptr;
    // Skips the poll while there is no modal window, while the window manager has not yet made it
    // active, or while it is the window answered last and still closing.
    if (!modal || !modal->isActiveWindow() || modal == lastAnswered) return;
    // Stopped before `act` because `act` may run nested event loops (Pause waits with qWait), in
    // which a running timer would fire again. deleteLater is used because this code runs inside
    // the timer's own slot.
    timer->stop();
    timer->deleteLater();
    lastAnswered = modal;
    act(*modal);
    ++modalsAnswered;
  });
  timer->start();
}

int ModalsAnswered() { return modalsAnswered; }

// waitForFinished blocks without running Qt's event loop, so the program handles the keys only
// after Keys returns. A nonzero exit code fails the test as well as a timeout does.
void Keys(const QStringList& arguments) {
  QProcess xdotool;
  StartOutsideProgram(xdotool, kXdotool, arguments);
  ASSERT_TRUE(xdotool.waitForFinished(kWaitMs) && xdotool.exitCode() == 0)
      << "xdotool " << arguments.join(QLatin1Char(' ')).toStdString() << " failed";
}

// qWaitFor keeps the event loop running while xdotool types, so each key is handled as it arrives.
void KeysWhileRunning(const QStringList& arguments) {
  QProcess xdotool;
  StartOutsideProgram(xdotool, kXdotool, arguments);
  ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, kWaitMs) &&
              xdotool.exitCode() == 0)
      << "xdotool " << arguments.join(QLatin1Char(' ')).toStdString() << " failed";
}

void Press(const char* key) { Keys({QStringLiteral("key"), QLatin1String(key)}); }

void Pause() { QTest::qWait(kUserPauseMs); }

// --sync makes xdotool wait until the pointer has reached the point before it clicks.
void ClickAt(QPoint global) {
  Keys({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()), QString::number(global.y()),
        QStringLiteral("click"), QStringLiteral("1")});
}

namespace {

// The window the window manager reports active on the root window
// (_NET_ACTIVE_WINDOW), 0 for none.
WId WindowManagersActiveWindow() {
  QProcess xdotool;
  StartOutsideProgram(xdotool, kXdotool, {QStringLiteral("getactivewindow")});
  // xdotool fails while no window is active.
  if (!xdotool.waitForFinished(kWaitMs) || xdotool.exitCode() != 0) return 0;
  bool read = false;
  // Output that does not parse as a number counts as no active window.
  const WId id = QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed().toULongLong(&read);
  return read ? id : 0;
}

// Counts the key releases that reach the program from the window system.
class KeyReleaseCount : public QObject {
 public:
  KeyReleaseCount() { qApp->installEventFilter(this); }
  ~KeyReleaseCount() override { qApp->removeEventFilter(this); }
  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A key event goes on to the parents of the widget it is for; each is counted once.
    if (event->type() == QEvent::KeyRelease && event->spontaneous() && event != last_) {
      last_ = event;
      ++count_;
    }
    return false;
  }

 private:
  int count_ = 0;
  const QEvent* last_ = nullptr;
};

}  // namespace

// Compares the window's native id with the one the window manager reports. It then drains the
// pending events, so the activation itself has been handled before this returns true.
bool WaitForTheWindowManagerToActivate(const QWidget& window) {
  const WId id = window.winId();
  if (!QTest::qWaitFor([id] { return WindowManagersActiveWindow() == id; }, kWaitMs)) return false;
  WaitForTheEventsSentSoFar();
  return true;
}

void WaitForTheEventsSentSoFar() {
  // Shift alone does nothing in the program's windows.
  const KeyReleaseCount releases;
  KeysWhileRunning({QStringLiteral("key"), QStringLiteral("shift")});
  EXPECT_TRUE(QTest::qWaitFor([&] { return releases.Count() > 0; }, kWaitMs))
      << "a key pressed did not reach the program";
}

BusyCores::BusyCores() {
  // One burner per ideal thread; each is `sh` spinning in a loop under `timeout`.
  for (int core = 0; core < QThread::idealThreadCount(); ++core) {
    auto burner = std::make_unique<QProcess>();
    StartOutsideProgram(*burner, testsupport::kTimeout,
                        {QString::number(kBusyLimitSeconds), QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("while :; do :; done")});
    burners_.push_back(std::move(burner));
  }
}

BusyCores::~BusyCores() {
  // timeout hands a terminate on to its loop; a kill would end timeout
  // alone and leave the loop burning.
  for (const auto& burner : burners_) {
    burner->terminate();
    if (!burner->waitForFinished(kWaitMs)) burner->kill();
  }
}

// On a window of another kind the assertion returns before anything is typed.
void ChooseFile(QWidget& modal, const QString& path) {
  ASSERT_NE(qobject_cast<QFileDialog*>(&modal), nullptr)
      << "expected a file dialog, got " << NameOf(&modal).toStdString();
  Keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), path});
  Press("Return");
}

void EditorOnDesktop::SetUp() {
  listPath_ = PathOf(QStringLiteral("list.bin"));
  listbuilder::WriteFile(listPath_.toStdString(), listbuilder::SampleFile(kChannels).file);
  StartAfresh();
}

void EditorOnDesktop::StartAfresh() {
  // The old editor is destroyed before the new one is built, so two main windows never exist at
  // once.
  program.reset();
  program = std::make_unique<Program>();
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window(), kWaitMs));
}

QString EditorOnDesktop::PathOf(const QString& name) const { return QDir(dir_.path()).filePath(name); }

void EditorOnDesktop::OpenList() {
  // The answer is armed before Click, because Click runs the dialog modally and returns only after
  // the timer has answered it.
  WhenModalActive(Window(), [this](QWidget& modal) { ChooseFile(modal, listPath_); });
  Ui().Otwrz2->Click();
  ASSERT_TRUE(Ui().Zapisz1->Enabled()) << "the list did not open";
}

void EditorOnDesktop::ClickMenuItem(controls::styledmenus::TMenuItem& item) {
  // Items of the top level belong to the menu bar `menug`; any other item is clicked in its
  // parent's drop-down window.
  QWidget* window = item.Parent() == &Ui().menug->Items() ? static_cast<QWidget*>(Ui().menug)
                                                          : static_cast<QWidget*>(item.Parent()->Window());
  ASSERT_TRUE(window && QTest::qWaitFor([&] { return window->isVisible(); }, kWaitMs))
      << "the menu of " << item.Caption().toStdString() << " is not shown";
  QRect place;
  // The action's geometry is local to the bar or menu and is mapped to screen coordinates for
  // xdotool.
  if (auto* bar = qobject_cast<QMenuBar*>(window)) place = bar->actionGeometry(&item.Action());
  else place = static_cast<QMenu*>(window)->actionGeometry(&item.Action());
  ClickAt(window->mapToGlobal(place.center()));
}

void EditorOnDesktop::ExpectMenuRoundTripReturnsToTheGrid() {
  // The check expects row + 1, which needs the current row to be above the last of the 300
  // channels.
  const int row = Ui().kan->Row();
  Press("alt+f");
  EXPECT_TRUE(QTest::qWaitFor([&] { return Ui().plik1->Window()->isVisible(); }, kWaitMs))
      << "Alt+F did not open the File menu";
  Pause();
  Press("Escape");
  Pause();
  Press("Escape");
  Pause();
  Press("Down");
  EXPECT_TRUE(QTest::qWaitFor([&] { return Ui().kan->Row() == row + 1; }, kWaitMs))
      << "Down left the TV grid's row at " << Ui().kan->Row() << "; the focus is on "
      << NameOf(QApplication::focusWidget()).toStdString();
}

}  // namespace editor::testing
