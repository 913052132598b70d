/*
 * Tests TSerialPort: its stored settings and defaults, the device control block built from them,
 * and its behaviour on a real pseudo-terminal, covering opening, changes reaching an open device,
 * reads and writes with time-outs, cancel and asynchronous transfers, events, error codes and
 * registered links. SerialPortTest gives each test a fresh PtyPair and a port set to the link's
 * settings on the pair's terminal end, but not yet opened. The driver tests route the
 * serial-settings requests through a hook that TearDown clears, so later tests reach the real
 * device again. CodeOf turns a thrown ESerialPort into its code, so error paths compare as plain
 * numbers.
 */
#include <gtest/gtest.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include "link/serialport.h"
#include "platform/comm/commtypes.h"
#include "platform/comm/lowlatency.h"
#include "platform/comm/waitevent.h"
#include "tests/support/ptypair.h"

namespace {

using namespace std::chrono_literals;
using namespace serport;

// The port settings of the receiver link: 8E1 with the link's time-outs.
void LinkSettings(TCustomSerialPort& port, const std::string& path) {
  port.SetPort(path);
  port.SetEvents({});
  port.SetBaudRate(TBaudRate::br115200);
  port.Parity().SetBits(TParityBits::prEven);
  // Both buffer sizes are even, so the setters' rounding leaves them at 256.
  port.Buffer().SetInputSize(256);
  port.Buffer().SetOutputSize(256);
  port.Timeouts().SetReadInterval(20);
  // The total read time-outs bound a whole read, so a read asking for more bytes than arrive
  // returns short instead of waiting for all of them.
  port.Timeouts().SetReadTotalMultiplier(20);
  port.Timeouts().SetReadTotalConstant(20);
  port.Timeouts().SetWriteTotalMultiplier(20);
  port.Timeouts().SetWriteTotalConstant(20);
}

// Returns 0 when the action throws nothing and the error's code when it throws ESerialPort,
// filling message only when one is passed; other exceptions pass through.
int CodeOf(const std::function<void()>& action, std::string* message = nullptr) {
  try {
    action();
  } catch (const ESerialPort& e) {
    if (message) *message = e.what();
    return e.Code();
  }
  return 0;
}

class SerialPortTest : public ::testing::Test {
 protected:
  // The port is only configured here; each test opens it when it needs to.
  void SetUp() override { LinkSettings(port, pty.TerminalPath()); }

  testsupport::PtyPair pty;
  TSerialPort port;
};

TEST(SerialPortSettings, NewPortHasTheDefaults) {
  const TSerialPort port;
  EXPECT_EQ(port.Port(), "COM1");
  EXPECT_EQ(port.BaudRate(), TBaudRate::br9600);
  EXPECT_EQ(port.CustomBaudRate(), 9600);
  EXPECT_EQ(port.DataBits(), TDataBits::dbEight);
  EXPECT_EQ(port.StopBits(), TStopBits::sbOneStopBit);
  EXPECT_EQ(port.Parity().Bits(), TParityBits::prNone);
  EXPECT_EQ(port.Events(), AllSerialEvents);
  EXPECT_EQ(port.SyncMethod(), TSyncMethod::smThreadSync);
  EXPECT_EQ(port.StoredProps(), TStoredProps{TStoredProp::spBasic});
  EXPECT_EQ(port.Timeouts().ReadInterval(), -1);
  EXPECT_EQ(port.Timeouts().WriteTotalMultiplier(), 100);
  EXPECT_EQ(port.Timeouts().WriteTotalConstant(), 1000);
  EXPECT_EQ(port.Buffer().InputSize(), 1024);
  EXPECT_EQ(port.FlowControl().XonChar(), 17);
  EXPECT_EQ(port.FlowControl().XoffChar(), 19);
  EXPECT_EQ(port.FlowControl().FlowControl(), TFlowControl::fcNone);
  EXPECT_FALSE(port.Connected());
}

// Positive odd sizes are rounded down to even, 257 to 256 and 1 to 0, while the negative -3 is
// stored unchanged.
TEST(SerialPortSettings, BufferSizesAreKeptEven) {
  const struct {
    int given, stored;
  } cases[] = {{257, 256}, {256, 256}, {1, 0}, {-3, -3}, {0, 0}};
  for (const auto& c : cases) {
    TSerialPort port;
    port.Buffer().SetInputSize(c.given);
    port.Buffer().SetOutputSize(c.given);
    EXPECT_EQ(port.Buffer().InputSize(), c.stored) << c.given;
    EXPECT_EQ(port.Buffer().OutputSize(), c.stored) << c.given;
  }
}

// The mode is computed from four fields: Hardware only for RTS handshake with CTS output flow and
// no XON/XOFF, Software only for RTS disabled, no CTS and XON/XOFF both ways, None with all off,
// and Custom for any other mix, such as handshake plus XON/XOFF in.
TEST(SerialPortSettings, FlowControlIsDerivedFromItsFields) {
  const struct {
    TRTSFlowControl rts;
    bool cts, xonIn, xonOut;
    TFlowControl expected;
  } cases[] = {
      {TRTSFlowControl::rtsHandshake, true, false, false, TFlowControl::fcHardware},
      {TRTSFlowControl::rtsHandshake, true, true, false, TFlowControl::fcCustom},
      {TRTSFlowControl::rtsDisable, false, true, true, TFlowControl::fcSoftware},
      {TRTSFlowControl::rtsDisable, false, true, false, TFlowControl::fcCustom},
      {TRTSFlowControl::rtsDisable, false, false, false, TFlowControl::fcNone},
      {TRTSFlowControl::rtsEnable, false, false, false, TFlowControl::fcCustom},
      {TRTSFlowControl::rtsDisable, true, false, false, TFlowControl::fcCustom},
      {TRTSFlowControl::rtsHandshake, false, false, false, TFlowControl::fcCustom},
  };
  for (const auto& c : cases) {
    TSerialFlowControl f;
    f.SetControlRTS(c.rts);
    f.SetOutCTSFlow(c.cts);
    f.SetXonXoffIn(c.xonIn);
    f.SetXonXoffOut(c.xonOut);
    EXPECT_EQ(f.FlowControl(), c.expected) << static_cast<int>(c.rts) << c.cts << c.xonIn << c.xonOut;
  }
}

TEST(SerialPortSettings, WritingFlowControlSetsOnlyItsOwnFields) {
  TSerialFlowControl f;
  f.SetOutDSRFlow(true);
  f.SetControlDTR(TDTRFlowControl::dtrEnable);
  // Setting a mode writes only the RTS, CTS and XON/XOFF fields, so the DSR and DTR settings made
  // before survive to the end.
  f.SetFlowControl(TFlowControl::fcHardware);
  EXPECT_EQ(f.FlowControl(), TFlowControl::fcHardware);
  f.SetXonXoffIn(true);
  EXPECT_EQ(f.FlowControl(), TFlowControl::fcCustom);
  // fcCustom writes nothing, so the handshake and XonXoffIn set before both stay.
  f.SetFlowControl(TFlowControl::fcCustom);  // changes nothing
  EXPECT_EQ(f.ControlRTS(), TRTSFlowControl::rtsHandshake);
  EXPECT_TRUE(f.XonXoffIn());
  f.SetFlowControl(TFlowControl::fcSoftware);
  EXPECT_EQ(f.FlowControl(), TFlowControl::fcSoftware);
  f.SetFlowControl(TFlowControl::fcNone);
  EXPECT_EQ(f.FlowControl(), TFlowControl::fcNone);
  EXPECT_TRUE(f.OutDSRFlow());
  EXPECT_EQ(f.ControlDTR(), TDTRFlowControl::dtrEnable);
}

TEST(SerialPortSettings, DeviceControlBlockCarriesTheSettings) {
  const struct {
    const char* name;
    void (*change)(TCustomSerialPort&);
    std::uint32_t rate, flags;
    std::uint8_t byteSize, parity, stopBits;
  } cases[] = {
      {"defaults", [](TCustomSerialPort&) {}, 9600, platform::kDcbBinary, 8, 0, 0},
      {"custom rate",
       [](TCustomSerialPort& p) { p.SetBaudRate(TBaudRate::brCustom); p.SetCustomBaudRate(31250); },
       31250, platform::kDcbBinary, 8, 0, 0},
      {"256000 7O2",
       [](TCustomSerialPort& p) {
         p.SetBaudRate(TBaudRate::br256000);
         p.SetDataBits(TDataBits::dbSeven);
         p.Parity().SetBits(TParityBits::prOdd);
         p.SetStopBits(TStopBits::sbTwoStopBits);
       },
       256000, platform::kDcbBinary, 7, 1, 2},
      {"5 bits, space, 1.5 stop",
       [](TCustomSerialPort& p) {
         p.SetDataBits(TDataBits::dbFive);
         p.Parity().SetBits(TParityBits::prSpace);
         p.SetStopBits(TStopBits::sbOne5StopBits);
       },
       9600, platform::kDcbBinary, 5, 4, 1},
      {"hardware flow", [](TCustomSerialPort& p) { p.FlowControl().SetFlowControl(TFlowControl::fcHardware); }, 9600,
       platform::kDcbBinary | platform::kDcbOutxCtsFlow | platform::kDcbRtsHandshake, 8, 0, 0},
      {"software flow, DTR on",
       [](TCustomSerialPort& p) {
         p.FlowControl().SetFlowControl(TFlowControl::fcSoftware);
         p.FlowControl().SetControlDTR(TDTRFlowControl::dtrEnable);
       },
       9600, platform::kDcbBinary | platform::kDcbOutX | platform::kDcbInX | platform::kDcbDtrEnable, 8, 0, 0},
      {"replace only with check",
       [](TCustomSerialPort& p) { p.Parity().SetReplace(true); }, 9600, platform::kDcbBinary, 8, 0, 0},
      {"check and replace",
       [](TCustomSerialPort& p) { p.Parity().SetCheck(true); p.Parity().SetReplace(true); }, 9600,
       platform::kDcbBinary | platform::kDcbParity | platform::kDcbErrorChar, 8, 0, 0},
      {"discard null", [](TCustomSerialPort& p) { p.SetDiscardNull(true); }, 9600,
       platform::kDcbBinary | platform::kDcbNull, 8, 0, 0},
  };
  // The cases show the block's numbering: odd parity gives 1 and space 4, 1.5 stop bits 1 and two
  // 2; Replace sets no flag unless Check is on, and then both the parity and error-character flags
  // are set.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSerialPort port;
    c.change(port);
    const platform::DeviceControlBlock dcb = MakeDeviceControlBlock(port);
    // The block records its own length, 28.
    EXPECT_EQ(dcb.DCBlength, 28u);
    EXPECT_EQ(dcb.BaudRate, c.rate);
    EXPECT_EQ(dcb.Flags, c.flags);
    EXPECT_EQ(dcb.ByteSize, c.byteSize);
    EXPECT_EQ(dcb.Parity, c.parity);
    EXPECT_EQ(dcb.StopBits, c.stopBits);
    EXPECT_EQ(dcb.XonLim, 256);  // a quarter of the input queue
    EXPECT_EQ(dcb.XoffLim, 256);
    EXPECT_EQ(dcb.XonChar, 17);
    EXPECT_EQ(dcb.XoffChar, 19);
  }
}

// Open on an open port and Close on a closed one change nothing and fire no callback; SetConnected
// goes through the same open and close, so each callback counts two calls in all.
TEST_F(SerialPortTest, OpenAndCloseTwiceAreHarmless) {
  int opens = 0, closes = 0;
  port.OnAfterOpen = [&](TCustomSerialPort*) { ++opens; };
  port.OnAfterClose = [&](TCustomSerialPort*) { ++closes; };
  port.Open();
  port.Open();
  EXPECT_TRUE(port.Connected());
  port.Close();
  port.Close();
  EXPECT_FALSE(port.Connected());
  port.SetConnected(true);
  EXPECT_TRUE(port.Connected());
  port.SetConnected(false);
  EXPECT_EQ(opens, 2);
  EXPECT_EQ(closes, 2);
}

TEST_F(SerialPortTest, OpenAppliesTheSettingsAndChangesReachTheOpenDevice) {
  port.Parity().SetBits(TParityBits::prMark);  // closed: only stored
  port.Open();
  EXPECT_EQ(pty.LineState().speed, 115200u);
  // Mark parity reaches the terminal as PARODD and CMSPAR together, space parity as CMSPAR alone.
  EXPECT_EQ(pty.LineState().cflag & (PARODD | CMSPAR), static_cast<std::uint32_t>(PARODD | CMSPAR));
  port.Parity().SetBits(TParityBits::prSpace);
  EXPECT_EQ(pty.LineState().cflag & (PARODD | CMSPAR), static_cast<std::uint32_t>(CMSPAR));
  // Each setter re-applies the settings to the open device, so the terminal's speed follows the
  // custom rate once it is set.
  port.SetBaudRate(TBaudRate::brCustom);
  port.SetCustomBaudRate(31250);
  EXPECT_EQ(pty.LineState().speed, 31250u);
  port.SetStopBits(TStopBits::sbTwoStopBits);
  EXPECT_NE(pty.LineState().cflag & CSTOPB, 0u);
}

// The device refuses 1.5 stop bits with eight data bits: the setter throws code 7 with EINVAL as
// WinCode, yet the new value is already stored, and likewise a negative input buffer size throws
// code 9 after being kept.
TEST_F(SerialPortTest, ASettingTheDeviceCannotTakeFailsAfterStoringIt) {
  port.Open();
  int winCode = 0;
  try {
    port.SetStopBits(TStopBits::sbOne5StopBits);  // with 8 data bits
  } catch (const ESerialPort& e) {
    EXPECT_EQ(e.Code(), 7);
    winCode = e.WinCode();
  }
  EXPECT_EQ(winCode, EINVAL);
  EXPECT_EQ(port.StopBits(), TStopBits::sbOne5StopBits);
  EXPECT_EQ(CodeOf([&] { port.Buffer().SetInputSize(-3); }), 9);
  EXPECT_EQ(port.Buffer().InputSize(), -3);
}

TEST_F(SerialPortTest, OpenWithUnacceptableSettingsLeavesThePortClosed) {
  port.SetDiscardNull(true);
  // A setting the device rejects makes Open throw code 7 and leave the port closed.
  EXPECT_EQ(CodeOf([&] { port.Open(); }), 7);
  EXPECT_FALSE(port.Connected());
  port.SetDiscardNull(false);
  port.Open();  // the device was released
  EXPECT_TRUE(port.Connected());
}

TEST(SerialPortOpen, AMissingOrForeignDeviceFailsWithCodeOne) {
  TSerialPort port;
  port.SetEvents({});
  port.SetPort("/nonexistent/ttyS42");
  std::string message;
  // The system error rides in the message's suffix: 2 for a missing path here, 25 for a file that
  // is no terminal below.
  EXPECT_EQ(CodeOf([&] { port.Open(); }, &message), 1);
  EXPECT_EQ(message, "Unable to open com port (win error code: 2)");
  EXPECT_FALSE(port.Connected());

  port.SetPort("/dev/null");  // exists, but is no terminal
  EXPECT_EQ(CodeOf([&] { port.Open(); }, &message), 1);
  EXPECT_EQ(message, "Unable to open com port (win error code: 25)");
}

// What a serial driver answers to its serial-settings requests, and what it
// was asked.
struct DriverCase {
  // Names the case in the test's output, through PrintTo.
  const char* name;
  int readError;   // 0: the driver has serial settings
  int writeError;  // 0: it takes new ones
  unsigned flags;  // as the driver holds them
  // The serial-settings requests the port is expected to make during Open, in order.
  std::vector<unsigned long> requests;
  // The flags the driver holds once Open is done.
  unsigned flagsAfter;
  friend void PrintTo(const DriverCase& c, std::ostream* out) { *out << c.name; }
};

// The driver's serial-settings requests are in the test's hands.
class SerialPortDriverTest : public SerialPortTest {
 protected:
  // Clearing the hook sends later requests to the real device again.
  void TearDown() override { platform::SetSerialSettingsHook({}); }
};

class SerialPortLowLatency : public SerialPortDriverTest, public ::testing::WithParamInterface<DriverCase> {};

// Opening asks the driver to pass received bytes on at once, as a USB
// adapter's driver can (instead of holding them for its latency timer), and
// leaves the driver's other settings alone; a driver without the mode, or
// one that refuses it, serves all the same.
TEST_P(SerialPortLowLatency, OpeningAsksTheDriverForIt) {
  const DriverCase& c = GetParam();
  serial_struct held{};
  held.flags = static_cast<int>(c.flags);
  held.baud_base = 24'000'000;
  held.custom_divisor = 7;
  std::vector<unsigned long> requests;
  // The hook plays the driver: a read copies the held settings out unless readError is set, a
  // write stores them unless writeError is set, and each request is logged.
  platform::SetSerialSettingsHook([&](int, unsigned long request, serial_struct& settings) {
    requests.push_back(request);
    if (request == TIOCGSERIAL) {
      if (c.readError == 0) settings = held;
      return c.readError;
    }
    if (c.writeError == 0) held = settings;
    return c.writeError;
  });
  port.Open();
  EXPECT_TRUE(port.Connected());
  EXPECT_EQ(requests, c.requests);
  EXPECT_EQ(static_cast<unsigned>(held.flags), c.flagsAfter);
  // baud_base and custom_divisor come back unchanged, so Open writes back only the flag it adds.
  EXPECT_EQ(held.baud_base, 24'000'000);
  EXPECT_EQ(held.custom_divisor, 7);
}

// Offered adds the flag with a read and a write; OnAlready needs only the read; Refused keeps the
// old flags after the write fails with EPERM; NotOffered fails the read with ENOTTY and writes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Drivers, SerialPortLowLatency,
    ::testing::Values(
        DriverCase{"Offered", 0, 0, ASYNC_SKIP_TEST, {TIOCGSERIAL, TIOCSSERIAL}, ASYNC_SKIP_TEST | ASYNC_LOW_LATENCY},
        DriverCase{"OnAlready", 0, 0, ASYNC_LOW_LATENCY, {TIOCGSERIAL}, ASYNC_LOW_LATENCY},
        DriverCase{"Refused", 0, EPERM, ASYNC_SKIP_TEST, {TIOCGSERIAL, TIOCSSERIAL}, ASYNC_SKIP_TEST},
        DriverCase{"NotOffered", ENOTTY, 0, 0, {TIOCGSERIAL}, 0}),
    [](const ::testing::TestParamInfo<DriverCase>& info) { return std::string(info.param.name); });

// A pseudo-terminal has no serial driver settings: it refuses the request,
// and the port opens on it all the same.
TEST_F(SerialPortDriverTest, APseudoTerminalRefusesLowLatencyAndOpensAllTheSame) {
  std::vector<std::pair<unsigned long, int>> answers;
  platform::SetSerialSettingsHook([&](int fd, unsigned long request, serial_struct& settings) {
    // Each request is passed to the real pseudo-terminal, and the errno of a failure is recorded
    // and returned.
    const int error = ioctl(fd, request, &settings) == 0 ? 0 : errno;
    answers.emplace_back(request, error);
    return error;
  });
  port.Open();
  EXPECT_TRUE(port.Connected());
  // The read request already fails, so no write is tried.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].first, static_cast<unsigned long>(TIOCGSERIAL));
  EXPECT_NE(answers[0].second, 0);
  // The port still carries data after the refusal.
  EXPECT_EQ(port.WriteStr("x"), 1);
  EXPECT_EQ(pty.Receive(1, 1000ms), "x");
}

TEST_F(SerialPortTest, SyncMethodCannotChangeWhileConnected) {
  port.Open();
  std::string message;
  // SetSyncMethod on an open port throws code 14 and keeps the old method; once closed, the change
  // is taken.
  EXPECT_EQ(CodeOf([&] { port.SetSyncMethod(TSyncMethod::smNone); }, &message), 14);
  EXPECT_EQ(message, "Cannot set property while connected");
  EXPECT_EQ(port.SyncMethod(), TSyncMethod::smThreadSync);
  port.Close();
  port.SetSyncMethod(TSyncMethod::smNone);
  EXPECT_EQ(port.SyncMethod(), TSyncMethod::smNone);
}

TEST_F(SerialPortTest, ShortReadIsATimeoutNotAnError) {
  port.Open();
  pty.Send("@RWU");
  std::string reply;
  // Four bytes are sent and nine asked for, so the total time-out ends the read with four.
  EXPECT_EQ(port.ReadStr(reply, 9), 4);
  EXPECT_EQ(reply, "@RWU");
  EXPECT_EQ(port.ReadStr(reply, 9), 0);  // nothing: the total time-out ends it
  EXPECT_EQ(reply, "");
  char block[256];
  pty.Send(std::string(300, 'b'));
  // Of 300 bytes sent, a 256-byte read fills its buffer and the next read gets the remaining 300 -
  // 256 = 44.
  EXPECT_EQ(port.Read(block, 256), 256);
  std::string rest;
  EXPECT_EQ(port.ReadStr(rest, 256), 44);
}

// A transfer given a cancel event ends once it is set, short but without an
// error, however long its time-outs would let it wait.
TEST_F(SerialPortTest, CancelEventEndsABlockingReadWithWhatCame) {
  port.Timeouts().SetReadInterval(0);
  port.Timeouts().SetReadTotalMultiplier(0);
  port.Timeouts().SetReadTotalConstant(0);  // a read would wait for every byte
  port.Open();
  platform::WaitEvent cancel;
  pty.Send("@RWU");
  // Sets the cancel event 20 ms after start, long before the nine bytes asked for could arrive.
  std::thread canceller([&cancel] {
    std::this_thread::sleep_for(20ms);
    cancel.Set();
  });
  std::string reply;
  // CodeOf returns 0, so the canceled read threw nothing and gave the four bytes that had arrived.
  EXPECT_EQ(CodeOf([&] { EXPECT_EQ(port.ReadStr(reply, 9, &cancel), 4); }), 0);
  canceller.join();
  EXPECT_EQ(reply, "@RWU");
}

TEST_F(SerialPortTest, WritesReachTheFarEnd) {
  port.Open();
  // An empty write returns 0 and sends nothing, so the far end receives only the 9 + 256 bytes
  // below.
  EXPECT_EQ(port.WriteStr(""), 0);
  EXPECT_EQ(port.WriteStr("@IQSQVJYR"), 9);
  const std::string block(256, '\x5A');
  EXPECT_EQ(port.Write(block.data(), 256), 256);
  EXPECT_EQ(pty.Receive(9 + 256, 1000ms), "@IQSQVJYR" + block);
}

TEST_F(SerialPortTest, WaitForEventReportsOnlyWhatOccurred) {
  port.Open();
  const TSerialEvents waitSet{TSerialEvent::evRxChar, TSerialEvent::evTxEmpty, TSerialEvent::evCTS,
                              TSerialEvent::evDSR,    TSerialEvent::evRLSD,    TSerialEvent::evBreak,
                              TSerialEvent::evError,  TSerialEvent::evRing};
  TSerialEvents events = waitSet;
  // events goes in as the set to wait for and comes out as what occurred: with nothing sent, the
  // 50 wait ends empty.
  port.WaitForEvent(events, nullptr, 50);
  EXPECT_TRUE(events.Empty());

  events = waitSet;
  std::thread sender([this] {
    std::this_thread::sleep_for(5ms);
    pty.Send("@RWUGYBLV");
  });
  port.WaitForEvent(events, nullptr, 2000);
  sender.join();
  // Of the eight events waited for, only the arrival of characters is reported.
  EXPECT_EQ(events, TSerialEvents{TSerialEvent::evRxChar});
}

TEST_F(SerialPortTest, WaitForEventIsRefusedWhileTheEventThreadRuns) {
  port.SetEvents({TSerialEvent::evRxChar});
  port.SetSyncMethod(TSyncMethod::smNone);
  port.Open();
  TSerialEvents events{TSerialEvent::evRxChar};
  std::string message;
  // With an event set and smNone, the open port runs an event thread, and WaitForEvent then throws
  // code 20.
  EXPECT_EQ(CodeOf([&] { port.WaitForEvent(events, nullptr, 50); }, &message), 20);
  EXPECT_EQ(message, "Cannot wait for event if event thread is created");
}

TEST_F(SerialPortTest, ClosedPortFailsTransfersWithTheirCodes) {
  char buffer[4];
  // Each transfer on a closed port throws its own code: read 3, write 2, InputCount 10 and Signals
  // 11.
  EXPECT_EQ(CodeOf([&] { port.Read(buffer, 4); }), 3);
  EXPECT_EQ(CodeOf([&] { port.Write(buffer, 4); }), 2);
  EXPECT_EQ(CodeOf([&] { port.InputCount(); }), 10);
  EXPECT_EQ(CodeOf([&] { port.Signals(); }), 11);
}

TEST_F(SerialPortTest, AsynchronousTransfers) {
  port.Open();
  std::unique_ptr<TSerialAsync> read;
  // InitAsync creates the record an asynchronous transfer needs; ReadStrAsync only starts the read
  // and returns 0, and WaitForAsync gives the count once the nine bytes have come.
  TCustomSerialPort::InitAsync(read);
  std::string reply;
  EXPECT_EQ(port.ReadStrAsync(reply, 9, read.get()), 0);
  pty.Send("@IXGCANIU");
  EXPECT_EQ(port.WaitForAsync(read.get()), 9);
  EXPECT_EQ(reply, "@IXGCANIU");
  // DoneAsync releases the record and leaves the pointer null.
  TCustomSerialPort::DoneAsync(read);
  EXPECT_EQ(read, nullptr);

  std::unique_ptr<TSerialAsync> write;
  TCustomSerialPort::InitAsync(write);
  EXPECT_EQ(port.WriteStrAsync("", write.get()), 0);
  EXPECT_EQ(port.WaitForAsync(write.get()), 0);  // nothing was started
  port.WriteStrAsync("@AVLYFIHZ", write.get());
  EXPECT_EQ(port.WaitForAsync(write.get()), 9);
  EXPECT_EQ(pty.Receive(9, 1000ms), "@AVLYFIHZ");

  // A null record makes both the wait and the start of a transfer throw code 4.
  EXPECT_EQ(CodeOf([&] { port.WaitForAsync(nullptr); }), 4);
  EXPECT_EQ(CodeOf([&] { port.ReadAsync(nullptr, 1, nullptr); }), 4);
}

TEST_F(SerialPortTest, ClosingEndsAPendingRead) {
  port.Timeouts().SetReadInterval(0);
  port.Timeouts().SetReadTotalMultiplier(0);
  port.Timeouts().SetReadTotalConstant(0);  // a read would wait for every byte
  port.Open();
  std::unique_ptr<TSerialAsync> read;
  TCustomSerialPort::InitAsync(read);
  char buffer[9];
  port.ReadAsync(buffer, 9, read.get());
  // Closing ends the pending read, so waiting on it fails with the read code, 3.
  port.Close();
  EXPECT_EQ(CodeOf([&] { port.WaitForAsync(read.get()); }), 3);
}

TEST_F(SerialPortTest, ChangingThePortReopensOnTheNewDevice) {
  testsupport::PtyPair other;
  port.Open();
  // Changing the path of an open port reopens it on the new device, which then receives the write.
  port.SetPort(other.TerminalPath());
  EXPECT_TRUE(port.Connected());
  port.WriteStr("x");
  EXPECT_EQ(other.Receive(1, 1000ms), "x");
}

TEST_F(SerialPortTest, LinksFollowTheConnectionAndTheTraffic) {
  std::vector<std::string> seen;
  TSerialLink link;
  link.OnConn = [&](bool on) { seen.push_back(on ? "open" : "closed"); };
  link.OnCTSChange = [&](bool on) { seen.push_back(on ? "cts on" : "cts off"); };
  link.OnTxLed = [&](bool on) { seen.push_back(on ? "tx on" : "tx off"); };
  link.OnTxBuf = [&](const void* data, int count) {
    seen.push_back("sent " + std::string(static_cast<const char*>(data), static_cast<std::size_t>(count)));
  };
  port.RegisterLink(&link);
  port.Open();
  port.WriteStr("ab");
  port.Close();
  // Once unregistered, the link hears nothing of the second Open.
  port.UnregisterLink(&link);
  port.Open();
  // The link hears the open, CTS off at open and at close, the transmit light on, the two bytes
  // sent, and the close.
  EXPECT_EQ(seen, (std::vector<std::string>{"open", "cts off", "tx on", "sent ab", "cts off", "closed"}));
}

}  // namespace
