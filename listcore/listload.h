// Loading a list file into the model: the one load path for a file chosen by
// the user, a file just saved, and a file received from the receiver.
//
// A load is all or nothing: the file is read, its bank's data area checked
// block by block, its stream decompressed and every section read into a
// staged copy, and only then does the model take the result. Every refusal
// leaves the model exactly as it was.
#pragma once

#include <string>

#include "listcore/listmodel.h"

namespace listcore {

enum class LoadStatus {
  Loaded,
  CannotRead,                      // the file could not be opened or read; the result's error says why
  WrongSize,                       // the file is not exactly 262,144 bytes
  NotRegularFile,                  // a pipe, a device or a socket, not opened
  BlockMismatch,                   // a block of the data area does not match its stored check value
  LengthOutOfRange,                // the compressed length is negative or larger than the large area
  StreamNotDecodable,              // the stream does not decompress into exactly one list image
  ChannelCountOutOfRange,          // the image counts more channels than it has records for
  TransponderCountOutOfRange,      // ... more transponders than it has records for
  TerrTransponderCountOutOfRange,  // ... more terrestrial transponders than it has records for
};

// The refusals the user is told of as a damaged list.
constexpr bool IsDamagedList(LoadStatus status) {
  return status == LoadStatus::BlockMismatch || status == LoadStatus::LengthOutOfRange ||
         status == LoadStatus::StreamNotDecodable || status == LoadStatus::ChannelCountOutOfRange ||
         status == LoadStatus::TransponderCountOutOfRange || status == LoadStatus::TerrTransponderCountOutOfRange;
}

struct LoadResult {
  LoadStatus status = LoadStatus::CannotRead;
  // The file's list version text (its non-zero version bytes); known, and
  // shown by the window, whenever the file was read, damaged or not.
  std::string versionText;
  std::string error;    // why the file could not be read (CannotRead)
  int errorNumber = 0;  // the system's error number (an errno value) behind error

  bool Loaded() const { return status == LoadStatus::Loaded; }
};

// Loads the list of `fileName`, or of model.ListFileStream when
// model.StreamHoldsImage is set (the name is then not used, and the stream
// is taken at 262,144 bytes whatever its size). On success the model holds
// the new file, data-area copy and image (also as UneditedImage, unless
// model.SaveForTransfer is set), every table the sections fill (slots above
// the new ChannelCount keep what they held), the bank in BankBSelected, the
// file read as ListFileOnDisk (a stream leaves it), and StreamHoldsImage and
// NameBuffer are cleared.
// While ImportMode is set the satellites come from the built-in table and
// the transponders from the foreign list instead of the image.
LoadResult LoadListImage(ListModel& model, const std::string& fileName);

}  // namespace listcore
