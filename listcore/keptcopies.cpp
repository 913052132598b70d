#include "listcore/keptcopies.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "listcore/filedescriptor.h"
#include "listcore/fileio.h"
#include "listcore/keptcopynames.h"
#include "listcore/listload.h"
#include "listcore/savesteps.h"

namespace listcore {
namespace {

namespace fs = std::filesystem;

// A copy is streamed in parts of this size: what a save holds of a file in
// memory, whatever the file's size.
constexpr std::size_t kCopyPart = 65536;
constexpr int kNameAttempts = 100;
// A copy whose file is gone, or no longer at the path it was taken at, is
// told of to nobody; it is removed once it is this old.
constexpr auto kOrphanLifetime = std::chrono::hours(24 * 30);
// The longest resolved path a copy's path file holds.
constexpr std::size_t kPathMax = 4096;

std::int64_t NowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Whether a process `pid` runs here (perhaps one of another user).
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

bool FlushFolder(const fs::path& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

// The names in `folder` that this program gives, with what they name.
std::vector<std::pair<std::string, ParsedKeptName>> KeptNamesIn(const fs::path& folder) {
  std::vector<std::pair<std::string, ParsedKeptName>> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing.get()))
    if (const std::optional<ParsedKeptName> parsed = ParseKeptName(entry->d_name))
      names.emplace_back(entry->d_name, *parsed);
  return names;
}

// The resolved path of the file a copy was taken of, from its path file;
// none when that cannot be read.
std::optional<std::string> TakenAt(const fs::path& folder, const KeptCopyName& name) {
  const FileDescriptor fd(
      ::open((folder / name.Name(KeptFileKind::Path)).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::size_t>(info.st_size) > kPathMax)
    return std::nullopt;
  std::string path(static_cast<std::size_t>(info.st_size), '\0');
  if (!ReadAll(fd.get(), std::span(reinterpret_cast<std::uint8_t*>(path.data()), path.size()))) return std::nullopt;
  return path;
}

bool SameIdentity(const struct stat& info, const KeptCopyName& name) {
  return static_cast<std::uint64_t>(info.st_dev) == name.device &&
         static_cast<std::uint64_t>(info.st_ino) == name.inode;
}

// Whether the path a copy was taken at still names the file it was taken of.
bool StillAtItsPath(const fs::path& folder, const KeptCopyName& name) {
  const std::optional<std::string> path = TakenAt(folder, name);
  struct stat info {};
  return path && ::stat(path->c_str(), &info) == 0 && SameIdentity(info, name);
}

// Removes what killed saves left: copies half written, path files without
// their copy, and copies nobody will be told of (their file is gone or
// another took its place) once they are old. Only names this program gives,
// and only of processes that have ended.
void RemoveAbandoned(const fs::path& folder) {
  const auto ended = [](const KeptCopyName& name) { return name.pid == ::getpid() || !ProcessRuns(name.pid); };
  const auto names = KeptNamesIn(folder);
  // Half-written copies first: a path file stays only beside a copy that stays.
  std::set<std::string> stemsWithCopy;
  for (const auto& [file, parsed] : names) {
    if (parsed.kind == KeptFileKind::Partial && ended(parsed.name)) ::unlink((folder / file).c_str());
    else if (parsed.kind != KeptFileKind::Path) stemsWithCopy.insert(parsed.name.Stem());
  }
  const std::int64_t orphanBefore =
      NowNanoseconds() - std::chrono::duration_cast<std::chrono::nanoseconds>(kOrphanLifetime).count();
  for (const auto& [file, parsed] : names) {
    if (!ended(parsed.name)) continue;
    if (parsed.kind == KeptFileKind::Path && !stemsWithCopy.contains(parsed.name.Stem()))
      ::unlink((folder / file).c_str());
    if (parsed.kind == KeptFileKind::Copy && parsed.name.made < orphanBefore && !StillAtItsPath(folder, parsed.name))
      RemoveKeptCopy((folder / file).string());
  }
}

// Writes `content` as the whole of the new file `fd`.
bool WriteWholeText(int fd, const std::string& content) {
  return WriteAll(fd, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

// The regions of `sourceFd` that hold data, up to `size`: holes are left
// out where the file system tells them.
std::vector<std::pair<off_t, off_t>> DataRegions(int sourceFd, off_t size) {
  std::vector<std::pair<off_t, off_t>> regions;
  for (off_t at = 0; at < size;) {
    const off_t data = ::lseek(sourceFd, at, SEEK_DATA);
    if (data < 0) {
      if (errno != ENXIO) regions = {{0, size}};  // holes cannot be told: all of it
      break;
    }
    if (data >= size) break;
    off_t hole = ::lseek(sourceFd, data, SEEK_HOLE);
    if (hole < 0) return {{0, size}};
    hole = std::min(hole, size);
    regions.emplace_back(data, hole);
    at = hole;
  }
  return regions;
}

// Makes the first `size` bytes of `sourceFd` the whole of `copyFd`, passing
// `step` at each part.
bool StreamCopy(int sourceFd, int copyFd, off_t size, std::optional<SaveStep> step) {
  if (::ftruncate(copyFd, size) != 0) return false;
  ByteStream part(kCopyPart);
  for (const auto& [start, end] : DataRegions(sourceFd, size)) {
    for (off_t at = start; at < end;) {
      const std::size_t length = static_cast<std::size_t>(std::min<off_t>(end - at, kCopyPart));
      const ssize_t got = ::pread(sourceFd, part.data(), length, at);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        if (got == 0) errno = EIO;  // the file shrank under us
        return false;
      }
      if (!WriteAllAt(copyFd, std::span(part).first(static_cast<std::size_t>(got)), static_cast<std::uint64_t>(at)))
        return false;
      at += got;
      if (step) ReachedSaveStep(*step);
    }
  }
  return true;
}

KeptCopy Failed(KeptCopy copy, const char* what, const fs::path& path, int error) {
  copy.error = FailureText(what, path.string(), error);
  copy.errorNumber = error;
  return copy;
}

}  // namespace

KeptCopy WriteKeptCopy(const std::string& resolvedTarget, int sourceFd, const struct stat& source) {
  KeptCopy copy;
  copy.folder = PrepareKeptCopyFolder();
  if (!copy.folder.Ready()) {
    copy.error = copy.folder.error;
    copy.errorNumber = copy.folder.errorNumber;
    return copy;
  }
  const fs::path folder = copy.folder.path;
  RemoveAbandoned(folder);

  // Its path file first: a copy is never without it.
  KeptCopyName name{static_cast<std::uint64_t>(source.st_dev), static_cast<std::uint64_t>(source.st_ino), 0,
                    ::getpid()};
  FileDescriptor pathFd;
  for (int attempt = 0; attempt < kNameAttempts && pathFd.get() < 0; ++attempt) {
    name.made = NowNanoseconds() + attempt;
    pathFd.Reset(
        ::open((folder / name.Name(KeptFileKind::Path)).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (pathFd.get() < 0 && errno != EEXIST) break;
  }
  const fs::path pathFile = folder / name.Name(KeptFileKind::Path), partial = folder / name.Name(KeptFileKind::Partial),
                 whole = folder / name.Name(KeptFileKind::Copy);
  if (pathFd.get() < 0) return Failed(std::move(copy), "Cannot create file", pathFile, errno);
  const auto abandon = [&](const char* what, const fs::path& file) {
    const int error = errno;
    ::unlink(partial.c_str());
    ::unlink(pathFile.c_str());
    return Failed(std::move(copy), what, file, error);
  };
  if (!WriteWholeText(pathFd.get(), resolvedTarget) || ::fsync(pathFd.get()) != 0)
    return abandon("Cannot write file", pathFile);
  pathFd.Reset(-1);

  const FileDescriptor copyFd(::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (copyFd.get() < 0) return abandon("Cannot create file", partial);
  if (!StreamCopy(sourceFd, copyFd.get(), source.st_size, SaveStep::KeptCopyPartCopied))
    return abandon("Cannot write file", partial);
  ReachedSaveStep(SaveStep::OldContentRead);
  if (::fsync(copyFd.get()) != 0) return abandon("Cannot write file", partial);
  ReachedSaveStep(SaveStep::KeptCopyFlushed);
  // Whole and on disk: now it may be found by its name.
  if (::rename(partial.c_str(), whole.c_str()) != 0) return abandon("Cannot rename file", partial);
  if (!FlushFolder(folder)) {
    const int error = errno;
    RemoveKeptCopy(whole.string());
    return Failed(std::move(copy), "Cannot write folder", folder, error);
  }
  copy.path = whole.string();
  return copy;
}

bool RestoreFromKeptCopy(const std::string& path, int fd) {
  const FileDescriptor copy(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  return copy.get() >= 0 && ::fstat(copy.get(), &info) == 0 && ::ftruncate(fd, 0) == 0 &&
         StreamCopy(copy.get(), fd, info.st_size, std::nullopt) && ::fsync(fd) == 0;
}

bool RemoveKeptCopy(const std::string& path) {
  const fs::path copy(path);
  if (::unlink(copy.c_str()) != 0) return false;
  if (const std::optional<ParsedKeptName> parsed = ParseKeptName(copy.filename().string()))
    ::unlink((copy.parent_path() / parsed->name.Name(KeptFileKind::Path)).c_str());
  FlushFolder(copy.parent_path());
  return true;
}

void RetireKeptCopiesOf(const FileIdentity& identity) {
  const std::string folder = KeptCopyFolder();
  if (folder.empty()) return;
  for (const auto& [file, parsed] : KeptNamesIn(folder))
    if (parsed.kind == KeptFileKind::Copy && parsed.name.device == identity.device &&
        parsed.name.inode == identity.inode)
      RemoveKeptCopy((fs::path(folder) / file).string());
}

LoadResult LoadKeptCopy(ListModel& model, const std::string& copy) {
  const LoadResult result = LoadListImage(model, copy);
  if (result.Loaded()) {
    model.UneditedImage.clear();
    model.ListFileOnDisk = {};
  }
  return result;
}

std::vector<std::string> KeptCopiesOf(const std::string& path) {
  std::vector<std::string> copies;
  const std::string folderName = KeptCopyFolder();
  if (folderName.empty()) return copies;
  const fs::path folder = folderName;
  struct stat info {};
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() >= 0) {
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return copies;
    // A save of the file holds it while it writes: its copy tells of no cut-off save.
    if (::flock(fd.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) return copies;
  } else if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return copies;
  }
  const std::string resolved = ResolvedPath(path);
  std::vector<std::pair<std::int64_t, std::string>> found;
  for (const auto& [file, parsed] : KeptNamesIn(folder)) {
    if (parsed.kind != KeptFileKind::Copy || !SameIdentity(info, parsed.name)) continue;
    // The same file at the path the copy was taken at, or that path still
    // leads to this file by another of its names; an inode used again by
    // another file after the first was deleted is neither.
    const std::optional<std::string> takenAt = TakenAt(folder, parsed.name);
    if (!takenAt || (*takenAt != resolved && !StillAtItsPath(folder, parsed.name))) continue;
    // Only a whole list is offered in its place.
    const std::string copy = (folder / file).string();
    ListModel scratch;
    if (!LoadListImage(scratch, copy).Loaded()) continue;
    found.emplace_back(parsed.name.made, copy);
  }
  std::sort(found.begin(), found.end());
  for (auto& [made, copy] : found) copies.push_back(std::move(copy));
  return copies;
}

}  // namespace listcore
