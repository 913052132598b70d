#include <gtest/gtest.h>

#include "grid/gridlines.h"

namespace grid {
namespace {

TEST(GridLines, SplitFirstLineTakesTheLineAndItsBreak) {
  const struct {
    const char* text;
    bool keep;
    const char* line;
    const char* rest;
  } cases[] = {
      {"one\r\ntwo\r\nthree", false, "one", "two\r\nthree"},
      {"one\rtwo", false, "one", "two"},
      {"one\r\n\ntwo", false, "one", "\ntwo"},  // only one LF belongs to the break
      {"\r\ntwo", false, "", "two"},
      {"one\r", false, "one", ""},
      {"single", false, "single", ""},
      {"one\r\ntwo", true, "one", "one\r\ntwo"},  // keep: the text is only read
      {"single", true, "single", "single"},
  };
  for (const auto& c : cases) {
    QString text = c.text;
    QString line = "stale";
    SplitFirstLine(text, c.keep, line);
    EXPECT_EQ(line, QString(c.line)) << c.text;
    EXPECT_EQ(text, QString(c.rest)) << c.text;
  }
}

TEST(GridLines, LineCountCountsCarriageReturns) {
  EXPECT_EQ(LineCount("a\r\nb\rc", true), 3);
  EXPECT_EQ(LineCount("a\nb", true), 1);  // LF alone is no break
  EXPECT_EQ(LineCount("a\r\nb\rc", false), 1);
  EXPECT_EQ(LineCount("", true), 1);
}

TEST(GridLines, OtherBreakConventionsBecomeCrLf) {
  EXPECT_EQ(EscapedLFToCR("a\\nb\\n"), QString("a\rb\r"));
  EXPECT_EQ(EscapedLFToCR("a\\tb\\"), QString("a\\tb\\"));

  const struct {
    const char* text;
    const char* result;
  } lf[] = {
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\r\nb\nc", "a\r\nb\r\nc"},  // a break that is CR LF already stays as it is
      {"\n", "\r\n"},
      {"a\rb", "a\rb"},
  };
  for (const auto& c : lf) {
    QString text = c.text;
    LFToCRLF(text);
    EXPECT_EQ(text, QString(c.result)) << c.text;
  }

  QString tildes = "a~b~~";
  TildeToCRLF(tildes);
  EXPECT_EQ(tildes, QString("a\r\nb\r\n\r\n"));
}

TEST(GridLines, CsvQuoteKeepsLineFeedsAndDoublesInnerQuotes) {
  const struct {
    const char* text;
    const char* result;
  } cases[] = {
      {"a\r\nb", "\"a\nb\""},
      {"a\rb\nc", "\"a\rb\nc\""},   // only CR LF pairs lose their CR
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"5\" dish\r\nLNB", "\"5\"\" dish\nLNB\""},  // one cell when read back
      {"\"", "\"\"\"\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    QString text = c.text;
    CSVQuote(text);
    EXPECT_EQ(text, QString(c.result)) << c.text;
  }
}

}  // namespace
}  // namespace grid
