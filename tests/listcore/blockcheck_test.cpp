/*
 * Checks BlockCheck against fixed values, then checks that ComputeCheckTable splits an area into
 * 256-byte blocks. The table must hold one check value for each full block and one more for the
 * shorter tail, and have the size each area gives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "listcore/blockcheck.h"
#include "listcore/listfile.h"

namespace listcore {
namespace {

struct CheckCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
  std::uint32_t expected;
};

TEST(BlockCheck, KnownValues) {
  const CheckCase cases[] = {
      {"empty", {}, 0},
      {"abc enters as a big-endian number", {0x61, 0x62, 0x63}, 0x00616263u},
      {"the fifth byte mixes in table entry 1", {0x01, 0x00, 0x00, 0x00, 0x00}, 0x77073096u},
      {"table entry 255", {0xFF, 0x00, 0x00, 0x00, 0x00}, 0x2D02EF8Du},
      {"256 zero bytes", std::vector<std::uint8_t>(256, 0), 0},
  };
  // The cases expect the three-byte input to come out as its own big-endian value, and the run of
  // zero bytes to give zero.
  for (const auto& c : cases) EXPECT_EQ(BlockCheck(c.bytes), c.expected) << c.what;
}

TEST(BlockCheck, TableHasOneValuePerBlockAndOneForTheTail) {
  std::vector<std::uint8_t> area(kSmallAreaSize);
  for (std::size_t i = 0; i < area.size(); ++i) area[i] = static_cast<std::uint8_t>(i * 7 + 3);
  const auto table = ComputeCheckTable(area);
  // The small area splits into 239 full blocks and a 168-byte tail, hence 240 values; the large
  // area gives 496.
  ASSERT_EQ(table.size(), 240u);
  EXPECT_EQ(table[0], BlockCheck(std::span(area).subspan(0, 256)));
  EXPECT_EQ(table[238], BlockCheck(std::span(area).subspan(238 * 256, 256)));
  EXPECT_EQ(table[239], BlockCheck(std::span(area).subspan(239 * 256, 168)));
  EXPECT_EQ(ComputeCheckTable(std::vector<std::uint8_t>(kLargeAreaSize)).size(), 496u);
}

}  // namespace
}  // namespace listcore
