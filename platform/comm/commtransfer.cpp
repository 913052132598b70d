/*
 * Runs one device read or write on its own thread so the starter can go on and collect the outcome
 * later. Only the worker writes result_, and it hands the device call a pointer to the transfer's
 * cancel event. Joining the thread, in Wait or in the destructor, is what lets the caller read
 * that result.
 */
#include "platform/comm/commtransfer.h"

namespace platform {

std::unique_ptr<CommTransfer> CommTransfer::StartRead(CommDevice& device, void* buffer, std::uint32_t count) {
  std::unique_ptr<CommTransfer> transfer(new CommTransfer);
  CommTransfer* self = transfer.get();
  // Registered before the worker starts, so that a purge or a close right
  // after the start still reaches it.
  auto pending = std::make_unique<CommDevice::Pending>(device, true);
  self->worker_ = std::thread([self, &device, buffer, count, pending = std::move(pending)] {
    self->result_ = device.Read(*pending, buffer, count, &self->cancel_);
  });
  return transfer;
}

std::unique_ptr<CommTransfer> CommTransfer::StartWrite(CommDevice& device, const void* data, std::uint32_t count) {
  std::unique_ptr<CommTransfer> transfer(new CommTransfer);
  CommTransfer* self = transfer.get();
  auto pending = std::make_unique<CommDevice::Pending>(device, false);
  self->worker_ = std::thread([self, &device, data, count, pending = std::move(pending)] {
    self->result_ = device.Write(*pending, data, count, &self->cancel_);
  });
  return transfer;
}

CommTransfer::~CommTransfer() {
  if (worker_.joinable()) {
    cancel_.Set();
    worker_.join();
  }
}

TransferResult CommTransfer::Wait() {
  // Once joined, the thread is no longer joinable, so later calls just return the stored result.
  if (worker_.joinable()) worker_.join();
  return result_;
}

}  // namespace platform
