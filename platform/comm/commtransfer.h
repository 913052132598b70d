// One transfer on a serial device that runs while its starter goes on with
// other work: the stand-in for an overlapped read or write.
#pragma once

#include <cstdint>
#include <memory>
#include <thread>

#include "platform/comm/commdevice.h"
#include "platform/comm/waitevent.h"

namespace platform {

class CommTransfer {
 public:
  // Starts reading up to count bytes into buffer. The device and the buffer
  // must outlive the transfer.
  static std::unique_ptr<CommTransfer> StartRead(CommDevice& device, void* buffer, std::uint32_t count);
  // Starts writing count bytes of data. The device and the data must outlive
  // the transfer.
  static std::unique_ptr<CommTransfer> StartWrite(CommDevice& device, const void* data, std::uint32_t count);

  // A transfer still running is cancelled and waited for.
  ~CommTransfer();
  CommTransfer(const CommTransfer&) = delete;
  CommTransfer& operator=(const CommTransfer&) = delete;

  // Waits for the end of the transfer and gives its outcome (again on later calls).
  TransferResult Wait();

 private:
  CommTransfer() = default;

  WaitEvent cancel_;
  TransferResult result_;
  std::thread worker_;
};

}  // namespace platform
