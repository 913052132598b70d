/*
 * Checks how TProStringGrid moves, frees and reports rows and columns when they are inserted,
 * removed, cleared, hidden or merged, using the gridtest helpers FillNamed and Column. FillNamed
 * puts a "name" header in row 0 and the given texts in column 1 from row 1 on, so row indexes in
 * the expectations count from the first data row. The row tests also follow the current row and
 * the selection, the OnRowMoved, OnAutoInsertRow, OnAutoDeleteRow and OnCellsChanged callbacks,
 * footer rows and disjunct selection flags. The column tests cover hidden columns, column
 * selection flags and merged cells. Each test builds its own grid, so no state is shared between
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "grid/gridfooter.h"
#include "grid/prostringgrid.h"
#include "gridrows.h"

namespace grid {
namespace {

using gridtest::Column;
using gridtest::FillNamed;

TEST(RowOps, InsertRowsPutsEmptyDefaultRowsBeforeTheRow) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "B", "C"});
  // Row 2 ("B") gets its own height and colour, so the checks can tell that both travel with B to
  // row 4 instead of staying at index 2.
  grid.SetRowHeights(2, 40);
  grid.SetCellColors(1, 2, 0x00FF00);
  grid.InsertRows(2, 2);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "", "", "B", "C"}));
  // The two inserted rows take the default height of 20, and neither has a colour of its own.
  EXPECT_EQ(grid.RowHeights(2), 20);
  EXPECT_EQ(grid.RowHeights(3), 20);
  EXPECT_EQ(grid.RowHeights(4), 40);
  EXPECT_EQ(grid.CellColors(1, 2), platform::ui::clNone);
  EXPECT_EQ(grid.CellColors(1, 4), 0x00FF00u);
  // A row index equal to RowCount is allowed and appends after the last row.
  grid.InsertRows(grid.RowCount(), 1);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "", "", "B", "C", ""}));
}

TEST(RowOps, InsertingRowsTellsNothingOfMovedRows) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "B"});
  int moves = 0;
  // Rows shifted down by an insertion are never reported as moved, so the counter must stay at 0.
  grid.OnRowMoved = [&](QObject*, int, int) { ++moves; };
  grid.InsertRows(1, 3);
  EXPECT_EQ(moves, 0);
}

TEST(RowOps, RemoveRowsTakesTheRowsOut) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "B", "C", "D"});
  grid.RemoveRows(2, 1);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "C", "D"}));
}

// ClearAndRemoveRows(2, 2) on A..E (RowCount 6) first moves B from row 2 to row 5 while the count
// is still 6, then C, now at row 2, to row 4 with the count at 5. The owner therefore sees each
// row already at the end before it is dropped.
TEST(RowOps, ClearAndRemoveRowsMovesEachRowToTheEndBeforeTheCountDrops) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "B", "C", "D", "E"});
  struct Move {
    int from, to, rowCount;
    QString lastRow;
  };
  std::vector<Move> moves;
  grid.OnRowMoved = [&](QObject*, int from, int to) {
    // RowCount and the text of the last row are read inside the callback, which records the grid's
    // state at the moment of the move.
    moves.push_back({from, to, grid.RowCount(), grid.Cells(1, grid.RowCount() - 1)});
  };
  grid.ClearAndRemoveRows(2, 2);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].from, 2);
  EXPECT_EQ(moves[0].to, 5);
  EXPECT_EQ(moves[0].rowCount, 6);
  EXPECT_EQ(moves[0].lastRow, "B");
  EXPECT_EQ(moves[1].from, 2);
  EXPECT_EQ(moves[1].to, 4);
  EXPECT_EQ(moves[1].rowCount, 5);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "D", "E"}));

  moves.clear();
  // Row 3 is already the last row (A, D, E), yet the move from 3 to 3 is still reported.
  grid.ClearAndRemoveRows(3, 1);
  ASSERT_EQ(moves.size(), 1u) << "the last row is told about too";
  EXPECT_EQ(moves[0].from, 3);
  EXPECT_EQ(moves[0].to, 3);
  EXPECT_EQ(moves[0].rowCount, 4);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "D"}));
}

TEST(RowOps, ClearAndRemoveRowsFreesTheRowsCellProperties) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "B", "C"});
  grid.SetCellColors(1, 2, 0x0000FF);
  grid.SetCellColors(1, 3, 0x00FF00);
  // Removing row 2 shifts C and its colour up to row 2. The removed row's colour must not come
  // back on the row that InsertRows(3, 1) appends.
  grid.ClearAndRemoveRows(2, 1);
  EXPECT_EQ(grid.CellColors(1, 2), 0x00FF00u);
  grid.InsertRows(3, 1);
  EXPECT_EQ(grid.CellColors(1, 3), platform::ui::clNone);
}

TEST(RowOps, RemovingTheCurrentLastRowMovesTheCurrentRowToTheNewLastDataRow) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "B", "C", "D"});
  // Row 4 is the last data row. After ClearAndRemoveRows the current row moves to the new last
  // row, 3.
  grid.SetRow(4);
  grid.ClearAndRemoveRows(4, 1);
  EXPECT_EQ(grid.Row(), 3);
  grid.SetRow(2);
  grid.RemoveRows(3, 1);
  EXPECT_EQ(grid.Row(), 2) << "a current row still in the grid stays";
  grid.SetRow(2);
  // Unlike ClearAndRemoveRows, RemoveRows moves a current row that was removed to row 1, not to
  // the row that takes its place.
  grid.RemoveRows(2, 1);
  EXPECT_EQ(grid.Row(), 1) << "RemoveRows goes back to the first data row";
}

TEST(RowOps, RemovingEveryDataRowParksTheSelection) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "B"});
  // FixedRowAlways lets the grid keep its fixed row with no data rows under it.
  grid.SetFixedRowAlways(true);
  grid.ClearAndRemoveRows(1, 2);
  EXPECT_EQ(grid.RowCount(), 1);
  // With only the fixed row left, Selection().Top equals RowCount (1), one past the last row.
  EXPECT_EQ(grid.Selection().Top, grid.RowCount()) << "outside the grid";
  grid.SetRowCount(3);
  EXPECT_EQ(grid.Selection().Top, 1) << "back once there are rows again";
}

// Row 3 (F) is the footer row; every data row leaves, and rows come back
// in ways other than a new row count.
TEST(RowOps, ASelectionParkedBelowAFooterComesBackWithTheRows) {
  // Each case empties the data rows of a grid whose footer row is F at row 3, then brings rows
  // back. The current cell (2, 2) must end up inside the columns and above the footer row, and
  // SetRow and SetCol must still work.
  const struct {
    const char* name;
    std::function<void(TProStringGrid&)> emptyThenFill;
  } cases[] = {
      {"removed, then a row added",
       [](TProStringGrid& g) {
         g.ClearAndRemoveRows(1, 2);
         g.AddRow();
       }},
      {"hidden, then shown",
       [](TProStringGrid& g) {
         g.HideRows(1, 2);
         g.UnHideAllRows();
       }},
      {"a filter no row passes",
       [](TProStringGrid& g) {
         // The pattern "Z*" matches none of A, B or F, so the filter leaves no data row.
         g.Filter().push_back({1, "Z*", true});
         g.SetFilterActive(true);
       }},
      {"removed, then the row count raised",
       [](TProStringGrid& g) {
         g.ClearAndRemoveRows(1, 2);
         g.SetRowCount(4);
       }},
      {"removed, then the footer hidden",
       [](TProStringGrid& g) {
         g.ClearAndRemoveRows(1, 2);
         // Hiding and showing the footer while no data row is left must not disturb the selection
         // kept below it.
         g.FloatingFooter().SetVisible(false);
         g.FloatingFooter().SetVisible(true);
         g.AddRow();
       }},
  };
  for (const auto& c : cases) {
    TProStringGrid grid;
    FillNamed(grid, {"A", "B", "F"});
    grid.FloatingFooter().SetVisible(true);
    grid.SetCol(2);
    grid.SetRow(2);
    c.emptyThenFill(grid);
    EXPECT_LT(grid.Col(), grid.ColCount()) << c.name;
    EXPECT_LT(grid.Row(), grid.RowCount() - 1) << c.name << ": on a data row";
    EXPECT_NO_THROW(grid.SetRow(1)) << c.name;
    EXPECT_NO_THROW(grid.SetCol(1)) << c.name;
  }
}

// Removals that start at or past RowCount, start at a negative row or remove zero rows leave A, B,
// C untouched. A count running past the end is cut to the rows that exist, so (2, 10) removes only
// B and C. Row 0 keeps "name" in every case.
TEST(RowOps, ARemovalOutsideTheGridIsRefusedOrCut) {
  struct Case {
    const char* name;
    int row, count;
    QStringList left;
  };
  const std::vector<Case> cases = {
      {"at RowCount", 4, 1, {"A", "B", "C"}},
      {"beyond RowCount", 9, 1, {"A", "B", "C"}},
      {"negative", -1, 1, {"A", "B", "C"}},
      {"no rows", 1, 0, {"A", "B", "C"}},
      {"count past the end", 2, 10, {"A"}},
  };
  for (const Case& c : cases) {
    // Both removal calls are run on the same cases because both must refuse or cut the range the
    // same way.
    for (const bool clear : {false, true}) {
      TProStringGrid grid;
      FillNamed(grid, {"A", "B", "C"});
      if (clear) grid.ClearAndRemoveRows(c.row, c.count);
      else grid.RemoveRows(c.row, c.count);
      EXPECT_EQ(Column(grid, 1), c.left) << c.name << (clear ? " (clear)" : "");
      EXPECT_EQ(grid.Cells(1, 0), "name") << c.name;
    }
  }
}

TEST(RowOps, RemoveSelectedRowsTakesExactlyTheSelectedRows) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "B", "C", "D", "E"});
  // The rectangle {1, 2, 2, 3} covers rows 2 to 3, so B and C go.
  grid.SetSelection({1, 2, 2, 3});
  grid.RemoveSelectedRows();
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "D", "E"}));

  TProStringGrid flagged;
  FillNamed(flagged, {"A", "B", "C", "D", "E"});
  // With DisjunctRowSelect the per-row flags decide, not the selection rectangle. Flags on rows 1,
  // 3 and 4 remove A, C and D.
  flagged.MouseActions().DisjunctRowSelect = true;
  flagged.SetRowSelect(1, true);
  flagged.SetRowSelect(3, true);
  flagged.SetRowSelect(4, true);
  flagged.RemoveSelectedRows();
  EXPECT_EQ(Column(flagged, 1), QStringList({"B", "E"}));
  // E now sits at row 2 and must not pick up a flag from a removed row.
  EXPECT_FALSE(flagged.RowSelect(2));
}

// With disjunct row selection a flag belongs to its row: rows put in
// before it, or hidden and shown again, leave it there.
TEST(RowOps, RowsComingInLeaveTheSelectionFlagsWithTheirRows) {
  // Each case changes the rows around D, which is flagged at row 4, and then checks that the flag
  // is still on D. After InsertRows(2, 2) D is at row 6.
  const struct {
    const char* name;
    std::function<void(TProStringGrid&)> change;
    QStringList rows;
  } cases[] = {
      {"insert", [](TProStringGrid& g) { g.InsertRows(2, 2); }, {"A", "", "", "B", "C", "D", "E"}},
      {"hide and show", [](TProStringGrid& g) { g.HideRows(2, 3); g.UnHideAllRows(); }, {"A", "B", "C", "D", "E"}},
  };
  for (const auto& c : cases) {
    TProStringGrid grid;
    FillNamed(grid, {"A", "B", "C", "D", "E"});
    grid.MouseActions().DisjunctRowSelect = true;
    grid.SetRowSelect(4, true);  // D
    c.change(grid);
    ASSERT_EQ(Column(grid, 1), c.rows) << c.name;
    // Walks every data row so a flag that stayed at index 4 or was copied to another row also
    // fails.
    for (int row = 1; row < grid.RowCount(); ++row)
      EXPECT_EQ(grid.RowSelect(row), grid.Cells(1, row) == "D") << c.name << ", row " << row;
    grid.RemoveSelectedRows();
    EXPECT_FALSE(Column(grid, 1).contains("D")) << c.name;
    EXPECT_EQ(Column(grid, 1).size(), c.rows.size() - 1) << c.name << ": only D goes";
  }
}

TEST(RowOps, ClearRectEmptiesTextsColoursAndGraphicsAndTellsTheOwner) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "B", "C"});
  grid.SetCellColors(1, 2, 0x0000FF);
  // Cell (2, 2) gets a checkbox graphic so the test can check that ClearRect removes graphics as
  // well as text.
  grid.CreateCellGraphic(2, 2)->CellType = TCellType::ctCheckBox;
  std::vector<TGridRect> changed;
  grid.OnCellsChanged = [&](QObject*, const TGridRect& cells) { changed.push_back(cells); };
  // ClearRect takes left, top, right and bottom, so it clears columns 1 to 2 of rows 2 to 3. Row 1
  // keeps "A" and "a".
  grid.ClearRect(1, 2, 2, 3);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "", ""}));
  EXPECT_EQ(Column(grid, 2), QStringList({"a", "", ""}));
  EXPECT_EQ(grid.CellColors(1, 2), platform::ui::clNone);
  EXPECT_EQ(grid.GetCellType(2, 2), TCellType::ctEmpty);
  // One OnCellsChanged call is made for the whole rectangle, not one per cell.
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], TGridRect({1, 2, 2, 3}));

  // Column 2 is hidden before it is written, so the next check proves that ClearRows also clears
  // columns that are not shown.
  grid.HideColumn(2);
  grid.SetCells(2, 1, "hidden");
  grid.ClearRows(1, 1);
  EXPECT_EQ(grid.Cells(2, 1), "") << "hidden columns are cleared too";
  grid.SetCells(1, 0, "head");
  // ClearAll also empties fixed row 0, which ClearRows(1, 1) left alone.
  grid.ClearAll();
  EXPECT_EQ(grid.Cells(1, 0), "");
}

TEST(RowOps, AddRowGoesAboveTheFooterRow) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "sum"});
  // With no footer row, AddRow appends after "sum".
  grid.AddRow();
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "sum", ""}));
  // Removes the empty row just added, so "sum" is the last row again before the footer is turned
  // on.
  grid.RemoveRows(3, 1);
  grid.FloatingFooter().SetVisible(true);
  grid.AddRow();
  // With the floating footer visible, the last row is the footer and the new row goes in right
  // above it.
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "", "sum"}));
}

TEST(RowOps, AutoInsertRowInsertsAnEmptyRowAndThenTellsTheOwner) {
  TProStringGrid grid;
  FillNamed(grid, {"A", "B", "C"});
  std::vector<QStringList> told;
  // Column is read inside the callback to show the grid's content at the moment the owner is told.
  grid.OnAutoInsertRow = [&](QObject*, int row) {
    EXPECT_EQ(row, 2);
    told.push_back(Column(grid, 1));
  };
  grid.AutoInsertRow(2);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], QStringList({"A", "", "B", "C"})) << "the row is in when the owner hears of it";
  // The inserted row has the default height, not the height of the row that was at index 2.
  EXPECT_EQ(grid.RowHeights(2), grid.DefaultRowHeight());
}

// The first case removes the row by moving it to the end, which is one move. With one data row
// left, the row is only emptied, even when a footer row follows it. FixedRowAlways lets that last
// row go as well. OnAutoDeleteRow is called once with the row in every case.
TEST(RowOps, AutoDeleteRowRemovesTheRowOrEmptiesTheOneDataRowLeft) {
  struct Case {
    const char* name;
    QStringList names;
    int footers;
    bool fixedRowAlways;
    int row;
    QStringList left;  // column 1 from row 1
    int moves;         // rows moved to the end on the way out
  };
  const std::vector<Case> cases = {
      {"a row among others", {"A", "B", "C"}, 0, false, 2, {"A", "C"}, 1},
      {"the one data row stays, emptied", {"A"}, 0, false, 1, {""}, 0},
      {"the one data row above the footer row stays", {"A", "sum"}, 1, false, 1, {"", "sum"}, 0},
      {"with FixedRowAlways the grid shrinks to its fixed row", {"A"}, 0, true, 1, {}, 1},
  };
  for (const Case& c : cases) {
    TProStringGrid grid;
    FillNamed(grid, c.names);
    // SetFixedFooters(1) makes "sum" a footer row, so A is the only data row in that case.
    grid.SetFixedFooters(c.footers);
    grid.SetFixedRowAlways(c.fixedRowAlways);
    grid.SetCellColors(1, c.row, 0x0000FF);
    int moves = 0;
    grid.OnRowMoved = [&](QObject*, int, int) { ++moves; };
    std::vector<int> told;
    grid.OnAutoDeleteRow = [&](QObject*, int row) { told.push_back(row); };
    grid.AutoDeleteRow(c.row);
    EXPECT_EQ(Column(grid, 1), c.left) << c.name;
    EXPECT_EQ(moves, c.moves) << c.name;
    EXPECT_EQ(told, std::vector<int>{c.row}) << c.name;
    // When the FixedRowAlways case leaves only row 0, c.row (1) is no longer in the grid and its
    // colour cannot be read.
    if (c.row < grid.RowCount()) {
      EXPECT_EQ(grid.CellColors(1, c.row), platform::ui::clNone) << c.name;
    }
  }
}

TEST(ColumnOps, InsertAndRemoveColumnsMoveTextsWidthsAndHiddenFlags) {
  TProStringGrid grid;
  // The third argument asks for 4 columns. Column 2 of row 1 holds "a" (compare the checks below).
  FillNamed(grid, {"A"}, 4);
  grid.SetCells(3, 1, "three");
  for (int col = 0; col < 4; ++col) grid.SetColWidths(col, 10 * (col + 1));
  grid.HideColumn(2);  // display 0, 1, 2 = real 0, 1, 3
  // Two empty columns go in before displayed column 1. The real columns become 0, new, new, A,
  // hidden "a" and "three", which is six real columns and five displayed.
  grid.InsertCols(1, 2);
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.Cells(1, 1), "");
  EXPECT_EQ(grid.Cells(3, 1), "A");
  // Cells is read by real column here, since 5 is past ColCount.
  EXPECT_EQ(grid.Cells(5, 1), "three");
  EXPECT_TRUE(grid.IsColumnHidden(4));
  EXPECT_EQ(grid.RealColIndex(4), 5);
  EXPECT_EQ(grid.ColWidths(0), 10);
  // ColWidths follows displayed columns. The new columns get 50, displayed 3 is A's 20 and
  // displayed 4 is real 5 with 40. The hidden column's 30 is not shown.
  EXPECT_EQ(grid.ColWidths(1), 50);
  EXPECT_EQ(grid.ColWidths(2), 50);
  EXPECT_EQ(grid.ColWidths(3), 20);
  EXPECT_EQ(grid.ColWidths(4), 40);

  // Displayed 1 to 3 are real 1 to 3, so the hidden column at real 4 survives and becomes real 1.
  grid.RemoveCols(1, 3);  // two new columns and the "A" column
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.Cells(1, 1), "a") << "the hidden column";
  EXPECT_TRUE(grid.IsColumnHidden(1));
  EXPECT_EQ(grid.Cells(2, 1), "three");
  EXPECT_EQ(grid.Cells(3, 1), "");
  EXPECT_EQ(grid.ColWidths(1), 40);
}

TEST(ColumnOps, SelectionFlagsStayWithTheirColumns) {
  TProStringGrid grid;
  FillNamed(grid, {"A"}, 5);
  grid.SetColSelect(3, true);
  // Collects every index below ColCount whose ColSelect flag is set.
  auto flagged = [&] {
    std::vector<int> cols;
    for (int col = 0; col < grid.ColCount(); ++col)
      if (grid.ColSelect(col)) cols.push_back(col);
    return cols;
  };
  grid.InsertCols(1, 2);
  // The flag that was set on column 3 moves with its column past the two inserted columns.
  EXPECT_EQ(flagged(), std::vector<int>{5}) << "inserted before it";
  grid.RemoveCols(0, 2);
  EXPECT_EQ(flagged(), std::vector<int>{3}) << "removed before it";
  grid.RemoveCols(3, 1);
  EXPECT_EQ(flagged(), std::vector<int>{}) << "removed with it";

  // Flags go by the columns on the screen; a hidden column has none.
  grid.HideColumn(1);          // display 1, 2 = real 2, 3
  grid.SetColSelect(2, true);  // real 3
  grid.InsertCols(2, 1);       // before real 2 (display 1)
  EXPECT_EQ(flagged(), std::vector<int>{3});
  grid.RemoveCols(1, 1);  // the hidden column
  EXPECT_EQ(flagged(), std::vector<int>{3});
  EXPECT_EQ(grid.RealColIndex(3), 3);
  grid.RemoveCols(3, 1);
  EXPECT_EQ(flagged(), std::vector<int>{});
}

// Column 1 forms the blocks x (rows 1 to 3) and y (rows 4 to 5), so CellSpan(1, 1) is (0, 2), two
// extra rows. Column 2 merges only inside these blocks: "1" on rows 1 to 2 spans (0, 1), the "2"
// on row 3 stays alone in block x, and the "2" on rows 4 to 5 spans (0, 1) in block y.
TEST(ColumnOps, MergeColumnsMergesEqualTextsInsideTheFirstColumnsBlocks) {
  TProStringGrid grid;
  FillNamed(grid, {"x", "x", "x", "y", "y"});
  const QStringList seconds = {"1", "1", "2", "2", "2"};
  for (int row = 1; row <= 5; ++row) grid.SetCells(2, row, seconds[row - 1]);
  grid.SetMergeColumns({1, 2});
  EXPECT_EQ(grid.CellSpan(1, 1), platform::ui::TPoint(0, 2));
  EXPECT_EQ(grid.CellSpan(1, 4), platform::ui::TPoint(0, 1));
  EXPECT_EQ(grid.CellSpan(2, 1), platform::ui::TPoint(0, 1));
  EXPECT_FALSE(grid.IsMergedCell(2, 3)) << "2 across the first column's blocks stays apart";
  EXPECT_EQ(grid.CellSpan(2, 4), platform::ui::TPoint(0, 1));
  // An empty list of merge columns takes away every merge made before.
  grid.SetMergeColumns({});
  EXPECT_FALSE(grid.IsMergedCell(1, 1));
  EXPECT_FALSE(grid.IsMergedCell(2, 4));
}

}  // namespace
}  // namespace grid
