#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "link/serialport.h"
#include "platform/ui/application.h"
#include "tests/support/ptypair.h"

namespace {

using namespace serport;

// How the event thread hands its events to the handlers.
struct SyncCase {
  const char* name;
  TSyncMethod method;
  friend void PrintTo(const SyncCase& c, std::ostream* out) { *out << c.name; }
};

class SerialThreadTest : public ::testing::TestWithParam<SyncCase> {
 protected:
  void SetUp() override {
    port.SetPort(pty.TerminalPath());
    port.SetEvents({TSerialEvent::evRxChar});
    port.SetSyncMethod(GetParam().method);
  }

  testsupport::PtyPair pty;
  TSerialPort port;
};

TEST_P(SerialThreadTest, DeliversReceivedCharactersWithTheQueueCount) {
  std::atomic<int> count{0};
  std::atomic<bool> onGuiThread{false};
  port.OnRxChar = [&](TCustomSerialPort* sender, int queued) {
    EXPECT_EQ(sender, &port);
    onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    count = queued;
  };
  port.Open();
  pty.Send("@RWUGYBLV");
  EXPECT_TRUE(QTest::qWaitFor([&] { return count.load() > 0; }, 2000));
  EXPECT_GE(count.load(), 1);
  EXPECT_LE(count.load(), 9);
  // The bytes stay queued for the program to read.
  std::string bytes;
  EXPECT_EQ(port.ReadStr(bytes, 9), 9);
  EXPECT_EQ(onGuiThread.load(), GetParam().method != TSyncMethod::smNone);
  port.Close();
  EXPECT_FALSE(port.Connected());
}

TEST_P(SerialThreadTest, ClosingWhileTheThreadWaitsEndsIt) {
  port.Open();
  port.Close();  // returns only once the thread has ended
  port.Open();
  port.Close();
  EXPECT_FALSE(port.Connected());
}

// A close asked for by a handler ends the thread once the handler has
// returned, also when the handler runs on the event thread itself.
TEST_P(SerialThreadTest, AHandlerMayCloseThePortWhileDispatching) {
  std::atomic<bool> closed{false};
  port.OnRxChar = [&](TCustomSerialPort* sender, int) {
    sender->Close();
    closed = true;
  };
  port.Open();
  pty.Send("x");
  // The owner may watch the port go from its own thread, whichever thread
  // the handler closed it on.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !port.Connected(); }, 2000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed.load(); }, 2000));
  EXPECT_FALSE(port.Connected());
  port.Open();  // the device was let go
  port.Close();
}

// A handler that closes the port ends the dispatch of its wake-up: the
// owner may free the port (or open it again) as soon as the handler has
// returned, and the wake-up's later events must not reach it then. Nine
// bytes into an input queue of eight bring both events at once.
TEST_P(SerialThreadTest, AHandlerClosingThePortEndsItsWakeUp) {
  auto doomed = std::make_unique<TSerialPort>();
  doomed->SetPort(pty.TerminalPath());
  doomed->SetEvents({TSerialEvent::evRxChar, TSerialEvent::evRx80Full});
  doomed->SetSyncMethod(GetParam().method);
  doomed->Buffer().SetInputSize(8);
  std::atomic<bool> closed{false};
  std::atomic<int> fullCalls{0};
  doomed->OnRxChar = [&](TCustomSerialPort* sender, int) {
    sender->Close();
    closed = true;
  };
  doomed->OnRx80Full = [&](TCustomSerialPort*) { ++fullCalls; };
  doomed->Open();
  pty.Send("@RWUGYBLV");
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed.load(); }, 2000));
  doomed.reset();
  EXPECT_EQ(fullCalls.load(), 0);
}

// Opening is over before any handler of the event thread runs, so that none
// can close the port under the steps that follow it. Here the open is held
// up after OnAfterOpen (as a busy machine or a handler that shows a message
// would hold it) while a byte arrives whose handler closes the port.
TEST_P(SerialThreadTest, HandlersWaitUntilOpeningIsOver) {
  std::atomic<bool> opening{false};
  std::atomic<bool> handledWhileOpening{false};
  std::atomic<bool> handled{false};
  port.OnRxChar = [&](TCustomSerialPort* sender, int) {
    handledWhileOpening = opening.load();
    sender->Close();
    handled = true;  // the handler's last touch of the port
  };
  // The hold is what a handler must not run in; the moment Open() lets the
  // thread go and returns is not measured, since a handler may rightly run
  // before the test's next line does.
  port.OnAfterOpen = [&](TCustomSerialPort*) {
    opening = true;
    pty.Send("x");
    // Only a handler that ran too early ends this wait; the checks below tell.
    (void)QTest::qWaitFor([&] { return handled.load(); }, 300);
    opening = false;
  };
  std::string failure;
  try {
    port.Open();
  } catch (const ESerialPort& e) {
    failure = e.what();
  }
  EXPECT_EQ(failure, "");
  EXPECT_TRUE(QTest::qWaitFor([&] { return handled.load(); }, 2000));
  EXPECT_FALSE(handledWhileOpening.load());
  EXPECT_FALSE(port.Connected());
}

// A handler that throws as the port goes must not leave the thread running
// on a device that is already gone.
TEST_P(SerialThreadTest, DestroyingThePortStopsTheThreadDespiteAThrowingHandler) {
  const std::function<void()> throwers[] = {[] { throw ESerialPort(kErrPurge); },
                                           [] { throw std::runtime_error("handler failed"); }};
  for (const auto& thrower : throwers) {
    auto doomed = std::make_unique<TSerialPort>();
    doomed->SetPort(pty.TerminalPath());
    doomed->SetEvents({TSerialEvent::evRxChar});
    doomed->SetSyncMethod(GetParam().method);
    doomed->OnBeforeClose = [&thrower](TCustomSerialPort*) { thrower(); };
    doomed->Open();
    doomed.reset();
  }
}

// A handler that fails, whatever it throws, neither brings the program down
// nor leaves the port hanging: the event thread ends with it, except that a
// window's notifications are its message handler's, whose faults the
// application reports, and the next byte is dispatched again.
TEST_P(SerialThreadTest, AFailingHandlerEndsTheThreadOrIsReportedByTheApplication) {
  auto& app = *dynamic_cast<platform::ui::Application*>(QCoreApplication::instance());
  QStringList reported;
  const auto failTest =
      std::exchange(app.OnException, [&](const std::exception& e) { reported << QString::fromUtf8(e.what()); });
  std::atomic<int> calls{0};
  port.OnRxChar = [&](TCustomSerialPort*, int) {
    ++calls;
    std::string bytes;
    port.ReadStr(bytes, 1);
    throw std::runtime_error("handler failed");
  };
  port.Open();
  pty.Send("x");
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls.load() == 1; }, 2000));
  QTest::qWait(100);
  pty.Send("y");
  const bool windowSync = GetParam().method == TSyncMethod::smWindowSync;
  if (windowSync)
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.load() == 2; }, 2000));
  else
    QTest::qWait(200);
  EXPECT_EQ(calls.load(), windowSync ? 2 : 1);
  const QStringList expected = windowSync ? QStringList{"handler failed", "handler failed"} : QStringList{};
  EXPECT_EQ(reported, expected);
  port.Close();
  EXPECT_FALSE(port.Connected());
  app.OnException = failTest;
}

INSTANTIATE_TEST_SUITE_P(EachSyncMethod, SerialThreadTest,
                         ::testing::Values(SyncCase{"ThreadSync", TSyncMethod::smThreadSync},
                                           SyncCase{"WindowSync", TSyncMethod::smWindowSync},
                                           SyncCase{"None", TSyncMethod::smNone}),
                         [](const ::testing::TestParamInfo<SyncCase>& info) { return std::string(info.param.name); });

TEST(SerialThread, OpeningWithoutEventsStartsNoThread) {
  testsupport::PtyPair pty;
  TSerialPort port;
  port.SetPort(pty.TerminalPath());
  port.SetEvents({});
  port.Open();
  TSerialEvents events{TSerialEvent::evRxChar};
  port.WaitForEvent(events, nullptr, 50);  // refused with code 20 if a thread ran
  EXPECT_TRUE(events.Empty());
}

// Each event has its own flag of the device's event mask, both ways, and a
// wake-up's events reach their handlers (with window notifications: one
// notification each) in a fixed order: a ring or a carrier change alone
// sends its own flag alone.
TEST(SerialThread, EventFlagsAndTheirDispatchOrder) {
  const struct {
    TSerialEvent event;
    std::uint32_t flag;
  } flags[] = {
      {TSerialEvent::evRxChar, 0x1}, {TSerialEvent::evTxEmpty, 0x4}, {TSerialEvent::evRxFlag, 0x2},
      {TSerialEvent::evRing, 0x100}, {TSerialEvent::evBreak, 0x40},  {TSerialEvent::evCTS, 0x8},
      {TSerialEvent::evDSR, 0x10},   {TSerialEvent::evError, 0x80},  {TSerialEvent::evRLSD, 0x20},
      {TSerialEvent::evRx80Full, 0x400},
  };
  for (const auto& f : flags) {
    SCOPED_TRACE(f.flag);
    EXPECT_EQ(EventMask(TSerialEvents{f.event}), f.flag);
    EXPECT_EQ(EventsOfMask(f.flag), TSerialEvents{f.event});
    EXPECT_EQ(DispatchFlags(TSerialEvents{f.event}), std::vector<std::uint32_t>{f.flag});
  }
  EXPECT_EQ(EventMask(AllSerialEvents), 0x5FFu);
  EXPECT_EQ(EventsOfMask(0x5FF), AllSerialEvents);
  EXPECT_EQ(DispatchFlags(AllSerialEvents),
            (std::vector<std::uint32_t>{0x80, 0x1, 0x4, 0x40, 0x100, 0x8, 0x10, 0x2, 0x20, 0x400}));
  EXPECT_EQ(DispatchFlags(TSerialEvents{TSerialEvent::evRLSD, TSerialEvent::evRing}),
            (std::vector<std::uint32_t>{0x100, 0x20}));
}

}  // namespace
