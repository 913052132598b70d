// The program's own captions and messages are kept scrambled in the binary
// and unscrambled where they are shown. Scrambling is a repeating XOR whose
// key stream is 0 followed by the key's characters, so the same routine turns
// a text either way. The keys only hide the captions; they protect nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace listcore {

inline constexpr std::string_view kUnscrambleKey = "QWZHmt";
inline constexpr std::string_view kAboutKey = "581736";  // for the one About-box line

// Character i (0-based) of the result is text[i] XOR s[i mod (key length + 1)],
// where s = 0, key[0], key[1], ... A text of any bytes keeps its length.
constexpr char ScrambleChar(char c, std::size_t index, std::string_view key) {
  const std::size_t step = index % (key.size() + 1);
  return step == 0 ? c : static_cast<char>(c ^ key[step - 1]);
}

std::string Unscramble(std::string_view text, std::string_view key);

// A text literal scrambled at compile time; Unscramble(View(), key) gives it back.
template <std::size_t N>
struct ScrambledText {
  std::array<char, N> bytes{};
  constexpr std::string_view View() const { return {bytes.data(), N}; }
};

template <std::size_t N>
consteval ScrambledText<N - 1> Scrambled(const char (&literal)[N], std::string_view key = kUnscrambleKey) {
  ScrambledText<N - 1> text;
  for (std::size_t i = 0; i + 1 < N; ++i) text.bytes[i] = ScrambleChar(literal[i], i, key);
  return text;
}

}  // namespace listcore
