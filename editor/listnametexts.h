// Texts of the name refusals in the four interface languages, looked up by
// name: how a refused character that would show as nothing, or break the
// message's line, is named in words.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class ListNameText {
  Tab, LineBreak,
  // Any other control character; "%1" stands for its code ("U+0001").
  ControlCharacter,
  // A character that shows as blank or as nothing (a wide or a zero-width
  // space); "%1" stands for its code.
  InvisibleCharacter,
  Count
};

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(ListNameText key, int language, std::string_view unscrambleKey);

}  // namespace editor
