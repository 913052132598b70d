/*
 * Runs ScrambleChar over each byte by index; the result has the input's length.
 */
#include "listcore/unscramble.h"

namespace listcore {

std::string Unscramble(std::string_view text, std::string_view key) {
  std::string result(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) result[i] = ScrambleChar(text[i], i, key);
  return result;
}

}  // namespace listcore
