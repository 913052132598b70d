// A manual-reset event that a wait on a serial device can include: once
// set, it stays set (and every wait that includes it ends) until reset.
#pragma once

namespace platform {

class WaitEvent {
 public:
  WaitEvent();  // starts reset; throws std::system_error when the kernel refuses one
  ~WaitEvent();
  WaitEvent(const WaitEvent&) = delete;
  WaitEvent& operator=(const WaitEvent&) = delete;

  void Set();
  void Reset();
  bool IsSet() const;
  int fd() const { return fd_; }  // readable while set

 private:
  int fd_;
};

}  // namespace platform
