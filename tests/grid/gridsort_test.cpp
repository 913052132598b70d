/*
 * Tests for how the grid sorts rows and compares two cells. Each test builds a fresh
 * TProStringGrid, mostly through FillNamed, so row 0 is the fixed header and data starts at row 1.
 * It then sets SortSettings, sort indexes or event handlers, calls one sort entry point (QSort,
 * QSortIndexed, QSortGroups or BubbleSortColumn), and reads columns back through Column. Several
 * tests sort the same grid twice, once with an empty OnRawCompare handler and once without, and
 * require the two results to be equal. UsDates must be alive during any date compare, because
 * reading a date follows the default locale.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <algorithm>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

#include "grid/griderror.h"
#include "grid/gridfooter.h"
#include "grid/prostringgrid.h"
#include "gridrows.h"

namespace grid {
namespace {

using gridtest::Column;
using gridtest::FillNamed;
using enum TSortStyle;

// Dates read in the month/day/year form while a test runs.
class UsDates {
 public:
  // Makes US English the default locale, so short dates such as 1/2/03 read month first in every
  // QLocale built from here on.
  UsDates() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  ~UsDates() { QLocale::setDefault(saved_); }

 private:
  // Default-constructed before the constructor body runs, so it holds the default locale that was
  // in force before the US one was set; the destructor puts that locale back.
  QLocale saved_;
};

// Gives a 6x6 image filled with one colour. Two images of the same colour compare equal, so a test
// can check a cell's bitmap against a fresh Icon of the colour it expects.
QImage Icon(Qt::GlobalColor color) {
  QImage image(6, 6, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// With IgnoreBlanks on, BlankPos alone decides where the empty cell lands, whatever the Direction,
// and the other cells keep numeric order: 9 before 10 ascending, 10 before 9 descending.
TEST(GridSort, BlanksGoWhereBlankPosSaysInEitherDirection) {
  struct Case {
    TSortDirection direction;
    TSortBlankPosition blanks;
    QStringList sorted;
  };
  const std::vector<Case> cases = {
      {TSortDirection::sdAscending, TSortBlankPosition::blLast, {"9", "10", ""}},
      {TSortDirection::sdDescending, TSortBlankPosition::blLast, {"10", "9", ""}},
      {TSortDirection::sdAscending, TSortBlankPosition::blFirst, {"", "9", "10"}},
      {TSortDirection::sdDescending, TSortBlankPosition::blFirst, {"", "10", "9"}},
  };
  for (const Case& c : cases) {
    TProStringGrid grid;
    // Rows 1 to 3 hold 10, 9 and a blank, so RowCount is 4 including the header row.
    FillNamed(grid, {"10", "9", ""});
    grid.SortSettings().Column = 1;
    grid.SortSettings().IgnoreBlanks = true;
    grid.SortSettings().BlankPos = c.blanks;
    grid.SortSettings().Direction = c.direction;
    grid.QSort();
    EXPECT_EQ(Column(grid, 1), c.sorted);
    // Whatever rows the sort adds for its own use, the row count must be back at the header plus
    // three afterwards.
    EXPECT_EQ(grid.RowCount(), 4) << "the scratch rows are gone";
  }
}

// Full is not set here, yet ties in column 1 are broken by column 2. Trace: the rows b/2, a/9,
// b/1, a/3 end as a/3, a/9, b/1, b/2, and column 0 then shows the original row numbers 4, 2, 3, 1.
TEST(GridSort, FullBreaksTiesOnTheFollowingColumns) {
  TProStringGrid grid;
  FillNamed(grid, {"b", "a", "b", "a"});
  const QStringList seconds = {"2", "9", "1", "3"};
  for (int row = 1; row <= 4; ++row) grid.SetCells(2, row, seconds[row - 1]);
  grid.SortSettings().Column = 1;
  grid.QSort();
  EXPECT_EQ(Column(grid, 1), QStringList({"a", "a", "b", "b"}));
  EXPECT_EQ(Column(grid, 2), QStringList({"3", "9", "1", "2"}));
  EXPECT_EQ(Column(grid, 0), QStringList({"4", "2", "3", "1"})) << "whole rows move";
}

// Indexes apply in the order they are added: column 2 with false sorts descending, then column 0
// with true sorts ascending. Keys 1,2,1,2 with column 0 values 4,3,2,1 put the two key-2 rows
// first, ordered 1 then 3, and the key-1 rows after them, ordered 2 then 4.
TEST(GridSort, IndexedSortTakesEachColumnsDirection) {
  TProStringGrid grid;
  FillNamed(grid, {"x", "y", "z", "w"});
  const QStringList keys = {"1", "2", "1", "2"};
  for (int row = 1; row <= 4; ++row) grid.SetCells(2, row, keys[row - 1]);
  const QStringList firsts = {"4", "3", "2", "1"};
  for (int row = 1; row <= 4; ++row) grid.SetCells(0, row, firsts[row - 1]);
  grid.SortIndexes().AddIndex(2, false);
  grid.SortIndexes().AddIndex(0, true);
  grid.QSortIndexed();
  EXPECT_EQ(Column(grid, 2), QStringList({"2", "2", "1", "1"}));
  EXPECT_EQ(Column(grid, 0), QStringList({"1", "3", "2", "4"}));
}

// An empty index list must raise EProGridError with exactly this message, and it must leave the
// rows and the row count as they were.
TEST(GridSort, IndexedSortWithoutIndexesIsRefused) {
  TProStringGrid grid;
  FillNamed(grid, {"b", "a"});
  try {
    grid.QSortIndexed();
    // Reached only if QSortIndexed returns without throwing.
    FAIL() << "no exception";
  } catch (const EProGridError& e) {
    EXPECT_STREQ(e.what(), "No indexes specified for indexed sort");
  }
  EXPECT_EQ(Column(grid, 1), QStringList({"b", "a"}));
  EXPECT_EQ(grid.RowCount(), 3);
}

// Built without FillNamed, so row 0 is empty. Colours go in column 1 and icons in column 2, so the
// test shows that both kinds of cell property follow their row.
TEST(GridSort, BubbleSortMovesColoursAndIconsWithTheirRows) {
  TProStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(4);
  const QStringList numbers = {"10", "9", "100"};
  const std::vector<platform::ui::TColor> colours = {0x0000FF, 0x00FF00, 0xFF0000};
  const std::vector<Qt::GlobalColor> icons = {Qt::red, Qt::green, Qt::blue};
  for (int row = 1; row <= 3; ++row) {
    grid.SetCells(0, row, numbers[row - 1]);
    grid.SetCells(1, row, "name " + numbers[row - 1]);
    grid.SetCellColors(1, row, colours[static_cast<std::size_t>(row - 1)]);
    grid.AddBitmap(2, row, Icon(icons[static_cast<std::size_t>(row - 1)]), false, TCellHAlign::haLeft,
                   TCellVAlign::vaTop);
  }
  // Under the automatic style, column 0 compares as numbers, so 10, 9, 100 become 9, 10, 100. That
  // is old rows 2, 1, 3, so the new row 1 must carry the second colour and the green icon.
  grid.BubbleSortColumn(0);
  EXPECT_EQ(Column(grid, 0), QStringList({"9", "10", "100"}));
  EXPECT_EQ(Column(grid, 1), QStringList({"name 9", "name 10", "name 100"}));
  EXPECT_EQ(grid.CellColors(1, 1), 0x00FF00u);
  EXPECT_EQ(grid.CellColors(1, 2), 0x0000FFu);
  EXPECT_EQ(grid.CellColors(1, 3), 0xFF0000u);
  EXPECT_EQ(grid.GetCellGraphic(2, 1)->Bitmap, Icon(Qt::green));
  EXPECT_EQ(grid.GetCellGraphic(2, 2)->Bitmap, Icon(Qt::red));
  EXPECT_EQ(grid.GetCellGraphic(2, 3)->Bitmap, Icon(Qt::blue));
}

// A grid of one row has nothing to exchange, and the sort must leave its only cell alone.
TEST(GridSort, BubbleSortLeavesOneRowAndTheFooterRowAlone) {
  TProStringGrid single;
  single.SetRowCount(1);
  single.SetCells(0, 0, "only");
  single.BubbleSortColumn(0);
  EXPECT_EQ(single.Cells(0, 0), "only");

  TProStringGrid grid;
  FillNamed(grid, {"c", "b", "a", "total"});
  // With the floating footer visible, the last row counts as the footer and is kept out of the
  // bubble sort.
  grid.FloatingFooter().SetVisible(true);
  grid.BubbleSortColumn(1);
  EXPECT_EQ(Column(grid, 1), QStringList({"a", "b", "c", "total"})) << "the footer row stays last";
}

// "10" compares as a number, "9a" as text: each is "greater" when it is
// the first cell of the compare, so exchanging neighbours never settles.
TEST(GridSort, BubbleSortEndsOnCellsThatCompareDifferentlyEachWay) {
  TProStringGrid grid;
  FillNamed(grid, {"10", "9a", "10", "9a"});
  // The test only requires this call to return. The order is checked after the result list is
  // sorted, so any arrangement of the same rows passes.
  grid.BubbleSortColumn(1);
  QStringList sorted = Column(grid, 1);
  // Sorting the copy makes the check independent of the order in which the bubble sort stopped.
  sorted.sort();
  EXPECT_EQ(sorted, QStringList({"10", "10", "9a", "9a"})) << "the same rows, in some order";
}

// SingleColumn moves only the cells of the sort column, so column 2 keeps b, c, a. Column 2 also
// moves with its rows when it is hidden.
TEST(GridSort, OtherColumnsMoveUnlessSingleColumnHiddenOnesToo) {
  struct Case {
    const char* name;
    bool singleColumn, hideColumn2;
    QStringList column2;
  };
  const std::vector<Case> cases = {
      {"whole rows", false, false, {"a", "b", "c"}},
      {"single column", true, false, {"b", "c", "a"}},
      {"hidden column", false, true, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    TProStringGrid grid;
    FillNamed(grid, {"b", "c", "a"});
    // Hiding column 2 does not exempt it from the row moves; its expected result matches the
    // whole-rows case.
    if (c.hideColumn2) grid.HideColumn(2);
    grid.SortSettings().Column = 1;
    grid.SortSettings().SingleColumn = c.singleColumn;
    grid.QSort();
    EXPECT_EQ(Column(grid, 1), QStringList({"a", "b", "c"})) << c.name;
    EXPECT_EQ(Column(grid, 2), c.column2) << c.name;
  }
}

// A sort no compare of which looks at the rows runs on the keys and moves
// the rows at the end; a raw compare handler makes it exchange rows as it
// goes. Both must leave every row, its height and its flag in one order,
// ties included.
TEST(GridSort, SortingOnTheKeysEndsAsExchangingRowsDoes) {
  QStringList names;
  // (i*37)%11 over 60 rows gives every value from 0 to 10 several times, so the sort has many
  // equal keys to place.
  for (int i = 0; i < 60; ++i) names << QString::number((i * 37) % 11);  // many ties
  auto sorted = [&](bool rawHandler) {
    TProStringGrid grid;
    FillNamed(grid, names);
    // Lets each row carry its own selection flag, which the result string records.
    grid.MouseActions().DisjunctRowSelect = true;
    for (int row = 1; row <= names.size(); ++row) {
      grid.SetRowHeights(row, 20 + row % 7);
      grid.SetRowSelect(row, row % 3 == 0);
      grid.SetCells(2, row, QString("row %1").arg(row));
    }
    // The handler does nothing, but having one set is what makes the sort exchange rows as it
    // goes, as the comment above the test says.
    if (rawHandler) grid.OnRawCompare = [](QObject*, int, int, int, int&) {};
    grid.SortSettings().Column = 1;
    grid.QSort();
    QStringList rows;
    for (int row = 1; row <= names.size(); ++row)
      rows << QString("%1|%2|%3|%4").arg(grid.Cells(1, row), grid.Cells(2, row)).arg(grid.RowHeights(row)).arg(grid.RowSelect(row));
    return rows;
  };
  const QStringList exchanged = sorted(true);
  EXPECT_EQ(sorted(false), exchanged);
  // Key 0 is the smallest and must come first; key 10 is the largest and must come last.
  EXPECT_TRUE(exchanged.front().startsWith("0|"));
  EXPECT_TRUE(exchanged.back().startsWith("10|"));
}

// Moving the rows to their sorted places at the end takes each row's cells
// and cell properties, height, selection flag and the current row along,
// whether the rows are of one height or not and whether every row or none
// carries a flag; it must end as exchanging rows does.
TEST(GridSort, RowsCarryTheirStateToTheirSortedPlaces) {
  constexpr int kRows = 80;
  struct Case {
    const char* name;
    bool oneHeight;
    bool flags;  // whether every row has its selection flag
  };
  const std::vector<Case> cases = {
      {"one height, every row flagged", true, true},
      {"one height, no flags", true, false},
      {"heights differing, every row flagged", false, true},
  };
  for (const Case& c : cases) {
    auto sorted = [&](bool rawHandler) {
      QStringList names;
      // (i*37)%23 over 80 rows gives repeated keys among 23 values.
      for (int i = 0; i < kRows; ++i) names << QString::number((i * 37) % 23);  // ties
      TProStringGrid grid;
      FillNamed(grid, names);
      grid.MouseActions().DisjunctRowSelect = true;
      for (int row = 1; row <= kRows; ++row) {
        // When this is skipped, every row keeps the height of 20 that FillNamed set.
        if (!c.oneHeight) grid.SetRowHeights(row, 20 + row % 5);
        if (c.flags) grid.SetRowSelect(row, row % 3 == 0);
        grid.SetCells(2, row, QString("row %1").arg(row));
        // Every fourth row gets a colour: rows 4, 12, 20 and so on get lime, and rows 8, 16 and so
        // on get red. So cell properties exist on only some rows, and they must end on the same
        // rows in both runs.
        if (row % 4 == 0) grid.SetCellColors(2, row, row % 8 ? platform::ui::clLime : platform::ui::clRed);
      }
      // Row 17 is current before the sort. MoveRowOnSort makes it follow its data, and the final
      // "current" entry checks that both sort paths leave it in the same place.
      grid.SetRow(17);
      grid.Navigation().MoveRowOnSort = true;
      if (rawHandler) grid.OnRawCompare = [](QObject*, int, int, int, int&) {};
      grid.SortSettings().Column = 1;
      grid.QSort();
      QStringList rows;
      for (int row = 1; row <= kRows; ++row)
        rows << QString("%1|%2|%3|%4|%5")
                    .arg(grid.Cells(1, row), grid.Cells(2, row))
                    .arg(grid.CellColors(2, row))
                    .arg(grid.RowHeights(row))
                    .arg(grid.RowSelect(row));
      rows << QString("current %1").arg(grid.Row());
      return rows;
    };
    const QStringList exchanged = sorted(true);
    EXPECT_EQ(sorted(false), exchanged) << c.name;
    EXPECT_EQ(exchanged.front().left(2), "0|") << c.name;
  }
}

// Without tie-breaks the quicksort leaves equal cells in an order of its
// own; sorting on the keys must leave them in that same order for every
// kind of column: whole numbers, texts, numbers that do not all read,
// numbers and texts mixed, blanks placed, either direction.
TEST(GridSort, TiesEndInTheOrderExchangingRowsLeavesThem) {
  // Builds a 90-row column by calling the given generator with each row index.
  auto column = [](auto text) {
    QStringList names;
    for (int i = 0; i < 90; ++i) names << text(i);
    return names;
  };
  struct Case {
    const char* name;
    QStringList cells;
    TSortDirection direction = TSortDirection::sdAscending;
    bool ignoreBlanks = false;
  };
  // The cases reach different compare paths: "5-" is a text that does not read as a number, texts
  // starting with x are mixed in with numbers, and empty cells are placed by IgnoreBlanks.
  const std::vector<Case> cases = {
      {"whole numbers", column([](int i) { return QString::number((i * 37) % 13 - 4); })},
      {"whole numbers descending", column([](int i) { return QString::number((i * 37) % 13); }),
       TSortDirection::sdDescending},
      {"fractions and a number that does not read",
       column([](int i) { return i % 10 == 0 ? QString("5-") : QString::number((i * 7) % 9 / 4.0); })},
      {"texts", column([](int i) { return QString("name %1").arg((i * 31) % 17); })},
      {"numbers and texts", column([](int i) { return i % 4 ? QString::number(i % 6) : QString("x%1").arg(i % 3); })},
      {"numbers and blanks placed", column([](int i) { return i % 5 ? QString::number(i % 7) : QString(); }),
       TSortDirection::sdDescending, true},
      {"texts and blanks placed", column([](int i) { return i % 5 ? QString("t%1").arg(i % 7) : QString(); }),
       TSortDirection::sdAscending, true},
  };
  for (const Case& c : cases) {
    auto sorted = [&](bool rawHandler) {
      TProStringGrid grid;
      FillNamed(grid, c.cells);
      if (rawHandler) grid.OnRawCompare = [](QObject*, int, int, int, int&) {};
      grid.SortSettings().Column = 1;
      // With Full off, ties are not broken, so the order of equal cells comes from the quicksort
      // alone, and both runs must agree on it.
      grid.SortSettings().Full = false;
      grid.SortSettings().Direction = c.direction;
      grid.SortSettings().IgnoreBlanks = c.ignoreBlanks;
      grid.QSort();
      // Column 0 holds each row's original number, so equal lists mean every row, ties included,
      // ended in the same place.
      return Column(grid, 0);
    };
    EXPECT_EQ(sorted(false), sorted(true)) << c.name;
  }
}

// A channel table of several hundred rows, ties going on through columns of
// few values: FEC texts (which the automatic style reads as dates or as
// text depending on the first cell of a compare), small numbers, short
// texts, and a last column whose ties stay ties. Sorting on the keys must
// end as exchanging rows does for every kind of sort column, either
// direction, blanks placed or not, with and without the tie columns, with
// cells that have properties among the rest, and with the automatic style
// off.
TEST(GridSort, ChannelTablesEndAsExchangingRowsLeavesThem) {
  constexpr int kRows = 700;
  using Cell = QString (*)(int row, unsigned random);
  // Each generator picks an entry by the random value modulo std::size, so the modulus follows the
  // length of its array.
  static const char* const kFecs[] = {"1/2", "2/3", "3/4", "5/6", "7/8", "Auto", "", "1/2/03"};
  static const char* const kWords[] = {"Sport", "News", "Kino", "", "HBO", "news"};
  const Cell fec = [](int, unsigned r) { return QString::fromLatin1(kFecs[r % std::size(kFecs)]); };
  const Cell fewNumbers = [](int, unsigned r) { return QString::number(r % 9); };
  const Cell words = [](int, unsigned r) { return QString::fromLatin1(kWords[r % std::size(kWords)]); };
  struct Case {
    const char* name;
    Cell sortCell;
    std::vector<Cell> tieCells;
    TSortDirection direction = TSortDirection::sdAscending;
    bool ignoreBlanks = false;
    bool full = true;
    bool autoFormat = true;
    bool colourSomeSortCells = false;  // cells with properties among the rest
    // An event compares the last column, calling even a row equal to
    // itself "after".
    bool eventComparesLast = false;
  };
  // Whole numbers in the first rows, words below them.
  const Cell numbersThenWords = [](int row, unsigned r) {
    // Rows in the top half get numbers and rows in the lower half get words, so this tie column
    // changes kind partway down.
    return row < kRows / 2 ? QString::number(r % 9) : QString::fromLatin1(kWords[r % std::size(kWords)]);
  };
  // The positional values after the tie columns follow the Case field order: direction,
  // ignoreBlanks, full, autoFormat, colourSomeSortCells, eventComparesLast.
  const std::vector<Case> cases = {
      {"many numbers", [](int, unsigned r) { return QString::number(r % 2000); }, {fec, fewNumbers, words, fewNumbers}},
      {"many numbers descending", [](int, unsigned r) { return QString::number(r % 2000); },
       {fewNumbers, words, fec, fewNumbers}, TSortDirection::sdDescending},
      {"few numbers", fewNumbers, {fewNumbers, fewNumbers, words, fec}},
      {"few numbers, numbers breaking ties", fewNumbers, {fewNumbers, fewNumbers, fewNumbers, fewNumbers},
       TSortDirection::sdDescending},
      {"distinct numbers", [](int row, unsigned) { return QString::number((row * 7919) % 100003); },
       {fec, fewNumbers, words, fewNumbers}},
      {"numbers with blanks placed", [](int, unsigned r) { return r % 6 ? QString::number(r % 300) : QString(); },
       {fec, fewNumbers, words, fewNumbers}, TSortDirection::sdDescending, true},
      {"numbers that do not all read",
       [](int, unsigned r) { return r % 11 ? QString::number(r % 50 / 4.0) : QString("5-"); },
       {words, fewNumbers, fec, fewNumbers}},
      {"FEC texts", fec, {fewNumbers, fewNumbers, words, fewNumbers}},
      {"FEC texts descending, blanks placed", fec, {fec, fewNumbers, words, fewNumbers}, TSortDirection::sdDescending,
       true},
      {"FEC texts without tie columns", fec, {fewNumbers, fewNumbers, words, fewNumbers}, TSortDirection::sdAscending,
       false, false},
      {"texts", words, {fec, fewNumbers, words, fewNumbers}},
      {"numbers and texts", [](int, unsigned r) { return r % 3 ? QString::number(r % 40) : QString("x%1").arg(r % 5); },
       {fewNumbers, fec, words, fewNumbers}},
      {"FEC texts, numbers breaking ties giving way to words", fec, {numbersThenWords, fewNumbers, words, fewNumbers},
       TSortDirection::sdDescending},
      {"FEC texts compared as texts", fec, {fewNumbers, fewNumbers, words, fewNumbers}, TSortDirection::sdAscending,
       false, true, false},
      {"FEC texts, some cells coloured", fec, {fewNumbers, fewNumbers, words, fewNumbers}, TSortDirection::sdAscending,
       false, true, true, true},
      {"many distinct texts", [](int, unsigned r) { return QString("ch%1").arg(r % 500); },
       {fewNumbers, fec, words, fewNumbers}},
      {"many numbers, an event comparing the last column", [](int, unsigned r) { return QString::number(r % 2000); },
       {fewNumbers, fewNumbers, fewNumbers, fewNumbers}, TSortDirection::sdAscending, false, true, true, false, true},
      {"FEC texts, an event comparing the last column", fec, {fewNumbers, fewNumbers, fewNumbers, fewNumbers},
       TSortDirection::sdDescending, false, true, true, false, true},
  };
  for (const Case& c : cases) {
    auto sorted = [&](bool rawHandler) {
      TProStringGrid grid;
      // Column 0 holds the row number, column 1 the sort key, and each later column one tie
      // generator.
      grid.SetColCount(2 + static_cast<int>(c.tieCells.size()));
      grid.SetRowCount(kRows + 1);
      // The fixed seed makes both calls of this lambda fill identical grids, so any difference
      // between them comes from the sort alone.
      std::mt19937 random(34);
      for (int row = 1; row <= kRows; ++row) {
        grid.SetCells(0, row, QString::number(row));
        // Values are drawn in row order, the key first and then each tie column, so both runs use
        // the same sequence.
        grid.SetCells(1, row, c.sortCell(row, static_cast<unsigned>(random())));
        for (int tie = 0; tie < static_cast<int>(c.tieCells.size()); ++tie)
          grid.SetCells(2 + tie, row, c.tieCells[static_cast<std::size_t>(tie)](row, static_cast<unsigned>(random())));
      }
      if (c.colourSomeSortCells)
        for (int row = 1; row <= kRows; row += 97) grid.SetCellColors(1, row, platform::ui::clLime);
      if (rawHandler) grid.OnRawCompare = [](QObject*, int, int, int, int&) {};
      if (c.eventComparesLast) {
        const int last = grid.ColCount() - 1;
        // Only the last column is switched to the custom style; the others keep what the automatic
        // style chooses.
        grid.OnGetFormat = [last](QObject*, int col, TSortStyle& style, QString&, QString&) {
          if (col == last) style = ssCustom;
        };
        grid.OnCustomCompare = [](QObject*, const QString& a, const QString& b, int& result) {
          // Equal texts give 1 instead of 0, so a tie compared with itself does not come out
          // equal; both runs must still end alike.
          result = a == b ? 1 : a.compare(b);
        };
      }
      grid.SortSettings().AutoFormat = c.autoFormat;
      grid.SortSettings().Column = 1;
      grid.SortSettings().Full = c.full;
      grid.SortSettings().Direction = c.direction;
      grid.SortSettings().IgnoreBlanks = c.ignoreBlanks;
      grid.QSort();
      return Column(grid, 0);
    };
    EXPECT_EQ(sorted(false), sorted(true)) << c.name;
  }
}

// The automatic style takes a column of FEC texts for dates; a text read as
// a date once in a sort keeps its value for every row that holds it, and
// one that is no date sorts as no date.
TEST(GridSort, ADateColumnWithRepeatedAndNonDateTexts) {
  // With US dates in force, 3/4/05 and 1/2/03 read month first.
  const UsDates dates;
  TProStringGrid grid;
  FillNamed(grid, {"3/4/05", "Auto", "1/2/03", "3/4/05", "7/8", "1/2/03"});
  // Forces the date style on every column, whatever the automatic style would choose.
  grid.OnGetFormat = [](QObject*, int, TSortStyle& style, QString&, QString&) { style = ssDate; };
  grid.SortSettings().Column = 1;
  // The second pass sorts rows that are already sorted, which shows a repeated sort gives the same
  // order.
  for (const bool again : {false, true}) {
    grid.QSort();
    QStringList column = Column(grid, 1);
    // "7/8" and "Auto" do not read as dates and compare equal, so their relative order is fixed up
    // before the check; both must come before every date.
    std::sort(column.begin(), column.begin() + 2);  // the two no-dates tie
    EXPECT_EQ(column, QStringList({"7/8", "Auto", "1/2/03", "1/2/03", "3/4/05", "3/4/05"})) << again;
  }
}

// Rows from 4 upward lie beyond the three data rows, and the handler counts any display-text
// request for them. The "#" prefix in the expected column shows that Cells returns the display
// text.
TEST(GridSort, ScratchRowsNeverPassThroughDisplayText) {
  TProStringGrid grid;
  FillNamed(grid, {"3", "1", "2"});
  int beyond = 0;
  grid.OnGetDisplText = [&](QObject*, int, int row, QString& value) {
    if (row >= 4) ++beyond;
    value = "#" + value;
  };
  grid.SortSettings().Column = 1;
  grid.QSort();
  EXPECT_EQ(beyond, 0);
  EXPECT_EQ(Column(grid, 1), QStringList({"#1", "#2", "#3"}));
}

// Row 1 holds "c", which sorts to the third place. With follow on, the current row moves to 3;
// without it, the current row stays at 1.
TEST(GridSort, MoveRowOnSortKeepsTheCurrentRowOnItsData) {
  for (const bool follow : {false, true}) {
    TProStringGrid grid;
    FillNamed(grid, {"c", "a", "b"});
    grid.SetRow(1);
    grid.Navigation().MoveRowOnSort = follow;
    grid.SortSettings().Column = 1;
    grid.QSort();
    EXPECT_EQ(grid.Row(), follow ? 3 : 1) << follow;
  }
}

// Rows with a node graphic in column 0 divide the grid into groups. Rows sort only within their
// group and the node rows stay where they are, so c,a,b becomes a,b,c and z,y becomes y,z.
TEST(GridSort, GroupsSortBetweenNodeRows) {
  TProStringGrid grid;
  FillNamed(grid, {"node1", "c", "a", "b", "node2", "z", "y"});
  for (const int row : {1, 5}) grid.CreateCellGraphic(0, row)->CellType = TCellType::ctNode;
  grid.SortSettings().Column = 1;
  grid.QSortGroups();
  EXPECT_EQ(Column(grid, 1), QStringList({"node1", "a", "b", "c", "node2", "y", "z"}));
}

// A checkbox column sorts by its boolean. Rows 1 and 3 are checked, so after an ascending sort the
// unchecked rows come first and row 4 holds a checked box.
TEST(GridSort, CheckBoxesAndRawComparesSortWholeColumns) {
  TProStringGrid boxes;
  FillNamed(boxes, {"a", "b", "c", "d"});
  for (int row = 1; row <= 4; ++row) {
    TCellGraphic* box = boxes.CreateCellGraphic(2, row);
    box->CellType = TCellType::ctCheckBox;
    box->CellBoolean = row % 2 == 1;
  }
  boxes.SortSettings().Column = 2;
  boxes.SortSettings().Full = false;
  boxes.QSort();
  bool first = true, last = false;
  // first and last start out opposite to what is expected, so the checks fail unless CheckState
  // writes them.
  boxes.CheckState(2, 1, first);
  boxes.CheckState(2, 4, last);
  EXPECT_FALSE(first);
  EXPECT_TRUE(last);

  // The raw compare reads the rows itself, the pivot's copy among them.
  TProStringGrid raw;
  FillNamed(raw, {"30", "4", "200", "1", "15"});
  // With the raw style, the handler below decides the order. It subtracts the cells read as whole
  // numbers, giving 1, 4, 15, 30, 200 where a text order would put 200 before 30.
  raw.OnGetFormat = [](QObject*, int, TSortStyle& style, QString&, QString&) { style = ssRaw; };
  raw.OnRawCompare = [&](QObject*, int col, int row1, int row2, int& result) {
    result = raw.GetCellsRaw(col, row1).toInt() - raw.GetCellsRaw(col, row2).toInt();
  };
  raw.SortSettings().Column = 1;
  raw.QSort();
  EXPECT_EQ(Column(raw, 1), QStringList({"1", "4", "15", "30", "200"}));
}

// An exception from the compare handler leaves QSort, but the grid must keep its three rows and
// must have no update left open, with UpdateCount back at 0.
TEST(GridSort, AFailingCompareLeavesTheGridWhole) {
  TProStringGrid grid;
  FillNamed(grid, {"b", "a"});
  grid.OnGetFormat = [](QObject*, int, TSortStyle& style, QString&, QString&) { style = ssCustom; };
  grid.OnCustomCompare = [](QObject*, const QString&, const QString&, int&) { throw std::runtime_error("stop"); };
  grid.SortSettings().Column = 1;
  EXPECT_THROW(grid.QSort(), std::runtime_error);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.UpdateCount(), 0);
}

// ---------------------------------------------------------------- comparing cells

TEST(CompareCells, EachStyleComparesItsWay) {
  // Each case sets the style, prefix and suffix through OnGetFormat and compares row 1 with row 2
  // in column 1.
  const UsDates dates;
  struct Case {
    const char* name;
    TSortStyle style;
    QString t1, t2;
    int result;
    QString prefix = {}, suffix = {};
  };
  // The cases fix edge rules. An empty numeric cell reads as 0, two unreadable numbers tie,
  // ssNumeric does not take the comma as a thousands separator while ssFinancial does, and a date
  // that does not read sorts before a real one. Alphabetic puts "B" before "a"; the no-case style
  // puts it after.
  const std::vector<Case> cases = {
      {"alphabetic", ssAlphabetic, "B", "a", -1},
      {"alpha with case", ssAlphaCase, "a", "a", 0},
      {"alpha without case", ssAlphaNoCase, "B", "a", 1},
      {"numeric", ssNumeric, "9", "10", -1},
      {"numeric, empty is 0", ssNumeric, "", "-1", 1},
      {"numeric, neither reads", ssNumeric, "x", "y", 0},
      {"numeric, a text that does not read is 0", ssNumeric, "x", "1", -1},
      {"numeric with prefix and suffix", ssNumeric, "$12 kg", "$9 kg", 1, "$", " kg"},
      {"financial", ssFinancial, "1,200.5", "999", 1},
      {"numeric reads no thousand separators", ssNumeric, "1,200.5", "999", -1},
      {"date", ssDate, "1/2/03", "", 1},
      {"date that does not read is no date", ssDate, "someday", "1/2/03", -1},
      {"day first", ssShortDateEU, "3/4/25", "4/3/25", 1},
      {"month first", ssShortDateUS, "3/4/25", "4/3/25", -1},
      {"html", ssHTML, "<b>b</b>", "a", 1},
      {"unicode ignores case", ssUnicode, "ABC", "abd", -1},
      {"unicode cell text", ssUnicode, QString("|\\") + QChar(0) + QChar('b'), "A", 1},
  };
  for (const Case& c : cases) {
    TProStringGrid grid;
    grid.SetCells(1, 1, c.t1);
    grid.SetCells(1, 2, c.t2);
    // The handler captures c by reference, which is fine because the grid is destroyed within the
    // same iteration.
    grid.OnGetFormat = [&](QObject*, int, TSortStyle& style, QString& prefix, QString& suffix) {
      style = c.style;
      prefix = c.prefix;
      suffix = c.suffix;
    };
    EXPECT_EQ(grid.CompareCells(1, 1, 2), c.result) << c.name;
  }
}

// Without OnGetFormat, the style comes from the first cell. "9" reads as a number, so 9 < 10. "x9"
// forces a text compare, in which "x" sorts after "1". Dates compare as dates, so 1/2/03 comes
// after 12/1/02.
TEST(CompareCells, AutomaticStyleFollowsTheFirstCell) {
  const UsDates dates;
  struct Case {
    const char* name;
    QString t1, t2;
    int result;
  };
  const std::vector<Case> cases = {
      {"numbers", "9", "10", -1},
      {"a text first compares texts", "x9", "10", 1},
      {"dates", "1/2/03", "12/1/02", 1},
      {"a slash too far in", "2003/1/2", "2002/12/1", 1},
  };
  for (const Case& c : cases) {
    TProStringGrid grid;
    grid.SetCells(1, 1, c.t1);
    grid.SetCells(1, 2, c.t2);
    EXPECT_EQ(grid.CompareCells(1, 1, 2), c.result) << c.name;
  }
  TProStringGrid grid;
  grid.CreateCellGraphic(1, 1)->CellType = TCellType::ctCheckBox;
  grid.CreateCellGraphic(1, 2)->CellType = TCellType::ctCheckBox;
  grid.GetCellGraphic(1, 1)->CellBoolean = true;
  // Both cells are checkboxes; only row 1 is checked, so it compares as greater.
  EXPECT_EQ(grid.CompareCells(1, 1, 2), 1) << "checked after unchecked";
  EXPECT_EQ(grid.CompareCells(1, 2, 1), -1);
  // With AutoFormat off, the compare is alphabetic on the cell texts. Neither checkbox cell has
  // any text, so they tie.
  grid.SortSettings().AutoFormat = false;
  EXPECT_EQ(grid.CompareCells(1, 1, 2), 0) << "alphabetic: both texts empty";
}

TEST(CompareCells, ImagesCustomAndRawStyles) {
  TProStringGrid grid;
  grid.SetColCount(3);
  grid.CreateCellGraphic(1, 1)->CellType = TCellType::ctImageList;
  grid.GetCellGraphic(1, 1)->CellIndex = 4;
  grid.CreateCellGraphic(1, 2)->CellType = TCellType::ctImageList;
  grid.GetCellGraphic(1, 2)->CellIndex = 2;
  // style is captured by reference, so each later assignment changes what OnGetFormat reports
  // without replacing the handler.
  TSortStyle style = ssImages;
  grid.OnGetFormat = [&](QObject*, int, TSortStyle& s, QString&, QString&) { s = style; };
  EXPECT_EQ(grid.CompareCells(1, 1, 2), 1);
  // Row 3 has no graphic in column 1, and under the images style it compares as -1.
  EXPECT_EQ(grid.CompareCells(1, 3, 2), -1) << "no graphic is -1";

  style = ssCustom;
  grid.SetCells(1, 1, "one");
  grid.SetCells(1, 2, "two");
  QString seen;
  grid.OnCustomCompare = [&](QObject*, const QString& a, const QString& b, int& result) {
    seen = a + "|" + b;
    result = -7;
  };
  // The handler returns -7 and CompareCells gives -1, so only the sign of a custom result is kept.
  // The handler receives the two cell texts in row order.
  EXPECT_EQ(grid.CompareCells(1, 1, 2), -1);
  EXPECT_EQ(seen, "one|two");

  style = ssRaw;
  // With the raw style but no OnRawCompare set, the compare gives 0.
  EXPECT_EQ(grid.CompareCells(1, 1, 2), 0) << "no event";
  grid.OnRawCompare = [&](QObject*, int col, int row1, int row2, int& result) { result = col + row1 - row2; };
  // The handler gives col + row1 - row2 = 1 + 2 - 1 = 2, which is reported as 1.
  EXPECT_EQ(grid.CompareCells(1, 2, 1), 1);
}

}  // namespace
}  // namespace grid
