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

struct FileWriteResult {
  std::string error;    // empty when written, else the step, the file and the system's reason
  int errorNumber = 0;  // the system's error number (an errno value) behind error
  std::string target;   // the file written, or to be: the path, or where its symbolic links lead

  bool Written() const { return error.empty(); }
};

// Reads the whole of `path` when it is a regular file whose size is one of
// `acceptedSizes`; the kind and the size are checked before any byte is read,
// and a file of another kind is not even opened.
FileReadResult ReadFileOfSize(const std::string& path, std::initializer_list<std::size_t> acceptedSizes);

// Replaces `path` with `bytes`: writes a new file in the same folder, flushes
// it to disk and renames it over the target, so a failure at any step leaves
// the old file as it was. An existing target keeps its permissions; a
// symbolic link is followed and the file it names is written, whether that
// file exists yet or not (its folder must). Hidden files that earlier saves
// of the same file left behind when their program died are removed first.
FileWriteResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace listcore
