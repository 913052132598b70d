/*
 * Checks the conversion between the single-byte Central European code page and UTF-8: decoding of
 * known letters, a lossless round trip of all 256 byte values, and refusal of any text the code
 * page cannot hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/codepage/codepage.h"

namespace platform {
namespace {

TEST(Codepage, DecodesPolishAndCzechLetters) {
  const struct {
    std::string bytes;
    const char* utf8;
  } cases[] = {
      {"Kanal 1", "Kanal 1"},
      {"\xA3\xF3\x64\xBE", "Łódľ"},
      {"\x8C\x9C\xA5\xB9\xCA\xEA\xC6\xE6\xD1\xF1\xAF\xBF\x8F\x9F", "ŚśĄąĘęĆćŃńŻżŹź"},
      {"\x80\x8A\xFF", "€Š˙"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeCentralEuropean(c.bytes), c.utf8);
}

TEST(Codepage, EveryByteComesBackUnchanged) {
  std::string all;
  // All 256 byte values in order; decoding and encoding back must give the same string, undefined
  // bytes included.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const auto back = EncodeCentralEuropean(DecodeCentralEuropean(all));
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.bytes, all);
  // The bytes the code page leaves undefined map to C1 code points.
  EXPECT_EQ(DecodeCentralEuropean("\x81"), "\xC2\x81");
  EXPECT_EQ(DecodeCentralEuropean("\x98"), "\xC2\x98");
}

TEST(Codepage, RefusesWhatTheCodePageCannotHold) {
  const struct {
    const char* utf8;
    char32_t refused;
  } cases[] = {
      {"Канал", U'К'},
      {"ok \xE2\x82\xAC then \xE2\x98\x83", U'☃'},  // € is held, the snowman is not
      {"\xC3", 0xFFFD},                            // truncated sequence
      {"\xC0\xAF", 0xFFFD},                        // overlong
      {"\xED\xA0\x80", 0xFFFD},                    // surrogate
      {"\xF0\x9F\x93\xBA", U'📺'},
  };
  for (const auto& c : cases) {
    // On refusal the result names the first code point it could not take, U+FFFD for malformed
    // UTF-8, and holds no bytes at all, not even the part before it.
    const auto result = EncodeCentralEuropean(c.utf8);
    EXPECT_FALSE(result.ok()) << c.utf8;
    EXPECT_EQ(result.unencodable, c.refused) << c.utf8;
    EXPECT_TRUE(result.bytes.empty());
  }
}

}  // namespace
}  // namespace platform
