// The event thread of an open serial port: it waits for the port's line
// events and hands each wake-up to the port's handlers, on the GUI thread
// (smThreadSync, smWindowSync) or in the thread itself (smNone).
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
  // Sets the device's event mask to the port's events and starts waiting.
  TSerialThread(TCustomSerialPort& port, platform::CommDevice& device);
  // Stops the thread and waits for it to end.
  ~TSerialThread();
  TSerialThread(const TSerialThread&) = delete;
  TSerialThread& operator=(const TSerialThread&) = delete;

 private:
  // What the event thread and the GUI thread share for smThreadSync; a
  // queued dispatch may outlive the thread, so it is held by both.
  struct SyncChannel {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
  };

  void Execute();
  bool Dispatch(TSerialEvents events);  // false ends the loop
  bool Synchronize(TSerialEvents events);
  void Stop();

  TCustomSerialPort& port_;
  platform::CommDevice& device_;
  platform::WaitEvent stopEvent_;
  std::shared_ptr<SyncChannel> channel_ = std::make_shared<SyncChannel>();
  TSerialEvents events_;  // of the last wake-up
  std::thread thread_;
};

}  // namespace serport
