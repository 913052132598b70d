#include "platform/comm/commtransfer.h"

namespace platform {

std::unique_ptr<CommTransfer> CommTransfer::StartRead(CommDevice& device, void* buffer, std::uint32_t count) {
  std::unique_ptr<CommTransfer> transfer(new CommTransfer);
  CommTransfer* self = transfer.get();
  self->worker_ = std::thread([self, &device, buffer, count] { self->result_ = device.Read(buffer, count, &self->cancel_); });
  return transfer;
}

std::unique_ptr<CommTransfer> CommTransfer::StartWrite(CommDevice& device, const void* data, std::uint32_t count) {
  std::unique_ptr<CommTransfer> transfer(new CommTransfer);
  CommTransfer* self = transfer.get();
  self->worker_ = std::thread([self, &device, data, count] { self->result_ = device.Write(data, count, &self->cancel_); });
  return transfer;
}

CommTransfer::~CommTransfer() {
  if (worker_.joinable()) {
    cancel_.Set();
    worker_.join();
  }
}

TransferResult CommTransfer::Wait() {
  if (worker_.joinable()) worker_.join();
  return result_;
}

}  // namespace platform
