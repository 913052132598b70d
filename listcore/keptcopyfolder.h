// The folder of the kept copies: where it lies for the saving user, and
// making it so that only that user can reach the copies in it.
#pragma once

#include <string>

namespace listcore {

enum class KeptFolderStatus {
  Ready,         // the folder exists, is the user's own and only they may write it
  NoFolder,      // neither the state folder, nor a home of the user's own, is known
  NotPrivate,    // the folder, or darevi/ above it, is another user's or others may write it
  CannotCreate,  // it could not be made; the error says why
};

struct KeptFolder {
  KeptFolderStatus status = KeptFolderStatus::NoFolder;
  std::string path;     // the folder; known unless NoFolder
  std::string error;    // why, when CannotCreate or NotPrivate: the step, the folder and the reason
  int errorNumber = 0;  // the system's error number (an errno value) behind error

  bool Ready() const { return status == KeptFolderStatus::Ready; }
};

// Where the kept copies of the saving (effective) user lie, without making
// anything: $XDG_STATE_HOME/darevi/kept, or $HOME/.local/state/darevi/kept,
// or the same under the user's home from the password database. A state
// folder or home that is not the user's own (root with another user's
// environment) is passed over, so that nothing of the user's is made inside
// a home of someone else. Empty when there is none.
std::string KeptCopyFolder();

// KeptCopyFolder(), made where it is missing (each new folder readable by
// the user alone), and checked: the folder and darevi/ above it must be
// real folders of the user's own that nobody else may write, as anyone who
// may write them could remove the one whole copy of a list.
KeptFolder PrepareKeptCopyFolder();

}  // namespace listcore
