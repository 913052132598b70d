// Saving the model as a list file: the model's four edited sections go back
// into the image, the image is compressed, and the whole 262,144-byte file is
// rebuilt from the loaded one around the new stream with a new check table.
// Every byte the save does not write is the loaded file's own.
#pragma once

#include <cstdint>
#include <string>

#include "listcore/listmodel.h"

namespace listcore {

enum class SaveStatus {
  Saved,
  NothingLoaded,   // no list has been loaded, so there is no file to rebuild
  TooLarge,        // the compressed list is longer than the large area can hold
  CannotWrite,     // the file could not be written; the result's error says why
  NotRegularFile,  // the file is a pipe, a socket or a device, and was not touched
  WriteProtected,  // this process may not write the file, which was not touched
};

struct SaveResult {
  SaveStatus status = SaveStatus::NothingLoaded;
  std::string error;                 // why the file could not be written (CannotWrite)
  std::string target;                // the file written, or to be: the name, or where its links lead
  int errorNumber = 0;               // the system's error number (an errno value) behind error
  std::int64_t compressedLength = 0; // the new stream's length, also when TooLarge

  bool Saved() const { return status == SaveStatus::Saved; }
};

// Rebuilds the list file from the model and writes it over `fileName`, or,
// with model.SaveForTransfer set, leaves it in ListFileStream and writes no
// file (the name is then not used). The list goes back into the bank it was
// loaded from. Only a save that succeeds changes the model: ImageStream,
// PackedStream, FileCopyStream (the rebuilt file) and the save's work
// buffers, and ListFileStream; a save to a file also makes that file the
// list's own (UneditedImage, ListFileOnDisk), even before it is read back.
// A failed save writes nothing and leaves any existing file as it was. The
// caller reloads the result.
SaveResult SaveListImage(ListModel& model, const std::string& fileName);

// Whether a save over `fileName` would overwrite changes another program
// made: it is the file the list was last opened from or saved to (by its
// path or by its identity), and its identity, size or modification time
// differ from what they were then. False when no such file is known or
// none is there now.
bool FileChangedOnDisk(const ListModel& model, const std::string& fileName);

// Whether a save now would write a list other than the one last opened,
// received or saved to a file: the model holds edits that no file has yet.
// False while no list is loaded.
bool HoldsUnsavedEdits(const ListModel& model);

}  // namespace listcore
