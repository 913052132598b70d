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
// steps that let a kill at any moment cost no list: the old content is read
// and, when `expected` is given and it is not that, nothing is written
// (ChangedOnDisk, with what was found); a whole copy of it is kept
// (KeptCopyNotWritten, nothing written, when it cannot be); the new content
// is written over it, cut to its size, flushed, read back and compared; the
// copy is removed. A write that fails is undone from the old content; where
// even that fails, the kept copy stays and the result names it. `result`
// carries the target's name in.
FileWriteResult WriteInPlace(const std::string& target, std::span<const std::uint8_t> bytes,
                             const FileContent* expected, FileWriteResult result);

}  // namespace listcore
