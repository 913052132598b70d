#include "link/serialthread.h"

#include <QMetaObject>

#include "link/serialport.h"
#include "platform/comm/commdevice.h"
#include "platform/ui/eventexception.h"

namespace serport {

void SerialNotifyWindow::Notify(std::uint32_t flag) {
  QMetaObject::invokeMethod(this, [this, flag] { WindowMethod(flag); }, Qt::QueuedConnection);
}

void SerialNotifyWindow::WindowMethod(std::uint32_t flag) {
  if (!port_.Connected()) return;
  // This is a window's message handler: what a status read or a handler
  // raises is reported by the application like any other event handler's
  // fault, and the next notification is dispatched as usual.
  platform::ui::GuardEventHandler([this, flag] { port_.DispatchFlag(flag); });
}

TSerialThread::TSerialThread(TCustomSerialPort& port, platform::CommDevice& device) : port_(port), device_(device) {
  device_.SetCommMask(EventMask(port_.Events()));
  thread_ = std::thread([this] {
    AwaitStart();
    Execute();
    // Released by a handler: the last act is to free itself.
    const std::unique_ptr<TSerialThread> last = std::move(self_);
  });
}

TSerialThread::~TSerialThread() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

void TSerialThread::Start() {
  std::lock_guard lock(channel_->mutex);
  channel_->started = true;
  channel_->changed.notify_all();
}

void TSerialThread::AwaitStart() {
  std::unique_lock lock(channel_->mutex);
  channel_->changed.wait(lock, [this] { return channel_->started || channel_->stopping; });
}

void TSerialThread::EndAfterDispatch(std::unique_ptr<TSerialThread> self) {
  TSerialThread* thread = self.get();
  thread->LeaveDevice();
  thread->Stop();
  thread->released_ = true;
  thread->thread_.detach();
  thread->self_ = std::move(self);
}

void TSerialThread::LeaveDevice() {
  device_.SetCommMask(0);
  device_.PurgeComm(platform::kPurgeTxClear | platform::kPurgeRxClear);
}

void TSerialThread::Stop() {
  stopEvent_.Set();
  std::lock_guard lock(channel_->mutex);
  channel_->stopping = true;
  channel_->changed.notify_all();
}

void TSerialThread::Execute() {
  for (;;) {
    const platform::CommDevice::WaitResult r = device_.WaitCommEvent(&stopEvent_, -1);
    if (r.error != 0 || r.events == 0) break;  // a failed wait, or the stop event
    events_ = EventsOfMask(r.events);
    const bool goOn = Dispatch(events_);
    if (released_) return;  // the port and its device may be gone already
    if (!goOn) break;
  }
  LeaveDevice();
}

bool TSerialThread::Dispatch(TSerialEvents events) {
  switch (port_.SyncMethod()) {
    case TSyncMethod::smThreadSync:
      return Synchronize(events);
    case TSyncMethod::smWindowSync:
      for (std::uint32_t flag : DispatchFlags(events)) port_.window_->Notify(flag);
      return true;
    case TSyncMethod::smNone:
      try {
        DispatchHere(events);
        return true;
      } catch (...) {
        return false;  // a failed status read, or a failing handler, ends the thread
      }
  }
  return false;
}

void TSerialThread::DispatchHere(TSerialEvents events) {
  for (std::uint32_t flag : DispatchFlags(events)) {
    port_.DispatchFlag(flag);
    // The handler closed the port and let this thread go: its owner may have
    // freed the port, or opened it anew, by now.
    if (released_) return;
  }
}

bool TSerialThread::Synchronize(TSerialEvents events) {
  std::shared_ptr<SyncChannel> channel = channel_;
  TCustomSerialPort* port = &port_;
  {
    // Set before the call is queued, under the lock the call takes first:
    // so the hand-over is one a race checker can follow, which it cannot
    // through Qt's event queue.
    std::lock_guard lock(channel->mutex);
    channel->dispatched = false;
  }
  QMetaObject::invokeMethod(
      port,
      [channel, port, events] {
        {
          std::lock_guard lock(channel->mutex);
          if (channel->stopping) return;  // the thread no longer waits for it
        }
        bool failed = false;
        try {
          port->DispatchEvents(events);
        } catch (...) {
          failed = true;  // handed to the event thread, which ends
        }
        std::lock_guard lock(channel->mutex);
        channel->dispatched = true;
        channel->failed = failed;
        channel->changed.notify_all();
      },
      Qt::QueuedConnection);
  // The GUI thread may be the one closing the port: a stop ends the wait, so
  // closing never waits on a dispatch that cannot run.
  std::unique_lock lock(channel->mutex);
  channel->changed.wait(lock, [&] { return channel->dispatched || channel->stopping; });
  return channel->dispatched && !channel->failed;
}

}  // namespace serport
