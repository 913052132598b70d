// Texts of the favourite-group name dialog in the four interface languages,
// looked up by name.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

// NameNotStorable holds "%1" for the refused character.
enum class FavouriteText { NameLabel, Title, OkButton, CancelButton, NameNotStorable, Count };

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(FavouriteText key, int language, std::string_view unscrambleKey);

}  // namespace editor
