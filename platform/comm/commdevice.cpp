#include "platform/comm/commdevice.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>

#include "platform/comm/linesettings.h"
#include "platform/comm/lowlatency.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using Deadline = std::optional<Clock::time_point>;

// Line events are sampled from the interrupt counters; the kernel offers no
// descriptor to wait on for them, so a wait that watches them looks this often.
constexpr auto kLinePollPeriod = std::chrono::milliseconds(10);

// How often a write that waits for its bytes to leave looks at the line at
// the most.
constexpr auto kShortestDrainStep = std::chrono::microseconds(100);

// Bits on the line for one byte of the frame: start, data, parity, stop.
Clock::duration ByteTimeOf(const DeviceControlBlock& dcb) {
  if (dcb.BaudRate == 0) return Clock::duration::zero();
  constexpr int kHalfBitsOfStop[] = {2, 3, 4};  // one, one and a half, two
  const int halfBits = 2 * (1 + dcb.ByteSize + (dcb.Parity != kParityNone ? 1 : 0)) +
                       kHalfBitsOfStop[std::min<std::size_t>(dcb.StopBits, 2)];
  return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(
      std::int64_t{halfBits} * 1'000'000'000 / (2 * std::int64_t{dcb.BaudRate})));
}

// Device numbers of the terminal side of pseudo-terminals.
constexpr unsigned kFirstPtySlaveMajor = 136;
constexpr unsigned kLastPtySlaveMajor = 143;

Deadline Earliest(Deadline a, Deadline b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

timespec ToTimespec(Clock::duration d) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::max(d, Clock::duration::zero()));
  return {static_cast<time_t>(ns.count() / 1'000'000'000), static_cast<long>(ns.count() % 1'000'000'000)};
}

// Waits until the descriptor is ready for events, a deadline passes, or one
// of the abort events is set. Returns false when aborted.
struct ReadyWait {
  int fd;
  short events;
  const WaitEvent* abort;
  const WaitEvent* cancel;

  // errno of a failed wait, or 0; aborted tells an abort.
  int Run(Deadline deadline, bool& aborted, short& revents) const {
    pollfd fds[3] = {{fd, events, 0}, {abort->fd(), POLLIN, 0}, {cancel ? cancel->fd() : -1, POLLIN, 0}};
    timespec ts{};
    const timespec* limit = nullptr;
    if (deadline) {
      ts = ToTimespec(*deadline - Clock::now());
      limit = &ts;
    }
    aborted = false;
    revents = 0;
    const int n = ppoll(fds, 3, limit, nullptr);
    if (n < 0) return errno == EINTR ? 0 : errno;
    aborted = fds[1].revents != 0 || fds[2].revents != 0;
    revents = fds[0].revents;
    return 0;
  }
};

}  // namespace

CommDevice::Pending::Pending(CommDevice& device, bool isRead) : device_(device), isRead_(isRead) {
  std::lock_guard lock(device_.mutex_);
  device_.pending_.push_back(this);
}

CommDevice::Pending::~Pending() {
  std::lock_guard lock(device_.mutex_);
  std::erase(device_.pending_, this);
  device_.idle_.notify_all();
}

CommDevice::OpenResult CommDevice::Open(const std::string& name) {
  const std::string path = name.find('/') == std::string::npos ? "/dev/" + name : name;
  // Only a terminal may be opened: opening some other device file can have
  // effects of its own, so the kind is checked before the open as well.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {errno, nullptr};
  if (!S_ISCHR(st.st_mode)) return {ENOTTY, nullptr};
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {errno, nullptr};
  if (!isatty(fd) || fstat(fd, &st) != 0) {
    close(fd);
    return {ENOTTY, nullptr};
  }
  if (ioctl(fd, TIOCEXCL) != 0) {
    const int error = errno;
    close(fd);
    return {error, nullptr};
  }
  // The terminal's exclusive mode lets the superuser open it again; a lock
  // on the device keeps every further opener out (and tells other programs
  // that lock serial devices that it is in use). It goes with the descriptor.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno == EWOULDBLOCK ? EBUSY : errno;
    close(fd);
    return {error, nullptr};
  }
  // A USB adapter would otherwise hold what the far end sends for up to its
  // latency timer before passing it on.
  RequestLowLatency(fd);
  std::unique_ptr<CommDevice> device(new CommDevice(fd));
  device->isPseudoTerminal_ = major(st.st_rdev) >= kFirstPtySlaveMajor && major(st.st_rdev) <= kLastPtySlaveMajor;
  int lines = 0;
  device->hasModemLines_ = ioctl(fd, TIOCMGET, &lines) == 0;
  device->hasCounters_ = device->ReadCounters(device->reported_);
  return {0, std::move(device)};
}

CommDevice::CommDevice(int fd) : fd_(fd) {}

CommDevice::~CommDevice() {
  std::unique_lock lock(mutex_);
  for (Pending* transfer : pending_) transfer->abort_.Set();
  idle_.wait(lock, [this] { return pending_.empty(); });
  lock.unlock();
  if (watch_ >= 0) close(watch_);
  ioctl(fd_, TIOCNXCL);
  close(fd_);
}

int CommDevice::SetCommState(const DeviceControlBlock& dcb) {
  const LineSettingsResult mapped = MapLineSettings(dcb);
  if (mapped.error != 0) return mapped.error;
  const LineSettings& s = mapped.settings;

  termios2 t{};
  if (ioctl(fd_, TCGETS2, &t) != 0) return errno;
  t.c_iflag = s.iflag;
  t.c_oflag = s.oflag;
  t.c_lflag = s.lflag;
  t.c_cflag = s.cflag | BOTHER;
  t.c_ispeed = s.speed;
  t.c_ospeed = s.speed;
  t.c_cc[VSTART] = s.vstart;
  t.c_cc[VSTOP] = s.vstop;
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (ioctl(fd_, TCSETS2, &t) != 0) return errno;

  // A driver drops what its hardware cannot do without saying so; read the
  // frame and flow control back so that such a setting fails as it should.
  termios2 taken{};
  if (ioctl(fd_, TCGETS2, &taken) != 0) return errno;
  // A pseudo-terminal always holds 8 bits without parity, whatever it is given.
  const tcflag_t frame = (CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS) & ~(isPseudoTerminal_ ? CSIZE | PARENB : 0);
  constexpr tcflag_t kInput = IXON | IXOFF | INPCK;
  if ((taken.c_cflag & frame) != (t.c_cflag & frame) || (taken.c_iflag & kInput) != (t.c_iflag & kInput))
    return EINVAL;

  {
    std::lock_guard lock(mutex_);
    byteTime_ = ByteTimeOf(dcb);
  }
  if (hasModemLines_) {
    auto hold = [this](int line, bool on) {
      return ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &line) == 0 ? 0 : errno;
    };
    if (s.dtr)
      if (const int error = hold(TIOCM_DTR, *s.dtr)) return error;
    if (s.rts)
      if (const int error = hold(TIOCM_RTS, *s.rts)) return error;
  }
  return 0;
}

int CommDevice::SetCommTimeouts(const CommTimeouts& timeouts) {
  std::lock_guard lock(mutex_);
  timeouts_ = timeouts;
  return 0;
}

CommTimeouts CommDevice::CurrentTimeouts() const {
  std::lock_guard lock(mutex_);
  return timeouts_;
}

int CommDevice::SetupComm(std::uint32_t inputSize, std::uint32_t outputSize) {
  constexpr std::uint32_t kLargest = 0x7FFFFFFF;
  if (inputSize > kLargest || outputSize > kLargest) return EINVAL;
  std::lock_guard lock(mutex_);
  inputSize_ = inputSize;
  return 0;
}

int CommDevice::SetCommMask(std::uint32_t events) {
  std::lock_guard lock(mutex_);
  // The running wait polls the watch this would close.
  if (waiting_) return EBUSY;
  if (watch_ >= 0) close(watch_);
  watch_ = -1;
  mask_ = events;
  if (events == 0) return 0;
  // The baseline comes first: a byte that lands while the watch is being set
  // up is then counted as new by the queue count, whereas a baseline taken
  // after the watch would hold it as old and no wait would ever report it.
  base_ = Snapshot();
  arrived_ = false;
  outputSeen_ = base_.outQueue > 0;
  // Edge-triggered: the kernel reports each arrival of bytes, not the mere
  // presence of bytes that were queued already, and keeps the report until
  // a wait takes it.
  watch_ = epoll_create1(EPOLL_CLOEXEC);
  if (watch_ < 0) return errno;
  epoll_event watch{};
  watch.events = EPOLLET | EPOLLIN | EPOLLOUT;
  if (epoll_ctl(watch_, EPOLL_CTL_ADD, fd_, &watch) != 0) return errno;
  // Registering reports the state the descriptor is in already: no event.
  epoll_event ready;
  epoll_wait(watch_, &ready, 1, 0);
  return 0;
}

bool CommDevice::ReadCounters(LineCounters& c) const {
  serial_icounter_struct ic{};
  if (ioctl(fd_, TIOCGICOUNT, &ic) != 0) return false;
  auto u = [](int v) { return static_cast<std::uint32_t>(v); };
  c = {u(ic.cts), u(ic.dsr), u(ic.rng), u(ic.dcd), u(ic.frame), u(ic.parity), u(ic.overrun), u(ic.buf_overrun),
       u(ic.brk)};
  return true;
}

CommDevice::LineSnapshot CommDevice::Snapshot() const {
  LineSnapshot s;
  int count = 0;
  if (ioctl(fd_, TIOCINQ, &count) == 0) s.inQueue = static_cast<std::uint32_t>(count);
  if (ioctl(fd_, TIOCOUTQ, &count) == 0) s.outQueue = static_cast<std::uint32_t>(count);
  if (hasCounters_) ReadCounters(s.counters);
  return s;
}

CommDevice::WaitResult CommDevice::WaitCommEvent(const WaitEvent* stop, int timeoutMs) {
  std::unique_lock lock(mutex_);
  const std::uint32_t mask = mask_;
  const std::uint32_t inputSize = inputSize_;
  const int watch = watch_;
  if (mask == 0) return {EINVAL, 0};
  if (watch < 0) return {EBADF, 0};
  // One waiter at a time: the events are measured against one baseline,
  // which a wait moves on when it reports.
  if (waiting_) return {EBUSY, 0};
  waiting_ = true;
  lock.unlock();
  const WaitResult result = WaitForEvents(stop, timeoutMs, mask, inputSize, watch);
  lock.lock();
  waiting_ = false;
  return result;
}

CommDevice::WaitResult CommDevice::WaitForEvents(const WaitEvent* stop, int timeoutMs, std::uint32_t mask,
                                                 std::uint32_t inputSize, int watch) {
  const Deadline deadline =
      timeoutMs >= 0 ? Deadline(Clock::now() + std::chrono::milliseconds(timeoutMs)) : std::nullopt;
  const auto eightyPercent = [inputSize](std::uint32_t queued) {
    return inputSize > 0 && std::uint64_t{queued} * 5 >= std::uint64_t{inputSize} * 4;
  };

  for (;;) {
    epoll_event ready;
    while (epoll_wait(watch, &ready, 1, 0) > 0)
      if (ready.events & EPOLLIN) arrived_ = true;

    const LineSnapshot now = Snapshot();
    outputSeen_ = outputSeen_ || now.outQueue > 0;
    std::uint32_t events = 0;
    if (now.inQueue > base_.inQueue || (arrived_ && now.inQueue > 0)) events |= kEvRxChar;
    if (eightyPercent(now.inQueue) && !eightyPercent(base_.inQueue)) events |= kEvRx80Full;
    if (outputSeen_ && now.outQueue == 0) events |= kEvTxEmpty;
    if (hasCounters_) {
      const LineCounters& a = base_.counters;
      const LineCounters& b = now.counters;
      if (b.cts != a.cts) events |= kEvCts;
      if (b.dsr != a.dsr) events |= kEvDsr;
      if (b.dcd != a.dcd) events |= kEvRlsd;
      if (b.rng != a.rng) events |= kEvRing;
      if (b.brk != a.brk) events |= kEvBreak;
      if (b.frame != a.frame || b.parity != a.parity || b.overrun != a.overrun || b.bufOverrun != a.bufOverrun)
        events |= kEvErr;
    }
    events &= mask;
    if (events != 0) {
      base_ = now;
      arrived_ = false;
      outputSeen_ = now.outQueue > 0;
      return {0, events};
    }

    const bool sampling = (hasCounters_ && (mask & (kEvCts | kEvDsr | kEvRlsd | kEvRing | kEvBreak | kEvErr))) ||
                          ((mask & kEvTxEmpty) && now.outQueue > 0);
    const auto current = Clock::now();
    if (deadline && current >= *deadline) return {0, 0};
    const Deadline until = Earliest(deadline, sampling ? Deadline(current + kLinePollPeriod) : std::nullopt);
    const timespec ts = until ? ToTimespec(*until - current) : timespec{};
    pollfd fds[2] = {{watch, POLLIN, 0}, {stop ? stop->fd() : -1, POLLIN, 0}};
    if (ppoll(fds, 2, until ? &ts : nullptr, nullptr) < 0 && errno != EINTR) return {errno, 0};
    if (fds[1].revents != 0) return {0, 0};
  }
}

TransferResult CommDevice::Read(void* buffer, std::uint32_t count, const WaitEvent* cancel) {
  const Pending pending(*this, true);
  return Read(pending, buffer, count, cancel);
}

TransferResult CommDevice::Read(const Pending& pending, void* buffer, std::uint32_t count, const WaitEvent* cancel) {
  if (count == 0) return {0, 0};
  const CommTimeouts t = CurrentTimeouts();
  const auto start = Clock::now();
  const bool returnAtOnce =
      t.ReadIntervalTimeout == kAllOnes && t.ReadTotalTimeoutMultiplier == 0 && t.ReadTotalTimeoutConstant == 0;
  const bool returnOnFirst = t.ReadIntervalTimeout == kAllOnes && t.ReadTotalTimeoutMultiplier == kAllOnes &&
                             t.ReadTotalTimeoutConstant > 0 && t.ReadTotalTimeoutConstant < kAllOnes;
  Deadline total;
  if (returnOnFirst) {
    total = start + std::chrono::milliseconds(t.ReadTotalTimeoutConstant);
  } else if (!returnAtOnce && (t.ReadTotalTimeoutMultiplier != 0 || t.ReadTotalTimeoutConstant != 0)) {
    const std::uint64_t ms =
        std::uint64_t{t.ReadTotalTimeoutMultiplier} * count + std::uint64_t{t.ReadTotalTimeoutConstant};
    total = start + std::chrono::milliseconds(ms);
  }
  const bool useInterval = t.ReadIntervalTimeout != 0 && t.ReadIntervalTimeout != kAllOnes;
  const ReadyWait wait{fd_, POLLIN, &pending.abort(), cancel};

  auto* bytes = static_cast<std::uint8_t*>(buffer);
  std::uint32_t got = 0;
  Clock::time_point lastArrival{};
  bool hungUp = false;
  for (;;) {
    const ssize_t n = ::read(fd_, bytes + got, count - got);
    if (n > 0) {
      got += static_cast<std::uint32_t>(n);
      lastArrival = Clock::now();
      if (got == count) return {0, got};
      continue;  // drain what is there before deciding to wait
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return {errno, got};
    if (n == 0 && hungUp) return {EIO, got};
    if (returnAtOnce || (returnOnFirst && got > 0)) return {0, got};
    const Deadline deadline =
        Earliest(total, useInterval && got > 0
                            ? Deadline(lastArrival + std::chrono::milliseconds(t.ReadIntervalTimeout))
                            : std::nullopt);
    if (deadline && Clock::now() >= *deadline) return {0, got};
    bool aborted;
    short revents;
    if (const int error = wait.Run(deadline, aborted, revents)) return {error, got};
    if (aborted) return {ECANCELED, got};
    hungUp = (revents & (POLLHUP | POLLERR)) != 0;
  }
}

TransferResult CommDevice::Write(const void* data, std::uint32_t count, const WaitEvent* cancel) {
  const Pending pending(*this, false);
  return Write(pending, data, count, cancel);
}

TransferResult CommDevice::Write(const Pending& pending, const void* data, std::uint32_t count,
                                 const WaitEvent* cancel) {
  if (count == 0) return {0, 0};
  const CommTimeouts t = CurrentTimeouts();
  Deadline deadline;
  if (t.WriteTotalTimeoutMultiplier != 0 || t.WriteTotalTimeoutConstant != 0) {
    const std::uint64_t ms =
        std::uint64_t{t.WriteTotalTimeoutMultiplier} * count + std::uint64_t{t.WriteTotalTimeoutConstant};
    deadline = Clock::now() + std::chrono::milliseconds(ms);
  }
  const ReadyWait wait{fd_, POLLOUT, &pending.abort(), cancel};
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::uint32_t done = 0;
  for (;;) {
    const ssize_t n = ::write(fd_, bytes + done, count - done);
    if (n > 0) {
      done += static_cast<std::uint32_t>(n);
      // The kernel holds the bytes now, the line does not have them yet; the
      // caller times the answer to them from the moment this returns.
      if (done == count) return {DrainOutput(pending, cancel, deadline), done};
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return {errno, done};
    if (deadline && Clock::now() >= *deadline) return {0, done};
    bool aborted;
    short revents;
    if (const int error = wait.Run(deadline, aborted, revents)) return {error, done};
    if (aborted) return {ECANCELED, done};
    if (revents & (POLLHUP | POLLERR)) return {EIO, done};
  }
}

int CommDevice::DrainOutput(const Pending& pending, const WaitEvent* cancel, Deadline deadline) const {
  const Clock::duration byteTime = ByteTime();
  const ReadyWait sleep{-1, 0, &pending.abort(), cancel};
  for (;;) {
    int queued = 0;
    if (ioctl(fd_, TIOCOUTQ, &queued) != 0) return 0;  // a device that cannot tell holds nothing back
    if (queued <= 0) {
      // The queue is empty once the last byte has entered the transmitter,
      // which a UART can tell apart from the moment it has left it.
      unsigned int lineStatus = 0;
      if (ioctl(fd_, TIOCSERGETLSR, &lineStatus) != 0 || (lineStatus & TIOCSER_TEMT)) return 0;
      queued = 1;
    }
    const Clock::time_point now = Clock::now();
    if (deadline && now >= *deadline) return 0;  // the write time-out ends the wait, not the write
    const Deadline until = Earliest(deadline, now + std::max<Clock::duration>(kShortestDrainStep, byteTime * queued));
    bool aborted;
    short revents;
    if (const int error = sleep.Run(until, aborted, revents)) return error;
    if (aborted) return ECANCELED;
  }
}

Clock::duration CommDevice::ByteTime() const {
  std::lock_guard lock(mutex_);
  return byteTime_;
}

int CommDevice::PurgeComm(std::uint32_t flags) {
  {
    std::lock_guard lock(mutex_);
    for (Pending* transfer : pending_)
      if ((transfer->isRead_ && (flags & kPurgeRxAbort)) || (!transfer->isRead_ && (flags & kPurgeTxAbort)))
        transfer->abort_.Set();
  }
  if ((flags & kPurgeTxClear) && ioctl(fd_, TCFLSH, TCOFLUSH) != 0) return errno;
  if ((flags & kPurgeRxClear) && ioctl(fd_, TCFLSH, TCIFLUSH) != 0) return errno;
  return 0;
}

int CommDevice::ClearCommError(std::uint32_t& errors, CommStatus& status) {
  const LineSnapshot now = Snapshot();
  errors = 0;
  if (hasCounters_) {
    std::lock_guard lock(mutex_);
    const LineCounters& before = reported_;
    const LineCounters& after = now.counters;
    if (after.frame != before.frame) errors |= kCeFrame;
    if (after.parity != before.parity) errors |= kCeRxParity;
    if (after.overrun != before.overrun) errors |= kCeOverrun;
    if (after.bufOverrun != before.bufOverrun) errors |= kCeRxOver;
    if (after.brk != before.brk) errors |= kCeBreak;
    reported_ = after;
  }
  status.cbInQue = now.inQueue;
  status.cbOutQue = now.outQueue;
  return 0;
}

int CommDevice::GetCommModemStatus(std::uint32_t& status) {
  status = 0;
  if (!hasModemLines_) return 0;
  int lines = 0;
  if (ioctl(fd_, TIOCMGET, &lines) != 0) return errno;
  if (lines & TIOCM_CTS) status |= kMsCtsOn;
  if (lines & TIOCM_DSR) status |= kMsDsrOn;
  if (lines & TIOCM_RNG) status |= kMsRingOn;
  if (lines & TIOCM_CAR) status |= kMsRlsdOn;
  return 0;
}

}  // namespace platform
