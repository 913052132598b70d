#include "listcore/keptcopyfolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "listcore/fileio.h"

namespace listcore {
namespace {

namespace fs = std::filesystem;

// The folders this program makes for its copies, under the state folder.
constexpr const char* kProgramFolder = "darevi";
constexpr const char* kCopiesFolder = "kept";

// `path` when it is an absolute path to a folder of the effective user's
// own. A relative one is no place at all: it would move with the working
// directory.
std::optional<fs::path> OwnFolder(const char* path) {
  if (!path || !*path || !fs::path(path).is_absolute()) return std::nullopt;
  struct stat info {};
  if (::stat(path, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return std::nullopt;
  return fs::path(path);
}

// The effective user's home as the password database has it.
std::optional<fs::path> HomeOfUser() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
  return OwnFolder(found->pw_dir);
}

// The state folder the copies' folders go in: the XDG one, else the one in
// the home, the environment's or the password database's, each only where
// it is the user's own.
std::optional<fs::path> StateFolder() {
  if (const auto state = OwnFolder(std::getenv("XDG_STATE_HOME"))) return *state;
  std::optional<fs::path> home = OwnFolder(std::getenv("HOME"));
  if (!home) home = HomeOfUser();
  if (home) return *home / ".local" / "state";
  return std::nullopt;
}

KeptFolder Refused(KeptFolder folder, KeptFolderStatus status, const char* what, const fs::path& path, int error) {
  folder.status = status;
  folder.error = FailureText(what, path.string(), error);
  folder.errorNumber = error;
  return folder;
}

}  // namespace

std::string KeptCopyFolder() {
  const std::optional<fs::path> state = StateFolder();
  return state ? (*state / kProgramFolder / kCopiesFolder).string() : std::string();
}

KeptFolder PrepareKeptCopyFolder() {
  KeptFolder folder;
  const std::optional<fs::path> state = StateFolder();
  if (!state) return folder;
  const fs::path program = *state / kProgramFolder, copies = program / kCopiesFolder;
  folder.path = copies.string();
  // Made step by step from the first missing one; what exists is checked below.
  fs::path made;
  for (const fs::path& part : copies) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
      return Refused(std::move(folder), KeptFolderStatus::CannotCreate, "Cannot create folder", made, errno);
  }
  // Not followed: a link there may lead anywhere, also into another's folder.
  for (const fs::path& own : {program, copies}) {
    struct stat info {};
    if (::lstat(own.c_str(), &info) != 0)
      return Refused(std::move(folder), KeptFolderStatus::CannotCreate, "Cannot create folder", own, errno);
    if (!S_ISDIR(info.st_mode))
      return Refused(std::move(folder), KeptFolderStatus::CannotCreate, "Cannot create folder", own, ENOTDIR);
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
      return Refused(std::move(folder), KeptFolderStatus::NotPrivate,
                     "The folder is not the user's own, or others may write it:", own, EPERM);
  }
  folder.status = KeptFolderStatus::Ready;
  return folder;
}

}  // namespace listcore
