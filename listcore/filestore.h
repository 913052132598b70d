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
  CannotWrite,           // the error says why; a target that is a folder is refused so too (EISDIR)
  LinksToItself,         // the path is a symbolic link that leads to itself: nothing created
  NotRegularFile,        // the target is a pipe, a socket or a device: refused untouched
  WriteProtected,        // this process may not write the target: refused untouched
  BeingSaved,            // another save of the file held it all the time a save waits: nothing written
  ChangedOnDisk,         // the target does not hold what the caller expects: nothing written
  FolderTakesNoNewFile,  // there is no file, and its folder (folder) takes no new one: nothing created
  KeptCopyNotWritten,    // no copy of the old content could be kept (keptCopyFolder): nothing written
  NoKeptCopyFolder,      // no folder for kept copies is known (no state folder, no home): nothing written
  KeptCopyFolderNotPrivate,  // the copies' folder (keptCopyFolder) is another's, or others may write it: nothing written
  NotUndone,             // a write into the file failed and could not be undone: keptCopy holds the old content
  UndoneCopyLeft,        // a write into the file failed and was undone, but its copy (keptCopy) could not be removed
  LeftoverNotRemoved,    // the save failed, and its hidden new file (leftover) could not be removed
};

// How a save put its content in place.
enum class SaveWay {
  Created,         // there was no file: a new one was made
  Replaced,        // a new file, carrying all the old one did, took its place
  WrittenInPlace,  // the content was written into the file itself
};

// Why a save took its way: for a file written into, what kept a new file
// from taking its place.
enum class SaveWayReason {
  NoFileThere,           // Created
  CarriesEverything,     // Replaced: the new file was shown to carry all the old one did
  OtherNames,            // the file has other names (hard links), which would keep the old content
  FolderNotOpened,       // its folder cannot be opened, not even as a place
  FolderKeepsItsNames,   // its folder is append-only or immutable
  FolderTakesNoNewFile,  // its folder refuses a new file (a folder the user may not write)
  NoRoom,                // no room for a new file: the file system or the user's quota is full
  OwnerNotGiven,         // the new file cannot be given the old one's owner and group
  ModeNotGiven,          // nor its mode, set-ID bits included
  AttributesNotGiven,    // nor its extended attributes (its access list, a capability among them)
  FlagsNotGiven,         // nor its file flags (no-dump, no-atime, ...)
  RenameRefused,         // the new file cannot take the old one's name (a sticky folder, a file mounted over it)
};

// What a write into a file cleared that the save could not put back: the
// kernel clears set-ID bits when another user writes, and a capability on
// any write.
struct ClearedByWrite {
  bool setUserId = false;
  bool setGroupId = false;
  bool capability = false;

  bool Any() const { return setUserId || setGroupId || capability; }
  bool operator==(const ClearedByWrite&) const = default;
};

struct FileWriteResult {
  FileWriteStatus status = FileWriteStatus::Written;
  SaveWay way = SaveWay::Created;
  SaveWayReason wayReason = SaveWayReason::NoFileThere;
  std::string error;      // why it failed: the step, the file and the system's reason
  int errorNumber = 0;    // the system's error number (an errno value) behind a refusal
  std::string target;     // the file written, or to be: the path, or where its symbolic links lead
  FileIdentity identity;  // of the file written, when Written
  FileContent found;      // what the target held, when ChangedOnDisk
  std::string folder;     // the folder that takes no new file, when FolderTakesNoNewFile
  std::string keptCopy;   // the copy of the old content, kept, when NotUndone
  std::string keptCopyFolder;  // where no copy could be kept, when KeptCopyNotWritten
  std::string leftover;        // the hidden new file left behind, when LeftoverNotRemoved
  ClearedByWrite cleared;      // when Written into the file itself: what the write cleared for good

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
// An existing file is held for this save (SaveLock) to the end of its
// write; while another save holds it past the wait, nothing is written
// (BeingSaved). A file that does not exist is created as a new file,
// flushed to disk and renamed into place where no other file has taken
// the name since. An existing one is replaced so too where the new file,
// once written, can be given and shown to carry all the old one does
// (owner, group, mode, extended attributes, file flags) and the folder
// lets it take the old one's place; otherwise the content is written into
// the file itself (WriteInPlace), and the result's way and wayReason say
// which and why. With `expected`, the old content is compared with it as
// late as possible, just before the rename or the write, and a file that
// holds anything else is left as it is (ChangedOnDisk). Hidden files that
// earlier saves of the same file left behind when their program died are
// removed first.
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
