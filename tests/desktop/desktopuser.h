// A user at the editor's real windows on a desktop with a window manager:
// the editor with a list file to open, and the user's hands, which press
// keys and click through the X server, as a person does, and act on a
// dialog only once the window manager has made it the active window.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "editor/mainwindowcomponents.h"
#include "editor/program.h"

namespace controls::styledmenus {
class TMenuItem;
}

namespace editor::testing {

// How long the user waits for what a command shows before giving up.
constexpr int kWaitMs = 5000;

QString NameOf(const QWidget* widget);

// Acts on the next modal window once it is the active window, as a user
// acts on the window in front of them. The wait ends with `owner`.
void WhenModalActive(QObject& owner, std::function<void(QWidget& modal)> act);
// How many modal windows the user has answered so far.
int ModalsAnswered();

// Keys pressed as the user presses them: through the X server, to the
// window that has the keyboard, with the server's time on them, which the
// window manager weighs before it hands the keyboard to a window.
void Keys(const QStringList& arguments);
void Press(const char* key);
// Keys as Keys() presses them, while the program runs on and handles each
// key as it comes, as it does while a user types.
void KeysWhileRunning(const QStringList& arguments);
// The moment a user takes between looking at the screen and acting on it.
void Pause();
// A click of the left button at a point of the screen.
void ClickAt(QPoint global);

// Waits until the window manager has made `window` the active window (its
// _NET_ACTIVE_WINDOW) and the program has handled what the X server sent it
// until then, such as the activation itself; false when it did not come.
bool WaitForTheWindowManagerToActivate(const QWidget& window);
// Waits until the program has handled every event the X server has sent it
// so far: events come in order, and a key pressed now comes after them.
void WaitForTheEventsSentSoFar();

// A process per core burning the processor beside the program while the
// object lives, as on a loaded machine; each ends by itself after a while.
class BusyCores {
 public:
  BusyCores();
  ~BusyCores();
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  std::vector<std::unique_ptr<QProcess>> burners_;
};

// Types `path` into a file dialog's name field and takes it with Enter.
void ChooseFile(QWidget& modal, const QString& path);

// The editor's main window shown on the desktop and active, with a list of
// 300 channels in a file of its own.
class EditorOnDesktop : public ::testing::Test {
 public:
  void SetUp() override;
  // Ends the editor and starts it again as at the program's start: a new
  // main window, shown and active.
  void StartAfresh();

  TForm1& Window() { return program->Form1(); }
  MainWindowComponents& Ui() { return Window().ComponentsForTests(); }
  QString ListPath() const { return listPath_; }
  QString PathOf(const QString& name) const;

  // File > Open run from its item, the list chosen in the dialog.
  void OpenList();
  // Clicks a menu-bar item, or an item of an open drop-down, where the user sees it.
  void ClickMenuItem(controls::styledmenus::TMenuItem& item);

  // Alt+F, Escape, Escape: into the File menu, out of it and off the menu
  // bar; then Down moves the TV grid's current row, as it does only while
  // the main window has the keyboard.
  void ExpectMenuRoundTripReturnsToTheGrid();

  std::unique_ptr<Program> program;

 private:
  QTemporaryDir dir_;
  QString listPath_;
};

}  // namespace editor::testing
