// A Delete held down on the TV grid through the X server, whose keyboard
// repeats the key while it is down: the first press deletes one channel,
// the repeats nothing, and the next delete takes a press of its own. The X
// server sends each repeat as a release and a press with the same time on
// them, which Qt does not always mark as a repeat.
#include <gtest/gtest.h>

#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <functional>

#include "grid/prostringgrid.h"
#include "tests/desktop/desktopuser.h"

namespace editor::testing {
namespace {

// The presses of the held key the grid is handed before the key is let go;
// Qt leaves about one repeat in four unmarked.
constexpr int kPressesHeld = 40;

// Waits in an event loop that sleeps until an event comes, as the program's
// own loop does while a key is held; QTest::qWaitFor wakes every few
// milliseconds to poll, and a program kept awake that way finds far more
// of the server's repeats marked by Qt.
bool WaitAsTheProgramDoes(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  check.start(50);
  QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
  loop.exec();
  return done();
}

// The keys the grid is handed, seen before the grid handles them.
class KeysSeen : public QObject {
 public:
  int deletePresses = 0;
  int shiftPresses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Delete) ++deletePresses;
      if (key == Qt::Key_Shift) ++shiftPresses;
    }
    return false;
  }
};

class HeldDelete : public EditorOnDesktop {
 public:
  // A Shift pressed after the keys before it: once the grid has it, the X
  // server has handed over every key before it and the grid has handled them.
  void WaitForTheKeysBefore() {
    const int seen = keys.shiftPresses;
    Press("shift");
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.shiftPresses > seen; }, kWaitMs)) << "the grid lost the keyboard";
  }

  int Channels() { return Ui().kan->RowCount(); }

  KeysSeen keys;
};

TEST_F(HeldDelete, AHeldDeleteDeletesOneChannelAndTheNextPressOneMore) {
  ASSERT_NO_FATAL_FAILURE(OpenList());
  grid::TProStringGrid& kan = *Ui().kan;
  const QRect row = kan.CellRect(1, 3).ToQRect();
  ClickAt(kan.viewport()->mapToGlobal(row.center()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return kan.hasFocus() && kan.Row() == 3; }, kWaitMs))
      << "the click did not reach the TV grid";
  kan.installEventFilter(&keys);
  const int before = Channels();

  Keys({QStringLiteral("keydown"), QStringLiteral("Delete")});
  const bool repeated = WaitAsTheProgramDoes([&] { return keys.deletePresses >= kPressesHeld; });
  Keys({QStringLiteral("keyup"), QStringLiteral("Delete")});
  ASSERT_TRUE(repeated) << "the X server repeated the held key " << keys.deletePresses - 1 << " times";
  ASSERT_NO_FATAL_FAILURE(WaitForTheKeysBefore());
  EXPECT_EQ(Channels(), before - 1) << "after " << keys.deletePresses << " presses of the held key";

  Press("Delete");
  ASSERT_NO_FATAL_FAILURE(WaitForTheKeysBefore());
  EXPECT_EQ(Channels(), before - 2) << "the next press deletes again";
}

}  // namespace
}  // namespace editor::testing
