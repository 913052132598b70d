/*
 * Tests Unscramble, which XORs text with a key stream, and Scrambled, which applies the same
 * stream to literals at compile time. The stream is a zero step followed by the key, so a
 * six-character key gives a period of seven. Applying it twice with the same key restores any
 * text.
 */
#include <gtest/gtest.h>

#include <string>

#include "listcore/unscramble.h"

namespace listcore {
namespace {

TEST(Unscramble, KeyStreamStartsWithZero) {
  EXPECT_EQ(Unscramble("", kUnscrambleKey), "");
  // An empty input stays empty, and a one-character input meets only the zero step.
  EXPECT_EQ(Unscramble("x", kUnscrambleKey), "x");  // the first step of the stream is 0
  // m + 1 zero bytes give one zero byte followed by the key itself.
  EXPECT_EQ(Unscramble(std::string(7, '\0'), kUnscrambleKey), std::string(1, '\0') + "QWZHmt");
  EXPECT_EQ(Unscramble(std::string(7, '\0'), kAboutKey), std::string(1, '\0') + "581736");
  // Characters 1, 8, 15, ... pass unchanged; 2 meets the key's first character, 7 its sixth.
  const std::string plain(15, 'a');
  const std::string scrambled = Unscramble(plain, kUnscrambleKey);
  EXPECT_EQ(scrambled[0], 'a');
  EXPECT_EQ(scrambled[7], 'a');
  EXPECT_EQ(scrambled[14], 'a');
  // Position 1 meets the key's first character and position 6 its sixth and last; position 7
  // starts the next period with the zero step.
  EXPECT_EQ(scrambled[1], static_cast<char>('a' ^ 'Q'));
  EXPECT_EQ(scrambled[6], static_cast<char>('a' ^ 't'));
}

TEST(Unscramble, TwiceGivesBackAnyText) {
  for (std::string_view key : {kUnscrambleKey, kAboutKey}) {
    std::string text;
    for (int i = 0; i < 100; ++i) text.push_back(static_cast<char>(i * 37 + 11));
    const std::string once = Unscramble(text, key);
    EXPECT_EQ(once.size(), text.size());
    // The generated text is long enough that some byte meets a nonzero key character, so one pass
    // must change it.
    EXPECT_NE(once, text);
    EXPECT_EQ(Unscramble(once, key), text);
  }
}

TEST(Unscramble, LiteralsScrambledAtCompileTimeComeBack) {
  // Without a key argument Scrambled uses kUnscrambleKey. Its size is the literal's byte length,
  // so the two-byte UTF-8 ę is scrambled byte by byte.
  static constexpr auto kCaption = Scrambled("Zapisz listę");
  static constexpr auto kAbout = Scrambled("Wersja 0.7", kAboutKey);
  static_assert(kCaption.View().size() == std::string_view("Zapisz listę").size());
  EXPECT_NE(kCaption.View(), "Zapisz listę");
  EXPECT_EQ(Unscramble(kCaption.View(), kUnscrambleKey), "Zapisz listę");
  EXPECT_EQ(Unscramble(kAbout.View(), kAboutKey), "Wersja 0.7");
  EXPECT_EQ(Unscramble(Scrambled("").View(), kUnscrambleKey), "");
}

}  // namespace
}  // namespace listcore
