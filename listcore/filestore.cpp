#include "listcore/filestore.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "listcore/fileattributes.h"
#include "listcore/filedescriptor.h"
#include "listcore/fileio.h"
#include "listcore/inplacewrite.h"
#include "listcore/keptcopies.h"
#include "listcore/savelock.h"
#include "listcore/savesteps.h"

namespace listcore {
namespace {

namespace fs = std::filesystem;

// Records why the file failed: errno, or `error` where the reason is ours.
template <typename Result>
Result Failed(Result result, const char* what, const fs::path& path, int error) {
  result.error = FailureText(what, path.string(), error);
  result.errorNumber = error;
  if constexpr (std::is_same_v<Result, FileWriteResult>) result.status = FileWriteStatus::CannotWrite;
  return result;
}

FileWriteResult Refused(FileWriteResult result, FileWriteStatus status, int error) {
  result.status = status;
  result.errorNumber = error;
  return result;
}

// A failed save that left `leftover` behind: told as such where nothing
// else is to be told.
FileWriteResult LeftBehind(FileWriteResult result, std::string leftover) {
  result.leftover = std::move(leftover);
  if (result.status == FileWriteStatus::CannotWrite) result.status = FileWriteStatus::LeftoverNotRemoved;
  return result;
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// A save's new file is named, until it takes the target's place, by a
// prefix of the target's, then the saving process's id, "-" and the attempt
// (below kPendingAttempts): a leftover of a crash is easy to recognise, and
// tells whose it was.
constexpr std::string_view kPendingMark = ".saving-";
constexpr int kPendingAttempts = 100;
// The longest id and attempt: pid_t's largest value has 10 digits.
constexpr std::size_t kPendingSuffixMax = 10 + 1 + 2;
// The name limit of a folder that does not tell its own.
constexpr long kCommonNameMax = 255;
// A hash of the target's name stands in for the part a long name cuts off.
constexpr std::size_t kNameHashDigits = 16;

std::size_t NameLimit(int folderFd) {
  const long limit = ::fpathconf(folderFd, _PC_NAME_MAX);
  return static_cast<std::size_t>(limit > 0 ? limit : kCommonNameMax);
}

// The longest start of `text` of at most `bytes` bytes that does not cut a
// UTF-8 character in two.
std::string_view WholeCharactersStart(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

// The prefix of the hidden names of the new files of saves of the target
// named `targetName`, in a folder that takes names of `nameLimit` bytes:
// "." + the target's name + ".saving-". Where that leaves no room for the
// id and the attempt, the name is cut and a hash of the whole name follows
// the mark: ".saving-" + the hash + "-". Hash digits never end in the
// mark's "g", and a short name's prefix is followed by the id alone, so no
// target's pending names are taken for another's, long or short.
std::string PendingPrefix(const std::string& targetName, std::size_t nameLimit) {
  std::string prefix = "." + targetName + std::string(kPendingMark);
  if (prefix.size() + kPendingSuffixMax <= nameLimit) return prefix;
  const std::size_t fixed = 1 + kPendingMark.size() + kNameHashDigits + 1 + kPendingSuffixMax;
  const std::size_t room = nameLimit > fixed ? nameLimit - fixed : 0;
  prefix = "." + std::string(WholeCharactersStart(targetName, room));
  prefix += kPendingMark;
  prefix += PathHash(targetName) + "-";
  return prefix;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A save marks its new file, from its creation until just before it takes
// the target's place, with this attribute: a file named like a pending one
// is a leftover of a save only where it carries it, so a user's own file of
// such a name is never taken for one. On a file system that keeps no user
// attributes nothing is marked, and nothing there is removed as a leftover.
constexpr const char* kPendingAttribute = "user.darevi.saving";

// Waits for the lock on `fd` a running save holds on its new file. False
// when `fd`'s file system keeps no locks: leftovers there are never removed.
bool LockWhileSaving(int fd) {
  while (::flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return false;
  return true;
}

// A new file beside the target, locked while this save runs and removed
// again unless it took the target's place. Named relative to the folder's
// descriptor, it is found however long the folder's path.
class PendingFile {
 public:
  // Creates the file with a fresh name of `prefix` in the folder of
  // `folderFd`, which must stay open while it lives; fd() is negative
  // (errno set) when it cannot.
  PendingFile(int folderFd, const std::string& prefix) : folderFd_(folderFd) {
    const std::string stem = prefix + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < kPendingAttempts && fd_ < 0; ++attempt) {
      name_ = stem + std::to_string(attempt);
      // Readable by its user alone until it is written and given what the
      // old file allowed.
      fd_ = ::openat(folderFd_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd_ < 0 && errno != EEXIST) break;
      if (fd_ >= 0 && !HeldAsOurs()) {
        // Another save took it for a leftover between its creation and our
        // lock, and removed it: the name is free again, but not this file.
        ::close(fd_);
        fd_ = -1;
      }
    }
    created_ = fd_ >= 0;
    if (created_) ::fsetxattr(fd_, kPendingAttribute, "", 0, 0);
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_) ::unlinkat(folderFd_, name_.c_str(), 0);
    if (lockFd_ >= 0) ::close(lockFd_);
  }

  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  // Closes the file for writing; false (errno set) when the close reports a
  // failed write. The lock stays until the file took the target's place.
  bool Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }
  // Takes the mark off, before the file takes the target's place.
  void Unmark() { ::fremovexattr(fd_, kPendingAttribute); }
  // It now is the target: nothing to remove.
  void Renamed() { created_ = false; }
  // Removes it now; false, errno set, when it stays.
  bool Remove() {
    if (fd_ >= 0) Close();
    if (!created_) return true;
    created_ = false;
    return ::unlinkat(folderFd_, name_.c_str(), 0) == 0;
  }

 private:
  // Locks the new file through a descriptor of its own, so that closing the
  // written one keeps the lock, and checks the name still is this file.
  bool HeldAsOurs() {
    lockFd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (lockFd_ < 0 || !LockWhileSaving(lockFd_)) return true;  // no lock to hold: nobody removes it either
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd_, &opened) == 0 && ::fstatat(folderFd_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(opened, named))
      return true;
    ::close(lockFd_);
    lockFd_ = -1;
    return false;
  }

  int folderFd_;
  int fd_ = -1;
  int lockFd_ = -1;
  std::string name_;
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
// a save made (it carries the mark) that no running save holds locked. Nothing is followed: a link, a pipe or
// a device of that name is not opened, and the name must still be the file
// that was found unlocked.
void RemoveIfUnheld(int folderFd, const char* name) {
  struct stat found {};
  if (::fstatat(folderFd, name, &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(found.st_mode)) return;
  FileDescriptor fd(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !SameFile(opened, found)) return;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;  // a save writes it now, or locks cannot tell
  if (::fgetxattr(fd.get(), kPendingAttribute, nullptr, 0) < 0) return;  // no save made it
  struct stat named {};
  if (::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(named, opened)) return;
  ::unlinkat(folderFd, name, 0);
}

// A save killed before its rename leaves its hidden new file behind, and no
// later save of its own name would meet it again. Each save of a target
// clears those, named by the target's `prefix` in the folder of `folderFd`,
// of processes that have ended: both the pid in the name must be gone here
// and the file unlocked (a save of another machine or container sharing the
// folder holds its lock while its pid means nothing here). Best effort:
// what cannot be checked or removed stays.
void RemoveLeftovers(int folderFd, const std::string& prefix) {
  const int listingFd = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
  if (listingFd < 0) return;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(listingFd), ::closedir);
  if (!listing) {
    ::close(listingFd);
    return;
  }
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::optional<pid_t> pid = LeftoverPid(entry->d_name, prefix);
    if (pid && !ProcessRuns(*pid)) leftovers.emplace_back(entry->d_name);
  }
  for (const std::string& name : leftovers) RemoveIfUnheld(folderFd, name.c_str());
}

// Where the symbolic link `link` leads, one step on. None, errno set, when
// it cannot be read.
std::optional<fs::path> LinkDestination(const fs::path& link) {
  std::error_code error;
  const fs::path named = fs::read_symlink(link, error);
  if (error) {
    errno = error.value();
    return std::nullopt;
  }
  return named.is_absolute() ? named : FolderOf(link) / named;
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
    const std::optional<fs::path> next = LinkDestination(target);
    if (!next) return std::nullopt;
    target = *next;
  }
}

// Whether this process may not write the existing file `target`, by the
// system's own access check for the process's effective user (root may).
// A read-only file system is no protection of the file: its save fails
// with its own reason.
bool WriteProtected(const fs::path& target) {
  return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

// The refusal of a file that is no regular file: a folder with the system's
// reason, any other kind as such.
FileReadResult OfAnotherKind(FileReadResult result, const std::string& path, mode_t mode) {
  if (S_ISDIR(mode)) return Failed(std::move(result), "Cannot open file", path, EISDIR);
  result.status = FileReadStatus::NotRegularFile;
  return result;
}

// The folder of a save, for creating, renaming and removing names in it:
// opened for reading where it may be (its flags and names can then be
// read), else only as a place.
int OpenFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0 || errno != EACCES) return fd;
  return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// What `path` holds now, its links followed; none when nothing is there.
// Its bytes are read only where it is no larger than a list: a larger file
// holds no list, and is told by which file it is, whatever its size.
std::optional<FileContent> ContentAt(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  FileContent content{IdentityFrom(info), std::nullopt};
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() >= 0 && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode)) {
    content.identity = IdentityFrom(info);
    if (static_cast<std::size_t>(info.st_size) <= kListFileSize) content.bytes = ReadWhole(fd.get());
  }
  return content;
}

// Errors of a new file's creation or rename that come from the folder or
// the file's place in it, not from the file: a folder the user may not
// write, a sticky folder, a file mounted over the name, another file system.
bool FolderRefuses(int error) { return error == EACCES || error == EPERM; }
bool PlaceRefuses(int error) { return FolderRefuses(error) || error == EBUSY || error == EXDEV; }
// Errors of a new file's creation or writing that a write into the old
// file would not meet: it needs no new room.
bool NoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

// What a replace came to: its result, or why the file is to be written
// into instead (its new file is then gone).
using ReplaceOutcome = std::variant<FileWriteResult, SaveWayReason>;

// Renames `pending` to `name` in the folder of `folderFd`: over the file
// there where `replacing`, else only where no file has taken the name
// since (EEXIST when one has). False, errno set, when it cannot.
bool TakePlace(int folderFd, const std::string& pending, const std::string& name, bool replacing) {
  if (!replacing) {
    if (::renameat2(folderFd, pending.c_str(), folderFd, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    // A file system that cannot rename so renames as it can.
    if (errno != EINVAL) return false;
  }
  return ::renameat(folderFd, pending.c_str(), folderFd, name.c_str()) == 0;
}

// The existing file a save replaces: held open by the save, and its state.
struct OldFile {
  int fd;
  struct stat info;
};

// Puts `bytes` at `target` as a new file in the folder of `folderFd`,
// flushed to disk and renamed into place: over the old file `existing`
// (given all it carries), or where none is. An existing file is written
// into instead where the new file could not be made or carry all the old
// one does, or could not take its place.
ReplaceOutcome RenameIntoPlace(int folderFd, const fs::path& target, const OldFile* existing,
                               std::span<const std::uint8_t> bytes, const FileContent* expected,
                               FileWriteResult result) {
  const std::string name = target.filename().string();
  const std::string prefix = PendingPrefix(name, NameLimit(folderFd));
  RemoveLeftovers(folderFd, prefix);
  PendingFile pending(folderFd, prefix);
  if (pending.fd() < 0) {
    const int error = errno;
    if (existing && FolderRefuses(error)) return SaveWayReason::FolderTakesNoNewFile;
    if (existing && NoRoom(error)) return SaveWayReason::NoRoom;
    if (FolderRefuses(error)) {
      result.folder = FolderOf(target).string();
      result = Failed(std::move(result), "Cannot create a file in folder", result.folder, error);
      result.status = FileWriteStatus::FolderTakesNoNewFile;
      return result;
    }
    return Failed(std::move(result), "Cannot create file", target, error);
  }
  // The new file goes again; one that cannot is named, as the save then
  // leaves it behind.
  const auto abandon = [&](FileWriteResult failed) {
    if (pending.Remove()) return failed;
    return LeftBehind(std::move(failed), (FolderOf(target) / pending.name()).string());
  };
  const auto writeInstead = [&](SaveWayReason reason) -> ReplaceOutcome {
    if (pending.Remove()) return reason;
    const std::string leftover = (FolderOf(target) / pending.name()).string();
    return LeftBehind(Failed(std::move(result), "Cannot remove file", leftover, errno), leftover);
  };
  const auto failedWriting = [&](int error) -> ReplaceOutcome {
    if (existing && NoRoom(error)) return writeInstead(SaveWayReason::NoRoom);
    return abandon(Failed(std::move(result), "Cannot write file", target, error));
  };
  // The content first: writing clears set-ID bits and capabilities, so
  // they are given after it.
  if (!WriteAll(pending.fd(), bytes)) return failedWriting(errno);
  ReachedSaveStep(SaveStep::PendingFilled);
  if (existing) {
    if (const std::optional<SaveWayReason> lacking =
            GiveWhatTheOldFileCarries(existing->fd, existing->info, pending.fd()))
      return writeInstead(*lacking);
  } else {
    WidenAsMadeThere(FolderOf(target).string(), pending.fd());
  }
  pending.Unmark();
  struct stat written {};
  if (::fsync(pending.fd()) != 0 || ::fstat(pending.fd(), &written) != 0) return failedWriting(errno);
  // What the new file carries is checked as the system now tells it, just
  // before it takes the old one's place.
  if (existing) {
    if (const std::optional<SaveWayReason> lacking = ShownToCarry(existing->fd, existing->info, pending.fd()))
      return writeInstead(*lacking);
  }
  if (!pending.Close()) return failedWriting(errno);
  ReachedSaveStep(SaveStep::PendingWritten);
  // As late as can be: what is about to be replaced is what the caller expects.
  if (expected) {
    std::optional<FileContent> now = ContentAt(target);
    if (now && !SameContent(*now, *expected)) {
      result.status = FileWriteStatus::ChangedOnDisk;
      result.found = std::move(*now);
      return abandon(std::move(result));
    }
  }
  if (!TakePlace(folderFd, pending.name(), name, existing != nullptr)) {
    const int error = errno;
    if (!existing && error == EEXIST) {
      // Another save made the file since this one found none: what it
      // wrote is not overwritten unasked.
      result.status = FileWriteStatus::ChangedOnDisk;
      result.found = ContentAt(target).value_or(FileContent{});
      return abandon(std::move(result));
    }
    if (existing && PlaceRefuses(error)) return writeInstead(SaveWayReason::RenameRefused);
    return abandon(Failed(std::move(result), "Cannot replace file", target, error));
  }
  pending.Renamed();
  ReachedSaveStep(SaveStep::Renamed);
  // The rename itself is only durable once the folder is on disk too; a
  // folder that cannot be flushed still holds the new file.
  ::fsync(folderFd);
  result.way = existing ? SaveWay::Replaced : SaveWay::Created;
  result.wayReason = existing ? SaveWayReason::CarriesEverything : SaveWayReason::NoFileThere;
  result.identity = IdentityFrom(written);
  return result;
}

// The way a save of the existing file `existing` in the folder of
// `folderFd` (negative where it could not be opened) takes, as far as it is
// known before a new file is tried: none where a replace is to be tried,
// else why the file is written into. Other names of the file would keep
// the old content, and a folder that keeps its names lets no new file take
// the old one's place (nor a hidden one be removed again).
std::optional<SaveWayReason> ReasonToWriteInPlace(const OldFile& existing, int folderFd) {
  if (folderFd < 0) return SaveWayReason::FolderNotOpened;
  if (existing.info.st_nlink > 1) return SaveWayReason::OtherNames;
  if (FolderKeepsItsNames(folderFd)) return SaveWayReason::FolderKeepsItsNames;
  return std::nullopt;
}

// Writes into the existing file `target`, for `reason`; then puts back
// what the write cleared, and tells what it could not.
FileWriteResult WriteInPlaceFor(SaveWayReason reason, const fs::path& target, const OldFile& existing,
                                std::span<const std::uint8_t> bytes, const FileContent* expected,
                                FileWriteResult result) {
  result.wayReason = reason;
  const ClearableByWrite before = WhatAWriteMayClear(existing.fd, existing.info);
  result = WriteInPlace(target.string(), bytes, expected, std::move(result));
  if (result.Written()) result.cleared = PutBackWhatTheWriteCleared(existing.fd, before);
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
  result.identity = IdentityFrom(info);
  result.status = FileReadStatus::Read;
  return result;
}

FileWriteResult SaveFile(const std::string& path, std::span<const std::uint8_t> bytes, const FileContent* expected) {
  FileWriteResult result;
  result.target = path;
  const std::optional<fs::path> found = SaveTarget(path);
  if (!found) {
    const int error = errno;
    if (const std::optional<fs::path> next = LinkDestination(path)) result.target = next->string();
    result = Failed(std::move(result), "Cannot follow link", path, error);
    if (error == ELOOP && LinksToItself(path)) result.status = FileWriteStatus::LinksToItself;
    return result;
  }
  const fs::path& target = *found;
  result.target = target.string();

  // What stands at the target is asked first: a refusal creates nothing.
  struct stat existing {};
  bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return Failed(std::move(result), "Cannot replace file", target, EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) return Refused(std::move(result), FileWriteStatus::NotRegularFile, 0);
  if (exists && WriteProtected(target)) return Refused(std::move(result), FileWriteStatus::WriteProtected, errno);

  // The file is this save's from here to the end of its write.
  std::optional<SaveLock> lock;
  if (exists) {
    lock.emplace(target.string());
    switch (lock->state()) {
      case SaveLock::State::Held: existing = lock->file(); break;
      case SaveLock::State::NoFile: exists = false; break;
      case SaveLock::State::BeingSaved: return Refused(std::move(result), FileWriteStatus::BeingSaved, 0);
      case SaveLock::State::CannotOpen:
        return Failed(std::move(result), "Cannot open file", target, lock->errorNumber());
    }
    // Another kind of file may have taken the name while this save waited.
    if (exists && !S_ISREG(existing.st_mode)) return Refused(std::move(result), FileWriteStatus::NotRegularFile, 0);
  }

  const FileDescriptor folder(OpenFolder(FolderOf(target)));
  if (!exists) {
    if (folder.get() < 0) return Failed(std::move(result), "Cannot create file", target, errno);
    return std::get<FileWriteResult>(
        RenameIntoPlace(folder.get(), target, nullptr, bytes, expected, std::move(result)));
  }
  // The one choice of the way: replaced where the new file can be shown to
  // carry all the old one does and take its place, else written into; a
  // folder that cannot be opened may still let its file be written.
  const OldFile old{lock->fd(), existing};
  if (const std::optional<SaveWayReason> reason = ReasonToWriteInPlace(old, folder.get()))
    return WriteInPlaceFor(*reason, target, old, bytes, expected, std::move(result));
  ReplaceOutcome replaced = RenameIntoPlace(folder.get(), target, &old, bytes, expected, result);
  if (FileWriteResult* done = std::get_if<FileWriteResult>(&replaced)) {
    // The file the old copies were taken of is saved: they hold its old content no more.
    if (done->Written()) RetireKeptCopiesOf(IdentityFrom(existing));
    return std::move(*done);
  }
  return WriteInPlaceFor(std::get<SaveWayReason>(replaced), target, old, bytes, expected, std::move(result));
}

bool SameContent(const FileContent& now, const FileContent& expected) {
  if (now.bytes && expected.bytes) return *now.bytes == *expected.bytes;
  return now.identity == expected.identity;
}

bool LinksToItself(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return false;
  const std::optional<fs::path> next = LinkDestination(path);
  std::error_code error;
  return next && fs::absolute(*next, error).lexically_normal() == fs::absolute(path, error).lexically_normal();
}

// The 64-bit FNV-1a hash.
std::string PathHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  char digits[kNameHashDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

FileIdentity IdentityFrom(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
          static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

std::string ResolvedPath(const std::string& path) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(path, error);
  if (error) resolved = fs::absolute(path, error).lexically_normal();
  return resolved.string();
}

}  // namespace listcore
