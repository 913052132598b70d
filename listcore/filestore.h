// Whole-file reading and replacing for the list files: a file is read only
// when its size is one the caller expects, and a file is replaced so that no
// failure can leave it half written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "listcore/listfile.h"

namespace listcore {

enum class FileReadStatus {
  Read,
  CannotRead,
  WrongSize,
  NotRegularFile,  // a pipe, a device or a socket: refused without opening it
};

// A regular file as it stood when it was read or written: which file it
// was, and its size and modification time then. Another program that
// writes into it or puts another file in its place changes one of them.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;

  bool operator==(const FileIdentity&) const = default;
};

// A file the list was read from or written to: its path (ResolvedPath) and
// what it was then. No file when the path is empty.
struct KnownFile {
  std::string path;
  FileIdentity identity;

  bool operator==(const KnownFile&) const = default;
};

struct FileReadResult {
  FileReadStatus status = FileReadStatus::CannotRead;
  ByteStream bytes;       // the whole file when Read
  FileIdentity identity;  // of the file read, when Read
  std::string error;      // why, when CannotRead: the step, the file and the system's reason
  int errorNumber = 0;    // the system's error number (an errno value) behind error
};

enum class FileWriteStatus {
  Written,
  CannotWrite,     // the error says why; a target that is a folder is refused so too (EISDIR)
  NotRegularFile,  // the target is a pipe, a socket or a device: refused untouched
  WriteProtected,  // this process may not write the target: refused untouched
};

struct FileWriteResult {
  FileWriteStatus status = FileWriteStatus::Written;
  std::string error;      // why, when CannotWrite: the step, the file and the system's reason
  int errorNumber = 0;    // the system's error number (an errno value) behind a refusal
  std::string target;     // the file written, or to be: the path, or where its symbolic links lead
  FileIdentity identity;  // of the file written, when Written

  bool Written() const { return status == FileWriteStatus::Written; }
};

// Reads the whole of `path` when it is a regular file whose size is one of
// `acceptedSizes`; the kind and the size are checked before any byte is read,
// and a file of another kind is not even opened.
FileReadResult ReadFileOfSize(const std::string& path, std::initializer_list<std::size_t> acceptedSizes);

// Replaces `path` with `bytes`: writes a new file in the same folder, flushes
// it to disk and renames it over the target, so a failure at any step leaves
// the old file as it was. A symbolic link is followed and the file it names
// is written, whether that file exists yet or not (its folder must); where
// the links cannot be followed, the result's target is where the first one
// leads. Only a regular file is replaced, and only one this process may
// write: any other target is refused before anything is created or removed.
// The new file keeps the old one's owner, group and mode as far as this
// process may give them. Hidden files that earlier saves of the same file
// left behind when their program died are removed first.
FileWriteResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

// The identity of the regular file `path` names now (its links followed);
// none when there is no such file or it is of another kind.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// `path` made absolute, with its dots and the links of its existing part
// resolved, so that two names of one file give one path.
std::string ResolvedPath(const std::string& path);

}  // namespace listcore
