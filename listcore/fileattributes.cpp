#include "listcore/fileattributes.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

namespace listcore {
namespace {

// The names of a list of attribute names as the system gives it: each ends in a NUL.
std::vector<std::string> SplitNames(const std::vector<char>& list) {
  std::vector<std::string> names;
  for (std::size_t start = 0; start < list.size();) {
    const std::string_view name(list.data() + start);
    if (!name.empty()) names.emplace_back(name);
    start += name.size() + 1;
  }
  return names;
}

// Asks for a size with `size`, then fills a buffer with `fill`, again while
// the attributes grow in between. None, errno set, when either fails.
template <class Size, class Fill>
bool ReadGrowing(std::vector<char>& buffer, Size size, Fill fill) {
  for (;;) {
    const ssize_t needed = size();
    if (needed < 0) return false;
    buffer.resize(static_cast<std::size_t>(needed));
    if (needed == 0) return true;
    const ssize_t got = fill(buffer.data(), buffer.size());
    if (got >= 0) {
      buffer.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;
  }
}

bool NamesOfPath(const std::string& path, std::vector<std::string>& names) {
  std::vector<char> list;
  if (!ReadGrowing(
          list, [&] { return ::llistxattr(path.c_str(), nullptr, 0); },
          [&](char* data, std::size_t size) { return ::llistxattr(path.c_str(), data, size); }))
    return errno == ENOTSUP;  // a file system without attributes: there are none to lose
  names = SplitNames(list);
  return true;
}

bool NamesOfFile(int fd, std::vector<std::string>& names) {
  std::vector<char> list;
  if (!ReadGrowing(
          list, [&] { return ::flistxattr(fd, nullptr, 0); },
          [&](char* data, std::size_t size) { return ::flistxattr(fd, data, size); }))
    return errno == ENOTSUP;
  names = SplitNames(list);
  return true;
}

bool CopyAttribute(const std::string& oldPath, const std::string& name, int newFd) {
  std::vector<char> value;
  if (!ReadGrowing(
          value, [&] { return ::lgetxattr(oldPath.c_str(), name.c_str(), nullptr, 0); },
          [&](char* data, std::size_t size) { return ::lgetxattr(oldPath.c_str(), name.c_str(), data, size); }))
    return false;
  return ::fsetxattr(newFd, name.c_str(), value.data(), value.size(), 0) == 0;
}

}  // namespace

bool GiveWhatTheOldFileCarries(const std::string& oldPath, const struct stat& old, int newFd) {
  // The owner first: a change of owner clears the set-ID bits of the mode.
  if (::fchown(newFd, old.st_uid, old.st_gid) != 0) return false;
  std::vector<std::string> oldNames, newNames;
  if (!NamesOfPath(oldPath, oldNames) || !NamesOfFile(newFd, newNames)) return false;
  // What the new file got from its folder and the old one lacks goes, before
  // the mode is set: removing an access list leaves the mode as it is.
  for (const std::string& name : newNames)
    if (std::find(oldNames.begin(), oldNames.end(), name) == oldNames.end() && ::fremovexattr(newFd, name.c_str()) != 0)
      return false;
  // The mode before the access list: setting the mode would set the list's
  // mask from the group bits, and the list sets the group bits from its mask.
  if (::fchmod(newFd, old.st_mode & 07777) != 0) return false;
  for (const std::string& name : oldNames)
    if (!CopyAttribute(oldPath, name, newFd)) return false;
  // Only what the system now says counts: a mode bit or owner it did not take
  // silently would be lost.
  struct stat given {};
  return ::fstat(newFd, &given) == 0 && given.st_uid == old.st_uid && given.st_gid == old.st_gid &&
         (given.st_mode & 07777) == (old.st_mode & 07777);
}

bool FolderKeepsItsNames(int folderFd) {
  int flags = 0;
  if (::ioctl(folderFd, FS_IOC_GETFLAGS, &flags) != 0) return false;
  return (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

}  // namespace listcore
