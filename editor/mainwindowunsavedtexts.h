// The texts of the question the main window asks before unsaved edits would
// be lost, in the four interface languages, looked up by name.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class UnsavedEditsText {
  // the question and the line below it
  Question, Detail,
  // its three answers
  SaveAnswer, DiscardAnswer, CancelAnswer,
  Count
};

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(UnsavedEditsText key, int language, std::string_view unscrambleKey);

}  // namespace editor
