// A pseudo-terminal pair that stands in for a serial cable in tests: the
// code under test opens the terminal side by its path, the test drives the
// controlling side.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace testsupport {

// The terminal settings of the terminal side as the kernel holds them.
struct PtyLineState {
  std::uint32_t iflag = 0;
  std::uint32_t oflag = 0;
  std::uint32_t cflag = 0;
  std::uint32_t lflag = 0;
  std::uint32_t speed = 0;
  std::uint8_t vstart = 0;
  std::uint8_t vstop = 0;
};

class PtyPair {
 public:
  PtyPair();  // aborts the test run when the system has no pseudo-terminals
  ~PtyPair();
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  const std::string& TerminalPath() const { return path_; }

  // Sends bytes to the terminal side, as the far end of the cable.
  void Send(std::string_view bytes);
  // Receives up to count bytes sent by the terminal side, waiting at most
  // limit for them.
  std::string Receive(std::size_t count, std::chrono::milliseconds limit);
  // Receives what the terminal side has sent, up to count bytes, as soon as
  // there is any, waiting at most limit for the first. While the terminal
  // side is closed it waits without spinning.
  std::string ReceiveAvailable(std::size_t count, std::chrono::milliseconds limit);
  // Sends bytes as Send does, but gives up after limit (a terminal side that
  // stopped reading fills the queue); returns the count sent.
  std::size_t SendWithin(std::string_view bytes, std::chrono::milliseconds limit);
  PtyLineState LineState() const;

 private:
  int master_;
  std::string path_;
};

}  // namespace testsupport
