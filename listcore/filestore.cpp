#include "listcore/filestore.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace listcore {
namespace {

namespace fs = std::filesystem;

std::string Failure(const char* what, const fs::path& path, int error) {
  return std::string(what) + " \"" + path.string() + "\": " + std::system_category().message(error);
}

// Records why the file failed: errno, or `error` where the reason is ours.
template <typename Result>
Result Failed(Result result, const char* what, const fs::path& path, int error) {
  result.error = Failure(what, path, error);
  result.errorNumber = error;
  return result;
}

// An open file descriptor, closed when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }

 private:
  int fd_;
};

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The hidden name of a save's new file before it takes the target's place:
// after the target and the saving process, so a leftover of a crash is easy
// to recognise, and tells whose it was.
std::string PendingPrefix(const fs::path& target) { return "." + target.filename().string() + ".saving-"; }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Waits for the lock on `fd` a running save holds on its new file. False
// when `fd`'s file system keeps no locks: leftovers there are never removed.
bool LockWhileSaving(int fd) {
  while (::flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return false;
  return true;
}

// A new file beside the target, locked while this save runs and removed
// again unless it took the target's place.
class PendingFile {
 public:
  // Creates the file with a fresh name; fd() is negative (errno set) when it cannot.
  explicit PendingFile(const fs::path& target) {
    const std::string stem = PendingPrefix(target) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = FolderOf(target) / (stem + std::to_string(attempt));
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
      if (fd_ >= 0 && !HeldAsOurs()) {
        // Another save took it for a leftover between its creation and our
        // lock, and removed it: the name is free again, but not this file.
        ::close(fd_);
        fd_ = -1;
      }
    }
    created_ = fd_ >= 0;
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_) ::unlink(path_.c_str());
    if (lockFd_ >= 0) ::close(lockFd_);
  }

  int fd() const { return fd_; }
  const fs::path& path() const { return path_; }
  // Closes the file for writing; false (errno set) when the close reports a
  // failed write. The lock stays until the file took the target's place.
  bool Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }
  // It now is the target: nothing to remove.
  void Renamed() { created_ = false; }

 private:
  // Locks the new file through a descriptor of its own, so that closing the
  // written one keeps the lock, and checks the name still is this file.
  bool HeldAsOurs() {
    lockFd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (lockFd_ < 0 || !LockWhileSaving(lockFd_)) return true;  // no lock to hold: nobody removes it either
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd_, &opened) == 0 && ::lstat(path_.c_str(), &named) == 0 && SameFile(opened, named)) return true;
    ::close(lockFd_);
    lockFd_ = -1;
    return false;
  }

  int fd_ = -1;
  int lockFd_ = -1;
  fs::path path_;
  bool created_ = false;
};

// The pid in `name` when it is a pending file's name of the target whose
// names start with `prefix`: the prefix, the pid, "-" and the attempt.
std::optional<pid_t> LeftoverPid(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view pidText = name.substr(0, dash), attempt = name.substr(dash + 1);
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  if (error != std::errc() || end != pidText.data() + pidText.size() || pid <= 0) return std::nullopt;
  if (attempt.empty() || !std::all_of(attempt.begin(), attempt.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return pid;
}

// Whether a process `pid` runs here (perhaps one of another user).
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Removes `name` from the folder of `folderFd` when it is a regular file
// that no running save holds locked. Nothing is followed: a link, a pipe or
// a device of that name is not opened, and the name must still be the file
// that was found unlocked.
void RemoveIfUnheld(int folderFd, const char* name) {
  struct stat found {};
  if (::fstatat(folderFd, name, &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(found.st_mode)) return;
  FileDescriptor fd(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !SameFile(opened, found)) return;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;  // a save writes it now, or locks cannot tell
  struct stat named {};
  if (::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(named, opened)) return;
  ::unlinkat(folderFd, name, 0);
}

// A save killed before its rename leaves its hidden new file behind, and no
// later save of its own name would meet it again. Each save of `target`
// clears those of processes that have ended: both the pid in the name must
// be gone here and the file unlocked (a save of another machine or container
// sharing the folder holds its lock while its pid means nothing here). Best
// effort: what cannot be checked or removed stays.
void RemoveLeftovers(const fs::path& target) {
  FileDescriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return;
  const int listingFd = ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0);
  if (listingFd < 0) return;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(listingFd), ::closedir);
  if (!listing) {
    ::close(listingFd);
    return;
  }
  const std::string prefix = PendingPrefix(target);
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::optional<pid_t> pid = LeftoverPid(entry->d_name, prefix);
    if (pid && !ProcessRuns(*pid)) leftovers.emplace_back(entry->d_name);
  }
  for (const std::string& name : leftovers) RemoveIfUnheld(folder.get(), name.c_str());
}

// The file a save of `path` writes: `path`, or the end of the chain of
// symbolic links it starts, which need not exist yet. None, errno set, when
// a link cannot be read or the chain does not end.
std::optional<fs::path> SaveTarget(const fs::path& path) {
  constexpr int kMaxLinks = 40;  // as many as the system follows in one path
  fs::path target = path;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    if (links == kMaxLinks) {
      errno = ELOOP;
      return std::nullopt;
    }
    std::error_code error;
    const fs::path named = fs::read_symlink(target, error);
    if (error) {
      errno = error.value();
      return std::nullopt;
    }
    target = named.is_absolute() ? named : FolderOf(target) / named;
  }
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReadAll(int fd, std::span<std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;  // the file shrank under us
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(got));
  }
  return true;
}

// The rename itself is only durable once the folder is on disk too; a folder
// that cannot be flushed still holds the new file, so this is best effort.
void FlushFolder(const fs::path& file) {
  FileDescriptor fd(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// The refusal of a file that is no regular file: a folder with the system's
// reason, any other kind as such.
FileReadResult OfAnotherKind(FileReadResult result, const std::string& path, mode_t mode) {
  if (S_ISDIR(mode)) return Failed(std::move(result), "Cannot open file", path, EISDIR);
  result.status = FileReadStatus::NotRegularFile;
  return result;
}

}  // namespace

FileReadResult ReadFileOfSize(const std::string& path, std::initializer_list<std::size_t> acceptedSizes) {
  FileReadResult result;
  // The kind first, without opening: opening a named pipe waits for a
  // writer, and opening a device may act on it (a serial port's lines).
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Failed(std::move(result), "Cannot open file", path, errno);
  if (!S_ISREG(info.st_mode)) return OfAnotherKind(std::move(result), path, info.st_mode);
  // Without waiting all the same, in case another kind took the name since;
  // the flag changes nothing for a regular file.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) return Failed(std::move(result), "Cannot open file", path, errno);
  if (!S_ISREG(info.st_mode)) return OfAnotherKind(std::move(result), path, info.st_mode);
  const auto size = static_cast<std::size_t>(info.st_size);
  if (std::find(acceptedSizes.begin(), acceptedSizes.end(), size) == acceptedSizes.end()) {
    result.status = FileReadStatus::WrongSize;
    return result;
  }
  result.bytes.resize(size);
  if (!ReadAll(fd.get(), result.bytes)) {
    result.bytes.clear();
    return Failed(std::move(result), "Cannot read file", path, errno);
  }
  result.status = FileReadStatus::Read;
  return result;
}

FileWriteResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  FileWriteResult result;
  result.target = path;
  const std::optional<fs::path> found = SaveTarget(path);
  if (!found) return Failed(std::move(result), "Cannot follow link", path, errno);
  const fs::path& target = *found;
  result.target = target.string();
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;

  RemoveLeftovers(target);
  PendingFile pending(target);
  if (pending.fd() < 0) return Failed(std::move(result), "Cannot create file", target, errno);
  if (exists) ::fchmod(pending.fd(), existing.st_mode & 07777);
  if (!WriteAll(pending.fd(), bytes)) return Failed(std::move(result), "Cannot write file", target, errno);
  if (::fsync(pending.fd()) != 0 || !pending.Close())
    return Failed(std::move(result), "Cannot write file", target, errno);
  if (::rename(pending.path().c_str(), target.c_str()) != 0)
    return Failed(std::move(result), "Cannot replace file", target, errno);
  pending.Renamed();
  FlushFolder(target);
  return result;
}

}  // namespace listcore
