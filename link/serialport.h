// The serial-port component: one serial device with its line settings as
// properties and four owned settings objects. Opening applies the settings
// to the device; every later change reaches an open device at once. It
// moves bytes with the classic read and write time-outs (a short count means
// a time-out, never an error), waits for line events itself or runs an
// event thread that calls the handlers, and stores its settings as named
// values. Every failure raises ESerialPort.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/serialerror.h"
#include "link/serialsettings.h"
#include "link/serialtypes.h"
#include "platform/comm/commtypes.h"

namespace platform {
class CommDevice;
class CommTransfer;
class IniFile;
class RegistryKey;
class WaitEvent;
}  // namespace platform

namespace serport {

class TCustomSerialPort;
class TSerialThread;
class SerialNotifyWindow;
class SerialValueStore;

using TNotifyEvent = std::function<void(TCustomSerialPort* Sender)>;
using TRxCharEvent = std::function<void(TCustomSerialPort* Sender, int Count)>;
using TRxBufEvent = std::function<void(TCustomSerialPort* Sender, const void* Buffer, int Count)>;
using TSignalEvent = std::function<void(TCustomSerialPort* Sender, bool OnOff)>;
using TErrorEvent = std::function<void(TCustomSerialPort* Sender, TSerialErrors Errors)>;

// A component that follows a port (a line indicator, a terminal): each
// handler is called, when set, as the port opens and closes, sees line
// changes and moves data.
struct TSerialLink {
  std::function<void(bool opened)> OnConn;
  std::function<void(bool on)> OnCTSChange;
  std::function<void(bool on)> OnDSRChange;
  std::function<void(bool on)> OnRLSDChange;
  std::function<void(bool on)> OnRxLed;  // reception on or off
  std::function<void(bool on)> OnTxLed;  // transmission on or off
  std::function<void(const void* buffer, int count)> OnTxBuf;
  std::function<void()> OnTxEmpty;
  std::function<void()> OnRxFlag;
  std::function<void()> OnRing;
};

// One asynchronous transfer: made by InitAsync, used by one transfer, waited
// on with WaitForAsync and freed by DoneAsync.
struct TSerialAsync {
  std::uint8_t Kind = 0;            // 0 write, 1 read
  std::vector<std::uint8_t> Data;   // copy of the bytes being written
  std::unique_ptr<platform::CommTransfer> Transfer;
  ~TSerialAsync();
};

// The groups of settings the storage writes and reads.
enum class TStoredProp { spBasic, spFlowControl, spBuffer, spTimeouts, spParity, spOthers };
using TStoredProps = EnumSet<TStoredProp>;

class TCustomSerialPort : public QObject {
 public:
  // A closed port with the defaults: "COM1", 9600 baud, 8 data bits, no
  // parity, 1 stop bit, all events, handlers synchronised with the GUI thread.
  explicit TCustomSerialPort(QObject* Owner = nullptr);
  // Closes the port first.
  ~TCustomSerialPort() override;

  // Line settings; each change re-applies the line settings of an open port.
  TBaudRate BaudRate() const { return baudRate_; }
  void SetBaudRate(TBaudRate value);
  int CustomBaudRate() const { return customBaudRate_; }  // the rate of brCustom
  void SetCustomBaudRate(int value);
  TStopBits StopBits() const { return stopBits_; }
  void SetStopBits(TStopBits value);
  TDataBits DataBits() const { return dataBits_; }
  void SetDataBits(TDataBits value);
  bool DiscardNull() const { return discardNull_; }
  void SetDiscardNull(bool value);
  unsigned char EventChar() const { return eventChar_; }
  void SetEventChar(unsigned char value);

  // The device name: a /dev path, or a name under /dev. Changing it reopens
  // an open port.
  const std::string& Port() const { return port_; }
  void SetPort(const std::string& value);

  // The events the event thread waits for; takes effect at the next open.
  // With an empty set no event thread runs and WaitForEvent can be used.
  TSerialEvents Events() const { return events_; }
  void SetEvents(TSerialEvents value) { events_ = value; }

  // Where the event handlers run; raises code 14 while connected. With
  // smNone they run on the event thread, and one of them may close the
  // port: the rest of its wake-up is then dropped, and the owner, which
  // sees Connected() turn false from its own thread, may free the port or
  // open it again once that handler has returned.
  TSyncMethod SyncMethod() const { return syncMethod_; }
  void SetSyncMethod(TSyncMethod value);

  TStoredProps StoredProps() const { return storedProps_; }
  void SetStoredProps(TStoredProps value) { storedProps_ = value; }

  // The settings objects; their writers re-apply on their own. The setters
  // copy every field from value, then re-apply.
  TSerialBuffer& Buffer() { return buffer_; }
  const TSerialBuffer& Buffer() const { return buffer_; }
  void SetBuffer(const TSerialBuffer& value);
  TSerialParity& Parity() { return parity_; }
  const TSerialParity& Parity() const { return parity_; }
  void SetParity(const TSerialParity& value);
  TSerialTimeouts& Timeouts() { return timeouts_; }
  const TSerialTimeouts& Timeouts() const { return timeouts_; }
  void SetTimeouts(const TSerialTimeouts& value);
  TSerialFlowControl& FlowControl() { return flowControl_; }
  const TSerialFlowControl& FlowControl() const { return flowControl_; }
  void SetFlowControl(const TSerialFlowControl& value);

  // Readable from any thread, since a handler on the event thread may close
  // the port.
  bool Connected() const { return connected_; }
  // True opens, false closes.
  void SetConnected(bool value);

  // Opens the device and applies queue sizes, line settings and time-outs;
  // nothing when open already. Only a terminal device opens: anything else
  // raises code 1, as does a missing device (with its errno).
  void Open();
  // Nothing when closed.
  void Close();

  // Blocking transfers: each returns when every byte has moved (a write:
  // has left the line) or the time-outs ran out, with the count moved. A
  // transfer given a cancel event also returns, with the count moved so far,
  // once that event is set.
  int Write(const void* Buffer, int Count, const platform::WaitEvent* CancelEvent = nullptr);
  int WriteStr(const std::string& Str, const platform::WaitEvent* CancelEvent = nullptr);  // 0 for an empty text
  int Read(void* Buffer, int Count, const platform::WaitEvent* CancelEvent = nullptr);
  // Str is cut to the count read.
  int ReadStr(std::string& Str, int Count, const platform::WaitEvent* CancelEvent = nullptr);

  // Asynchronous transfers: start, and return the bytes done at once (0
  // while pending). A read's buffer or string must live until WaitForAsync.
  // A null record raises code 4.
  int WriteAsync(const void* Buffer, int Count, TSerialAsync* AsyncPtr);
  int WriteStrAsync(const std::string& Str, TSerialAsync* AsyncPtr);  // 0 for an empty text, nothing started
  int ReadAsync(void* Buffer, int Count, TSerialAsync* AsyncPtr);
  int ReadStrAsync(std::string& Str, int Count, TSerialAsync* AsyncPtr);  // Str sized to Count; Count < 1 starts nothing
  static void InitAsync(std::unique_ptr<TSerialAsync>& AsyncPtr);
  // Frees the record; a transfer still running is cancelled first.
  static void DoneAsync(std::unique_ptr<TSerialAsync>& AsyncPtr);
  // Waits for the record's transfer to end and returns the bytes moved.
  int WaitForAsync(TSerialAsync* AsyncPtr);

  // Waits up to Timeout ms (negative: no limit) for one of Events, or until
  // StopEvent (optional) is set, and leaves in Events the ones that occurred
  // (empty after a time-out). Raises code 20 while the event thread runs.
  void WaitForEvent(TSerialEvents& Events, const platform::WaitEvent* StopEvent, int Timeout);

  int InputCount();             // bytes waiting in the input queue
  TSerialSignals Signals();     // all off for a device without modem lines
  TSerialErrors LineErrors();   // since the last look
  // Ends every transfer still running.
  void AbortAllAsync();

  // Re-apply one group of settings to an open port; nothing while closed.
  void ApplyDCB();
  void ApplyTimeouts();
  void ApplyBuffer();

  // Settings storage: the values of the groups in StoredProps, by name; the
  // INI form uses a section named after the component (objectName). Loading
  // passes every value through its property writer. A value that cannot be
  // written raises code 16.
  virtual void StoreRegistry(platform::RegistryKey& Reg);
  virtual void StoreIniFile(platform::IniFile& IniFile);
  virtual void LoadRegistry(platform::RegistryKey& Reg);
  virtual void LoadIniFile(platform::IniFile& IniFile);

  // Link objects are not owned; a registered link must outlive its
  // registration.
  void RegisterLink(TSerialLink* Link);
  void UnregisterLink(TSerialLink* Link);

  TRxCharEvent OnRxChar;
  TRxBufEvent OnRxBuf;  // never fired: received data stays queued for Read
  TNotifyEvent OnTxEmpty;
  TNotifyEvent OnBreak;
  TNotifyEvent OnRing;
  TSignalEvent OnCTSChange;
  TSignalEvent OnDSRChange;
  TSignalEvent OnRLSDChange;
  TErrorEvent OnError;
  TNotifyEvent OnRxFlag;
  TNotifyEvent OnAfterOpen;
  TNotifyEvent OnAfterClose;
  TNotifyEvent OnBeforeOpen;
  TNotifyEvent OnBeforeClose;
  TNotifyEvent OnRx80Full;

 private:
  friend class TSerialThread;
  friend class SerialNotifyWindow;

  platform::CommDevice& Device(int code);
  int FinishTransfer(std::uint8_t kind, int error, int count, const void* written);
  // Stops the event thread and lets the device and the window go, in that
  // order. On the event thread itself the thread ends once its handler has
  // returned.
  void ReleaseDevice();
  template <typename Handler>
  void TellLinks(Handler TSerialLink::*handler, bool on);

  void StoreSettings(SerialValueStore& store);
  void LoadSettings(SerialValueStore& store);

  // The dispatchers of the event thread. DispatchEvents runs one wake-up's
  // handlers on the GUI thread, until one of them closes the port.
  void DispatchEvents(TSerialEvents events);
  void DispatchFlag(std::uint32_t flag);
  void CallRxChar();
  void CallRxFlag();
  void CallTxEmpty();
  void CallCTSChange();
  void CallDSRChange();
  void CallRLSDChange();
  void CallBreak();
  void CallError();
  void CallRing();
  void CallRx80Full();

  // Declared after what it uses, so that it goes first on every path.
  std::unique_ptr<platform::CommDevice> device_;
  std::unique_ptr<SerialNotifyWindow> window_;
  std::unique_ptr<TSerialThread> thread_;
  std::vector<TSerialLink*> links_;
  // Written by a handler that closes the port on the event thread while
  // the owner's thread may read it.
  std::atomic<bool> connected_{false};
  TBaudRate baudRate_ = TBaudRate::br9600;
  int customBaudRate_ = 9600;
  std::string port_ = "COM1";
  TStopBits stopBits_ = TStopBits::sbOneStopBit;
  TDataBits dataBits_ = TDataBits::dbEight;
  bool discardNull_ = false;
  unsigned char eventChar_ = 0;
  TSerialEvents events_ = AllSerialEvents;
  TSerialParity parity_;
  TSerialFlowControl flowControl_;
  TSerialTimeouts timeouts_;
  TSerialBuffer buffer_;
  TSyncMethod syncMethod_ = TSyncMethod::smThreadSync;
  TStoredProps storedProps_{TStoredProp::spBasic};
};

// The component as placed on a form.
class TSerialPort : public TCustomSerialPort {
 public:
  using TCustomSerialPort::TCustomSerialPort;
};

// The line settings of the port as ApplyDCB hands them to the device.
platform::DeviceControlBlock MakeDeviceControlBlock(const TCustomSerialPort& port);

// The line events as the device's event mask, and back.
std::uint32_t EventMask(TSerialEvents events);
TSerialEvents EventsOfMask(std::uint32_t mask);
// The event flags of the set, one each, in the order their handlers run.
std::vector<std::uint32_t> DispatchFlags(TSerialEvents events);

}  // namespace serport
