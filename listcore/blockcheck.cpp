/*
 * Builds a 256-entry CRC-32 table at compile time and folds a byte span through it, shifting the
 * running value's top byte out first.
 */
#include "listcore/blockcheck.h"

#include <array>

namespace listcore {
namespace {

constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320u;

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? (kReflectedPolynomial ^ (c >> 1)) : (c >> 1);
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();
static_assert(kTable[1] == 0x77073096u && kTable[255] == 0x2D02EF8Du);

}  // namespace

std::uint32_t BlockCheck(std::span<const std::uint8_t> bytes) {
  std::uint32_t c = 0;
  for (std::uint8_t b : bytes) {
    // kTable[0] is 0, so while c is still 0 the first four bytes shift in unchanged: bytes 01 02
    // give 0x0102.
    const std::uint32_t t = kTable[c >> 24];
    c = (c << 8) | b;
    c ^= t;
  }
  return c;
}

}  // namespace listcore
