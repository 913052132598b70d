/*
 * Drives a serial device through platform::CommDevice: TCustomSerialPort keeps the line settings,
 * writes them to the device while it is open, and runs blocking, cancellable reads and writes as
 * well as ones started now and awaited later. Settings changed while the port is closed are only
 * stored; Open applies the queues, line state and time-outs in that order, then starts an event
 * thread when an event set is given. Events from that thread come back through DispatchEvents,
 * which calls the port's handlers and those of each registered TSerialLink in a fixed order.
 * Device failures surface as ESerialPort, carrying the library code and the errno value.
 */
#include "link/serialport.h"

#include <algorithm>
#include <cerrno>

#include "link/serialthread.h"
#include "platform/comm/commdevice.h"
#include "platform/comm/commtransfer.h"
#include "platform/comm/waitevent.h"

namespace serport {

namespace {

// The kind of an async record tells FinishTransfer whether to raise the write or the read error
// and which link handlers to call.
constexpr std::uint8_t kWriteKind = 0;
constexpr std::uint8_t kReadKind = 1;

// Line speeds of TBaudRate, by value; brCustom takes CustomBaudRate.
constexpr std::uint32_t kBaudRates[] = {0,     110,   300,   600,   1200,  2400,   4800,   9600,
                                        14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000};

// Pairs a library event with its platform mask bit; kEventFlags is used for the conversion both
// ways.
struct EventFlag {
  TSerialEvent event;
  std::uint32_t flag;
};
constexpr EventFlag kEventFlags[] = {
    {TSerialEvent::evRxChar, platform::kEvRxChar}, {TSerialEvent::evRxFlag, platform::kEvRxFlag},
    {TSerialEvent::evTxEmpty, platform::kEvTxEmpty}, {TSerialEvent::evCTS, platform::kEvCts},
    {TSerialEvent::evDSR, platform::kEvDsr},         {TSerialEvent::evRLSD, platform::kEvRlsd},
    {TSerialEvent::evBreak, platform::kEvBreak},     {TSerialEvent::evError, platform::kEvErr},
    {TSerialEvent::evRing, platform::kEvRing},       {TSerialEvent::evRx80Full, platform::kEvRx80Full},
};

// The order in which one wake-up's events reach their handlers.
constexpr EventFlag kDispatchOrder[] = {
    {TSerialEvent::evError, platform::kEvErr},     {TSerialEvent::evRxChar, platform::kEvRxChar},
    {TSerialEvent::evTxEmpty, platform::kEvTxEmpty}, {TSerialEvent::evBreak, platform::kEvBreak},
    {TSerialEvent::evRing, platform::kEvRing},     {TSerialEvent::evCTS, platform::kEvCts},
    {TSerialEvent::evDSR, platform::kEvDsr},       {TSerialEvent::evRxFlag, platform::kEvRxFlag},
    {TSerialEvent::evRLSD, platform::kEvRlsd},     {TSerialEvent::evRx80Full, platform::kEvRx80Full},
};

// Lets the port's event thread go, if it has one, as the scope ends.
class StartOnExit {
 public:
  explicit StartOnExit(const std::unique_ptr<TSerialThread>& thread) : thread_(thread) {}
  // The pointer is read only here, at scope end, so a thread that a handler already destroyed by
  // closing the port is seen as empty, and nothing is started.
  ~StartOnExit() {
    if (thread_) thread_->Start();
  }
  StartOnExit(const StartOnExit&) = delete;
  StartOnExit& operator=(const StartOnExit&) = delete;

 private:
  const std::unique_ptr<TSerialThread>& thread_;
};

// Every handler is optional; an empty one is skipped.
void Fire(const TNotifyEvent& handler, TCustomSerialPort* sender) {
  if (handler) handler(sender);
}

// A transfer its caller cancelled ends short, like one that ran out of time;
// one ended by a purge is still a failure.
bool CancelledByCaller(int error, const platform::WaitEvent* cancel) {
  // ECANCELED counts as the caller's cancel only when the caller's own event is set; with the
  // event clear it stays an error.
  return error == ECANCELED && cancel && cancel->IsSet();
}

}  // namespace

// The mask is the OR of each contained event's bit; for example {evRxChar, evTxEmpty} gives
// kEvRxChar | kEvTxEmpty.
std::uint32_t EventMask(TSerialEvents events) {
  std::uint32_t mask = 0;
  for (const EventFlag& e : kEventFlags)
    if (events.Contains(e.event)) mask |= e.flag;
  return mask;
}

// The reverse of EventMask; mask bits with no entry in kEventFlags are dropped.
TSerialEvents EventsOfMask(std::uint32_t mask) {
  TSerialEvents events;
  for (const EventFlag& e : kEventFlags)
    if (mask & e.flag) events.Include(e.event);
  return events;
}

TSerialAsync::~TSerialAsync() = default;

TCustomSerialPort::TCustomSerialPort(QObject* Owner) : QObject(Owner) {
  parity_.SetOwner(this);
  flowControl_.SetOwner(this);
  timeouts_.SetOwner(this);
  buffer_.SetOwner(this);
}

TCustomSerialPort::~TCustomSerialPort() {
  // Close fires handlers and purges the device, and either may raise; nothing may leave the
  // destructor, and ReleaseDevice below still frees the device when Close stopped early.
  try {
    Close();
  } catch (...) {
    // The device is released whatever the close or its handlers reported.
  }
  ReleaseDevice();
}

// Calls the chosen member handler of every registered link that has it set; for example
// TellLinks(&TSerialLink::OnTxLed, true) calls each link's OnTxLed with true.
template <typename Handler>
void TCustomSerialPort::TellLinks(Handler TSerialLink::*handler, bool on) {
  for (TSerialLink* link : links_)
    if (link->*handler) (link->*handler)(on);
}

void TCustomSerialPort::SetBaudRate(TBaudRate value) {
  // An unchanged value does nothing. A changed one is stored and, on an open port only, written to
  // the device at once; if the device refuses it, ESerialPort is raised with the new value already
  // kept.
  if (baudRate_ == value) return;
  baudRate_ = value;
  ApplyDCB();
}

void TCustomSerialPort::SetCustomBaudRate(int value) {
  if (customBaudRate_ == value) return;
  customBaudRate_ = value;
  ApplyDCB();
}

void TCustomSerialPort::SetStopBits(TStopBits value) {
  if (stopBits_ == value) return;
  stopBits_ = value;
  ApplyDCB();
}

void TCustomSerialPort::SetDataBits(TDataBits value) {
  if (dataBits_ == value) return;
  dataBits_ = value;
  ApplyDCB();
}

void TCustomSerialPort::SetDiscardNull(bool value) {
  if (discardNull_ == value) return;
  discardNull_ = value;
  ApplyDCB();
}

void TCustomSerialPort::SetEventChar(unsigned char value) {
  if (eventChar_ == value) return;
  eventChar_ = value;
  ApplyDCB();
}

void TCustomSerialPort::SetPort(const std::string& value) {
  if (port_ == value) return;
  port_ = value;
  // A new port name on an open port takes effect by closing the old device and opening the new
  // one, and all open and close handlers fire.
  if (connected_) {
    Close();
    Open();
  }
}

void TCustomSerialPort::SetSyncMethod(TSyncMethod value) {
  if (syncMethod_ == value) return;
  // The sync method decides at Open whether a notify window is made, so it cannot change while the
  // port is open.
  if (connected_) throw ESerialPort(kErrConnChangeProp);
  syncMethod_ = value;
}

void TCustomSerialPort::SetBuffer(const TSerialBuffer& value) {
  // Unlike the single-value setters, these always apply, even when the value is the same.
  buffer_.Assign(value);
  ApplyBuffer();
}

void TCustomSerialPort::SetParity(const TSerialParity& value) {
  parity_.Assign(value);
  ApplyDCB();
}

void TCustomSerialPort::SetTimeouts(const TSerialTimeouts& value) {
  timeouts_.Assign(value);
  ApplyTimeouts();
}

void TCustomSerialPort::SetFlowControl(const TSerialFlowControl& value) {
  flowControl_.Assign(value);
  ApplyDCB();
}

void TCustomSerialPort::SetConnected(bool value) {
  if (value)
    Open();
  else
    Close();
}

// Builds the whole line state from the port's settings; every field not set here stays zero.
platform::DeviceControlBlock MakeDeviceControlBlock(const TCustomSerialPort& port) {
  const TSerialFlowControl& flow = port.FlowControl();
  const TSerialParity& parity = port.Parity();
  platform::DeviceControlBlock dcb{};
  dcb.DCBlength = 28;
  // brCustom takes CustomBaudRate; any other rate indexes kBaudRates by its enum value.
  dcb.BaudRate = port.BaudRate() == TBaudRate::brCustom ? static_cast<std::uint32_t>(port.CustomBaudRate())
                                                        : kBaudRates[static_cast<int>(port.BaudRate())];
  // Binary mode is always on; every other flag depends on a setting.
  dcb.Flags = platform::kDcbBinary;
  if (port.DiscardNull()) dcb.Flags |= platform::kDcbNull;
  if (flow.OutCTSFlow()) dcb.Flags |= platform::kDcbOutxCtsFlow;
  if (flow.OutDSRFlow()) dcb.Flags |= platform::kDcbOutxDsrFlow;
  // The DTR and RTS control modes are placed into Flags at bit 4 and bit 12, as their enum values
  // stand.
  dcb.Flags |= static_cast<std::uint32_t>(flow.ControlDTR()) << 4;
  dcb.Flags |= static_cast<std::uint32_t>(flow.ControlRTS()) << 12;
  if (flow.XonXoffOut()) dcb.Flags |= platform::kDcbOutX;
  if (flow.XonXoffIn()) dcb.Flags |= platform::kDcbInX;
  if (flow.DSRSensitivity()) dcb.Flags |= platform::kDcbDsrSensitivity;
  if (flow.TxContinueOnXoff()) dcb.Flags |= platform::kDcbTxContinueOnXoff;
  // The error character is set only when parity checking is on, so Replace alone has no effect.
  if (parity.Check()) {
    dcb.Flags |= platform::kDcbParity;
    if (parity.Replace()) {
      dcb.Flags |= platform::kDcbErrorChar;
      dcb.ErrorChar = parity.ReplaceChar();
    }
  }
  // Both limits are a quarter of the input queue; with a 256-byte queue they are 64.
  dcb.XonLim = static_cast<std::uint16_t>(port.Buffer().InputSize() / 4);
  dcb.XoffLim = dcb.XonLim;
  // Data bits are 5 plus the enum value, so a value of 3 gives 8 bits; parity and stop bits go in
  // as their enum values.
  dcb.ByteSize = static_cast<std::uint8_t>(5 + static_cast<int>(port.DataBits()));
  dcb.Parity = static_cast<std::uint8_t>(parity.Bits());
  dcb.StopBits = static_cast<std::uint8_t>(port.StopBits());
  dcb.XonChar = flow.XonChar();
  dcb.XoffChar = flow.XoffChar();
  dcb.EvtChar = port.EventChar();
  return dcb;
}

void TCustomSerialPort::ApplyDCB() {
  // A closed port only keeps the settings; Open calls this again once the device exists.
  if (!connected_) return;
  if (const int error = device_->SetCommState(MakeDeviceControlBlock(*this))) throw ESerialPort(kErrSetState, error);
}

void TCustomSerialPort::ApplyTimeouts() {
  if (!connected_) return;
  const auto ones = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };  // -1 is all ones
  const platform::CommTimeouts t{ones(timeouts_.ReadInterval()), ones(timeouts_.ReadTotalMultiplier()),
                                 ones(timeouts_.ReadTotalConstant()), ones(timeouts_.WriteTotalMultiplier()),
                                 ones(timeouts_.WriteTotalConstant())};
  if (const int error = device_->SetCommTimeouts(t)) throw ESerialPort(kErrSetTimeouts, error);
}

void TCustomSerialPort::ApplyBuffer() {
  if (!connected_) return;
  if (const int error = device_->SetupComm(static_cast<std::uint32_t>(buffer_.InputSize()),
                                           static_cast<std::uint32_t>(buffer_.OutputSize())))
    throw ESerialPort(kErrSetupComm, error);
}

void TCustomSerialPort::Open() {
  if (connected_) return;
  // OnBeforeOpen runs before the device is opened, so settings it changes are still only stored
  // and are applied by the steps below.
  Fire(OnBeforeOpen, this);
  platform::CommDevice::OpenResult opened = platform::CommDevice::Open(port_);
  if (opened.error != 0) throw ESerialPort(kErrOpen, opened.error);
  device_ = std::move(opened.device);
  // connected_ is set before the settings are applied because each Apply step returns at once on a
  // closed port.
  connected_ = true;
  try {
    ApplyBuffer();
    ApplyDCB();
    ApplyTimeouts();
  } catch (const ESerialPort&) {
    device_.reset();
    connected_ = false;
    throw;
  }
  // With an empty event set no event thread or window is made, which WaitForEvent needs, since it
  // refuses to run while a thread exists.
  if (!events_.Empty()) {
    if (syncMethod_ == TSyncMethod::smWindowSync) window_ = std::make_unique<SerialNotifyWindow>(*this);
    thread_ = std::make_unique<TSerialThread>(*this, *device_);
  }
  // The event thread's handlers may close the port; they run only once the
  // steps below are over, however they end (a handler here may also have
  // closed the port, and with it the thread, already).
  const StartOnExit startEventThread{thread_};
  // Links hear of the open first, then the port's handler, then the three signal handlers with the
  // line's present CTS, DSR and RLSD states.
  TellLinks(&TSerialLink::OnConn, true);
  Fire(OnAfterOpen, this);
  CallCTSChange();
  CallDSRChange();
  CallRLSDChange();
}

void TCustomSerialPort::Close() {
  if (!connected_) return;
  // Before the close, every signal handler, of links and of the port alike, is told its line is
  // off.
  for (auto handler : {&TSerialLink::OnCTSChange, &TSerialLink::OnDSRChange, &TSerialLink::OnRLSDChange})
    TellLinks(handler, false);
  for (const TSignalEvent* handler : {&OnCTSChange, &OnDSRChange, &OnRLSDChange})
    if (*handler) (*handler)(this, false);
  Fire(OnBeforeClose, this);
  // A failing purge raises ESerialPort here, before the device is released, so the port stays
  // connected; the destructor still releases it.
  AbortAllAsync();
  ReleaseDevice();
  // connected_ is cleared only once the device is gone, and links and OnAfterClose then see a
  // closed port.
  connected_ = false;
  TellLinks(&TSerialLink::OnConn, false);
  Fire(OnAfterClose, this);
}

// When a handler on the event thread closes the port, the thread is handed to EndAfterDispatch
// instead of being destroyed from inside its own run.
void TCustomSerialPort::ReleaseDevice() {
  // The thread must be gone before the device it waits on.
  if (thread_ && thread_->IsCurrent())
    TSerialThread::EndAfterDispatch(std::move(thread_));
  else
    thread_.reset();
  // The window and the device go last, after the thread that could still be using them.
  window_.reset();
  device_.reset();
}

platform::CommDevice& TCustomSerialPort::Device(int code) {
  // Every transfer and query goes through here; a closed port has no device and raises the given
  // code with EBADF, so for example a Read on a closed port raises kErrRead.
  if (!device_) throw ESerialPort(code, EBADF);
  return *device_;
}

int TCustomSerialPort::FinishTransfer(std::uint8_t kind, int error, int count, const void* written) {
  // A nonzero error raises the error of the transfer's kind, and the count of the failed transfer
  // is lost.
  if (error != 0) throw ESerialPort(kind == kWriteKind ? kErrWrite : kErrRead, error);
  if (kind == kReadKind) {
    // Once a read has left the input queue empty, each link's OnRxLed is told off; the queue is
    // only queried when links are registered.
    if (!links_.empty() && InputCount() == 0) TellLinks(&TSerialLink::OnRxLed, false);
  } else {
    // Links see the bytes just written, along with their count.
    for (TSerialLink* link : links_)
      if (link->OnTxBuf) link->OnTxBuf(written, count);
  }
  return count;
}

int TCustomSerialPort::Write(const void* Buffer, int Count, const platform::WaitEvent* CancelEvent) {
  platform::CommDevice& device = Device(kErrWrite);
  // A negative count is refused with EINVAL before any link is told of sending.
  if (Count < 0) throw ESerialPort(kErrWrite, EINVAL);
  TellLinks(&TSerialLink::OnTxLed, true);
  const platform::TransferResult r = device.Write(Buffer, static_cast<std::uint32_t>(Count), CancelEvent);
  // A cancel the caller asked for is not an error: the count of bytes already sent is returned,
  // possibly 0.
  return FinishTransfer(kWriteKind, CancelledByCaller(r.error, CancelEvent) ? 0 : r.error, static_cast<int>(r.count),
                        Buffer);
}

int TCustomSerialPort::WriteStr(const std::string& Str, const platform::WaitEvent* CancelEvent) {
  // An empty string returns 0 without touching the device, so even a closed port raises nothing
  // here.
  if (Str.empty()) return 0;
  return Write(Str.data(), static_cast<int>(Str.size()), CancelEvent);
}

int TCustomSerialPort::Read(void* Buffer, int Count, const platform::WaitEvent* CancelEvent) {
  platform::CommDevice& device = Device(kErrRead);
  if (Count < 0) throw ESerialPort(kErrRead, EINVAL);
  const platform::TransferResult r = device.Read(Buffer, static_cast<std::uint32_t>(Count), CancelEvent);
  return FinishTransfer(kReadKind, CancelledByCaller(r.error, CancelEvent) ? 0 : r.error, static_cast<int>(r.count),
                        nullptr);
}

int TCustomSerialPort::ReadStr(std::string& Str, int Count, const platform::WaitEvent* CancelEvent) {
  // The string is sized to the request before reading, then cut to the bytes that came; for
  // example Count 8 with 3 bytes arriving leaves a 3-character string and returns 3.
  Str.resize(Count > 0 ? static_cast<std::size_t>(Count) : 0);
  if (Count < 1) return 0;
  const int got = Read(Str.data(), Count, CancelEvent);
  Str.resize(static_cast<std::size_t>(got));
  return got;
}

int TCustomSerialPort::WriteAsync(const void* Buffer, int Count, TSerialAsync* AsyncPtr) {
  if (!AsyncPtr) throw ESerialPort(kErrInvalidAsync);
  platform::CommDevice& device = Device(kErrWrite);
  if (Count < 0) throw ESerialPort(kErrWrite, EINVAL);
  AsyncPtr->Transfer.reset();  // a record carries one transfer at a time
  AsyncPtr->Kind = kWriteKind;
  const auto* bytes = static_cast<const std::uint8_t*>(Buffer);
  // The bytes are copied into the record, so the caller's buffer may go away before WaitForAsync;
  // the copy lives as long as the record.
  AsyncPtr->Data.assign(bytes, bytes + Count);
  AsyncPtr->Transfer = platform::CommTransfer::StartWrite(device, AsyncPtr->Data.data(), static_cast<std::uint32_t>(Count));
  // The transmit indicator goes on only after the write has started.
  TellLinks(&TSerialLink::OnTxLed, true);
  // A started transfer returns 0; its count comes from WaitForAsync.
  return 0;
}

int TCustomSerialPort::WriteStrAsync(const std::string& Str, TSerialAsync* AsyncPtr) {
  if (Str.empty()) return 0;
  return WriteAsync(Str.data(), static_cast<int>(Str.size()), AsyncPtr);
}

int TCustomSerialPort::ReadAsync(void* Buffer, int Count, TSerialAsync* AsyncPtr) {
  if (!AsyncPtr) throw ESerialPort(kErrInvalidAsync);
  platform::CommDevice& device = Device(kErrRead);
  if (Count < 0) throw ESerialPort(kErrRead, EINVAL);
  AsyncPtr->Transfer.reset();
  AsyncPtr->Kind = kReadKind;
  AsyncPtr->Data.clear();
  // Unlike a write, the read goes straight into the caller's buffer, which must stay valid until
  // WaitForAsync returns.
  AsyncPtr->Transfer = platform::CommTransfer::StartRead(device, Buffer, static_cast<std::uint32_t>(Count));
  return 0;
}

int TCustomSerialPort::ReadStrAsync(std::string& Str, int Count, TSerialAsync* AsyncPtr) {
  // The string is sized to Count and not trimmed here, since the bytes come later; WaitForAsync
  // returns how many came.
  Str.resize(Count > 0 ? static_cast<std::size_t>(Count) : 0);
  if (Count < 1) return 0;
  return ReadAsync(Str.data(), Count, AsyncPtr);
}

void TCustomSerialPort::InitAsync(std::unique_ptr<TSerialAsync>& AsyncPtr) {
  AsyncPtr = std::make_unique<TSerialAsync>();
}

void TCustomSerialPort::DoneAsync(std::unique_ptr<TSerialAsync>& AsyncPtr) { AsyncPtr.reset(); }

int TCustomSerialPort::WaitForAsync(TSerialAsync* AsyncPtr) {
  if (!AsyncPtr) throw ESerialPort(kErrInvalidAsync);
  if (!AsyncPtr->Transfer) return 0;  // nothing was started on the record
  const platform::TransferResult r = AsyncPtr->Transfer->Wait();
  // The record's kind chooses the error code and the link handlers, as for the blocking calls;
  // unlike those, a cancelled transfer is not excused here.
  return FinishTransfer(AsyncPtr->Kind, r.error, static_cast<int>(r.count), AsyncPtr->Data.data());
}

void TCustomSerialPort::WaitForEvent(TSerialEvents& Events, const platform::WaitEvent* StopEvent, int Timeout) {
  // A port that has an event thread refuses, so the thread and this call never wait on the
  // device's events together.
  if (thread_) throw ESerialPort(kErrThreadCreated);
  platform::CommDevice& device = Device(kErrWaitFailed);
  // Events is both the set to wait for and, on return, the set that occurred.
  if (const int error = device.SetCommMask(EventMask(Events))) throw ESerialPort(kErrWaitFailed, error);
  const platform::CommDevice::WaitResult r = device.WaitCommEvent(StopEvent, Timeout);
  // The mask is cleared whatever the wait brought, before its error is checked.
  device.SetCommMask(0);
  if (r.error != 0) throw ESerialPort(kErrWaitFailed, r.error);
  // For example, a wait for {evRxChar, evTxEmpty} that saw only a character returns {evRxChar}.
  Events = EventsOfMask(r.events);
}

int TCustomSerialPort::InputCount() {
  std::uint32_t errors = 0;
  platform::CommStatus status;
  // The queue count comes from the same status query that reports line errors.
  if (const int error = Device(kErrClearComm).ClearCommError(errors, status)) throw ESerialPort(kErrClearComm, error);
  return static_cast<int>(status.cbInQue);
}

TSerialSignals TCustomSerialPort::Signals() {
  std::uint32_t status = 0;
  if (const int error = Device(kErrModemStatus).GetCommModemStatus(status)) throw ESerialPort(kErrModemStatus, error);
  TSerialSignals lines;
  if (status & platform::kMsCtsOn) lines.Include(TSerialSignal::ssCTS);
  if (status & platform::kMsDsrOn) lines.Include(TSerialSignal::ssDSR);
  if (status & platform::kMsRingOn) lines.Include(TSerialSignal::ssRing);
  if (status & platform::kMsRlsdOn) lines.Include(TSerialSignal::ssRLSD);
  return lines;
}

TSerialErrors TCustomSerialPort::LineErrors() {
  std::uint32_t errors = 0;
  platform::CommStatus status;
  if (const int error = Device(kErrClearComm).ClearCommError(errors, status)) throw ESerialPort(kErrClearComm, error);
  TSerialErrors result;
  if (errors & platform::kCeFrame) result.Include(TSerialError::ceFrame);
  // A parity error counts only when parity checking is on.
  if ((errors & platform::kCeRxParity) && parity_.Check()) result.Include(TSerialError::ceRxParity);
  if (errors & platform::kCeOverrun) result.Include(TSerialError::ceOverrun);
  if (errors & platform::kCeRxOver) result.Include(TSerialError::ceRxOver);
  if (errors & platform::kCeTxFull) result.Include(TSerialError::ceTxFull);
  if (errors & platform::kCeBreak) result.Include(TSerialError::ceBreak);
  if (errors & platform::kCeIoe) result.Include(TSerialError::ceIO);
  if (errors & platform::kCeMode) result.Include(TSerialError::ceMode);
  return result;
}

void TCustomSerialPort::AbortAllAsync() {
  // Aborts both the writes and the reads in flight on the device.
  if (const int error = Device(kErrPurge).PurgeComm(platform::kPurgeTxAbort | platform::kPurgeRxAbort))
    throw ESerialPort(kErrPurge, error);
}

void TCustomSerialPort::RegisterLink(TSerialLink* Link) {
  // A null link, or one already registered, is ignored, so each link hears each event once.
  if (Link && std::find(links_.begin(), links_.end(), Link) == links_.end()) links_.push_back(Link);
}

// Removing a link that is not registered does nothing.
void TCustomSerialPort::UnregisterLink(TSerialLink* Link) { std::erase(links_, Link); }

std::vector<std::uint32_t> DispatchFlags(TSerialEvents events) {
  std::vector<std::uint32_t> flags;
  // The flags follow kDispatchOrder, not the set's order; for example {evRxChar, evError} yields
  // the error flag first.
  for (const EventFlag& e : kDispatchOrder)
    if (events.Contains(e.event)) flags.push_back(e.flag);
  return flags;
}

void TCustomSerialPort::DispatchEvents(TSerialEvents events) {
  for (std::uint32_t flag : DispatchFlags(events)) {
    // Checked before each flag because any handler may close the port; the remaining events of
    // that wake-up are then dropped.
    if (!connected_) return;  // a handler closed the port
    DispatchFlag(flag);
  }
}

void TCustomSerialPort::DispatchFlag(std::uint32_t flag) {
  switch (flag) {
    case platform::kEvRxChar: CallRxChar(); break;
    case platform::kEvRxFlag: CallRxFlag(); break;
    case platform::kEvTxEmpty: CallTxEmpty(); break;
    case platform::kEvCts: CallCTSChange(); break;
    case platform::kEvDsr: CallDSRChange(); break;
    case platform::kEvRlsd: CallRLSDChange(); break;
    case platform::kEvBreak: CallBreak(); break;
    case platform::kEvErr: CallError(); break;
    case platform::kEvRing: CallRing(); break;
    case platform::kEvRx80Full: CallRx80Full(); break;
    default: break;
  }
}

void TCustomSerialPort::CallRxChar() {
  const int count = InputCount();
  // An empty queue, for example when the bytes were read before this event was handled, means no
  // handler runs.
  if (count <= 0) return;
  TellLinks(&TSerialLink::OnRxLed, true);
  if (OnRxChar) OnRxChar(this, count);
}

void TCustomSerialPort::CallRxFlag() {
  // Links hear the event before the port's own handler, as with the other events.
  for (TSerialLink* link : links_)
    if (link->OnRxFlag) link->OnRxFlag();
  Fire(OnRxFlag, this);
}

void TCustomSerialPort::CallTxEmpty() {
  TellLinks(&TSerialLink::OnTxLed, false);
  for (TSerialLink* link : links_)
    if (link->OnTxEmpty) link->OnTxEmpty();
  Fire(OnTxEmpty, this);
}

void TCustomSerialPort::CallCTSChange() {
  // Each signal event reads the line's present state, so the handlers get its level, not a toggle.
  const bool on = Signals().Contains(TSerialSignal::ssCTS);
  TellLinks(&TSerialLink::OnCTSChange, on);
  if (OnCTSChange) OnCTSChange(this, on);
}

void TCustomSerialPort::CallDSRChange() {
  const bool on = Signals().Contains(TSerialSignal::ssDSR);
  TellLinks(&TSerialLink::OnDSRChange, on);
  if (OnDSRChange) OnDSRChange(this, on);
}

void TCustomSerialPort::CallRLSDChange() {
  const bool on = Signals().Contains(TSerialSignal::ssRLSD);
  TellLinks(&TSerialLink::OnRLSDChange, on);
  if (OnRLSDChange) OnRLSDChange(this, on);
}

void TCustomSerialPort::CallBreak() { Fire(OnBreak, this); }

void TCustomSerialPort::CallError() {
  // The handler runs only when the query found errors; an empty set is dropped.
  const TSerialErrors errors = LineErrors();
  if (!errors.Empty() && OnError) OnError(this, errors);
}

void TCustomSerialPort::CallRing() {
  for (TSerialLink* link : links_)
    if (link->OnRing) link->OnRing();
  Fire(OnRing, this);
}

void TCustomSerialPort::CallRx80Full() { Fire(OnRx80Full, this); }

}  // namespace serport
