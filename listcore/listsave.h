// Saving the model as a list file: the model's four edited sections go back
// into the image, the image is compressed, and the whole 262,144-byte file is
// rebuilt from the loaded one around the new stream with a new check table.
// Every byte the save does not write is the loaded file's own.
#pragma once

#include <cstdint>
#include <string>

#include "listcore/filestore.h"
#include "listcore/listmodel.h"

namespace listcore {

enum class SaveStatus {
  Saved,
  NothingLoaded,  // no list has been loaded, so there is no file to rebuild
  TooLarge,       // the compressed list is longer than the large area can hold
  FailsOwnCheck,  // the rebuilt list does not pass the loader's checks: no file touched
  NotWritten,     // the file was not written: the result's file.status says why
};

struct SaveResult {
  SaveStatus status = SaveStatus::NothingLoaded;
  std::int64_t compressedLength = 0;  // the new stream's length, also when TooLarge
  FileWriteResult file;               // the save to the file: how it was written, or why not (NotWritten)

  bool Saved() const { return status == SaveStatus::Saved; }
};

// Rebuilds the list file from the model and saves it as `fileName` (see
// SaveFile), or, with model.SaveForTransfer set, leaves it in ListFileStream
// and writes no file (the name is then not used). The list goes back into
// the bank it was loaded from. Before any file is touched the rebuilt file
// passes the loader's checks (its blocks and its stream). A save over the
// list's own file (model.ListFileOnDisk, by any name) expects it to hold
// what it held when opened or last saved, and one over any file expects
// `expected` where given: a file that holds anything else, compared just
// before it is replaced or written, is left as it is (file.status
// ChangedOnDisk).
// Only a save that succeeds changes the model: ImageStream, PackedStream,
// FileCopyStream (the rebuilt file) and the save's work buffers, and
// ListFileStream; a save to a file also makes that file the list's own
// (UneditedImage, ListFileOnDisk), even before it is read back. A failed
// save leaves any existing file as it was, or, where a write into it failed
// and could not be undone, a copy of it kept (file.keptCopy). The
// caller reloads the result.
SaveResult SaveListImage(ListModel& model, const std::string& fileName, const FileContent* expected = nullptr);

enum class ReadBackStatus {
  Same,        // the file holds what the save wrote
  CannotRead,  // the file could not be read; the result's errorNumber says why
  Differs,     // the file holds something else: another program changed it since
};

struct ReadBackResult {
  ReadBackStatus status = ReadBackStatus::CannotRead;
  int errorNumber = 0;  // the system's error number (an errno value), when CannotRead
};

// Reads `fileName` back after a save to it and compares it with the file the
// save wrote (model.FileCopyStream).
ReadBackResult ReadBackSavedFile(const ListModel& model, const std::string& fileName);

// Whether a save now would write a list other than the one last opened,
// received or saved to a file: the model holds edits that no file has yet.
// False while no list is loaded.
bool HoldsUnsavedEdits(const ListModel& model);

}  // namespace listcore
