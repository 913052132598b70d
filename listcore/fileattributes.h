// What a file carries besides its bytes: owner, group, mode (set-ID bits
// included), extended attributes (the access list and a capability among
// them) and file flags. A save that puts a new file in an old one's place
// gives it all of these after its content is written (a write clears
// set-ID bits and capabilities), and replaces the old one only where the
// new file is then shown to carry all of it.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "listcore/filestore.h"

namespace listcore {

// Gives the open new file `newFd`, whose content is written, the owner,
// group and mode of the old file open as `oldFd` (whose state is `old`),
// exactly its extended attributes (each of the old one's with its value,
// none the new one got elsewhere, such as a folder's default access list)
// and its file flags. None when all could be given; else the first part
// that could not be given or read.
std::optional<SaveWayReason> GiveWhatTheOldFileCarries(int oldFd, const struct stat& old, int newFd);

// Whether the new file `newFd` now carries all the old file `oldFd` (state
// `old`) does, as the system tells it when asked again: none when it does,
// else the first part it lacks. Only the attributes this process can read
// are compared: trusted.* ones are visible to root alone, so a save by
// another user cannot know of them (nor could it give them).
std::optional<SaveWayReason> ShownToCarry(int oldFd, const struct stat& old, int newFd);

// What a write into a file may clear, as it stood before the write: the
// mode (its set-ID bits) and the capability, where the file has one.
struct ClearableByWrite {
  mode_t mode = 0;
  std::optional<std::vector<char>> capability;
};

// What a write into the file open as `fd` (state `info`) may clear.
ClearableByWrite WhatAWriteMayClear(int fd, const struct stat& info);

// After a write into the file open as `fd`: puts back the set-ID bits and
// the capability the write cleared (`before` says what it had), where this
// process may; returns what stays cleared.
ClearedByWrite PutBackWhatTheWriteCleared(int fd, const ClearableByWrite& before);

// Gives the new file `newFd`, made readable by its user alone in `folder`,
// the mode a file made there ordinarily gets: 0666 less the process's
// umask, or what the folder's default access list allows. It stays as it
// is where that cannot be told.
void WidenAsMadeThere(const std::string& folder, int newFd);

// Whether the folder of `folderFd` (opened for reading or only as a place)
// lets no name in it be added, removed or replaced (append-only or
// immutable), so no new file can take a file's place there. False where
// the file system keeps no such flags.
bool FolderKeepsItsNames(int folderFd);

}  // namespace listcore
