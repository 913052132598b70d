/*
 * Sets up what a file can meet around it for tests and undoes it in destructors: an XDG_STATE_HOME
 * swap, the raw bytes of an access-list attribute and a reader for any extended attribute, the
 * append-only inode flag set through ioctl, and a bind mount. Each guard remembers whether its
 * setup took effect, and its destructor undoes the change only then, so a setup that failed leaves
 * nothing to undo.
 */
#include "tests/support/fileplaces.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {
namespace {

// Header word that the "system.posix_acl_access" value begins with, ahead of its entries.
constexpr std::uint32_t kAclVersion = 2;

// Appends the object's bytes as they lie in memory, so multi-byte fields come out in host byte
// order.
void Put(std::vector<char>& value, const void* bytes, std::size_t size) {
  const auto* first = static_cast<const char*>(bytes);
  value.insert(value.end(), first, first + size);
}

// Sets or clears the append-only flag of `folder`; false when it cannot.
bool SetAppendOnly(const std::string& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  // Reads the current flags first so that only the append bit changes and every other flag is
  // written back as it was.
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

}  // namespace

StateHomeForTest::StateHomeForTest(const std::string& folder) {
  // Remembers whether the variable was set at all, so the destructor unsets one that was absent
  // rather than setting it to an empty value.
  if (const char* old = std::getenv("XDG_STATE_HOME")) saved_ = old;
  ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
}

StateHomeForTest::~StateHomeForTest() {
  if (saved_) ::setenv("XDG_STATE_HOME", saved_->c_str(), 1);
  else ::unsetenv("XDG_STATE_HOME");
}

std::vector<char> AccessListValue(std::initializer_list<AclEntry> entries) {
  std::vector<char> value;
  Put(value, &kAclVersion, sizeof kAclVersion);  // little-endian, as the machines these tests run on
  // Each entry adds 8 bytes (2 tag, 2 permissions, 4 id), so two entries make a 4 + 16 = 20-byte
  // value.
  for (const AclEntry& entry : entries) {
    Put(value, &entry.tag, sizeof entry.tag);
    Put(value, &entry.permissions, sizeof entry.permissions);
    Put(value, &entry.id, sizeof entry.id);
  }
  return value;
}

std::optional<std::vector<char>> AttributeOf(const std::string& path, const std::string& name) {
  // A null buffer asks only for the size; any failure, such as a missing attribute, yields none.
  const ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
  if (size < 0) return std::nullopt;
  std::vector<char> value(static_cast<std::size_t>(size));
  const ssize_t got = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
  if (got < 0) return std::nullopt;
  // The second call may return fewer bytes than first reported, so the vector is trimmed to what
  // was read.
  value.resize(static_cast<std::size_t>(got));
  return value;
}

AppendOnlyFolder::AppendOnlyFolder(const std::string& folder) : folder_(folder), made_(SetAppendOnly(folder, true)) {}

AppendOnlyFolder::~AppendOnlyFolder() {
  if (made_) SetAppendOnly(folder_, false);
}

BindMount::BindMount(const std::string& source, const std::string& target)
    : target_(target), mounted_(::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0) {}

BindMount::~BindMount() {
  // MNT_DETACH detaches the mount even while something still uses the target.
  if (mounted_) ::umount2(target_.c_str(), MNT_DETACH);
}

}  // namespace testsupport
