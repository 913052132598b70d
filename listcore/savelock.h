// The hold a save takes on the file it is about to replace or write into:
// an advisory lock on the file itself, which every save of this program
// takes, from its last comparison with what the file should hold to the end
// of its write. Two saves of one file thus never interleave: the second
// waits briefly, then is refused, and a second save that comes after a
// replace finds the new file at the name and compares with that.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <string>

#include "listcore/filedescriptor.h"

namespace listcore {

// How long a save waits for another save of its file to end, unless a test
// set another time.
inline constexpr std::chrono::milliseconds kSaveLockWait{2000};

// Sets how long later saves wait for another save's hold (for tests, which
// need not wait the whole time to see a refusal).
void SetSaveLockWait(std::chrono::milliseconds wait);

class SaveLock {
 public:
  enum class State {
    Held,        // the file at the path is held by this save (or its file system keeps no locks)
    NoFile,      // nothing stands at the path any more
    BeingSaved,  // another save held the file all the time this one waited
    CannotOpen,  // the file cannot be opened to be held; errorNumber says why
  };

  // Holds the regular file at `path` (no link) for this save, waiting up to
  // the save lock wait while another save holds it. Once held, the path
  // still leads to the held file: a file another save put in its place
  // since is held instead.
  explicit SaveLock(const std::string& path);
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  State state() const { return state_; }
  int errorNumber() const { return errorNumber_; }
  // The held file, open for reading where this process may read it, else
  // for writing; negative unless Held.
  int fd() const { return fd_.get(); }
  // The held file's state when it was taken.
  const struct stat& file() const { return file_; }

 private:
  FileDescriptor fd_;
  struct stat file_ {};
  State state_ = State::NoFile;
  int errorNumber_ = 0;
};

}  // namespace listcore
