/*
 * Tests for the grid's free string helpers: one-based positions where 0 means absent, a search by
 * character set, runs of one character told apart from doubled ones, name casing, R…C… cell
 * references, URL protocols, and a point-in-rectangle test that counts the borders. Each test
 * calls the functions directly on literal inputs.
 */
#include <gtest/gtest.h>

#include "grid/gridstrings.h"

namespace grid {
namespace {

using platform::ui::Rect;
using platform::ui::TPoint;

TEST(GridStrings, PositionsAreOneBasedAndZeroWhenAbsent) {
  // pos starts at -1, so the checks prove the out parameter is written both when the character is
  // found and when it is not.
  int pos = -1;
  EXPECT_EQ(VarCharPos(QLatin1Char('c'), "abcabc", pos), 3);
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(VarCharPos(QLatin1Char('x'), "abc", pos), 0);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(CharPos(QLatin1Char('a'), "abc"), 1);
  EXPECT_EQ(VarPos("ca", "abcabc", pos), 3);
  EXPECT_EQ(pos, 3);
  // An empty pattern finds nothing and returns 0.
  EXPECT_EQ(VarPos("", "abc", pos), 0);
  EXPECT_EQ(PosInUpper("BC", "xabc"), 3);
  EXPECT_EQ(PosInUpper("bc", "xabc"), 0);  // only the text is upper-cased
  EXPECT_EQ(CharCount(QLatin1Char('a'), "banana"), 3);
}

TEST(GridStrings, FirstCharInSet) {
  TCharSet digits;
  for (char c = '0'; c <= '9'; ++c) digits.set(static_cast<unsigned char>(c));
  EXPECT_EQ(FirstCharInSet(digits, "ab7c9"), QLatin1Char('7'));
  // When no character of the text is in the set, the result is QChar(0).
  EXPECT_EQ(FirstCharInSet(digits, "abc"), QChar(0));
  TCharSet high;
  high.set(0xE9);
  EXPECT_EQ(FirstCharInSet(high, QString::fromUtf8("x\u0119\u00e9")), QChar(0xE9));  // ę (U+0119) is in no set
}

TEST(GridStrings, SingleCharacterRunsSkipDoubledCharacters) {
  const struct {
    const char* text;
    int pos, count;
  } cases[] = {
      {R"(ab""cd"ef")", 7, 2},    // the doubled quote is passed over
      {R"("abc""d)", 1, 1},       // a single opening quote
      {R"(ab""")", 5, 1},         // a run of three ends at its last quote
      {R"(ab"")", 4, 1},          // a doubled quote that ends the text counts
      {R"(a""b""c)", 0, 0},
      {"", 0, 0},
  };
  // pos starts at -1 so every case checks that the out parameter matches the return value,
  // including the cases that find nothing.
  for (const auto& c : cases) {
    int pos = -1;
    EXPECT_EQ(SingleCharPos(QLatin1Char('"'), c.text, pos), c.pos) << c.text;
    EXPECT_EQ(pos, c.pos) << c.text;
    EXPECT_EQ(SingleCharCount(QLatin1Char('"'), c.text), c.count) << c.text;
  }
}

TEST(GridStrings, CharacterRunsAndReplacement) {
  // Each run shrinks to one occurrence of the character, including runs at either end of the text.
  EXPECT_EQ(CollapseCharRuns(QLatin1Char(' '), "  a   b c  "), QString(" a b c "));
  EXPECT_EQ(CollapseCharRuns(QLatin1Char(','), "a,,,b"), QString("a,b"));
  QString text = "secret";
  FillChars(text, QLatin1Char('*'));
  EXPECT_EQ(text, QString("******"));
  EXPECT_EQ(LowCaseChar(QLatin1Char('Q')), QLatin1Char('q'));
  EXPECT_EQ(LowCaseChar(QLatin1Char('7')), QLatin1Char('7'));
  EXPECT_EQ(LowCaseChar(QChar(0xC9)), QChar(0xC9));  // É: only A to Z
  EXPECT_EQ(ConcatStrings({"ab", "", "cd"}), QString("abcd"));
}

TEST(GridStrings, NameCase) {
  const struct {
    const char* text;
    const char* result;
  } cases[] = {
      {"jOHN smith", "John Smith"},
      {"o'neil-jones", "O'Neil-Jones"},
      {"st.john,anne", "St.John,Anne"},
      {"MCDONALD", "McDonald"},
      {"ronald mcdonald", "Ronald McDonald"},
      {"mc", "Mc"},
      {"HENRY II", "Henry II"},  // a final numeral stays upper case
      {"henry ii", "Henry Ii"},
      {"JOHN I", "John I"},
      {"II VIII", "Ii Viii"},
      {"", ""},
  };
  // A closing Roman numeral stays upper case only after another word: "HENRY II" keeps II, but
  // lower-case "ii" and the all-numeral "II VIII" are only capitalised.
  for (const auto& c : cases) EXPECT_EQ(NameCase(c.text), QString(c.result)) << c.text;
}

TEST(GridStrings, RowColumnReferences) {
  const struct {
    const char* text;
    bool ok;
    TPoint point;
  } cases[] = {
      {"R12C3", true, {3, 12}},
      {"r1c1", true, {1, 1}},
      {"R1C", false, {}},     // too short
      {"RC12", false, {}},    // no row
      {"R12C", false, {}},    // no column
      {"R1X2", false, {}},
      {"A1C2", false, {}},
      {"R-1C2", false, {}},
      {"R99999999999C1", false, {}},
  };
  for (const auto& c : cases) {
    // The point starts at -7,-7, so a failed parse is shown to leave it unchanged. On success x
    // holds the column and y the row, so R12C3 gives {3, 12}.
    TPoint point{-7, -7};
    EXPECT_EQ(ParseRCReference(c.text, point), c.ok) << c.text;
    const TPoint expected = c.ok ? c.point : TPoint{-7, -7};
    EXPECT_EQ(point, expected) << c.text;
  }
}

TEST(GridStrings, Urls) {
  const struct {
    const char* text;
    bool url;
    const char* stripped;
  } cases[] = {
      {"http://example.org/a", true, "example.org/a"},
      {"mailto:someone@example.org", true, "someone@example.org"},
      {"see ftp://host", true, "host"},
      {"www.example.org", false, "www.example.org"},
      {"MAILTO:x", false, "MAILTO:x"},
  };
  // A protocol is found anywhere in the text, but only in lower case. Stripping removes everything
  // up to and including the protocol, and leaves texts with no recognised protocol as they are.
  for (const auto& c : cases) {
    EXPECT_EQ(IsURL(c.text), c.url) << c.text;
    QString text = c.text;
    StripURLProtocol(text);
    EXPECT_EQ(text, QString(c.stripped)) << c.text;
  }
}

TEST(GridStrings, PointInRectangleCountsEveryBorder) {
  // From the expected results, the rectangle spans x from 10 to 30 and y from 20 to 40, with both
  // edges included on each axis.
  const auto r = Rect(10, 20, 30, 40);
  EXPECT_TRUE(PtInRectIncl(r, 10, 20));
  EXPECT_TRUE(PtInRectIncl(r, 30, 40));
  EXPECT_FALSE(PtInRectIncl(r, 31, 40));
  EXPECT_FALSE(PtInRectIncl(r, 9, 25));
  EXPECT_FALSE(PtInRectIncl(r, 20, 41));
}

}  // namespace
}  // namespace grid
