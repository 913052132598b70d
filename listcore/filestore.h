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
#include <string_view>

#include <sys/stat.h>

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

// What a file held when it was read or written: which file it was, and its
// bytes, where it could be read.
struct FileContent {
  FileIdentity identity;
  std::optional<ByteStream> bytes;  // none when the file could not be read

  bool operator==(const FileContent&) const = default;
};

// Whether a file that now holds `now` still holds what `expected` says: the
// same bytes, or, where either could not be read, the same file with the
// same size and modification time.
bool SameContent(const FileContent& now, const FileContent& expected);

// A file the list was read from or written to: its path (ResolvedPath) and
// what it held then. No file when the path is empty.
struct KnownFile {
  std::string path;
  FileContent content;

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
  CannotWrite,         // the error says why; a target that is a folder is refused so too (EISDIR)
  NotRegularFile,      // the target is a pipe, a socket or a device: refused untouched
  WriteProtected,      // this process may not write the target: refused untouched
  ChangedOnDisk,       // the target does not hold what the caller expects: nothing written
  KeptCopyNotWritten,  // no copy of the old content could be kept before writing into it: nothing written
  NoKeptCopyFolder,    // no folder for kept copies is known (no state folder, no home): nothing written
  KeptCopyFolderNotPrivate,  // the kept copies' folder (keptCopyFolder) is another's, or others may write it: nothing written
  NotUndone,           // a write into the file failed and could not be undone: keptCopy holds the old content
  UndoneCopyLeft,      // a write into the file failed and was undone, but its kept copy (keptCopy) could not be removed
};

// How a save put its content in place.
enum class SaveWay {
  Created,         // there was no file: a new one was made
  Replaced,        // a new file, carrying all the old one did, took its place
  WrittenInPlace,  // the content was written into the file itself
};

struct FileWriteResult {
  FileWriteStatus status = FileWriteStatus::Written;
  SaveWay way = SaveWay::Created;
  std::string error;      // why, when CannotWrite or KeptCopyNotWritten: the step, the file and the system's reason
  int errorNumber = 0;    // the system's error number (an errno value) behind a refusal
  std::string target;     // the file written, or to be: the path, or where its symbolic links lead
  FileIdentity identity;  // of the file written, when Written
  FileContent found;      // what the target held, when ChangedOnDisk
  // Where the save failed for its folder: the folder that takes no new file.
  std::string folder;
  // A failed write into the file itself that could not be undone: the copy
  // of the old content, kept.
  std::string keptCopy;
  // Where no kept copy could be written (KeptCopyNotWritten): its folder.
  std::string keptCopyFolder;
  // A hidden new file the failed save could not remove again.
  std::string leftover;

  bool Written() const { return status == FileWriteStatus::Written; }
};

// Reads the whole of `path` when it is a regular file whose size is one of
// `acceptedSizes`; the kind and the size are checked before any byte is read,
// and a file of another kind is not even opened.
FileReadResult ReadFileOfSize(const std::string& path, std::initializer_list<std::size_t> acceptedSizes);

// Saves `bytes` as the content of `path` so that no failure and no kill
// costs a whole content: the old, the new, or (while a write into the file
// itself runs) a kept copy of the old one is always whole. A symbolic link
// is followed and the file it names is written, whether that file exists
// yet or not (its folder must); where the links cannot be followed, the
// result's target is where the first one leads. Only a regular file is
// written, and only one this process may write: any other target is
// refused before anything is created or removed.
// A file that does not exist is created as a new file, flushed to disk and
// renamed into place. An existing one is replaced so too where the new file
// can carry all the old one does (owner, group, mode, extended attributes,
// its access list among them) and the folder lets it take the old one's
// place; otherwise, and for a file with other names, the content is written
// into the file itself (WriteInPlace). With `expected`, the old content is
// compared with it as late as possible, just before the rename or the
// write, and a file that holds anything else is left as it is
// (ChangedOnDisk). Hidden files that earlier saves of the same file left
// behind when their program died are removed first.
FileWriteResult SaveFile(const std::string& path, std::span<const std::uint8_t> bytes,
                         const FileContent* expected = nullptr);

// Whether `path` is a symbolic link that leads to itself.
bool LinksToItself(const std::string& path);

// A 64-bit hash of `text` in 16 lower-case hexadecimal digits.
std::string PathHash(std::string_view text);

// The identity of the file `info` describes.
FileIdentity IdentityFrom(const struct stat& info);

// `path` made absolute, with its dots and the links of its existing part
// resolved, so that two names of one file give one path.
std::string ResolvedPath(const std::string& path);

}  // namespace listcore
