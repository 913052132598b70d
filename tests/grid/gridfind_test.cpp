/*
 * Tests for TProStringGrid's text search on a grid of 4 x 4 cells with one fixed row and column.
 * FindFirst takes a text and a set of TFindOption flags, and returns the (column, row) of the
 * first match or (-1, -1). FindNext continues from the previous result, so it depends on an
 * earlier FindFirst on the same grid. LookupRow returns only a row index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "grid/prostringgrid.h"

namespace grid {
namespace {

using enum TFindOption;
using platform::ui::TGridCoord;

// Four columns and four rows, one of each fixed: data cells (1..3, 1..3).
class GridFind : public testing::Test {
 protected:
  void SetUp() override {
    grid.SetColCount(4);
    grid.SetRowCount(4);
  }
  // Each entry is (X = column, Y = row) with its text.
  void Put(std::vector<std::pair<TGridCoord, QString>> cells) {
    for (const auto& [cell, text] : cells) grid.SetCells(cell.X, cell.Y, text);
  }
  TProStringGrid grid;
};

TEST_F(GridFind, NothingFoundGivesMinusOne) {
  Put({{{1, 1}, "abc"}});
  EXPECT_EQ(grid.FindFirst("zzz", {}), TGridCoord(-1, -1));
  EXPECT_EQ(grid.FindFirst("", {}), TGridCoord(-1, -1)) << "an empty text finds nothing";
  // A row count of 1 leaves only the fixed row, so no cell is searched.
  grid.SetRowCount(1);
  EXPECT_EQ(grid.FindFirst("abc", {}), TGridCoord(-1, -1)) << "no data rows";
}

// By default the walk goes down column 1 before column 2, so (1, 2) wins. fsAlongRows walks row 1
// first. fsBackward reverses either order, starting from the last column or the last row.
TEST_F(GridFind, TheWalkGoesDownColumnsOrAlongRows) {
  Put({{{2, 1}, "x"}, {{1, 2}, "x"}});
  EXPECT_EQ(grid.FindFirst("x", {}), TGridCoord(1, 2));
  EXPECT_EQ(grid.FindFirst("x", {fsAlongRows}), TGridCoord(2, 1));
  EXPECT_EQ(grid.FindFirst("x", {fsBackward}), TGridCoord(2, 1));
  EXPECT_EQ(grid.FindFirst("x", {fsAlongRows, fsBackward}), TGridCoord(1, 2));
}

// The three cells lie in column-walk order (1, 2), (2, 1), (3, 3). Since (3, 3) is the last data
// cell, the next search wraps straight to the first match.
TEST_F(GridFind, FindNextWrapsOnlyFromTheLastCell) {
  Put({{{1, 2}, "x"}, {{2, 1}, "x"}, {{3, 3}, "x"}});
  EXPECT_EQ(grid.FindFirst("x", {}), TGridCoord(1, 2));
  EXPECT_EQ(grid.FindNext(), TGridCoord(2, 1));
  EXPECT_EQ(grid.FindNext(), TGridCoord(3, 3));
  EXPECT_EQ(grid.FindNext(), TGridCoord(1, 2)) << "from the last cell the next start is the first cell";

  // With (3, 3) cleared the last match is (2, 1). The following FindNext reports (-1, -1) first
  // and only wraps on the call after that.
  grid.SetCells(3, 3, "");
  EXPECT_EQ(grid.FindFirst("x", {}), TGridCoord(1, 2));
  EXPECT_EQ(grid.FindNext(), TGridCoord(2, 1));
  EXPECT_EQ(grid.FindNext(), TGridCoord(-1, -1)) << "the walk ends at the last cell";
  EXPECT_EQ(grid.FindNext(), TGridCoord(1, 2)) << "and starts again once nothing was found";
}

TEST_F(GridFind, EachOptionDecidesWhatMatches) {
  struct Case {
    const char* name;
    QString cell;
    QString text;
    TFindOptions options;
    bool found;
  };
  // Without options a match is a case-insensitive substring. fsCondition parses the text as a
  // condition on the cell's value, and fsIgnoreHTML strips the tags so "abcd" is searched.
  const std::vector<Case> cases = {
      {"substring", "xabcx", "ABC", {}, true},
      {"case-sensitive", "abc", "ABC", {fsCaseSensitive}, false},
      {"case-sensitive same case", "ABC", "ABC", {fsCaseSensitive}, true},
      {"at start", "abc", "ab", {fsAtStart}, true},
      {"not at start", "cab", "ab", {fsAtStart}, false},
      {"whole text", "ABC", "abc", {fsWholeText}, true},
      {"whole text, longer cell", "abcd", "abc", {fsWholeText}, false},
      {"condition", "15", ">10 & <20", {fsCondition}, true},
      {"condition fails", "25", ">10 & <20", {fsCondition}, false},
      {"tags in the way", "<b>ab</b>cd", "bcd", {}, false},
      {"tags ignored", "<b>ab</b>cd", "bcd", {fsIgnoreHTML}, true},
  };
  for (const Case& c : cases) {
    grid.SetCells(2, 2, c.cell);
    EXPECT_EQ(grid.FindFirst(c.text, c.options), c.found ? TGridCoord(2, 2) : TGridCoord(-1, -1)) << c.name;
  }
}

TEST_F(GridFind, OptionsNarrowOrWidenTheSearchedCells) {
  Put({{{1, 1}, "x"}, {{3, 3}, "x"}, {{0, 2}, "x"}});
  // The current cell becomes column 1, row 3. fsCurrentRow limits the search to row 3 and
  // fsCurrentCol to column 1. Together they leave only the empty cell (1, 3).
  grid.SetRow(3);
  grid.SetCol(1);
  EXPECT_EQ(grid.FindFirst("x", {fsCurrentRow}), TGridCoord(3, 3));
  EXPECT_EQ(grid.FindFirst("x", {fsCurrentCol}), TGridCoord(1, 1));
  EXPECT_EQ(grid.FindFirst("x", {fsCurrentRow, fsCurrentCol}), TGridCoord(-1, -1));
  // The fixed column 0 is walked before column 1, so (0, 2) is found ahead of (1, 1).
  EXPECT_EQ(grid.FindFirst("x", {fsIncludeFixed}), TGridCoord(0, 2)) << "the fixed column";
}

TEST_F(GridFind, GoToMakesTheCellCurrent) {
  Put({{{2, 3}, "x"}});
  EXPECT_EQ(grid.FindFirst("x", {}), TGridCoord(2, 3));
  // Without fsGoTo the current row stays at its initial 1.
  EXPECT_EQ(grid.Row(), 1);
  grid.FindFirst("x", {fsGoTo});
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(grid.Col(), 2);
}

TEST_F(GridFind, HiddenColumnsAreSearchedOnlyWhenAskedFor) {
  Put({{{2, 2}, "x"}, {{3, 3}, "y"}});
  // Hiding real column 2 shifts real column 3 into display column 2.
  grid.HideColumn(2);
  EXPECT_EQ(grid.FindFirst("x", {}), TGridCoord(-1, -1));
  // With fsHiddenColumns the result is given in real column numbers.
  EXPECT_EQ(grid.FindFirst("x", {fsHiddenColumns}), TGridCoord(2, 2)) << "the real column";
  EXPECT_EQ(grid.FindFirst("y", {}), TGridCoord(2, 3)) << "the display column of real column 3";
  grid.FindFirst("y", {fsHiddenColumns, fsGoTo});
  // With fsGoTo the current column is the display column, 2, even though the search reported real
  // columns.
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 3);
}

TEST_F(GridFind, LookupRowMatchesTheStartOfTheLookupColumn) {
  Put({{{1, 1}, "alpha"}, {{1, 2}, "Beta"}, {{2, 3}, "beta two"}});
  // The match is a case-insensitive prefix of column 1, so "BE" finds "Beta" in row 2.
  EXPECT_EQ(grid.LookupRow("BE"), 2);
  EXPECT_EQ(grid.LookupRow("GA"), -1);
  grid.SortSettings().Show = true;
  grid.SortSettings().Column = 2;
  // Once the sort column is shown, lookup reads column 2 instead, finding "beta two" in row 3.
  EXPECT_EQ(grid.LookupRow("BE"), 3);
  grid.SetRowCount(1);
  EXPECT_EQ(grid.LookupRow("BE"), -1);
}

}  // namespace
}  // namespace grid
