/*
 * Checks how CSV text reaches a grid: choosing the delimiter from the first two lines, splitting a
 * line into fields with quote rules, splitting file or pasted text into lines, and loading files
 * into a TProStringGrid. The delimiter and field tables run as parameterized suites, each case
 * named by its own name field. The CSVLoad fixture writes every test's bytes to a new numbered
 * file in a temporary directory and loads it into the fixture's grid. That grid starts with five
 * rows, as the unreadable-file test shows.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "grid/csvfields.h"
#include "grid/griderror.h"
#include "grid/prostringgrid.h"
#include "platform/codepage/codepage.h"

namespace grid {
namespace {

struct DelimiterCase {
  const char* name;
  const char* line1;
  const char* line2;
  char16_t expected;  // 0: none found
  // Makes gtest print a failing case by its name instead of dumping the struct's bytes.
  friend void PrintTo(const DelimiterCase& c, std::ostream* out) { *out << c.name; }
};

class CSVDelimiter : public testing::TestWithParam<DelimiterCase> {};

TEST_P(CSVDelimiter, IsTheOneTheFirstTwoLinesAgreeOn) {
  const DelimiterCase& c = GetParam();
  EXPECT_EQ(DetectCSVDelimiter(QString::fromUtf8(c.line1), QString::fromUtf8(c.line2)), QChar(c.expected));
}

// The lambda names each instantiated test after its case, so every name must be unique and made
// only of letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Cases, CSVDelimiter,
    testing::Values(DelimiterCase{"EarlierCandidateWinsATie", "a,b;c,d;e,f;g", "1,2;3,4;5,6;7", u','},
                    DelimiterCase{"SameCountBeatsMore", "a;b;c|d", "1;2;3|4|5|6", u';'},
                    DelimiterCase{"UnequalCountsFallToTheThirdPass", "a;b;c", "1;2", u';'},
                    DelimiterCase{"OneLineFileAgainstAnEmptySecondLine", "a|b|c", "", u'|'},
                    DelimiterCase{"DoubledCharactersAreNotDelimitersInPassOne", "a##b#c", "1#2#3", u'#'},
                    DelimiterCase{"TabSeparated", "a\tb", "1\t2", u'\t'},
                    DelimiterCase{"NoCandidateAtAll", "abc", "def", 0}),
    [](const testing::TestParamInfo<DelimiterCase>& info) { return info.param.name; });

struct FieldCase {
  const char* name;
  const char* line;
  std::vector<const char*> fields;
  friend void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }
};

class CSVFields : public testing::TestWithParam<FieldCase> {};

TEST_P(CSVFields, ResolveQuotesWithinTheLine) {
  const FieldCase& c = GetParam();
  std::vector<QString> expected;
  for (const char* f : c.fields) expected.push_back(QString::fromUtf8(f));
  // The second argument is the delimiter; quotes are resolved only within the one line given.
  EXPECT_EQ(SplitCSVFields(QString::fromUtf8(c.line), u','), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CSVFields,
    testing::Values(FieldCase{"Plain", "a,b,c", {"a", "b", "c"}},
                    FieldCase{"EmptyFieldsInside", "a,,c", {"a", "", "c"}},
                    FieldCase{"QuotedDelimiterAndDoubledQuotes", R"("x, ""y""",z)", {R"(x, "y")", "z"}},
                    FieldCase{"TrailingDelimiterMakesNoLastField", "a,b,", {"a", "b"}},
                    FieldCase{"UnquotedLastFieldKeepsItsQuote", R"(tv,5" dish)", {"tv", R"(5" dish)"}},
                    FieldCase{"UnquotedLastFieldEndingInAQuote", R"(tv,12")", {"tv", R"(12")"}},
                    FieldCase{"QuotedLastField", R"(a,"b,c")", {"a", "b,c"}},
                    FieldCase{"UnclosedQuoteRunsToTheLineEnd", R"(a,"b,c)", {"a", "b,c"}},
                    FieldCase{"UnclosedQuoteAlone", R"(")", {""}},
                    FieldCase{"TextAfterAClosingQuoteIsDropped", R"("ab"cd,e)", {"ab", "e"}}),
    [](const testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

TEST(CSVLines, ABareLFStaysInsideALineWhenLinesEndInCR) {
  // Once the text holds CRs, a line ends at CR, whether or not LF follows it, and a bare LF stays
  // in the line. A final line end leaves no empty last line.
  EXPECT_EQ(SplitCSVLines("a\nb\r\nc\rd\r\n"), QStringList({"a\nb", "c", "d"}));
  EXPECT_EQ(SplitCSVLines("a\n\nb"), QStringList({"a", "", "b"})) << "LF-only text ends its lines at LF";
  // Empty text yields no lines at all, not one empty line.
  EXPECT_EQ(SplitCSVLines(""), QStringList());
}

TEST(CSVLines, PastedTextWithoutCRKeepsTheLFsOfQuotedFields) {
  const struct {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"a\nb", {"a", "b"}},
      {"\"a\nb\"\tc", {"\"a\nb\"\tc"}},
      {"x\t\"a\nb\"\n2", {"x\t\"a\nb\"", "2"}},
      {"5\" dish\nnext", {"5\" dish", "next"}},  // a quote inside a field opens nothing
      {"\"a\"\"\nb\"\nc", {"\"a\"\"\nb\"", "c"}},
      {"a\r\n\"b\nc\"", {"a", "\"b\nc\""}},  // with CRs the lines end at CR alone
  };
  // Without CR, a line ends at LF unless the LF lies inside a quoted field that opened at the
  // start of a field. A doubled quote, as in "a""\nb", does not close the field.
  for (const auto& c : cases) EXPECT_EQ(SplitPastedLines(c.text), c.lines) << c.text;
}

class CSVLoad : public testing::Test {
 protected:
  // Bumping files first gives f1.csv, f2.csv and so on, so a second write in one test never
  // overwrites the first. The QFile closes on return, so the bytes are on disk before the load.
  // EXPECT, not ASSERT, is used because ASSERT macros need a void function.
  QString Write(const QByteArray& bytes) {
    const QString name = dir.filePath(QString("f%1.csv").arg(++files));
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return name;
  }
  QTemporaryDir dir;
  int files = 0;
  TProStringGrid grid;
};

// What a writer of such files does: every field quoted, inner quotes
// doubled, a line break inside a field written as a bare LF.
QString Quoted(QString text) { return '"' + text.replace("\"", "\"\"").replace("\r\n", "\n") + '"'; }

TEST_F(CSVLoad, NamesComeBackAsTheyWereWritten) {
  const QStringList names = {"Polsat; News, HD", "Kino \"Polska\"", "Dwie\r\nlinie", "Łódź Ślężą żółć",
                             "5\" dish"};
  QString text;
  for (int i = 0; i < names.size(); ++i) text += QString::number(i + 1) + ';' + Quoted(names[i]) + "\r\n";
  // Both passes load into the same grid and expect exactly one row per name, so a second load
  // without append replaces the rows.
  for (const bool codePage : {false, true}) {
    SCOPED_TRACE(codePage ? "Central European code page" : "UTF-8");
    QByteArray bytes = text.toUtf8();
    // No encoding is passed to LoadFromCSV, so UTF-8 and code-page bytes of the same text must
    // give the same cells. Quoted wrote the CRLF name with a bare LF, and the cell must hold CRLF
    // again.
    if (codePage) bytes = QByteArray::fromStdString(platform::EncodeCentralEuropean(text.toStdString()).bytes);
    grid.LoadFromCSV(Write(bytes));
    ASSERT_EQ(grid.RowCount(), names.size());
    for (int i = 0; i < names.size(); ++i) {
      EXPECT_EQ(grid.Cells(0, i), QString::number(i + 1));
      EXPECT_EQ(grid.Cells(1, i), names[i]);
      // Each line has two fields, so column 2 stays empty.
      EXPECT_EQ(grid.Cells(2, i), "");
    }
  }
}

// "a,b," has no third field, so two columns stay enough. The empty middle line still takes row 1,
// which puts "c" in row 2 and the row count at 3.
TEST_F(CSVLoad, ATrailingDelimiterGrowsNoColumnAndEmptyLinesKeepTheirRows) {
  grid.SetColCount(2);
  grid.LoadFromCSV(Write("a,b,\r\n\r\nc,d,\r\n"));
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(0, 2), "c");
  EXPECT_EQ(grid.Cells(2, 0), "") << "no empty cell written past the last field";
}

// Data starts at column 1, row 1. That gives one fixed row plus two file lines, 3 rows, while the
// column count stays at its earlier 5 and does not shrink.
TEST_F(CSVLoad, WithoutFixedCellsTheFileStartsAtTheFirstDataCell) {
  grid.SetFixedCellsInFiles(false);
  grid.SetDelimiter(u';');
  grid.LoadFromCSV(Write("a;b\nc;d\n"));
  EXPECT_EQ(grid.Cells(1, 1), "a");
  EXPECT_EQ(grid.Cells(2, 2), "d");
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.ColCount(), 5) << "the columns there were are enough";
}

// With tilde line breaks on, "one~two" becomes "one\r\ntwo" in the cell.
TEST_F(CSVLoad, TildeLineBreaksBecomeLineBreaks) {
  grid.SetTildeLineBreaks(true);
  grid.LoadFromCSV(Write("one~two,x\n"));
  EXPECT_EQ(grid.Cells(0, 0), "one\r\ntwo");
}

// The grid is 2 by 3, with "kept" in row 1 and the visible floating footer in row 2. Appending two
// lines puts them at rows 2 and 3 and moves the footer to row 4, so there are 5 rows.
TEST_F(CSVLoad, AppendKeepsTheFloatingFooterRowLast) {
  grid.SetColCount(2);
  grid.SetRowCount(3);
  grid.SetCells(0, 1, "kept");
  grid.FloatingFooter().SetVisible(true);
  grid.SetCellsRaw(0, 2, "footer");
  grid.LoadFromCSV(Write("x,y\nz,w\n"), true);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Cells(0, 1), "kept");
  EXPECT_EQ(grid.Cells(0, 2), "x");
  EXPECT_EQ(grid.Cells(0, 3), "z");
  EXPECT_EQ(grid.GetCellsRaw(0, 4), "footer");
}

// The message must read "Cannot open file " plus the path. The cell and the default 5 rows must be
// unchanged, so nothing is cleared before the open succeeds.
TEST_F(CSVLoad, AFileThatCannotBeReadChangesNothing) {
  grid.SetCells(1, 1, "before");
  const QString missing = dir.filePath("missing.csv");
  try {
    grid.LoadFromCSV(missing);
    FAIL() << "no error raised";
  } catch (const EProGridError& e) {
    EXPECT_EQ(QString::fromStdString(e.what()), "Cannot open file " + missing);
  }
  EXPECT_EQ(grid.Cells(1, 1), "before");
  EXPECT_EQ(grid.RowCount(), 5);
}

// After each of 3 lines, the progress is lines read over total: 1/3 gives 33, 2/3 gives 67, so it
// rounds rather than truncates, and 3/3 gives 100, with no value sent twice.
TEST_F(CSVLoad, ProgressCountsUpToAHundredOnceEach) {
  std::vector<int> progress;
  grid.OnFileProgress = [&](QObject*, int percent) { progress.push_back(percent); };
  grid.LoadFromCSV(Write("a\nb\nc\n"));
  EXPECT_EQ(progress, (std::vector<int>{33, 67, 100}));
  EXPECT_EQ(grid.RowCount(), 3);
}

// The selection {0,0,1,1} covers columns 0–1 of rows 0–1. Rows are joined by CRLF with none after
// the last.
TEST_F(CSVLoad, SelectionAsTextJoinsCellsByTabAndRowsByCRLF) {
  grid.LoadFromCSV(Write("a,b,c\nd,e,f\ng,h,i\n"));
  grid.SetSelection({0, 0, 1, 1});
  EXPECT_EQ(grid.SelectionAsText(), "a\tb\r\nd\te");
  grid.SetCells(0, 0, "two\r\nlines");
  grid.SetQuoteMultiLineCells(true);
  grid.SetMultilinecells(true);
  // With both options on, a multi-line cell is quoted and its CRLF is written as a bare LF inside
  // the quotes.
  EXPECT_EQ(grid.SelectionAsText(), "\"two\nlines\"\tb\r\nd\te");
}

}  // namespace
}  // namespace grid
