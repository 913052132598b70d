// The names of the files in the kept copies' folder. A copy of a file is
// "<device>-<inode>-<made>-<pid>.bin": the file it was taken of, the time
// it was made (nanoseconds, 20 digits, so names sort by age) and the saving
// process. While it is written it is named "….bin.partial", which Open
// never reports; beside it, "….path" holds the resolved path of the file
// it was taken of. Nothing else in the folder is taken for this program's.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace listcore {

enum class KeptFileKind {
  Copy,     // a whole copy, flushed before it got this name
  Partial,  // a copy being written, or left by a save that was killed
  Path,     // the resolved path of the copy's file
};

struct KeptCopyName {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t made = 0;  // nanoseconds since the epoch
  pid_t pid = 0;

  // The common part of the names of the copy's files.
  std::string Stem() const;
  std::string Name(KeptFileKind kind) const;
};

struct ParsedKeptName {
  KeptCopyName name;
  KeptFileKind kind = KeptFileKind::Copy;
};

// What `fileName` names, when it is a name this program gives; none else.
std::optional<ParsedKeptName> ParseKeptName(std::string_view fileName);

}  // namespace listcore
