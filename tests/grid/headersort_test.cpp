// Clicking a header cell sorts the grid by its column, the way a user does it.
#include <gtest/gtest.h>

#include <QFrame>
#include <QTest>
#include <vector>

#include "grid/prostringgrid.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::Show;
using platform::ui::TGridOption;

// 4 columns x 6 rows of 50 x 20 pixels, one fixed row and column; column 1
// holds letters, column 2 numbers.
class HeaderSort : public testing::Test {
 protected:
  void SetUp() override {
    Fill(grid, 4, 6);
    const QStringList letters = {"", "b", "d", "c", "a", "a"};
    const QStringList numbers = {"", "5", "3", "4", "1", "2"};
    for (int row = 1; row < 6; ++row) {
      grid.SetCells(1, row, letters[row]);
      grid.SetCells(2, row, numbers[row]);
    }
    grid.setFrameShape(QFrame::NoFrame);
    grid.SortSettings().Show = true;
    grid.OnClickSort = [this](QObject*, int col) { sorted.push_back(col); };
    Show(grid, 300, 200);
  }
  void ClickHeader(int col, int dx = 0) {
    const TRect r = grid.CellRect(col, 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((r.Left + r.Right) / 2 + dx, (r.Top + r.Bottom) / 2));
  }
  QString Column(int col) {
    QString text;
    for (int row = 1; row < grid.RowCount(); ++row) text += grid.Cells(col, row);
    return text;
  }
  TProStringGrid grid;
  std::vector<int> sorted;
};

TEST_F(HeaderSort, AClickSortsByTheColumnAndASecondClickTurnsTheOrder) {
  struct Step {
    int col;
    TSortDirection direction;
    const char* numbers;
  };
  for (const Step s : {Step{2, TSortDirection::sdAscending, "12345"}, Step{2, TSortDirection::sdDescending, "54321"},
                       Step{1, TSortDirection::sdAscending, "aabcd"}}) {
    SCOPED_TRACE(s.numbers);
    ClickHeader(s.col);
    EXPECT_EQ(grid.SortSettings().Column, s.col);
    EXPECT_EQ(grid.SortSettings().Direction, s.direction);
    EXPECT_EQ(Column(s.col), s.numbers);
    EXPECT_EQ(sorted.back(), s.col);
  }
  EXPECT_EQ(sorted.size(), 3u);
}

TEST_F(HeaderSort, ClicksThatDoNotSort) {
  struct Case {
    const char* name;
    int rows;
    bool show, allow, colSizing;
    int dx;  // from the header cell's middle
  };
  for (const Case c : {Case{"refused", 6, true, false, false, 0}, Case{"sort mark hidden", 6, false, true, false, 0},
                       Case{"two rows", 2, true, true, false, 0}, Case{"on a border", 6, true, true, true, 23}}) {
    SCOPED_TRACE(c.name);
    sorted.clear();
    grid.SetRowCount(c.rows);
    grid.SortSettings().Show = c.show;
    grid.SetOptions(grid.Options().With(TGridOption::goColSizing, c.colSizing));
    std::vector<int> asked;
    grid.OnCanSort = [&](QObject*, int col, bool& allow) {
      asked.push_back(col);
      allow = c.allow;
    };
    const QString before = Column(2);
    ClickHeader(2, c.dx);
    EXPECT_EQ(Column(2), before);
    EXPECT_TRUE(sorted.empty());
    EXPECT_EQ(asked, c.allow ? std::vector<int>{} : std::vector<int>{2});
  }
}

TEST_F(HeaderSort, PressedOnOneHeaderAndLetGoOfOnAnotherSortsNothing) {
  const TRect from = grid.CellRect(1, 0), to = grid.CellRect(2, 0);
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(from.Left + 20, 10));
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(to.Left + 20, 10));
  EXPECT_TRUE(sorted.empty());
  EXPECT_EQ(Column(2), "53412");
}

// The two a's of column 1 start as one block; sorting by column 2 parts
// them, sorting by column 1 brings them together again.
TEST_F(HeaderSort, WithAutoColumnMergeTheMergeColumnsAreMergedAfreshAfterTheSort) {
  grid.SetCells(2, 5, "9");
  grid.SetMergeColumns({1});
  ASSERT_TRUE(grid.IsMergedCell(1, 4));
  grid.SortSettings().AutoColumnMerge = true;
  ClickHeader(2);
  EXPECT_EQ(Column(1), "adcba");
  for (int row = 1; row < 6; ++row) EXPECT_FALSE(grid.IsMergedCell(1, row)) << "row " << row;
  ClickHeader(1);
  EXPECT_EQ(Column(1), "aabcd");
  EXPECT_TRUE(grid.IsMergedCell(1, 1));
  EXPECT_EQ(grid.CellSpan(1, 1).Y, 1) << "the two a's are one block";
  for (int row = 3; row < 6; ++row) EXPECT_FALSE(grid.IsMergedCell(1, row)) << "row " << row;
}

}  // namespace
}  // namespace grid
