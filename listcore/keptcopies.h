// Kept copies: before a save writes into a file itself, the file's old
// content is copied whole into the saving user's own folder (see
// keptcopyfolder.h), and the copy is removed once the new content is
// written and read back. A copy that is still there tells that such a save
// was cut off, and holds the content as it was before it, until a later
// save of its file completes or the user removes it.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "listcore/filestore.h"
#include "listcore/keptcopyfolder.h"
#include "listcore/listload.h"
#include "listcore/listmodel.h"

namespace listcore {

struct KeptCopy {
  std::string path;     // the copy written; empty when it could not be
  KeptFolder folder;    // where it goes; not Ready when that is why there is no copy
  std::string error;    // why there is no copy: the step, the file or folder and the system's reason
  int errorNumber = 0;  // the system's error number (an errno value) behind error

  bool Written() const { return !path.empty(); }
};

// Copies the content of the open regular file `sourceFd` (`source` its
// stat) of the file `resolvedTarget` (a ResolvedPath) as a new kept copy,
// never over an earlier one. It is streamed in parts (holes stay holes),
// written under a name Open never reports, flushed, and only then given its
// own name, with its folder flushed too: a copy by that name is whole. What
// killed saves left half written is removed first.
KeptCopy WriteKeptCopy(const std::string& resolvedTarget, int sourceFd, const struct stat& source);

// Puts the content of the kept copy `path` back as the whole of the open
// file `fd`, flushed; false, errno set, when it cannot.
bool RestoreFromKeptCopy(const std::string& path, int fd);

// Removes the kept copy `path` with what belongs to it, and flushes its
// folder; false when the copy stays.
bool RemoveKeptCopy(const std::string& path);

// A save of the file `identity` names has completed: the copies of that
// file that earlier saves left are the old content no more, and are
// removed. Called while the save still holds the file, so that no other
// save's copy is among them.
void RetireKeptCopiesOf(const FileIdentity& identity);

// The kept copies to tell of when the file `path` is opened, oldest first:
// whole copies of a list, taken of this very file (the same file at the
// path the copy was taken at, or the file that path still names, by
// another name of it), while no save of it is running. None otherwise.
std::vector<std::string> KeptCopiesOf(const std::string& path);

// Loads the list of the kept copy `copy` in place of its file's, as
// LoadListImage does, as a list that no file holds yet: it counts as
// unsaved, and a save to its file compares that file with nothing.
LoadResult LoadKeptCopy(ListModel& model, const std::string& copy);

}  // namespace listcore
