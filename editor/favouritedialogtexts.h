// Texts of the favourite-group name dialog in the four interface languages,
// looked up by name, and its message, which is Polish in every language.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class FavouriteText { NameLabel, Title, OkButton, CancelButton, NameNotStorable, Count };

// The message is shown in Polish whatever the language: the table leaves its
// texts in the other languages empty.
constexpr bool PolishOnly(FavouriteText key) { return key == FavouriteText::NameNotStorable; }

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(FavouriteText key, int language, std::string_view unscrambleKey);

}  // namespace editor
