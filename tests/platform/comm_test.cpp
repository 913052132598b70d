/*
 * Checks the serial line layer against a pseudo-terminal pair. MapLineSettings turns a
 * DeviceControlBlock into termios flags or refuses it with EINVAL, and CommDevice opens a terminal
 * for one holder at a time, applies settings, reads and writes under timeouts, waits on masked
 * events and purges. The CommDeviceTest fixture opens the terminal side of a fresh PtyPair at
 * 115200 8N1 before each test. The test then feeds and drains the other side through pty.Send and
 * pty.Receive, often from a second thread to time the bytes.
 */
#include <gtest/gtest.h>
#include <termios.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/comm/commdevice.h"
#include "platform/comm/commtransfer.h"
#include "platform/comm/linesettings.h"
#include "tests/support/ptypair.h"

namespace {

using namespace std::chrono_literals;
using platform::CommDevice;
using platform::CommTimeouts;
using platform::DeviceControlBlock;
using platform::kAllOnes;

// Baseline settings: binary mode, 8 data bits, the given rate, and distinct Xon and Xoff
// characters, which one case then makes equal; parity and stop bits keep their defaults.
DeviceControlBlock Dcb8N1(std::uint32_t rate = 9600) {
  DeviceControlBlock dcb;
  dcb.BaudRate = rate;
  dcb.Flags = platform::kDcbBinary;
  dcb.ByteSize = 8;
  dcb.XonChar = 17;
  dcb.XoffChar = 19;
  return dcb;
}

// One row of the mapping table: change turns the baseline into the case, error is the expected
// result, and the flag masks are checked only when error is zero.
struct MappingCase {
  const char* name;
  void (*change)(DeviceControlBlock&);
  int error;
  std::uint32_t cflag;  // frame and flow bits expected, besides CREAD | CLOCAL
  std::uint32_t iflag;  // besides IGNBRK
};

// Only the bits inside these masks are compared, so other flags the mapping sets do not disturb
// the table.
constexpr std::uint32_t kFrameBits = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
constexpr std::uint32_t kInputBits = IXON | IXOFF | INPCK;

// Stop bits of 1.5 pass only with 5 data bits and map to CSTOPB, and two stop bits with 5 data
// bits are refused; mark parity adds CMSPAR to odd, space adds it to even; parity checking sets
// INPCK only when bad bytes become NUL.
const MappingCase kMappingCases[] = {
    {"8N1", [](DeviceControlBlock&) {}, 0, CS8, 0},
    {"7E1", [](DeviceControlBlock& d) { d.ByteSize = 7; d.Parity = platform::kParityEven; }, 0, CS7 | PARENB, 0},
    {"8O1", [](DeviceControlBlock& d) { d.Parity = platform::kParityOdd; }, 0, CS8 | PARENB | PARODD, 0},
    {"8M1", [](DeviceControlBlock& d) { d.Parity = platform::kParityMark; }, 0, CS8 | PARENB | PARODD | CMSPAR, 0},
    {"8S1", [](DeviceControlBlock& d) { d.Parity = platform::kParitySpace; }, 0, CS8 | PARENB | CMSPAR, 0},
    {"8N2", [](DeviceControlBlock& d) { d.StopBits = platform::kTwoStopBits; }, 0, CS8 | CSTOPB, 0},
    {"5N1.5", [](DeviceControlBlock& d) { d.ByteSize = 5; d.StopBits = platform::kOne5StopBits; }, 0, CS5 | CSTOPB, 0},
    {"6N1", [](DeviceControlBlock& d) { d.ByteSize = 6; }, 0, CS6, 0},
    {"8N1.5 refused", [](DeviceControlBlock& d) { d.StopBits = platform::kOne5StopBits; }, EINVAL, 0, 0},
    {"5N2 refused", [](DeviceControlBlock& d) { d.ByteSize = 5; d.StopBits = platform::kTwoStopBits; }, EINVAL, 0, 0},
    {"9 data bits refused", [](DeviceControlBlock& d) { d.ByteSize = 9; }, EINVAL, 0, 0},
    {"zero rate refused", [](DeviceControlBlock& d) { d.BaudRate = 0; }, EINVAL, 0, 0},
    {"hardware flow", [](DeviceControlBlock& d) { d.Flags |= platform::kDcbOutxCtsFlow | platform::kDcbRtsHandshake; },
     0, CS8 | CRTSCTS, 0},
    {"Xon/Xoff both ways", [](DeviceControlBlock& d) { d.Flags |= platform::kDcbOutX | platform::kDcbInX; }, 0, CS8,
     IXON | IXOFF},
    {"Xon equal to Xoff refused",
     [](DeviceControlBlock& d) { d.Flags |= platform::kDcbOutX; d.XoffChar = d.XonChar; }, EINVAL, 0, 0},
    {"parity checked, bad bytes kept", [](DeviceControlBlock& d) { d.Flags |= platform::kDcbParity; }, 0, CS8, 0},
    {"parity checked, bad bytes as NUL",
     [](DeviceControlBlock& d) { d.Flags |= platform::kDcbParity | platform::kDcbErrorChar; }, 0, CS8, INPCK},
    {"replacement other than NUL refused",
     [](DeviceControlBlock& d) { d.Flags |= platform::kDcbParity | platform::kDcbErrorChar; d.ErrorChar = '?'; },
     EINVAL, 0, 0},
    {"DSR flow refused", [](DeviceControlBlock& d) { d.Flags |= platform::kDcbOutxDsrFlow; }, EINVAL, 0, 0},
    {"DTR handshake refused", [](DeviceControlBlock& d) { d.Flags |= platform::kDcbDtrHandshake; }, EINVAL, 0, 0},
    {"RTS toggle refused", [](DeviceControlBlock& d) { d.Flags |= platform::kDcbRtsToggle; }, EINVAL, 0, 0},
    {"null stripping refused", [](DeviceControlBlock& d) { d.Flags |= platform::kDcbNull; }, EINVAL, 0, 0},
};

TEST(LineSettings, MapsEachSettingOrRefusesIt) {
  for (const MappingCase& c : kMappingCases) {
    SCOPED_TRACE(c.name);
    DeviceControlBlock dcb = Dcb8N1();
    c.change(dcb);
    const platform::LineSettingsResult r = platform::MapLineSettings(dcb);
    ASSERT_EQ(r.error, c.error);
    // A refused setting leaves nothing to inspect in settings.
    if (c.error != 0) continue;
    EXPECT_EQ(r.settings.cflag & kFrameBits, c.cflag);
    EXPECT_EQ(r.settings.cflag & (CREAD | CLOCAL), CREAD | CLOCAL);
    EXPECT_EQ(r.settings.iflag & kInputBits, c.iflag);
    EXPECT_EQ(r.settings.lflag, 0u);  // raw: no echo, no line editing, no signals
    EXPECT_EQ(r.settings.oflag, 0u);
  }
}

TEST(LineSettings, ModemLinesFollowDtrAndRtsControl) {
  DeviceControlBlock dcb = Dcb8N1();
  dcb.Flags |= platform::kDcbDtrEnable | platform::kDcbRtsHandshake;
  const platform::LineSettings s = platform::MapLineSettings(dcb).settings;
  EXPECT_EQ(s.dtr, true);
  EXPECT_FALSE(s.rts.has_value());  // the driver drives RTS for the handshake
  // Without DtrEnable or an RTS mode both lines are given as off, RTS as a held false rather than
  // left empty.
  const platform::LineSettings off = platform::MapLineSettings(Dcb8N1()).settings;
  EXPECT_EQ(off.dtr, false);
  EXPECT_EQ(off.rts, false);
}

class CommDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CommDevice::OpenResult r = CommDevice::Open(pty.TerminalPath());
    ASSERT_EQ(r.error, 0);
    device = std::move(r.device);
    ASSERT_EQ(device->SetCommState(Dcb8N1(115200)), 0);
  }
  // Sets the read interval, multiplier and constant in that order, leaving both write timeouts at
  // zero.
  void SetTimeouts(std::uint32_t interval, std::uint32_t multiplier, std::uint32_t constant) {
    ASSERT_EQ(device->SetCommTimeouts(CommTimeouts{interval, multiplier, constant, 0, 0}), 0);
  }
  // Waits (boundedly) until the kernel has passed count bytes to the terminal side.
  void WaitQueued(std::uint32_t count) {
    const auto end = std::chrono::steady_clock::now() + 2s;
    std::uint32_t errors;
    platform::CommStatus queues;
    // Polling stops at an error or after two seconds without failing the test; a later read then
    // shows any shortfall.
    while (device->ClearCommError(errors, queues) == 0 && queues.cbInQue < count &&
           std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(1ms);
  }
  std::string ReadSome(std::uint32_t count) {
    std::string buffer(count, '\0');
    const platform::TransferResult r = device->Read(buffer.data(), count);
    EXPECT_EQ(r.error, 0);
    // Trims the buffer to the bytes read, so a read ended by a timeout compares as a shorter
    // string.
    buffer.resize(r.count);
    return buffer;
  }

  testsupport::PtyPair pty;
  std::unique_ptr<CommDevice> device;
};

TEST(CommDeviceOpen, RefusesWhatIsNoTerminal) {
  EXPECT_EQ(CommDevice::Open("/nonexistent/ttyS99").error, ENOENT);
  EXPECT_EQ(CommDevice::Open("COM1").error, ENOENT);  // a bare name is looked up under /dev
  // /dev/null opens but is no terminal, and neither is the regular file mkstemp makes, so both
  // give ENOTTY rather than ENOENT.
  EXPECT_EQ(CommDevice::Open("/dev/null").error, ENOTTY);
  char path[] = "/tmp/commtestXXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(CommDevice::Open(path).error, ENOTTY);
  close(fd);
  std::remove(path);
}

// A device serves one opener at a time, whoever runs the program (the
// terminal's own exclusive mode lets the superuser through): a second editor
// on the same cable would mix its bytes into the first one's transfer.
TEST_F(CommDeviceTest, ADeviceServesOneOpenerAtATime) {
  // While the fixture's device holds the terminal a second Open gets EBUSY; resetting the device
  // frees it, and the new holder locks out the next opener again.
  EXPECT_EQ(CommDevice::Open(pty.TerminalPath()).error, EBUSY);
  device.reset();
  CommDevice::OpenResult again = CommDevice::Open(pty.TerminalPath());
  EXPECT_EQ(again.error, 0);
  EXPECT_EQ(CommDevice::Open(pty.TerminalPath()).error, EBUSY);
}

TEST_F(CommDeviceTest, AppliesLineSettingsToTheTerminal) {
  DeviceControlBlock dcb = Dcb8N1(31250);
  dcb.Parity = platform::kParityMark;
  dcb.Flags |= platform::kDcbInX;
  dcb.XonChar = 1;
  dcb.XoffChar = 2;
  // The terminal then reports the rate as set, mark parity, Xon/Xoff on the input side only with
  // its start and stop characters, and raw input.
  ASSERT_EQ(device->SetCommState(dcb), 0);
  const testsupport::PtyLineState s = pty.LineState();
  EXPECT_EQ(s.speed, 31250u);
  // A pseudo-terminal keeps 8 bits without the parity flag, but the kind of
  // parity reaches it.
  EXPECT_EQ(s.cflag & (PARODD | CMSPAR | CSTOPB), static_cast<std::uint32_t>(PARODD | CMSPAR));
  EXPECT_EQ(s.iflag & kInputBits, static_cast<std::uint32_t>(IXOFF));
  EXPECT_EQ(s.vstart, 1);
  EXPECT_EQ(s.vstop, 2);
  EXPECT_EQ(s.lflag & (ICANON | ECHO | ISIG), 0u);
}

TEST_F(CommDeviceTest, ReadReturnsAtOnceWithWhatHasArrived) {
  // An all-ones interval with zero totals makes a read return at once: empty before anything is
  // sent, then the three queued bytes though nine were asked for.
  SetTimeouts(kAllOnes, 0, 0);
  EXPECT_EQ(ReadSome(9), "");
  pty.Send("abc");
  WaitQueued(3);
  EXPECT_EQ(ReadSome(9), "abc");
}

TEST_F(CommDeviceTest, TotalTimeoutEndsAShortRead) {
  // With only a 200 ms constant the read takes the four bytes and ends at the total timeout
  // instead of waiting for nine.
  SetTimeouts(0, 0, 200);
  pty.Send("abcd");
  EXPECT_EQ(ReadSome(9), "abcd");
}

TEST_F(CommDeviceTest, IntervalTimeoutEndsAReadAfterTheLastByte) {
  SetTimeouts(20, 0, 0);
  std::thread sender([this] {
    std::this_thread::sleep_for(30ms);  // longer than the interval, before the first byte
    pty.Send("ab");
  });
  EXPECT_EQ(ReadSome(9), "ab");  // the interval starts with the first byte
  sender.join();
}

TEST_F(CommDeviceTest, ReadWithBothTotalsAllOnesWaitsOnlyForTheFirstBytes) {
  // With interval and multiplier all ones the constant bounds only the wait for the first bytes:
  // nothing within 30 ms gives an empty read, while with 5000 ms the read ends as soon as xy
  // arrives, about 5 ms in.
  SetTimeouts(kAllOnes, kAllOnes, 30);
  EXPECT_EQ(ReadSome(9), "");  // nothing within the constant
  std::thread sender([this] {
    std::this_thread::sleep_for(5ms);
    pty.Send("xy");
  });
  SetTimeouts(kAllOnes, kAllOnes, 5000);
  EXPECT_EQ(ReadSome(9), "xy");
  sender.join();
}

TEST_F(CommDeviceTest, ReadWithoutTimeoutsWaitsForEveryByte) {
  // All three at zero means no timeout: the read blocks through the 10 ms gap between the two
  // sends until all nine bytes are in.
  SetTimeouts(0, 0, 0);
  std::thread sender([this] {
    pty.Send("1234");
    std::this_thread::sleep_for(10ms);
    pty.Send("56789");
  });
  EXPECT_EQ(ReadSome(9), "123456789");
  sender.join();
}

TEST_F(CommDeviceTest, WriteReachesTheFarEnd) {
  // The write gets 20 for multiplier and constant; all nine bytes must be reported written and
  // reach the far side within a second.
  ASSERT_EQ(device->SetCommTimeouts(CommTimeouts{0, 0, 0, 20, 20}), 0);
  const platform::TransferResult r = device->Write("@HXCDXNAB", 9);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.count, 9u);
  EXPECT_EQ(pty.Receive(9, 1000ms), "@HXCDXNAB");
}

TEST_F(CommDeviceTest, WaitWithAnEmptyMaskIsRefused) {
  device->SetCommMask(0);
  // A zero mask makes even a 10 ms wait fail with EINVAL instead of timing out.
  EXPECT_EQ(device->WaitCommEvent(nullptr, 10).error, EINVAL);
}

TEST_F(CommDeviceTest, WaitSeesOnlyBytesThatArriveAfterTheMaskIsSet) {
  device->SetCommMask(platform::kEvRxChar);
  // A wait that times out is no error: error 0 and no events.
  CommDevice::WaitResult r = device->WaitCommEvent(nullptr, 50);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.events, 0u);

  pty.Send("old");
  WaitQueued(3);
  // Setting the mask again takes the queue as it stands as the baseline, so the three old bytes
  // raise no event.
  device->SetCommMask(platform::kEvRxChar);
  r = device->WaitCommEvent(nullptr, 50);  // queued before the mask: no new character
  EXPECT_EQ(r.events, 0u);

  std::thread sender([this] {
    std::this_thread::sleep_for(5ms);
    pty.Send("new");
  });
  // Bytes sent 5 ms into the 2 s wait end it with kEvRxChar.
  r = device->WaitCommEvent(nullptr, 2000);
  sender.join();
  EXPECT_EQ(r.events, platform::kEvRxChar);
}

TEST_F(CommDeviceTest, EventsBetweenTwoWaitsAreKeptForTheNext) {
  device->SetCommMask(platform::kEvRxChar);
  pty.Send("a");
  WaitQueued(1);  // arrived while no wait ran
  // A zero timeout still reports the byte that came while no wait ran.
  EXPECT_EQ(device->WaitCommEvent(nullptr, 0).events, platform::kEvRxChar);
  EXPECT_EQ(device->WaitCommEvent(nullptr, 0).events, 0u);  // reported once
  pty.Send("b");  // with "a" still queued
  WaitQueued(2);
  // An arrival counts, not a non-empty queue: b raises the event again while a is still unread.
  EXPECT_EQ(device->WaitCommEvent(nullptr, 0).events, platform::kEvRxChar);
}

TEST_F(CommDeviceTest, StopEventEndsAWaitWithoutEvents) {
  device->SetCommMask(platform::kEvRxChar);
  platform::WaitEvent stop;
  std::thread stopper([&stop] {
    std::this_thread::sleep_for(5ms);
    stop.Set();
  });
  // A timeout of -1 sets no limit, so only the stop event ends this wait; it returns error 0 and
  // no events.
  const CommDevice::WaitResult r = device->WaitCommEvent(&stop, -1);
  stopper.join();
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.events, 0u);
}

// The events are measured against one baseline, which only one waiter may
// move on; the mask under a running wait stays as it is.
TEST_F(CommDeviceTest, OneEventWaitAtATime) {
  device->SetCommMask(platform::kEvRxChar);
  CommDevice::WaitResult first;
  std::thread waiter([&] {
    // The waiter retries on EBUSY, since a zero-timeout probe from the main thread may be running
    // when it starts.
    do first = device->WaitCommEvent(nullptr, 5000);
    while (first.error == EBUSY);  // the other side's wait ran
  });
  // The second wait and the mask change are refused only while the first runs.
  CommDevice::WaitResult second;
  // Probes until one is refused, which shows the waiter's wait has begun; before that each probe
  // returns error 0 at once.
  do {
    std::this_thread::sleep_for(1ms);
    second = device->WaitCommEvent(nullptr, 0);
  } while (second.error == 0);
  EXPECT_EQ(second.error, EBUSY);
  EXPECT_EQ(device->SetCommMask(0), EBUSY);
  // One byte ends the waiter's wait with kEvRxChar; once it has joined, the mask can change again.
  pty.Send("a");
  waiter.join();
  EXPECT_EQ(first.error, 0);
  EXPECT_EQ(first.events, platform::kEvRxChar);
  EXPECT_EQ(device->SetCommMask(0), 0);
}

TEST_F(CommDeviceTest, PurgeAbortsARunningRead) {
  SetTimeouts(0, 0, 0);
  char buffer[9];
  // With zero timeouts this read would wait for nine bytes that never come; the purge with
  // kPurgeRxAbort must end it.
  auto transfer = platform::CommTransfer::StartRead(*device, buffer, sizeof buffer);
  ASSERT_EQ(device->PurgeComm(platform::kPurgeRxAbort), 0);
  const platform::TransferResult r = transfer->Wait();
  EXPECT_EQ(r.error, ECANCELED);
  EXPECT_EQ(r.count, 0u);
}

TEST_F(CommDeviceTest, PseudoTerminalReportsLinesOffAndCountsItsQueue) {
  // Status and errors start non-zero so the checks show that the calls wrote them.
  std::uint32_t status = 0xFF;
  EXPECT_EQ(device->GetCommModemStatus(status), 0);
  EXPECT_EQ(status, 0u);
  pty.Send("12345");
  WaitQueued(5);
  std::uint32_t errors = 0xFF;
  platform::CommStatus queues;
  EXPECT_EQ(device->ClearCommError(errors, queues), 0);
  EXPECT_EQ(errors, 0u);
  // The five sent bytes count as queued input; kPurgeRxClear then empties that queue.
  EXPECT_EQ(queues.cbInQue, 5u);
  EXPECT_EQ(device->PurgeComm(platform::kPurgeRxClear), 0);
  EXPECT_EQ(device->ClearCommError(errors, queues), 0);
  EXPECT_EQ(queues.cbInQue, 0u);
}

TEST_F(CommDeviceTest, QueueSizesBeyondTheSignedRangeAreRefused) {
  EXPECT_EQ(device->SetupComm(256, 256), 0);
  // 0xFFFFFFFD is above 2147483647, the largest signed 32-bit value, so that input size is refused
  // while 256 is taken.
  EXPECT_EQ(device->SetupComm(0xFFFFFFFDu, 256), EINVAL);
}

}  // namespace
