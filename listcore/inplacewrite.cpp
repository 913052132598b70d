#include "listcore/inplacewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <utility>

#include "listcore/filedescriptor.h"
#include "listcore/fileio.h"
#include "listcore/keptcopies.h"
#include "listcore/savesteps.h"

namespace listcore {
namespace {

// The new content goes in in parts of this size: a save cut between two of
// them is one a test can make. Files are compared in parts of it too, so
// that a save holds little of a file in memory, whatever its size.
constexpr std::size_t kWritePart = 65536;

FileWriteResult Failed(FileWriteResult result, const char* what, const std::string& path, int error) {
  result.status = FileWriteStatus::CannotWrite;
  result.error = FailureText(what, path, error);
  result.errorNumber = error;
  return result;
}

// Writes `content` as the whole of the file and flushes it, counting in
// `written` how much of it is in the file; false, errno set, when it cannot.
bool WriteWhole(int fd, std::span<const std::uint8_t> content, std::size_t oldSize, std::size_t& written) {
  for (std::size_t offset = 0; offset < content.size(); offset += kWritePart) {
    const std::size_t part = std::min(kWritePart, content.size() - offset);
    if (!WriteAllAt(fd, content.subspan(offset, part), offset)) return false;
    written = offset + part;
    ReachedSaveStep(SaveStep::PartWritten);
  }
  if (oldSize != content.size() && ::ftruncate(fd, static_cast<off_t>(content.size())) != 0) return false;
  return ::fsync(fd) == 0;
}

// Whether the first `size` bytes of `fd`, read part by part, each match
// (`matches` is given each part and its offset).
bool PartsMatch(int fd, std::size_t size,
                const std::function<bool(std::size_t, std::span<const std::uint8_t>)>& matches) {
  ByteStream part(kWritePart);
  for (std::size_t at = 0; at < size;) {
    const std::span<std::uint8_t> wanted = std::span(part).first(std::min(kWritePart, size - at));
    if (!ReadAllAt(fd, wanted, at) || !matches(at, wanted)) return false;
    at += wanted.size();
  }
  return true;
}

bool SameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::optional<std::size_t> SizeOf(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::nullopt;
  return static_cast<std::size_t>(info.st_size);
}

// Whether the file holds `content` and no more.
bool Holds(int fd, std::span<const std::uint8_t> content) {
  return SizeOf(fd) == content.size() && PartsMatch(fd, content.size(), [&](std::size_t at, auto part) {
           return SameBytes(part, content.subspan(at, part.size()));
         });
}

// Whether the file starts with `start`.
bool StartsWith(int fd, std::span<const std::uint8_t> start) {
  const std::optional<std::size_t> size = SizeOf(fd);
  return size && *size >= start.size() && PartsMatch(fd, start.size(), [&](std::size_t at, auto part) {
           return SameBytes(part, start.subspan(at, part.size()));
         });
}

// Whether a file of this stat may hold what `expected` says, by its size,
// or, where its bytes are not known, by its identity.
bool MayHold(const struct stat& info, const FileContent& expected) {
  if (expected.bytes) return static_cast<std::size_t>(info.st_size) == expected.bytes->size();
  return IdentityFrom(info) == expected.identity;
}

// Whether the file still holds what its kept copy `copyFd` holds and, when
// given, what the caller expects.
bool StillHolds(int fd, int copyFd, const FileContent* expected) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || SizeOf(copyFd) != static_cast<std::size_t>(info.st_size)) return false;
  if (expected && !MayHold(info, *expected)) return false;
  ByteStream kept(kWritePart);
  return PartsMatch(fd, static_cast<std::size_t>(info.st_size), [&](std::size_t at, auto part) {
    const std::span<std::uint8_t> copied = std::span(kept).first(part.size());
    if (!ReadAllAt(copyFd, copied, at) || !SameBytes(part, copied)) return false;
    return !expected || !expected->bytes || SameBytes(part, std::span(*expected->bytes).subspan(at, part.size()));
  });
}

FileWriteStatus KeptCopyRefusal(KeptFolderStatus folder) {
  switch (folder) {
    case KeptFolderStatus::NoFolder: return FileWriteStatus::NoKeptCopyFolder;
    case KeptFolderStatus::NotPrivate: return FileWriteStatus::KeptCopyFolderNotPrivate;
    default: return FileWriteStatus::KeptCopyNotWritten;
  }
}

// What the file holds, as a save that found something else tells it: its
// bytes where it is no larger than a list, else only which file it is.
FileContent FoundIn(int fd) {
  struct stat info {};
  ::fstat(fd, &info);
  FileContent found{IdentityFrom(info), std::nullopt};
  if (static_cast<std::size_t>(info.st_size) <= kListFileSize) found.bytes = ReadWhole(fd);
  return found;
}

}  // namespace

FileWriteResult WriteInPlace(const std::string& target, std::span<const std::uint8_t> bytes,
                             const FileContent* expected, FileWriteResult result) {
  result.way = SaveWay::WrittenInPlace;
  // No truncation on opening: until the new content is written the old one
  // stays whole.
  const FileDescriptor fd(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0)
    return Failed(std::move(result), "Cannot open file", target, errno);
  if (!S_ISREG(opened.st_mode)) {
    result.status = FileWriteStatus::NotRegularFile;
    return result;
  }
  const auto changed = [&] {
    result.status = FileWriteStatus::ChangedOnDisk;
    result.found = FoundIn(fd.get());
    return std::move(result);
  };
  // A file of another size holds something else: no need to read it, nor to copy it.
  if (expected && !MayHold(opened, *expected)) return changed();

  const KeptCopy kept = WriteKeptCopy(ResolvedPath(target), fd.get(), opened);
  if (!kept.Written()) {
    result.status = KeptCopyRefusal(kept.folder.status);
    result.error = kept.error;
    result.errorNumber = kept.errorNumber;
    result.keptCopyFolder = kept.folder.path;
    return result;
  }
  ReachedSaveStep(SaveStep::KeptCopyWritten);

  // The last step before the first byte: the file holds what was copied,
  // and what the caller expects. Nothing lies between this and the write.
  const FileDescriptor copy(::open(kept.path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (copy.get() < 0) {
    const int error = errno;
    RemoveKeptCopy(kept.path);
    return Failed(std::move(result), "Cannot open file", kept.path, error);
  }
  if (!StillHolds(fd.get(), copy.get(), expected)) {
    RemoveKeptCopy(kept.path);
    return changed();
  }

  std::size_t written = 0;
  const auto undo = [&](const char* what, int error) {
    // The old content back, from the copy, only over what this save wrote:
    // a file that holds anything else now is another's, and is left as it
    // is. Where the old content cannot be put back, the kept copy stays,
    // the one whole copy of the old list.
    result = Failed(std::move(result), what, target, error);
    result.keptCopy = kept.path;
    ReachedSaveStep(SaveStep::Undoing);
    if (!StartsWith(fd.get(), bytes.first(written)) || !RestoreFromKeptCopy(kept.path, fd.get())) {
      result.status = FileWriteStatus::NotUndone;
      return std::move(result);
    }
    if (!RemoveKeptCopy(kept.path)) {
      result.status = FileWriteStatus::UndoneCopyLeft;
      return std::move(result);
    }
    result.keptCopy.clear();
    return std::move(result);
  };
  if (!WriteWhole(fd.get(), bytes, static_cast<std::size_t>(opened.st_size), written))
    return undo("Cannot write file", errno);
  ReachedSaveStep(SaveStep::NewContentWritten);
  if (!Holds(fd.get(), bytes)) return undo("Cannot write file", EIO);
  ReachedSaveStep(SaveStep::ReadBack);

  RemoveKeptCopy(kept.path);
  RetireKeptCopiesOf(IdentityFrom(opened));
  ReachedSaveStep(SaveStep::KeptCopyRemoved);
  struct stat done {};
  ::fstat(fd.get(), &done);
  result.identity = IdentityFrom(done);
  result.status = FileWriteStatus::Written;
  return result;
}

}  // namespace listcore
