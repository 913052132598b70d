#include "listcore/savelock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <thread>

namespace listcore {
namespace {

// How often a waiting save looks again whether the other one has ended.
constexpr std::chrono::milliseconds kSaveLockPoll{20};

std::chrono::milliseconds& LockWait() {
  static std::chrono::milliseconds wait = kSaveLockWait;
  return wait;
}

// The file at `path` opened for holding: for reading, or for writing where
// its user may only write it. Nothing that is opened here waits or acts.
int OpenForHolding(const std::string& path) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::open(path.c_str(), O_RDONLY | kFlags);
  if (fd >= 0 || errno != EACCES) return fd;
  return ::open(path.c_str(), O_WRONLY | kFlags);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

void SetSaveLockWait(std::chrono::milliseconds wait) { LockWait() = wait; }

SaveLock::SaveLock(const std::string& path) {
  const auto giveUp = std::chrono::steady_clock::now() + LockWait();
  for (;;) {
    fd_.Reset(OpenForHolding(path));
    if (fd_.get() < 0) {
      errorNumber_ = errno;
      state_ = errorNumber_ == ENOENT ? State::NoFile : State::CannotOpen;
      return;
    }
    if (::fstat(fd_.get(), &file_) != 0) {
      errorNumber_ = errno;
      state_ = State::CannotOpen;
      return;
    }
    if (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK || errno == EINTR) {
        if (std::chrono::steady_clock::now() >= giveUp) {
          fd_.Reset(-1);
          state_ = State::BeingSaved;
          return;
        }
        std::this_thread::sleep_for(kSaveLockPoll);
        continue;
      }
      // A file system that keeps no locks: saves there cannot hold a file
      // (nor did they ever), and go on as before.
      state_ = State::Held;
      return;
    }
    // A replace by another save while this one waited put a new file at the
    // path: the held one is no longer the file to save, the new one is.
    struct stat named {};
    if (::stat(path.c_str(), &named) == 0 && SameFile(named, file_)) {
      state_ = State::Held;
      return;
    }
  }
}

}  // namespace listcore
