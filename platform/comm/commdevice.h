// A serial device opened for exclusive use, with the operations of the
// Windows communications interface the serial library was built on: line
// settings, time-outs, queue sizes, event-mask waits with a time limit,
// purges, queue counts, line errors and modem status, and timed transfers.
// Every operation returns errno values (0 for success).
//
// A device without modem lines or interrupt counters (a pseudo-terminal)
// reports every line off, no line errors and no line events, instead of
// failing. A pseudo-terminal has no wire either: it takes any character
// size and parity and keeps 8 bits without parity. Operations may be called
// from several threads at once, except that only one event wait may run at a
// time and the event mask cannot change while it runs (both refused with
// EBUSY).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/comm/commtypes.h"
#include "platform/comm/waitevent.h"

namespace platform {

class CommDevice {
 public:
  struct OpenResult {
    int error = 0;                        // errno; ENOTTY for a file that is no terminal
    std::unique_ptr<CommDevice> device;   // set when error is 0
  };
  // Opens a terminal device for reading and writing, exclusively (EBUSY
  // while another opener has it, the superuser included). A name
  // without "/" names a device under /dev ("ttyUSB0"). Anything that is not
  // a terminal device is refused with ENOTTY, before or right after opening.
  // The driver is asked for its low-latency mode where it has one.
  static OpenResult Open(const std::string& name);

  // Ends every transfer still running (they return ECANCELED) and waits for
  // them before the descriptor is closed.
  ~CommDevice();
  CommDevice(const CommDevice&) = delete;
  CommDevice& operator=(const CommDevice&) = delete;

  // EINVAL when the settings cannot be taken (see MapLineSettings) or the
  // driver did not take them whole.
  int SetCommState(const DeviceControlBlock& dcb);
  int SetCommTimeouts(const CommTimeouts& timeouts);
  // Queue sizes in bytes; the kernel keeps its own queues, so the input size
  // only sets the 80 % mark of the Rx80Full event. EINVAL above 2^31 - 1.
  int SetupComm(std::uint32_t inputSize, std::uint32_t outputSize);
  // Starts watching for the events (0: stops watching). Events are recorded
  // from here on, whether or not a wait runs; bytes queued already are no
  // new character. EBUSY while a wait runs.
  int SetCommMask(std::uint32_t events);

  struct WaitResult {
    int error = 0;              // EINVAL for an empty mask
    std::uint32_t events = 0;   // the events that occurred; none on time-out or stop
  };
  // Waits for events of the mask that occurred since SetCommMask or since
  // the last wait that reported some, for timeoutMs (negative: no limit) or
  // until stop (optional) is set. EBUSY while another wait runs.
  WaitResult WaitCommEvent(const WaitEvent* stop, int timeoutMs);

  // A transfer known to the device from here on: a purge can end it, and
  // the device is not closed before it is gone.
  class Pending {
   public:
    Pending(CommDevice& device, bool isRead);
    ~Pending();
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    const WaitEvent& abort() const { return abort_; }

   private:
    friend class CommDevice;
    CommDevice& device_;
    bool isRead_;
    WaitEvent abort_;
  };

  // Timed transfers with the meaning of CommTimeouts; a transfer ended by a
  // time-out returns the shorter count with error 0. A transfer ended by a
  // purge or by cancel (optional) gives ECANCELED. A write returns once its
  // bytes have left the line, or when its time-out runs out while they leave.
  TransferResult Read(void* buffer, std::uint32_t count, const WaitEvent* cancel = nullptr);
  TransferResult Write(const void* data, std::uint32_t count, const WaitEvent* cancel = nullptr);
  // The same for a transfer registered beforehand (one started on another thread).
  TransferResult Read(const Pending& pending, void* buffer, std::uint32_t count, const WaitEvent* cancel);
  TransferResult Write(const Pending& pending, const void* data, std::uint32_t count, const WaitEvent* cancel);

  // kPurgeTxAbort / kPurgeRxAbort end running writes / reads; kPurgeTxClear
  // / kPurgeRxClear drop the output / input queue.
  int PurgeComm(std::uint32_t flags);
  // The line errors since the last call, and the queue counts.
  int ClearCommError(std::uint32_t& errors, CommStatus& status);
  int GetCommModemStatus(std::uint32_t& status);

 private:
  struct LineCounters {
    std::uint32_t cts = 0, dsr = 0, rng = 0, dcd = 0, frame = 0, parity = 0, overrun = 0, bufOverrun = 0,
                  brk = 0;
  };
  struct LineSnapshot {
    std::uint32_t inQueue = 0;
    std::uint32_t outQueue = 0;
    LineCounters counters;
  };

  explicit CommDevice(int fd);
  CommTimeouts CurrentTimeouts() const;
  std::chrono::steady_clock::duration ByteTime() const;
  // Waits until the output queue is empty, up to deadline; errno of a failed
  // or cancelled wait, else 0.
  int DrainOutput(const Pending& pending, const WaitEvent* cancel,
                  std::optional<std::chrono::steady_clock::time_point> deadline) const;
  bool ReadCounters(LineCounters& counters) const;
  LineSnapshot Snapshot() const;
  // The wait itself, run by the one waiter without the lock.
  WaitResult WaitForEvents(const WaitEvent* stop, int timeoutMs, std::uint32_t mask, std::uint32_t inputSize,
                           int watch);

  const int fd_;
  bool isPseudoTerminal_ = false;
  bool hasModemLines_ = false;
  bool hasCounters_ = false;

  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::vector<Pending*> pending_;
  CommTimeouts timeouts_;
  std::uint32_t mask_ = 0;
  int watch_ = -1;             // edge-triggered epoll on the device while a mask is set
  bool waiting_ = false;       // a wait runs; it alone touches the three below until it ends
  LineSnapshot base_;          // the state the next events are measured against
  bool arrived_ = false;       // bytes came in since base_
  bool outputSeen_ = false;    // the output queue held bytes since base_
  std::uint32_t inputSize_ = 0;
  std::chrono::steady_clock::duration byteTime_{};  // one byte on the line at the current settings
  LineCounters reported_;  // counters at the last ClearCommError
};

}  // namespace platform
