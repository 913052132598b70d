#include "listcore/inplacewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "listcore/filedescriptor.h"
#include "listcore/fileio.h"
#include "listcore/keptcopies.h"
#include "listcore/savesteps.h"

namespace listcore {
namespace {

// The new content goes in in parts of this size: a save cut between two of
// them is one a test can make.
constexpr std::size_t kWritePart = 65536;

FileWriteResult Failed(FileWriteResult result, const char* what, const std::string& path, int error) {
  result.status = FileWriteStatus::CannotWrite;
  result.error = FailureText(what, path, error);
  result.errorNumber = error;
  return result;
}

// Writes `content` as the whole of the file and flushes it; false, errno set, when it cannot.
bool WriteWhole(int fd, std::span<const std::uint8_t> content, std::size_t oldSize) {
  for (std::size_t offset = 0; offset < content.size(); offset += kWritePart) {
    const std::size_t part = std::min(kWritePart, content.size() - offset);
    if (!WriteAllAt(fd, content.subspan(offset, part), offset)) return false;
    ReachedSaveStep(SaveStep::PartWritten);
  }
  if (oldSize != content.size() && ::ftruncate(fd, static_cast<off_t>(content.size())) != 0) return false;
  return ::fsync(fd) == 0;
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
  const std::optional<ByteStream> old = ReadWhole(fd.get());
  if (!old) return Failed(std::move(result), "Cannot read file", target, errno);
  ReachedSaveStep(SaveStep::OldContentRead);
  // What is about to be overwritten is what the caller expects, or nothing is.
  FileContent found{IdentityFrom(opened), old};
  if (expected && !SameContent(found, *expected)) {
    result.status = FileWriteStatus::ChangedOnDisk;
    result.found = std::move(found);
    return result;
  }

  const KeptCopy kept = WriteKeptCopy(ResolvedPath(target), IdentityFrom(opened), *old);
  if (kept.path.empty()) {
    result.status = FileWriteStatus::KeptCopyNotWritten;
    result.error = kept.error;
    result.errorNumber = kept.errorNumber;
    result.keptCopyFolder = KeptCopyFolder();
    return result;
  }
  ReachedSaveStep(SaveStep::KeptCopyWritten);

  const auto undo = [&](const char* what, int error) {
    // The old content back, as it was; only where that fails too does the
    // kept copy stay, the one whole copy of the old list.
    if (WriteWhole(fd.get(), *old, bytes.size()) && RemoveKeptCopy(kept.path))
      return Failed(std::move(result), what, target, error);
    result.keptCopy = kept.path;
    result = Failed(std::move(result), what, target, error);
    result.status = FileWriteStatus::NotUndone;
    return result;
  };
  if (!WriteWhole(fd.get(), bytes, old->size())) return undo("Cannot write file", errno);
  ReachedSaveStep(SaveStep::NewContentWritten);
  const std::optional<ByteStream> back = ReadWhole(fd.get());
  if (!back) return undo("Cannot read file", errno);
  if (!std::equal(back->begin(), back->end(), bytes.begin(), bytes.end())) return undo("Cannot write file", EIO);
  ReachedSaveStep(SaveStep::ReadBack);

  RemoveKeptCopy(kept.path);
  ReachedSaveStep(SaveStep::KeptCopyRemoved);
  struct stat written {};
  ::fstat(fd.get(), &written);
  result.identity = IdentityFrom(written);
  result.status = FileWriteStatus::Written;
  return result;
}

}  // namespace listcore
