// Kept copies: before a save writes into a file itself, the file's old
// content is copied whole into the saving user's own state folder, and the
// copy is removed once the new content is written and read back. A copy
// that is still there tells that such a save was cut off, and holds the
// list as it was before it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "listcore/filestore.h"

namespace listcore {

// The folder of the kept copies: $XDG_STATE_HOME/darevi/kept, or, where
// that is not set, $HOME/.local/state/darevi/kept. Empty when neither is set.
std::string KeptCopyFolder();

struct KeptCopy {
  std::string path;     // the copy written; empty when it could not be
  std::string error;    // why not: the step, the file or folder and the system's reason
  int errorNumber = 0;  // the system's error number (an errno value) behind error
};

// Writes `oldContent` of the file `resolvedTarget` (a ResolvedPath), the
// file `identity` names, as a new kept copy, never over an earlier one, and
// flushes it and its folder to disk. The folders are made as needed,
// readable by the user alone.
KeptCopy WriteKeptCopy(const std::string& resolvedTarget, const FileIdentity& identity,
                       std::span<const std::uint8_t> oldContent);

// Removes the kept copy `path` and flushes its folder; false when it stays.
bool RemoveKeptCopy(const std::string& path);

// The kept copies of the file `path`, oldest first: of its resolved path,
// or of the file it names now by any of its names (its other hard links);
// none when none is kept.
std::vector<std::string> KeptCopiesOf(const std::string& path);

}  // namespace listcore
