// Moving columns of a grid that hides some of its columns: the cells, the
// hidden columns, the widths and the sort columns must all stay with the
// columns the user sees moving.
#include <gtest/gtest.h>

#include <QTest>
#include <set>
#include <vector>

#include "grid/prostringgrid.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::Show;

class ColumnMoveGrid : public gridtest::ProbeGrid {
 public:
  using ProbeGrid::MoveColumn;
};

constexpr int kCols = 7, kRows = 4;

// Which original column's cells stand at each real index, read from the
// "c,r" texts Fill writes; -1 where a row disagrees with row 0.
std::vector<int> StoreOrder(TProStringGrid& grid) {
  std::vector<int> order;
  for (int c = 0; c < kCols; ++c) {
    const int original = grid.Cells(c, 0).section(',', 0, 0).toInt();
    for (int r = 1; r < kRows; ++r)
      if (grid.Cells(c, r) != QString("%1,%2").arg(original).arg(r)) return {-1};
    order.push_back(original);
  }
  return order;
}

std::set<int> HiddenColumns(TProStringGrid& grid) {
  std::set<int> hidden;
  for (int c = 0; c < kCols; ++c)
    if (grid.IsColumnHidden(c)) hidden.insert(c);
  return hidden;
}

// The original columns the user sees, left to right.
std::vector<int> ShownOrder(TProStringGrid& grid) {
  std::vector<int> shown;
  for (int d = 0; d < grid.ColCount(); ++d) shown.push_back(grid.Cells(grid.RealColIndex(d), 1).section(',', 0, 0).toInt());
  return shown;
}

struct MoveCase {
  std::set<int> hide;
  bool enhanced;
  int from, to;  // display indexes
  std::vector<int> store;
  std::set<int> hidden;
};

// Without the enhanced move a hidden column keeps its real index; with it
// the hidden columns inside the moved range travel one place, their flags
// with them.
const std::vector<MoveCase> kMoveCases = {
    {{}, false, 1, 3, {0, 2, 3, 1, 4, 5, 6}, {}},
    {{1}, false, 2, 4, {0, 1, 2, 4, 5, 3, 6}, {1}},
    {{1}, true, 2, 4, {0, 1, 2, 4, 5, 3, 6}, {1}},
    {{1}, false, 4, 1, {0, 1, 5, 2, 3, 4, 6}, {1}},
    {{3}, false, 1, 4, {0, 2, 4, 3, 5, 1, 6}, {3}},
    {{3}, true, 1, 4, {0, 2, 3, 4, 5, 1, 6}, {2}},
    {{2, 3}, false, 4, 1, {0, 6, 2, 3, 1, 4, 5}, {2, 3}},
    {{2, 3}, true, 4, 1, {0, 6, 1, 2, 3, 4, 5}, {3, 4}},
    {{0, 2, 5}, false, 0, 3, {0, 3, 2, 4, 6, 5, 1}, {0, 2, 5}},
    {{0, 2, 5}, true, 0, 3, {0, 2, 3, 4, 5, 6, 1}, {0, 1, 4}},
    {{6}, false, 0, 5, {1, 2, 3, 4, 5, 0, 6}, {6}},
};

TEST(ColumnMoveWithHiddenColumns, TheCellsOfTheColumnsShownMoveAndHiddenOnesStayHidden) {
  for (const MoveCase& c : kMoveCases) {
    ColumnMoveGrid grid;
    Fill(grid, kCols, kRows);
    grid.SetFixedCols(0);
    grid.SetEnhRowColMove(c.enhanced);
    TObject marker;
    const int movedReal = [&] {
      for (int h : c.hide) grid.HideColumn(h);
      return grid.RealColIndex(c.from);
    }();
    grid.SetObjects(movedReal, 2, &marker);
    std::vector<int> shown = ShownOrder(grid);
    const int moved = shown[static_cast<std::size_t>(c.from)];
    shown.erase(shown.begin() + c.from);
    shown.insert(shown.begin() + c.to, moved);

    grid.MoveColumn(c.from, c.to);
    const std::string label = "enhanced " + std::to_string(c.enhanced) + " " + std::to_string(c.from) + "->" +
                              std::to_string(c.to) + " hiding " + std::to_string(c.hide.size());
    EXPECT_EQ(StoreOrder(grid), c.store) << label;
    EXPECT_EQ(HiddenColumns(grid), c.hidden) << label;
    EXPECT_EQ(grid.HiddenColCount(), static_cast<int>(c.hide.size())) << label;
    EXPECT_EQ(ShownOrder(grid), shown) << label;
    EXPECT_EQ(grid.Objects(grid.RealColIndex(c.to), 2), &marker) << label << ": the object goes with its cell";
  }
}

// Rows hidden while the columns move (a filter, a contracted node) keep
// their cells out of the grid; they come back in the new column order.
TEST(ColumnMoveWithHiddenColumns, RowsHiddenDuringTheMoveComeBackInTheNewOrder) {
  for (const MoveCase& c : kMoveCases) {
    ColumnMoveGrid grid;
    Fill(grid, kCols, kRows);
    grid.SetEnhRowColMove(c.enhanced);
    for (int h : c.hide) grid.HideColumn(h);
    TObject marker;
    grid.SetObjects(grid.RealColIndex(c.from), 2, &marker);
    grid.HideRows(2, 3);
    grid.MoveColumn(c.from, c.to);
    grid.UnHideAllRows();
    ASSERT_EQ(grid.RowCount(), kRows);
    EXPECT_EQ(StoreOrder(grid), c.store) << c.enhanced << " " << c.from << "->" << c.to;
    EXPECT_EQ(grid.Objects(grid.RealColIndex(c.to), 2), &marker) << c.enhanced << " " << c.from << "->" << c.to;
  }
}

// The sort column and the sort index list name real columns: after a move
// each still names the column whose cells it named before.
TEST(ColumnMoveWithHiddenColumns, TheSortColumnsFollowTheirCells) {
  for (const MoveCase& c : kMoveCases) {
    for (int sortColumn = 0; sortColumn < kCols; ++sortColumn) {
      ColumnMoveGrid grid;
      Fill(grid, kCols, kRows);
      grid.SetEnhRowColMove(c.enhanced);
      for (int h : c.hide) grid.HideColumn(h);
      grid.SortSettings().Column = sortColumn;
      for (int col = 0; col < kCols; ++col) grid.SortIndexes().AddIndex(col, col % 2 == 0);
      grid.MoveColumn(c.from, c.to);
      EXPECT_EQ(grid.Cells(grid.SortSettings().Column, 1), QString("%1,1").arg(sortColumn))
          << c.from << "->" << c.to << " sort " << sortColumn;
      for (int i = 0; i < kCols; ++i) {
        const int item = grid.SortIndexes().Items(i);
        EXPECT_EQ(grid.Cells(TSortIndexList::Column(item), 1), QString("%1,1").arg(i)) << c.from << "->" << c.to;
        EXPECT_EQ(TSortIndexList::Descending(item), i % 2 != 0) << "the direction stays";
      }
    }
  }
}

// The widths of the columns shown go with them, with or without the
// enhanced move, and the current column follows its column.
TEST(ColumnMoveWithHiddenColumns, WidthsAndTheCurrentColumnGoWithTheColumn) {
  for (const bool enhanced : {false, true}) {
    ColumnMoveGrid grid;
    Fill(grid, kCols, kRows);
    grid.SetEnhRowColMove(enhanced);
    grid.HideColumn(2);
    for (int d = 0; d < grid.ColCount(); ++d) grid.SetColWidths(d, 30 + 10 * d);
    grid.SetCol(4);
    grid.MoveColumn(4, 1);
    EXPECT_EQ(grid.ColWidths(1), 70) << enhanced;
    EXPECT_EQ(grid.ColWidths(2), 40) << enhanced;
    EXPECT_EQ(grid.ColWidths(4), 60) << enhanced;
    EXPECT_EQ(grid.Col(), 1) << enhanced;
    EXPECT_EQ(grid.Cells(grid.RealColIndex(1), 1), "5,1") << enhanced;
  }
}

TEST(ColumnMoveWithHiddenColumns, ADragWithTheMouseMovesTheColumnTheUserSees) {
  ColumnMoveGrid grid;
  Fill(grid, kCols, kRows);
  grid.HideColumn(1);  // display 1 now shows real 2
  grid.setFrameShape(QFrame::NoFrame);
  Show(grid, 400, 120);
  grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goColMoving, true));
  const TRect from = grid.CellRect(2, 0);
  const TRect to = grid.CellRect(4, 0);
  const int y = (from.Top + from.Bottom) / 2;
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(from.Left + 10, y));
  QTest::mouseMove(grid.viewport(), QPoint(to.Left + 10, y));
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(to.Left + 10, y));
  EXPECT_EQ(ShownOrder(grid), (std::vector<int>{0, 2, 4, 5, 3, 6}));
  EXPECT_EQ(StoreOrder(grid), (std::vector<int>{0, 1, 2, 4, 5, 3, 6})) << "the hidden column's cells stay put";
}

}  // namespace
}  // namespace grid
