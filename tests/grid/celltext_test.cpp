#include <gtest/gtest.h>

#include "grid/celltext.h"

namespace grid {
namespace {

const TFormatSettings kDotThousands{QLatin1Char('.'), QLatin1Char(','), QLatin1Char('.'), "dd.MM.yyyy"};
const TFormatSettings kCommaThousands{QLatin1Char(','), QLatin1Char('.'), QLatin1Char('/'), "M/d/yyyy"};

TEST(CellTextKind, MarkersAtTheStartAndHtmlTagsAnywhere) {
  const struct {
    const char* text;
    bool checkHTML;
    int kind;
  } cases[] = {
      {"=", false, kPlainText},          // a lone "=" is too short for a formula
      {"=A1+B1", false, kFormulaText},
      {"|\\0041", false, kUnicodeText},
      {"{\\rtf1}", false, kRtfText},
      {"=<B>x</B>", true, kFormulaText}, // the formula marker wins
      {"a <B>bold</B>", true, kHtmlText},
      {"<I>x", true, kHtmlText},
      {"x</", true, kHtmlText},
      {"a <B>bold", false, kPlainText},  // HTML only when asked for
      {"a <b>bold", true, kPlainText},   // tags are recognised as written
      {"plain", true, kPlainText},
      {"", true, kPlainText},
  };
  for (const auto& c : cases) EXPECT_EQ(CellTextKind(c.text, c.checkHTML), c.kind) << c.text;
}

TEST(NumberKind, IntegerFloatOrNeitherUnderTheGivenSeparators) {
  const struct {
    const char* text;
    const TFormatSettings& format;
    int kind;
  } cases[] = {
      {"", kDotThousands, kNoNumber},
      {"123", kDotThousands, kIntegerNumber},
      {"-123", kDotThousands, kIntegerNumber},
      {"12-3", kDotThousands, kIntegerNumber},  // the place of the minus is not checked
      {"1-2-3", kDotThousands, kNoNumber},      // more than one minus
      {"--", kDotThousands, kNoNumber},
      {"1.234,5", kDotThousands, kFloatNumber},
      {"1.234.567,5", kDotThousands, kFloatNumber},
      {",5", kDotThousands, kFloatNumber},
      {".234", kDotThousands, kNoNumber},  // a thousand separator needs a digit before it
      {"1..234", kDotThousands, kNoNumber},
      {"1,2,3", kDotThousands, kNoNumber},  // two decimal separators
      {"1.2.3", kDotThousands, kNoNumber},  // thousand separators too close together
      {"1,234.5", kCommaThousands, kFloatNumber},
      {"12a", kCommaThousands, kNoNumber},
      {"1 234", kCommaThousands, kNoNumber},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberKind(c.text, c.format), c.kind) << c.text;
}

TEST(CleanNumber, ReadyForTheCLocaleConversion) {
  const struct {
    const char* text;
    const TFormatSettings& format;
    const char* cleaned;
  } cases[] = {
      {"(12,50)", kDotThousands, "-12.50"},  // brackets make it negative
      {"  1.234,5  ", kDotThousands, "1234.5"},
      {"EUR -3,5", kDotThousands, "-3.5"},  // a minus among the leading characters
      {"$1,234.50 net", kCommaThousands, "1234.50"},
      {"12kg", kCommaThousands, "12"},       // the first other character ends the number
      {"1-2", kCommaThousands, "1-2"},       // a minus inside is kept as it is
      {"abc", kCommaThousands, ""},
      {"", kCommaThousands, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanNumber(c.text, c.format), QString(c.cleaned)) << c.text;
}

TEST(SelectPositiveLimit, ZeroMeansNoLimit) {
  const struct {
    int value, min, max, result;
  } cases[] = {
      {50, 10, 10, 50},  // equal limits: none
      {50, 10, 40, 40},
      {5, 10, 40, 10},
      {25, 10, 40, 25},
      {500, 10, 0, 500},  // no maximum
      {5, 0, 40, 5},      // no minimum
  };
  for (const auto& c : cases)
    EXPECT_EQ(SelectPositiveLimit(c.value, c.min, c.max), c.result) << c.value << " " << c.min << " " << c.max;
}

}  // namespace
}  // namespace grid
