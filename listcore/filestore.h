// Whole-file reading and replacing for the list files: a file is read only
// when its size is one the caller expects, and a file is replaced so that no
// failure can leave it half written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

struct FileReadResult {
  FileReadStatus status = FileReadStatus::CannotRead;
  ByteStream bytes;     // the whole file when Read
  std::string error;    // why, when CannotRead: the step, the file and the system's reason
  int errorNumber = 0;  // the system's error number (an errno value) behind error
};

enum class FileWriteStatus {
  Written,
  CannotWrite,     // the error says why; a target that is a folder is refused so too (EISDIR)
  NotRegularFile,  // the target is a pipe, a socket or a device: refused untouched
  WriteProtected,  // this process may not write the target: refused untouched
};

struct FileWriteResult {
  FileWriteStatus status = FileWriteStatus::Written;
  std::string error;    // why, when CannotWrite: the step, the file and the system's reason
  int errorNumber = 0;  // the system's error number (an errno value) behind a refusal
  std::string target;   // the file written, or to be: the path, or where its symbolic links lead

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

}  // namespace listcore
