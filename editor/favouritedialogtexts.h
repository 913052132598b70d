// Texts of the favourite-group name dialog in the four interface languages,
// looked up by name, and its message, which is Polish in every language.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class FavouriteText { NameLabel, Title, OkButton, CancelButton, NameNotStorable };

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(FavouriteText key, int language, std::string_view unscrambleKey);

}  // namespace editor
