// Language tables of the windows: each text written readable in the four
// interface languages side by side, scrambled at compile time into one blob
// that is all the program carries, and unscrambled where it is shown.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "listcore/unscramble.h"

namespace editor {

inline constexpr int kLanguageCount = 4;  // Polish, English, Greek, German
inline constexpr int kEnglish = 2;

// One text in the four languages, in UILanguage order (1 Polish .. 4 German).
// `aboutKeyLanguage` names the one language whose text is scrambled with the
// About box's own key instead of the common one (0: none).
struct LanguageRow {
  std::array<std::string_view, kLanguageCount> texts;
  int aboutKeyLanguage = 0;
};

template <std::size_t Rows, std::size_t Bytes>
struct ScrambledTable {
  std::array<char, Bytes> blob{};
  std::array<std::uint32_t, Rows * kLanguageCount + 1> offsets{};
  std::array<bool, Rows * kLanguageCount> aboutKey{};

  // The text of `row` in `language` (1..4; any other number gives English),
  // unscrambled with `key` (or with the About key where the row says so).
  QString Text(std::size_t row, int language, std::string_view key) const {
    if (language < 1 || language > kLanguageCount) language = kEnglish;
    const std::size_t entry = row * kLanguageCount + static_cast<std::size_t>(language - 1);
    const std::string_view scrambled(blob.data() + offsets[entry], offsets[entry + 1] - offsets[entry]);
    return QString::fromStdString(listcore::Unscramble(scrambled, aboutKey[entry] ? listcore::kAboutKey : key));
  }
};

template <std::size_t Rows>
consteval std::size_t TableBytes(const std::array<LanguageRow, Rows>& rows) {
  std::size_t bytes = 0;
  for (const LanguageRow& row : rows)
    for (std::string_view text : row.texts) bytes += text.size();
  return bytes;
}

template <std::size_t Bytes, std::size_t Rows>
consteval ScrambledTable<Rows, Bytes> ScrambleTable(const std::array<LanguageRow, Rows>& rows) {
  ScrambledTable<Rows, Bytes> table;
  std::size_t at = 0;
  for (std::size_t r = 0; r < Rows; ++r) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      const std::size_t entry = r * kLanguageCount + static_cast<std::size_t>(language - 1);
      const bool aboutKey = rows[r].aboutKeyLanguage == language;
      const std::string_view key = aboutKey ? listcore::kAboutKey : listcore::kUnscrambleKey;
      const std::string_view text = rows[r].texts[static_cast<std::size_t>(language - 1)];
      table.offsets[entry] = static_cast<std::uint32_t>(at);
      table.aboutKey[entry] = aboutKey;
      for (std::size_t i = 0; i < text.size(); ++i) table.blob[at++] = listcore::ScrambleChar(text[i], i, key);
    }
  }
  table.offsets[Rows * kLanguageCount] = static_cast<std::uint32_t>(at);
  return table;
}

}  // namespace editor
