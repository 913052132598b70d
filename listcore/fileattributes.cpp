#include "listcore/fileattributes.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace listcore {
namespace {

// The file flags a save keeps: those a user sets on a file for how it is
// stored or backed up. Append-only and immutable files cannot be written
// at all; the others belong to folders or to the file system.
constexpr unsigned kKeptFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL |
                                FS_NOCOMP_FL | FS_NOCOW_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL;

// The attribute of a file's capabilities, which any write into it clears.
constexpr const char* kCapabilityAttribute = "security.capability";

// The names of a list of attribute names as the system gives it: each ends in a NUL.
std::vector<std::string> SplitNames(const std::vector<char>& list) {
  std::vector<std::string> names;
  for (std::size_t start = 0; start < list.size();) {
    const std::string_view name(list.data() + start);
    if (!name.empty()) names.emplace_back(name);
    start += name.size() + 1;
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Asks for a size with `size`, then fills a buffer with `fill`, again while
// the attributes grow in between. False, errno set, when either fails.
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

// The attribute names of the open file, sorted; false when they cannot be
// read. A file system without attributes has none to lose.
bool NamesOf(int fd, std::vector<std::string>& names) {
  std::vector<char> list;
  if (!ReadGrowing(
          list, [&] { return ::flistxattr(fd, nullptr, 0); },
          [&](char* data, std::size_t size) { return ::flistxattr(fd, data, size); }))
    return errno == ENOTSUP;
  names = SplitNames(list);
  return true;
}

bool ValueOf(int fd, const std::string& name, std::vector<char>& value) {
  return ReadGrowing(
      value, [&] { return ::fgetxattr(fd, name.c_str(), nullptr, 0); },
      [&](char* data, std::size_t size) { return ::fgetxattr(fd, name.c_str(), data, size); });
}

bool CopyAttribute(int oldFd, const std::string& name, int newFd) {
  std::vector<char> value;
  return ValueOf(oldFd, name, value) && ::fsetxattr(newFd, name.c_str(), value.data(), value.size(), 0) == 0;
}

// The file's flags; none where its file system keeps none.
std::optional<unsigned> FlagsOf(int fd) {
  int flags = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) return std::nullopt;
  return static_cast<unsigned>(flags);
}

// The kept flags of the old file; none kept where its file system keeps none.
unsigned KeptFlagsOf(int fd) { return FlagsOf(fd).value_or(0) & kKeptFlags; }

bool GiveFlags(int oldFd, int newFd) {
  const unsigned wanted = KeptFlagsOf(oldFd);
  const std::optional<unsigned> flags = FlagsOf(newFd);
  if (!flags) return wanted == 0;
  // The new file may have taken flags from its folder that the old one lacks.
  const int given = static_cast<int>((*flags & ~kKeptFlags) | wanted);
  return given == static_cast<int>(*flags) || ::ioctl(newFd, FS_IOC_SETFLAGS, &given) == 0;
}

// The process's umask, as the system reports it; none where it does not.
std::optional<mode_t> Umask() {
  std::FILE* status = std::fopen("/proc/self/status", "re");
  if (!status) return std::nullopt;
  std::optional<mode_t> mask;
  char line[256];
  unsigned value = 0;
  while (!mask && std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "Umask: %o", &value) == 1) mask = static_cast<mode_t>(value & 0777);
  std::fclose(status);
  return mask;
}

// The permission bits a folder's default access list (the value of its
// "system.posix_acl_default") gives a new file: its owner's, its mask's (or
// owning group's) and others' entries. None when the value is not one.
std::optional<mode_t> DefaultAclMode(const std::vector<char>& value) {
  constexpr std::size_t kHeader = 4, kEntry = 8;
  constexpr std::uint16_t kUserObj = 0x01, kGroupObj = 0x04, kMask = 0x10, kOther = 0x20;
  if (value.size() < kHeader || (value.size() - kHeader) % kEntry != 0) return std::nullopt;
  mode_t user = 0, group = 0, mask = 0, other = 0;
  bool masked = false;
  for (std::size_t at = kHeader; at < value.size(); at += kEntry) {
    std::uint16_t tag = 0, permissions = 0;
    std::memcpy(&tag, value.data() + at, 2);
    std::memcpy(&permissions, value.data() + at + 2, 2);
    permissions &= 7;
    if (tag == kUserObj) user = permissions;
    if (tag == kGroupObj) group = permissions;
    if (tag == kOther) other = permissions;
    if (tag == kMask) {
      mask = permissions;
      masked = true;
    }
  }
  return static_cast<mode_t>(user << 6 | (masked ? mask : group) << 3 | other);
}

}  // namespace

std::optional<SaveWayReason> GiveWhatTheOldFileCarries(int oldFd, const struct stat& old, int newFd) {
  // The owner first: a change of owner clears the set-ID bits of the mode
  // and a capability.
  if (::fchown(newFd, old.st_uid, old.st_gid) != 0) return SaveWayReason::OwnerNotGiven;
  std::vector<std::string> oldNames, newNames;
  if (!NamesOf(oldFd, oldNames) || !NamesOf(newFd, newNames)) return SaveWayReason::AttributesNotGiven;
  // What the new file got from its folder and the old one lacks goes, before
  // the mode is set: removing an access list leaves the mode as it is.
  for (const std::string& name : newNames)
    if (!std::binary_search(oldNames.begin(), oldNames.end(), name) && ::fremovexattr(newFd, name.c_str()) != 0)
      return SaveWayReason::AttributesNotGiven;
  // The mode before the access list: setting the mode would set the list's
  // mask from the group bits, and the list sets the group bits from its mask.
  if (::fchmod(newFd, old.st_mode & 07777) != 0) return SaveWayReason::ModeNotGiven;
  for (const std::string& name : oldNames)
    if (!CopyAttribute(oldFd, name, newFd)) return SaveWayReason::AttributesNotGiven;
  if (!GiveFlags(oldFd, newFd)) return SaveWayReason::FlagsNotGiven;
  return std::nullopt;
}

std::optional<SaveWayReason> ShownToCarry(int oldFd, const struct stat& old, int newFd) {
  // Only what the system now says counts: a mode bit, an owner or a flag it
  // did not take silently would be lost.
  struct stat given {};
  if (::fstat(newFd, &given) != 0 || given.st_uid != old.st_uid || given.st_gid != old.st_gid)
    return SaveWayReason::OwnerNotGiven;
  if ((given.st_mode & 07777) != (old.st_mode & 07777)) return SaveWayReason::ModeNotGiven;
  std::vector<std::string> oldNames, newNames;
  if (!NamesOf(oldFd, oldNames) || !NamesOf(newFd, newNames) || oldNames != newNames)
    return SaveWayReason::AttributesNotGiven;
  for (const std::string& name : oldNames) {
    std::vector<char> oldValue, newValue;
    if (!ValueOf(oldFd, name, oldValue) || !ValueOf(newFd, name, newValue) || oldValue != newValue)
      return SaveWayReason::AttributesNotGiven;
  }
  const unsigned wanted = KeptFlagsOf(oldFd);
  const std::optional<unsigned> flags = FlagsOf(newFd);
  if (flags ? (*flags & kKeptFlags) != wanted : wanted != 0) return SaveWayReason::FlagsNotGiven;
  return std::nullopt;
}

void WidenAsMadeThere(const std::string& folder, int newFd) {
  std::vector<char> defaults;
  const bool listed = ReadGrowing(
      defaults, [&] { return ::getxattr(folder.c_str(), "system.posix_acl_default", nullptr, 0); },
      [&](char* data, std::size_t size) { return ::getxattr(folder.c_str(), "system.posix_acl_default", data, size); });
  std::optional<mode_t> allowed;
  if (listed && !defaults.empty()) allowed = DefaultAclMode(defaults);
  else if (const std::optional<mode_t> mask = Umask()) allowed = static_cast<mode_t>(0777 & ~*mask);
  if (allowed) ::fchmod(newFd, 0666 & *allowed);
}

ClearableByWrite WhatAWriteMayClear(int fd, const struct stat& info) {
  ClearableByWrite before{info.st_mode & 07777, std::nullopt};
  std::vector<char> capability;
  if (ValueOf(fd, kCapabilityAttribute, capability)) before.capability = std::move(capability);
  return before;
}

ClearedByWrite PutBackWhatTheWriteCleared(int fd, const ClearableByWrite& before) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return {};
  constexpr mode_t kSetIdBits = S_ISUID | S_ISGID;
  if ((now.st_mode & kSetIdBits) != (before.mode & kSetIdBits)) {
    ::fchmod(fd, before.mode);
    ::fstat(fd, &now);
  }
  ClearedByWrite cleared;
  cleared.setUserId = (before.mode & S_ISUID) && !(now.st_mode & S_ISUID);
  cleared.setGroupId = (before.mode & S_ISGID) && !(now.st_mode & S_ISGID);
  if (before.capability) {
    std::vector<char> capability;
    const bool kept = ValueOf(fd, kCapabilityAttribute, capability) && capability == *before.capability;
    cleared.capability =
        !kept && ::fsetxattr(fd, kCapabilityAttribute, before.capability->data(), before.capability->size(), 0) != 0;
  }
  return cleared;
}

bool FolderKeepsItsNames(int folderFd) {
  constexpr unsigned long long kKeepsNames = STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE;
  // Asked of the folder as a place: a folder the user may write but not
  // read tells its flags so too.
  struct statx info {};
  if (::statx(folderFd, "", AT_EMPTY_PATH, 0, &info) == 0 && (info.stx_attributes_mask & kKeepsNames) == kKeepsNames)
    return (info.stx_attributes & kKeepsNames) != 0;
  const std::optional<unsigned> flags = FlagsOf(folderFd);
  return flags && (*flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

}  // namespace listcore
