#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "grid/conditionmatch.h"

namespace grid {
namespace {

const TFormatSettings kFormat{QLatin1Char(','), QLatin1Char('.'), QLatin1Char('/'), "dd/MM/yyyy"};

struct Case {
  const char* condition;
  const char* value;
  bool matches;
};

void ExpectAll(const std::vector<Case>& cases, bool caseSensitive, const TFormatSettings& format = kFormat) {
  for (const Case& c : cases)
    EXPECT_EQ(MatchCondition(c.condition, c.value, caseSensitive, format), c.matches)
        << "condition '" << c.condition << "' value '" << c.value << "'";
}

TEST(MatchCondition, Comparisons) {
  ExpectAll({
                {">10 & <20", "15", true},  // blanks round the ampersand go
                {">10 & <20", "25", false},
                {">10 & <20", "10", false},
                {">=5", "5", true},
                {">5", "5", false},
                {"> = 5", "5", true},
                {"<=5", "5", true},
                {"<5", "5", false},
                {"<5", "-7.5", true},
                {">9", "10", true},        // numbers compare as numbers ...
                {">m", "n", true},         // ... other texts as texts
                {">m", "a", false},
                {">\"m\"", "n", true},     // quotes round the operand are dropped
                {">15/03/2024", "02/01/2025", true},  // dates compare as dates, not as texts
                {"<15/03/2024", "02/01/2025", false},
                {">31/02/2024", "01/03/2024", false}, // no such day: compared as texts
                {">", "a", true},          // everything is above the empty text
                {">", "", false},
            },
            true);
}

TEST(MatchCondition, DecimalSeparatorOfTheUser) {
  const TFormatSettings comma{QLatin1Char('.'), QLatin1Char(','), QLatin1Char('.'), "dd.MM.yyyy"};
  ExpectAll({
                {">1,5", "2", true},
                {">1,5", "1,25", false},
                {">1,5", "10", true},
                {"<01.02.2024", "15.01.2024", true},
            },
            true, comma);
}

TEST(MatchCondition, Wildcards) {
  ExpectAll({
                {"a?c", "abc", true},
                {"a?c", "abcd", false},
                {"a?c", "ac", false},  // "?" needs a character
                {"*c", "abc", true},
                {"*c", "abcd", false},
                {"a**c", "ac", true},
                {"*", "", true},
                {"*b*", "abc", true},
                {"\"a b\"", "a b", true},  // quotes in a pattern are ignored
                {"abc", "abcd", false},     // anchored at both ends
                {"", "", true},
                {"", "x", false},
            },
            true);
}

TEST(MatchCondition, NegationAndEquals) {
  ExpectAll({
                {"!abc", "abc", false},
                {"!abc", "abd", true},
                {"!a*", "xa", true},
                {"a!bc", "abc", false},  // "!" anywhere negates
                {"=abc", "abc", true},
                {"=abc", "abcd", false},
                {"= abc", "abc", true},
                {"==5", "5", true},
                {"  abc  ", "abc", true},
            },
            true);
}

TEST(MatchCondition, CaseHandling) {
  ExpectAll({{"a*;b*", "BOX", true}, {">M", "n", true}, {"abc", "ABC", true}}, false);
  ExpectAll({{"a*;b*", "BOX", false}, {"abc", "ABC", false}}, true);
}

TEST(MatchCondition, CombinedStrictlyLeftToRight) {
  // x|y&z is (x OR y) AND z: with x true and y, z false the result is false,
  // where AND binding tighter would give true.
  ExpectAll({
                {"a*|b*&*z", "abc", false},
                {"a*|b*&*z", "az", true},
                {"a*;b*", "b1", true},
                {"a*^b*", "b1", true},
                {"a*&*z", "abz", true},
                {"a*&*z", "abc", false},
                {"a* & *z | q", "q", true},  // (false AND false) OR true
                {"x&", "x", false},           // an empty sub-condition matches only an empty text
            },
            true);
}

TEST(MatchMask, CombinationsInsideOneMask) {
  const struct {
    const char* mask;
    const char* value;
    bool matches;
  } cases[] = {
      {">10&<20", "15", true},
      {">10&<20", "25", false},
      {">20 ^<10", "25", true},
      {">20 ^<10", "5", true},
      {">20 ^<10", "15", false},
      {"<5", "<5", true},  // a comparison that fails falls back to the pattern
  };
  for (const auto& c : cases) EXPECT_EQ(MatchMask(c.mask, c.value, kFormat), c.matches) << c.mask << " " << c.value;
}

// The pattern rule as stated, by brute force: after "*" the rest of the
// pattern is tried against every tail of the value.
bool ReferenceWildcards(const QString& pattern, qsizetype p, const QString& value, qsizetype v) {
  if (p == pattern.size()) return v == value.size();
  if (pattern[p] == QLatin1Char('*')) {
    for (qsizetype tail = v; tail <= value.size(); ++tail)
      if (ReferenceWildcards(pattern, p + 1, value, tail)) return true;
    return false;
  }
  if (v == value.size()) return false;
  if (pattern[p] != QLatin1Char('?') && pattern[p] != value[v]) return false;
  return ReferenceWildcards(pattern, p + 1, value, v + 1);
}

QString RandomText(std::mt19937& random, const char* alphabet, int maxLength) {
  const int length = std::uniform_int_distribution<int>(0, maxLength)(random);
  const int letters = static_cast<int>(strlen(alphabet));
  QString text;
  for (int i = 0; i < length; ++i) text += QLatin1Char(alphabet[std::uniform_int_distribution<int>(0, letters - 1)(random)]);
  return text;
}

TEST(MatchMask, PatternsAgreeWithTryingEveryTail) {
  std::mt19937 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    const QString pattern = RandomText(random, "ab*?", 8);
    const QString value = RandomText(random, "ab", 8);
    EXPECT_EQ(MatchMask(pattern, value, kFormat), ReferenceWildcards(pattern, 0, value, 0))
        << pattern.toStdString() << " " << value.toStdString();
  }
}

TEST(MatchCondition, AnyTypedTextGetsAnAnswer) {
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    const QString condition = RandomText(random, "ab*?!\"<>=&;^| 019./-,eE+", 24);
    const QString value = RandomText(random, "ab*?!\"<>= 019./-,eE+", 16);
    (void)MatchCondition(condition, value, i % 2 == 0, kFormat);
  }
  // Many stars against a long text that almost matches: quick, no deep recursion.
  const QString stars = QString("*a").repeated(40) + "*b";
  EXPECT_FALSE(MatchCondition(stars, QString(5000, QLatin1Char('a')), true, kFormat));
  EXPECT_TRUE(MatchCondition(stars, QString(5000, QLatin1Char('a')) + "b", true, kFormat));
  EXPECT_FALSE(MatchCondition(">" + QString(100000, QLatin1Char('9')), "5", true, kFormat));
}

}  // namespace
}  // namespace grid
