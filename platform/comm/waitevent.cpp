/*
 * Builds the event on a non-blocking eventfd counter: Set adds one, Reset reads the counter back
 * to zero, and IsSet polls for readability without waiting. Because the descriptor never blocks,
 * Reset on an unset event returns at once.
 */
#include "platform/comm/waitevent.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace platform {

WaitEvent::WaitEvent() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

WaitEvent::~WaitEvent() { close(fd_); }

void WaitEvent::Set() {
  const std::uint64_t one = 1;
  // A full counter means it is set already; nothing is lost.
  [[maybe_unused]] const ssize_t n = write(fd_, &one, sizeof one);
}

void WaitEvent::Reset() {
  std::uint64_t value;
  [[maybe_unused]] const ssize_t n = read(fd_, &value, sizeof value);
}

bool WaitEvent::IsSet() const {
  pollfd p{fd_, POLLIN, 0};
  return poll(&p, 1, 0) > 0;
}

}  // namespace platform
