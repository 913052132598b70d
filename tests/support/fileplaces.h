// What a save can meet around a file, set up by a test and always undone,
// also when the test fails: the folder of the kept copies, an access list,
// a folder that keeps its names, a file mounted over another.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Points the kept copies of saves at `folder` (XDG_STATE_HOME) while it lives.
class StateHomeForTest {
 public:
  explicit StateHomeForTest(const std::string& folder);
  StateHomeForTest(const StateHomeForTest&) = delete;
  StateHomeForTest& operator=(const StateHomeForTest&) = delete;
  ~StateHomeForTest();

 private:
  std::optional<std::string> saved_;
};

// One entry of an access list: its tag (AclUserObj ...), permissions (rwx
// as 4, 2, 1) and, for a named user or group, its id.
inline constexpr std::uint16_t AclUserObj = 0x01, AclUser = 0x02, AclGroupObj = 0x04, AclGroup = 0x08, AclMask = 0x10,
                               AclOther = 0x20;
struct AclEntry {
  std::uint16_t tag;
  std::uint16_t permissions;
  std::uint32_t id = 0xFFFFFFFF;
};

// The value of the attribute "system.posix_acl_access" that holds `entries`.
std::vector<char> AccessListValue(std::initializer_list<AclEntry> entries);

// The value of the extended attribute `name` of `path`; none when it has none.
std::optional<std::vector<char>> AttributeOf(const std::string& path, const std::string& name);

// Makes `folder` append-only while it lives (root only): names may be added
// to it, none removed or replaced.
class AppendOnlyFolder {
 public:
  explicit AppendOnlyFolder(const std::string& folder);
  AppendOnlyFolder(const AppendOnlyFolder&) = delete;
  AppendOnlyFolder& operator=(const AppendOnlyFolder&) = delete;
  ~AppendOnlyFolder();
  bool made() const { return made_; }

 private:
  std::string folder_;
  bool made_ = false;
};

// Mounts the file `source` over the file `target` while it lives (root only).
class BindMount {
 public:
  BindMount(const std::string& source, const std::string& target);
  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;
  ~BindMount();
  bool mounted() const { return mounted_; }

 private:
  std::string target_;
  bool mounted_ = false;
};

}  // namespace testsupport
