/*
 * Tests how TProStringGrid hides rows and columns, by direct calls, by a filter and by contracting
 * node rows, and how the hidden ones come back. Hidden rows leave RowCount, and RealRowIndex and
 * DisplayRowIndex convert between what is shown and where a row really is. The fixture and the
 * helpers fill a fresh grid, and Column reads one column of the data rows as a list. Most tests
 * change the grid while rows are hidden and then unhide them. They then check that order, cell
 * text, colours, graphics, heights and column positions came back with each row.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <utility>
#include <vector>

#include "grid/griderror.h"
#include "grid/gridfooter.h"
#include "grid/prostringgrid.h"
#include "gridrows.h"

namespace grid {
namespace {

using gridtest::Column;
using gridtest::FillNamed;

// Rows 1..5 named A..E below one fixed row.
class HiddenRows : public testing::Test {
 protected:
  // As the tests below read it, FillNamed leaves column 0 numbering the rows "1".."5", column 1
  // holding the names and column 2 their lower-case letters.
  void SetUp() override { FillNamed(grid, {"A", "B", "C", "D", "E"}); }
  TProStringGrid grid;
};

TEST_F(HiddenRows, HidingTwoRowsMapsDisplayAndRealIndexes) {
  // HideRows takes real row indexes. Hiding B and C leaves the header plus A, D and E, so RowCount
  // drops from 6 to 4.
  grid.HideRows(2, 3);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "D", "E"}));
  EXPECT_EQ(grid.RowCount(), 4);
  // Display row 2 now shows real row 4 (D). A -1 passes through both mappings unchanged.
  EXPECT_EQ(grid.RealRowIndex(2), 4);
  EXPECT_EQ(grid.DisplayRowIndex(4), 2);
  EXPECT_EQ(grid.RealRowIndex(-1), -1);
  EXPECT_TRUE(grid.IsRowHidden(2));
  EXPECT_TRUE(grid.IsRowHidden(3));
  EXPECT_FALSE(grid.IsRowHidden(4));
  // SetRow takes a display row, and CurrentRealRow maps it back to real row 4.
  grid.SetRow(2);
  EXPECT_EQ(grid.CurrentRealRow(), 4);
}

TEST_F(HiddenRows, HidingARowThatIsHiddenAlreadyDoesNothing) {
  grid.HideRows(2, 3);
  // The range starts on real row 2, which is hidden already, so the whole call does nothing,
  // although real row 4 (D) lies inside it and is still shown. Compare "partly hidden range"
  // below, whose first row is visible.
  grid.HideRows(2, 4);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "D", "E"}));
  EXPECT_EQ(grid.HiddenRowCount(), 2);
}

TEST_F(HiddenRows, RoundTripsGiveRowsBackInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> hide;
    QStringList shown;
  };
  const std::vector<Case> cases = {
      {"two runs", {{2, 3}, {5, 5}}, {"A", "D"}},
      {"later run first", {{5, 5}, {2, 3}}, {"A", "D"}},
      // A range that is partly hidden takes only its visible rows.
      {"partly hidden range", {{3, 3}, {2, 4}}, {"A", "E"}},
      {"range past the end", {{4, 40}}, {"A", "B", "C"}},
      {"every data row", {{1, 5}}, {}},
  };
  // Each case builds its own grid. Whatever order the runs were hidden in, HiddenRows lists them
  // by ascending real index with no row twice. UnHideAllRows puts back both the names and the row
  // numbers of column 0.
  for (const Case& c : cases) {
    TProStringGrid g;
    FillNamed(g, {"A", "B", "C", "D", "E"});
    for (const auto& [from, to] : c.hide) g.HideRows(from, to);
    EXPECT_EQ(Column(g, 1), c.shown) << c.name;
    std::vector<int> hidden;
    for (const TGridItem& item : g.HiddenRows()) hidden.push_back(item.Idx);
    EXPECT_TRUE(std::is_sorted(hidden.begin(), hidden.end())) << c.name;
    EXPECT_EQ(std::adjacent_find(hidden.begin(), hidden.end()), hidden.end()) << c.name << ": no row twice";
    g.UnHideAllRows();
    EXPECT_EQ(Column(g, 1), QStringList({"A", "B", "C", "D", "E"})) << c.name;
    EXPECT_EQ(Column(g, 0), QStringList({"1", "2", "3", "4", "5"})) << c.name;
    EXPECT_EQ(g.HiddenRowCount(), 0) << c.name;
  }
}

TEST_F(HiddenRows, UnhidingARangeWithGapsKeepsTheVisibleRowsBetween) {
  grid.HideRows(2, 3);
  grid.HideRows(5, 5);
  // Row 1 is shown, so this call is refused as a whole. The next call starts on a hidden row and
  // gives back rows 2, 3 and 5, passing over row 4, which was never hidden.
  grid.UnHideRows(1, 5);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "D"})) << "row 1 is not hidden: nothing happens";
  grid.UnHideRows(2, 5);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "C", "D", "E"}));
  EXPECT_EQ(grid.HiddenRowCount(), 0);
}

TEST_F(HiddenRows, AHiddenRowKeepsItsColoursGraphicsAndHeight) {
  grid.SetCellColors(1, 3, 0x0000FF);
  QImage icon(8, 8, QImage::Format_RGB32);
  icon.fill(Qt::green);
  grid.AddBitmap(2, 3, icon, false, TCellHAlign::haLeft, TCellVAlign::vaTop);
  grid.SetRowHeights(3, 33);
  // Cells and GetCellType below still reach column 2 by its real index while it is hidden.
  grid.HideColumn(2);  // the hidden column's cells go and come with the row
  grid.HideRows(2, 3);
  // D, which now fills display row 2, has no colour of its own, so nothing of C's colour is left
  // behind.
  EXPECT_EQ(grid.CellColors(1, 2), platform::ui::clNone) << "row 2 now shows real row 4";
  grid.UnHideRows(2, 3);
  EXPECT_EQ(grid.Cells(1, 3), "C");
  EXPECT_EQ(grid.CellColors(1, 3), 0x0000FFu);
  EXPECT_EQ(grid.GetCellType(2, 3), TCellType::ctBitmap);
  EXPECT_EQ(grid.GetCellGraphic(2, 3)->Bitmap, icon);
  EXPECT_EQ(grid.Cells(2, 3), "c");
  EXPECT_EQ(grid.RowHeights(3), 33);
  // Row 2 (B) never had a height set and comes back at the default 20.
  EXPECT_EQ(grid.RowHeights(2), 20);
}

// B (real row 2) is hidden while rows are put in or taken out around it;
// it comes back between the rows it stood between.
TEST_F(HiddenRows, AHiddenRowKeepsItsPlaceWhileOtherRowsComeAndGo) {
  const struct {
    const char* name;
    std::function<void(TProStringGrid&)> change;
    QStringList shown;
  } cases[] = {
      {"remove the row before it", [](TProStringGrid& g) { g.RemoveRows(1, 1); }, {"B", "C", "D", "E"}},
      {"remove rows after it", [](TProStringGrid& g) { g.ClearAndRemoveRows(2, 2); }, {"A", "B", "E"}},
      {"insert before it", [](TProStringGrid& g) { g.InsertRows(1, 2); }, {"", "", "A", "B", "C", "D", "E"}},
      {"insert after it", [](TProStringGrid& g) { g.InsertRows(2, 1); }, {"A", "B", "", "C", "D", "E"}},
      {"add a row", [](TProStringGrid& g) { g.AddRow(); }, {"A", "B", "C", "D", "E", ""}},
  };
  // Each case starts a fresh grid with B hidden and then edits by display rows, where display row
  // 2 is C. So InsertRows(2, 1) puts the new row after the hidden B, and ClearAndRemoveRows(2, 2)
  // takes out C and D, which leaves A, B, E.
  for (const auto& c : cases) {
    TProStringGrid grid;
    gridtest::FillNamed(grid, {"A", "B", "C", "D", "E"});
    grid.HideRows(2, 2);
    c.change(grid);
    grid.UnHideAllRows();
    EXPECT_EQ(Column(grid, 1), c.shown) << c.name;
  }
}

// ---------------------------------------------------------------- columns

TEST(HiddenColumns, CellsStayAtTheirRealIndexAndWidthsCloseUp) {
  TProStringGrid grid;
  gridtest::FillNamed(grid, {"A", "B"}, 4);
  // The widths are 10, 20, 30 and 40. After column 1 is hidden, ColWidths reads display columns,
  // so display 1 has real column 2's width of 30.
  for (int col = 0; col < 4; ++col) grid.SetColWidths(col, 10 * (col + 1));
  grid.SetCells(3, 1, "three");
  grid.HideColumn(1);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.HiddenColCount(), 1);
  EXPECT_TRUE(grid.IsColumnHidden(1));
  EXPECT_EQ(grid.ColWidths(1), 30);
  EXPECT_EQ(grid.ColWidths(2), 40);
  // Cells keeps real column indexes, so the hidden column's text is still read at column 1.
  EXPECT_EQ(grid.Cells(1, 1), "A");
  EXPECT_EQ(grid.Cells(3, 1), "three");
  EXPECT_EQ(grid.RealColIndex(2), 3);
  EXPECT_EQ(grid.DisplayColIndex(3), 2);
  // Hiding a hidden column again leaves the count at one.
  grid.HideColumn(1);
  EXPECT_EQ(grid.HiddenColCount(), 1) << "hidden already";
}

TEST(HiddenColumns, RealColIndexOfAColumnNotThereIsAnError) {
  TProStringGrid grid;
  gridtest::FillNamed(grid, {"A"}, 4);
  // With no column hidden the index comes back unchanged, with no range check.
  EXPECT_EQ(grid.RealColIndex(700), 700) << "nothing hidden: the index itself";
  grid.HideColumn(1);
  struct Case {
    int display;
    int real;  // -1: an error
  };
  // Display indexes before the hidden column map to themselves, and those from it onwards shift up
  // by one.
  for (const Case c : std::vector<Case>{{0, 0}, {1, 2}, {2, 3}, {510, 511}, {511, -1}, {-1, -1}, {512, 512}}) {
    if (c.real < 0) EXPECT_THROW(grid.RealColIndex(c.display), EProGridError) << c.display;
    else EXPECT_EQ(grid.RealColIndex(c.display), c.real) << c.display;
  }
}

TEST(HiddenColumns, TheLastVisibleColumnStays) {
  TProStringGrid grid;
  grid.SetColCount(2);
  // Both columns are asked for, but only column 0 goes: real column 1 stays, as display column 0.
  grid.HideColumns(0, 1);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.HiddenColCount(), 1);
  EXPECT_EQ(grid.RealColIndex(0), 1);
}

// A block behind a hidden column: the keys, Tab and the move onto a
// block's base step in display columns, over the block as it shows.
TEST(HiddenColumns, NavigationStepsOverABlockAsItShows) {
  enum class Step { kRight, kLeft, kTab, kToBase };
  const struct {
    const char* name;
    int col;  // start, display column
    Step step;
    int endCol;
  } cases[] = {
      {"Right from the block", 2, Step::kRight, 4},
      {"Right from inside the block", 3, Step::kRight, 4},
      {"Right onto the block", 1, Step::kRight, 2},
      {"Left onto the block", 4, Step::kLeft, 2},
      {"Left from inside the block", 3, Step::kLeft, 1},
      {"Tab past the block", 2, Step::kTab, 4},
      {"Tab onto the block", 1, Step::kTab, 2},
      {"inside the block to its base", 3, Step::kToBase, 2},
  };
  // Each case gets a fresh grid. Column 0 is fixed, Tab moves between cells, and real column 1 is
  // hidden.
  for (const auto& c : cases) {
    TProStringGrid grid;
    gridtest::FillNamed(grid, {"A", "B", "C"}, 6);
    grid.SetFixedCols(1);
    grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goTabs, true));
    grid.HideColumn(1);
    grid.MergeCells(3, 2, 2, 1);  // real columns 3 and 4: display columns 2 and 3
    grid.SetRow(2);
    grid.SetCol(c.col);
    // key is left unused on the kToBase step.
    int key = c.step == Step::kRight ? Qt::Key_Right : c.step == Step::kLeft ? Qt::Key_Left : Qt::Key_Tab;
    if (c.step == Step::kToBase) grid.MoveToBaseCell();
    else grid.GridKeyDown(key, {});
    EXPECT_EQ(grid.Col(), c.endCol) << c.name;
    EXPECT_EQ(grid.Row(), 2) << c.name;
  }
}

// ---------------------------------------------------------------- filter

class GridFilter : public HiddenRows {
 protected:
  void SetUp() override {
    HiddenRows::SetUp();
    // Column 2 gets 5, 15, 25, 12 and 18 for A to E.
    const QStringList numbers = {"5", "15", "25", "12", "18"};
    for (int row = 1; row <= 5; ++row) grid.SetCells(2, row, numbers[row - 1]);
  }
};

TEST_F(GridFilter, EveryConditionMustHold) {
  // Every condition must hold. Column 2 between 10 and 20 passes B (15), D (12) and E (18), and
  // column 1 not D then drops D, leaving B and E. MatchesFilter takes real rows and can be asked
  // before the filter is switched on.
  grid.Filter().push_back({2, ">10 & <20", true});
  grid.Filter().push_back({1, "!D", true});
  EXPECT_TRUE(grid.MatchesFilter(2));
  EXPECT_FALSE(grid.MatchesFilter(4)) << "column 2 holds, column 1 fails";
  grid.SetFilterActive(true);
  EXPECT_EQ(Column(grid, 1), QStringList({"B", "E"}));
  EXPECT_EQ(grid.RealRowIndex(2), 5);
  grid.SetFilterActive(false);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "C", "D", "E"}));
  EXPECT_EQ(grid.FixedRows(), 1);
}

// Each failing run leaves row by row, each row first moving to the last
// row where an observer hears of it; rows of their own heights come back
// with them.
TEST_F(GridFilter, AnObserverHearsEveryRowLeaveAndRowsComeBackWhole) {
  // Heights 21 to 25, so each row can be told apart by its height.
  for (int row = 1; row <= 5; ++row) grid.SetRowHeights(row, 20 + row);
  std::vector<std::pair<int, int>> moves;
  QStringList lastRowTexts;
  grid.OnRowMoved = [&](QObject*, int from, int to) {
    moves.emplace_back(from, to);
    lastRowTexts << grid.Cells(1, to);
  };
  grid.Filter().push_back({2, ">10 & <20", true});
  grid.SetFilterActive(true);
  // A (5) and C (25) fail. A moves from row 1 to the last row, 5. C is then at row 2 and moves to
  // 4, the last row still in the grid. The rows that stay keep their own heights: B 22, D 24, E
  // 25.
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 5}, {2, 4}}));
  EXPECT_EQ(lastRowTexts, QStringList({"A", "C"})) << "the row has moved when the observer hears of it";
  EXPECT_EQ(Column(grid, 1), QStringList({"B", "D", "E"}));
  EXPECT_EQ(grid.RowHeights(1), 22);
  EXPECT_EQ(grid.RowHeights(2), 24);
  EXPECT_EQ(grid.RowHeights(3), 25);

  grid.SetFilterActive(false);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "C", "D", "E"}));
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(grid.RowHeights(row), 20 + row) << "row " << row;
}

TEST_F(GridFilter, ProgressRunsUpToAHundred) {
  std::vector<int> progress;
  grid.OnFilterProgress = [&](QObject*, int percent) { progress.push_back(percent); };
  grid.Filter().push_back({2, "<20", true});
  grid.ApplyFilter();
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "D", "E"}));
  // Five data rows give one report per row in steps of 100 / 5 = 20, then one more 100 at the end.
  // Only C (25) fails the condition.
  EXPECT_EQ(progress, (std::vector<int>{20, 40, 60, 80, 100, 100}));
}

TEST_F(GridFilter, AFilterNoRowPassesLeavesOneEmptyRowUntilItIsOff) {
  grid.Filter().push_back({1, "Z*", true});
  grid.SetFilterActive(true);
  // The header row plus one empty data row remain, so RowCount is 2.
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(Column(grid, 1), QStringList({""}));
  grid.SetFilterActive(false);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "C", "D", "E"}));
  EXPECT_EQ(grid.FixedRows(), 1);
}

// Row 5 (E) is the footer row, counting the data rows in column 1.
TEST_F(GridFilter, TheFooterRowStaysLastAndCountsTheRowsThatComeBack) {
  grid.FloatingFooter().SetVisible(true);
  grid.CellProperties(1, 5)->FooterKind = kFooterCount;
  // CellProperties on a cell with none yet is used here to create the footer count in (1, 5).
  grid.RefreshFooter();
  const struct {
    const char* condition;
    QStringList filtered;  // column 1 of the data rows while the filter is on
  } cases[] = {
      {"<20", {"A", "B", "D"}},
      {"Z*", {""}},  // no row passes: one empty data row
  };
  for (const auto& c : cases) {
    grid.Filter().clear();
    grid.Filter().push_back({2, c.condition, true});
    grid.SetFilterActive(true);
    // The footer is kept as the last row, so its index follows from RowCount whatever the filter
    // left.
    const int footerRow = grid.RowCount() - 1;
    EXPECT_EQ(Column(grid, 1, 1).mid(0, footerRow - 1), c.filtered) << c.condition;
    ASSERT_TRUE(grid.HasCellProperties(1, footerRow)) << c.condition;
    EXPECT_EQ(grid.CellProperties(1, footerRow)->FooterKind, kFooterCount) << c.condition << ": the footer row is last";

    grid.SetFilterActive(false);
    // The footer cell of column 1 now reads "4", the count of data rows A to D, instead of E.
    EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "C", "D", "4"})) << c.condition << ": the footer counts four rows";
    EXPECT_EQ(grid.CellProperties(1, 5)->FooterKind, kFooterCount) << c.condition;
  }
}

TEST_F(GridFilter, AGridWithoutDataRowsReportsNoProgress) {
  // Just the header row and the footer row remain, so there is nothing to filter and no progress
  // is reported.
  grid.SetRowCount(2);
  grid.FloatingFooter().SetVisible(true);  // the header row and the footer row
  int calls = 0;
  grid.OnFilterProgress = [&](QObject*, int) { ++calls; };
  grid.Filter().push_back({1, "x", true});
  grid.ApplyFilter();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(grid.RowCount(), 2);
}

// ---------------------------------------------------------------- nodes

TEST_F(HiddenRows, ContractingANodeHidesItsRowsAndExpandingShowsThem) {
  // A node is a ctNode graphic in column 0, with CellIndex as its span. Span 3 covers rows 1 to 3.
  // Span 0 runs to the next node row or the end, which for row 4 means rows 4 and 5.
  auto node = [&](int row, int span) {
    TCellGraphic* graphic = grid.CreateCellGraphic(0, row);
    graphic->CellType = TCellType::ctNode;
    graphic->CellIndex = span;
  };
  node(1, 3);  // rows 1..3
  node(4, 0);  // up to the next node row: 4..5
  // Contracting hides the node's other rows and keeps the node row itself shown. CellBoolean marks
  // the node as contracted.
  grid.ContractNode(1);
  EXPECT_TRUE(grid.GetCellGraphic(0, 1)->CellBoolean);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "D", "E"}));
  grid.ContractNode(4);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "D"}));
  grid.ContractNode(4);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "D"})) << "contracted already";
  grid.ExpandNode(1);
  EXPECT_FALSE(grid.GetCellGraphic(0, 1)->CellBoolean);
  // E stays hidden, because node 4 is still contracted.
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "C", "D"}));
  grid.ExpandNode(4);
  EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "C", "D", "E"}));
  grid.ExpandNode(2);
  EXPECT_EQ(grid.RowCount(), 6) << "not a node row";
}

// Row 5 (E) is the footer row: no node's rows reach into it.
TEST_F(HiddenRows, AContractedNodeLeavesTheFooterRowAlone) {
  grid.FloatingFooter().SetVisible(true);
  // Every span hides only C and D. E, the footer row, stays shown, and expanding brings back all
  // five.
  for (const int span : {0, 3, 9}) {  // up to the footer, exactly to it, past it
    TCellGraphic* node = grid.CreateCellGraphic(0, 2);
    node->CellType = TCellType::ctNode;
    node->CellIndex = span;
    grid.ContractNode(2);
    EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "E"})) << span;
    grid.ExpandNode(2);
    EXPECT_EQ(Column(grid, 1), QStringList({"A", "B", "C", "D", "E"})) << span;
  }
}

// Rows out of the grid while columns come and go come back with their cells
// in the same columns as every other row.
TEST_F(HiddenRows, HiddenRowsFollowColumnsPutInAndTakenOut) {
  struct Case {
    const char* what;
    std::function<void(TProStringGrid&)> change;
    QStringList names;  // column 1 after the change, every row shown
    int nameColumn;     // where the names went
  };
  const Case cases[] = {
      {"a column put in before the names", [](TProStringGrid& g) { g.InsertCols(1, 2); },
       {"", "", "", "", ""}, 3},
      {"a column put in after the names", [](TProStringGrid& g) { g.InsertCols(2, 1); },
       {"A", "B", "C", "D", "E"}, 1},
      {"the names taken out", [](TProStringGrid& g) { g.RemoveCols(1, 1); },
       {"a", "b", "c", "d", "e"}, -1},
  };
  // B and C are out of the grid while the columns change, and their cells must take the same shift
  // as A, D and E. A first column put in at 1 moves the names to column 3, while one put in at 2
  // leaves them where they are. Removing column 1 brings the lower-case column into its place, and
  // nameColumn -1 skips the check of the names.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TProStringGrid g;
    FillNamed(g, {"A", "B", "C", "D", "E"});
    g.HideRows(2, 3);
    c.change(g);
    g.UnHideRows(2, 3);
    ASSERT_EQ(g.RowCount(), 6);
    EXPECT_EQ(Column(g, 1), c.names);
    if (c.nameColumn >= 0) {
      EXPECT_EQ(Column(g, c.nameColumn), QStringList({"A", "B", "C", "D", "E"}));
    }
  }
}

}  // namespace
}  // namespace grid
