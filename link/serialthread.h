// The event thread of an open serial port: it waits for the port's line
// events and hands each wake-up to the port's handlers, on the GUI thread
// (smThreadSync, smWindowSync) or in the thread itself (smNone). Whatever a
// status read or a handler raises ends the thread, except with smWindowSync,
// where the application reports it and the next event is dispatched.
#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "link/serialtypes.h"
#include "platform/comm/waitevent.h"

namespace platform {
class CommDevice;
}

namespace serport {

class TCustomSerialPort;

// The port's hidden notification receiver of smWindowSync, living on the
// GUI thread: each notification carries one event flag, and its dispatcher
// runs there while the port is connected. The sender never waits.
class SerialNotifyWindow : public QObject {
 public:
  explicit SerialNotifyWindow(TCustomSerialPort& port) : port_(port) {}
  // Queues one notification; callable from any thread.
  void Notify(std::uint32_t flag);

 private:
  void WindowMethod(std::uint32_t flag);

  TCustomSerialPort& port_;
};

class TSerialThread {
 public:
  // Sets the device's event mask to the port's events, so that events from
  // here on are kept for the thread, and makes the thread, which waits for
  // them only once Start is called.
  TSerialThread(TCustomSerialPort& port, platform::CommDevice& device);
  // Stops the thread and waits for it to end.
  ~TSerialThread();
  TSerialThread(const TSerialThread&) = delete;
  TSerialThread& operator=(const TSerialThread&) = delete;

  // Lets the thread wait for events and dispatch them; the port calls it
  // once opening is over, so that no handler runs while Open still works on
  // the port. Further calls do nothing.
  void Start();

  // True on the event thread itself, where a handler with smNone runs.
  bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }
  // For a close asked for by a handler on the event thread, which cannot
  // wait for itself: leaves the device as a stopped thread leaves it, and
  // the thread, owning itself from here on, ends as soon as the handler has
  // returned, without touching the port or the device again.
  static void EndAfterDispatch(std::unique_ptr<TSerialThread> self);

 private:
  // What the event thread and the GUI thread share: the start, the stop,
  // and for smThreadSync the one dispatch under way, which may outlive the
  // thread, so it is held by both.
  struct SyncChannel {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool stopping = false;
    bool dispatched = false;
    bool failed = false;  // the dispatch raised
  };

  // Waits for Start, or for a stop, which then ends the first event wait
  // at once.
  void AwaitStart();
  void Execute();
  bool Dispatch(TSerialEvents events);  // false ends the loop
  bool Synchronize(TSerialEvents events);
  // smNone: one wake-up's handlers on this thread, until one closes the port.
  void DispatchHere(TSerialEvents events);
  void Stop();
  void LeaveDevice();  // what the thread does to the device as it ends

  TCustomSerialPort& port_;
  platform::CommDevice& device_;
  platform::WaitEvent stopEvent_;
  std::shared_ptr<SyncChannel> channel_ = std::make_shared<SyncChannel>();
  TSerialEvents events_;  // of the last wake-up
  // Set on the event thread alone (EndAfterDispatch), read there.
  bool released_ = false;
  std::unique_ptr<TSerialThread> self_;
  std::thread thread_;
};

}  // namespace serport
