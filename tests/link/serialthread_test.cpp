#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>

#include "link/serialport.h"
#include "tests/support/ptypair.h"

namespace {

using namespace serport;

class SerialThreadTest : public ::testing::TestWithParam<TSyncMethod> {
 protected:
  void SetUp() override {
    port.SetPort(pty.TerminalPath());
    port.SetEvents({TSerialEvent::evRxChar});
    port.SetSyncMethod(GetParam());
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
  EXPECT_EQ(onGuiThread.load(), GetParam() != TSyncMethod::smNone);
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

std::string SyncMethodName(const ::testing::TestParamInfo<TSyncMethod>& info) {
  constexpr const char* kNames[] = {"ThreadSync", "WindowSync", "None"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachSyncMethod, SerialThreadTest,
                         ::testing::Values(TSyncMethod::smThreadSync, TSyncMethod::smWindowSync, TSyncMethod::smNone),
                         SyncMethodName);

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

TEST(SerialThread, AHandlerMayCloseThePortWhileDispatching) {
  testsupport::PtyPair pty;
  TSerialPort port;
  port.SetPort(pty.TerminalPath());
  port.SetEvents({TSerialEvent::evRxChar});
  bool closed = false;
  port.OnRxChar = [&](TCustomSerialPort* sender, int) {
    sender->Close();
    closed = true;
  };
  port.Open();
  pty.Send("x");
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 2000));
  EXPECT_FALSE(port.Connected());
}

}  // namespace
