// Writing a file's new content into the file itself, for the saves a
// replace by a new file would cost something the old file carries (its
// other names, its owner, its access list) or that its folder refuses.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "listcore/filestore.h"

namespace listcore {

// Writes `bytes` into the existing regular file `target` (no link) in the
// steps that let a kill at any moment cost no list. A file whose size is
// not that of `expected` (when given) is left unread (ChangedOnDisk). A
// whole copy of the old content is kept, streamed (KeptCopyNotWritten,
// NoKeptCopyFolder or KeptCopyFolderNotPrivate, nothing written, when it
// cannot be). As the last step before the first byte, the file is compared
// with the copy and with `expected`: anything else there is left as it is
// (ChangedOnDisk, with what was found, its bytes where it is no larger than
// a list). The new content is written over it, cut to its size, flushed,
// read back and compared; the copy and the file's older copies are
// removed. A write that fails is undone from the copy, only while the file
// still holds what this save wrote; where it is not undone the copy stays
// (NotUndone), and where it is but the copy cannot be removed, the result
// says so (UndoneCopyLeft). `result` carries the target's name in. The
// caller holds the file for the save.
FileWriteResult WriteInPlace(const std::string& target, std::span<const std::uint8_t> bytes,
                             const FileContent* expected, FileWriteResult result);

}  // namespace listcore
