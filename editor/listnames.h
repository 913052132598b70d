// Names the user types for the list (channel and favourite-group names):
// the bytes the list stores of them, or the character it cannot take.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

struct ListNameBytes {
  std::string bytes;                // the name in the list's code page, when the list can take it whole
  std::optional<char32_t> refused;  // else the first character it cannot take
  bool ok() const { return !refused.has_value(); }
};

// The list's bytes of a typed name. Refused are the characters the list's
// code page cannot hold and the control characters (tab, line breaks and
// the like), which the grids would show as boxes and the information memo
// would break the name over lines with.
ListNameBytes EncodeListName(const QString& name);

// A refused character as a message in `language` (1..4) shows it: itself
// with its code ("Ε (U+0395)"), or in words when it would break the
// message's line or show as blank or nothing ("a tab", "a line break", "a
// control character (U+0001)", "an invisible character (U+200B)"), the
// words unscrambled with `unscrambleKey`. The code never wraps onto a line
// of its own: it is joined to what it follows by a no-break space.
QString RefusedCharacterText(char32_t character, int language, std::string_view unscrambleKey);

}  // namespace editor
