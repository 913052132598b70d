#include "listcore/keptcopies.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "listcore/filedescriptor.h"
#include "listcore/fileio.h"
#include "listcore/filestore.h"

namespace listcore {
namespace {

namespace fs = std::filesystem;

// A copy is named by a hash of its file's resolved path (a path may be
// longer than a name) and one of the file's device and inode (it may have
// other names), then the time it was made and the saving process's id:
// "<path hash>-<file hash>-<nanoseconds>-<pid>.bin".
constexpr std::string_view kKeptCopySuffix = ".bin";
constexpr int kNameAttempts = 100;

KeptCopy Failed(const char* what, const std::string& path, int error) {
  return {std::string(), FailureText(what, path, error), error};
}

// Makes `folder` and the folders above it that are missing, each readable
// by the user alone. False, errno set, when one cannot be made.
bool MakeFolders(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

bool FlushFolder(const fs::path& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

std::string FileHash(const FileIdentity& identity) {
  return PathHash(std::to_string(identity.device) + ":" + std::to_string(identity.inode));
}

}  // namespace

std::string KeptCopyFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // A relative state folder is no folder at all: it would move with the working directory.
  if (state && fs::path(state).is_absolute()) return (fs::path(state) / "darevi" / "kept").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "state" / "darevi" / "kept").string();
  return std::string();
}

KeptCopy WriteKeptCopy(const std::string& resolvedTarget, const FileIdentity& identity,
                       std::span<const std::uint8_t> oldContent) {
  const std::string folder = KeptCopyFolder();
  if (folder.empty()) return Failed("Cannot find the folder for a kept copy", "$HOME", ENOENT);
  if (!MakeFolders(folder)) return Failed("Cannot create folder", folder, errno);
  const std::string stem = folder + "/" + PathHash(resolvedTarget) + "-" + FileHash(identity) + "-";
  FileDescriptor fd;
  std::string path;
  for (int attempt = 0; attempt < kNameAttempts && fd.get() < 0; ++attempt) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    char made[48];
    std::snprintf(made, sizeof made, "%020lld-%d", static_cast<long long>(std::chrono::nanoseconds(now).count()),
                  static_cast<int>(::getpid()));
    path = stem + made + std::string(kKeptCopySuffix);
    fd.Reset(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0 && errno != EEXIST) break;
  }
  if (fd.get() < 0) return Failed("Cannot create file", path, errno);
  if (!WriteAll(fd.get(), oldContent) || ::fsync(fd.get()) != 0 || !FlushFolder(folder)) {
    const int error = errno;
    ::unlink(path.c_str());
    return Failed("Cannot write file", path, error);
  }
  return {path, std::string(), 0};
}

bool RemoveKeptCopy(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return false;
  FlushFolder(fs::path(path).parent_path());
  return true;
}

std::vector<std::string> KeptCopiesOf(const std::string& path) {
  std::vector<std::string> copies;
  const std::string folder = KeptCopyFolder();
  if (folder.empty()) return copies;
  const std::string pathKey = PathHash(ResolvedPath(path)) + "-";
  std::string fileKey = "-";
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) fileKey = "-" + FileHash(IdentityFrom(info)) + "-";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(kKeptCopySuffix)) continue;
    if (name.starts_with(pathKey) || (fileKey.size() > 2 && name.find(fileKey) == pathKey.size() - 1))
      copies.push_back(entry.path().string());
  }
  // By the time in their names, behind the two hashes.
  constexpr std::size_t kTimeStart = 2 * (16 + 1);
  const auto made = [](const std::string& copy) { return fs::path(copy).filename().string().substr(kTimeStart); };
  std::sort(copies.begin(), copies.end(),
            [&](const std::string& a, const std::string& b) { return made(a) < made(b); });
  return copies;
}

}  // namespace listcore
