// The steps of a save to a file, named so that a test can stop a save at
// each of them (a child process kills itself there) or change the file
// between them. The program itself sets no hook.
#pragma once

#include <functional>

namespace listcore {

enum class SaveStep {
  // A replace: the new file holds the content, nothing else given yet; it
  // is given all the old file carries, flushed and checked, the old one
  // not yet compared; then it has taken the old one's place.
  PendingFilled,
  PendingWritten,
  Renamed,
  // A write into the file itself: a part of the old content is copied into
  // the kept copy, still under its temporary name (once per part); the old
  // content is read whole; the copy is flushed; it has its name, and its
  // folder is flushed; a part of the new content is written (once per
  // part); the whole is written and flushed; it is read back and found
  // right; the kept copy is removed. A write that failed passes Undoing
  // before the old content is put back.
  KeptCopyPartCopied,
  OldContentRead,
  KeptCopyFlushed,
  KeptCopyWritten,
  PartWritten,
  NewContentWritten,
  ReadBack,
  KeptCopyRemoved,
  Undoing,
};

using SaveStepHook = std::function<void(SaveStep)>;

// Calls `hook` at every step of every later save; an empty hook ends that.
void SetSaveStepHook(SaveStepHook hook);

// Called by the save as it passes `step`.
void ReachedSaveStep(SaveStep step);

}  // namespace listcore
