// A window's texts in the four interface languages, side by side, kept
// scrambled in the binary and unscrambled where they are shown. Each text is
// scrambled at compile time with the program-wide key, so no caption stands
// readable in the executable; a text is looked up by a named key.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

#include "listcore/listmodel.h"
#include "listcore/unscramble.h"

namespace editor {

inline constexpr int kLanguageCount = 4;  // Polish, English, Greek, German
inline constexpr std::size_t kMaxTextBytes = 320;

// One scrambled text of at most kMaxTextBytes UTF-8 bytes.
struct ScrambledLine {
  std::array<char, kMaxTextBytes> bytes{};
  std::size_t size = 0;
  constexpr std::string_view View() const { return {bytes.data(), size}; }
};

template <std::size_t N>
consteval ScrambledLine Line(const char (&literal)[N]) {
  static_assert(N - 1 <= kMaxTextBytes, "text too long for a language table");
  ScrambledLine line;
  for (std::size_t i = 0; i + 1 < N; ++i) line.bytes[i] = listcore::ScrambleChar(literal[i], i, listcore::kUnscrambleKey);
  line.size = N - 1;
  return line;
}

// One text in the four languages, in the order of the language numbers.
using LanguageRow = std::array<ScrambledLine, kLanguageCount>;

// A table of texts whose rows are named by the enumeration Key (0..Count-1).
template <class Key, std::size_t Count>
struct LanguageTable {
  std::array<LanguageRow, Count> rows;

  // The text of key in language (1..4; any other number gives English),
  // unscrambled with key `unscrambleKey`.
  QString Text(Key key, int language, std::string_view unscrambleKey) const {
    if (language < listcore::LanguagePolish || language > listcore::LanguageGerman)
      language = listcore::LanguageEnglish;
    const ScrambledLine& line = rows[static_cast<std::size_t>(key)][static_cast<std::size_t>(language - 1)];
    return QString::fromStdString(listcore::Unscramble(line.View(), unscrambleKey));
  }
};

}  // namespace editor
