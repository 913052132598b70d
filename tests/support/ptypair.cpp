/*
 * Opens the controlling side of a pseudo-terminal in non-blocking mode and keeps the terminal
 * side's path for the code under test to open. Each transfer calls read or write on that
 * descriptor and waits in poll when nothing moves. Receive, ReceiveAvailable and SendWithin stop
 * at a deadline on the steady clock, while Send waits until every byte is written.
 */
#include "tests/support/ptypair.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace testsupport {

// O_NOCTTY keeps the terminal from becoming this process's controlling terminal. O_NONBLOCK makes
// read and write return at once, so all waiting happens in poll. O_CLOEXEC keeps the descriptor
// out of child programs.
PtyPair::PtyPair() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
  // grantpt and unlockpt must succeed before the terminal side can be opened.
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    std::perror("posix_openpt");
    std::abort();
  }
  char name[128];
  if (ptsname_r(master_, name, sizeof name) != 0) std::abort();
  path_ = name;
}

PtyPair::~PtyPair() { close(master_); }

void PtyPair::Send(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // When the queue is full, write fails instead of blocking. The poll then waits up to 100 ms
    // for room, with no overall limit.
    const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else {
      pollfd p{master_, POLLOUT, 0};
      poll(&p, 1, 100);
    }
  }
}

std::string PtyPair::Receive(std::size_t count, std::chrono::milliseconds limit) {
  std::string got;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (got.size() < count) {
    char buffer[4096];
    // It reads at most what is still missing, so the result never holds more than count bytes.
    const ssize_t n = read(master_, buffer, std::min(sizeof buffer, count - got.size()));
    if (n > 0) {
      got.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // The deadline is checked only after a read that brought nothing, so bytes already queued are
    // still taken after the limit.
    if (left.count() <= 0) break;
    pollfd p{master_, POLLIN, 0};
    poll(&p, 1, static_cast<int>(left.count()));
  }
  return got;
}

std::string PtyPair::ReceiveAvailable(std::size_t count, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    char buffer[4096];
    const ssize_t n = read(master_, buffer, std::min(sizeof buffer, count));
    // The first read that yields anything returns at once, with at most count bytes.
    if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    pollfd p{master_, POLLIN, 0};
    // A closed terminal side reports a hang-up at once, again and again.
    if (poll(&p, 1, static_cast<int>(left.count())) > 0 && (p.revents & POLLHUP) && !(p.revents & POLLIN))
      std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(1)));
  }
}

std::size_t PtyPair::SendWithin(std::string_view bytes, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{master_, POLLOUT, 0};
    // A hang-up with no room would make poll return at once each time; the short sleep keeps the
    // loop from spinning until the limit.
    if (poll(&p, 1, static_cast<int>(left.count())) > 0 && (p.revents & POLLHUP))
      std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(1)));
  }
  return done;
}

PtyLineState PtyPair::LineState() const {
  termios2 t{};
  // termios2 reports the output speed in c_ospeed as a number of bits per second.
  ioctl(master_, TCGETS2, &t);  // the controlling side reads the terminal side's settings
  return {t.c_iflag, t.c_oflag, t.c_cflag, t.c_lflag, t.c_ospeed, t.c_cc[VSTART], t.c_cc[VSTOP]};
}

}  // namespace testsupport
