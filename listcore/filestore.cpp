#include "listcore/filestore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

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

// A new file beside the target, removed again unless it took the target's place.
class PendingFile {
 public:
  // Creates the file with a fresh name; fd() is negative (errno set) when it cannot.
  explicit PendingFile(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Hidden, and named after the target and this process, so a leftover of a
    // crash is easy to recognise.
    std::string stem(".");
    stem += target.filename().string();
    stem += ".saving-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = folder / (stem + std::to_string(attempt));
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    created_ = fd_ >= 0;
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_) ::unlink(path_.c_str());
  }

  int fd() const { return fd_; }
  const fs::path& path() const { return path_; }
  // Closes the file; false (errno set) when the close reports a failed write.
  bool Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }
  // It now is the target: nothing to remove.
  void Renamed() { created_ = false; }

 private:
  int fd_ = -1;
  fs::path path_;
  bool created_ = false;
};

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
