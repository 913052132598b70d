// What a file carries besides its bytes: owner, group, mode and extended
// attributes (the access list among them). A save that puts a new file in
// an old one's place gives it all of these, or does not replace it.
#pragma once

#include <sys/stat.h>

#include <string>

namespace listcore {

// Gives the open new file `newFd` the owner, group and mode of the old file
// `oldPath` (whose state is `old`), and exactly its extended attributes:
// each of the old one's with its value, none the new one got elsewhere (a
// folder's default access list). True only when the new file then carries
// all of it; false when any part could not be given or read.
bool GiveWhatTheOldFileCarries(const std::string& oldPath, const struct stat& old, int newFd);

// Whether the folder of `folderFd` lets no name in it be added, removed or
// replaced (append-only or immutable), so no new file can take a file's
// place there. False where the file system keeps no such flags.
bool FolderKeepsItsNames(int folderFd);

}  // namespace listcore
