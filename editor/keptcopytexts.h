// The texts about kept copies in the four interface languages, looked up by
// name: the question Open asks about a cut-off save, and what a save says of
// the folder of the copies and of a copy it could not remove.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class KeptCopyText {
  // the line below Open's report of a cut-off save, and its three answers
  CutOffDetail, OpenCopyAnswer, RemoveCopyAnswer, GoOnAnswer,
  // followed by the copy and the system's reason
  CopyNotRemoved,
  // a save refused for the folder of the copies: followed by the folder; and with no folder at all
  FolderNotPrivate, NoFolder,
  // followed by the path and the system's reason, then the copy
  UndoneCopyLeft,
  Count
};

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(KeptCopyText key, int language, std::string_view unscrambleKey);

}  // namespace editor
