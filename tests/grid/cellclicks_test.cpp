// Clicks and drags on cells that react to them: the node column of a grid
// with nodes, links and row borders, as a user makes them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QTest>
#include <tuple>
#include <vector>

#include "grid/prostringgrid.h"
#include "progridprobe.h"

namespace grid {
namespace {

// 3 x 7 cells of 50 x 20 pixels; a node at row 1 holding rows 1 to 3.
TEST(CellClicks, AClickOnANodeTurnsItAndOtherClicksInTheNodeColumnDoNothing) {
  TProStringGrid grid;
  gridtest::Fill(grid, 3, 7);
  grid.setFrameShape(QFrame::NoFrame);
  TCellGraphic* node = grid.CreateCellGraphic(0, 1);
  node->CellType = TCellType::ctNode;
  node->CellIndex = 3;
  gridtest::Show(grid, 300, 200);
  std::vector<std::tuple<char, int, int>> events;
  grid.OnExpandNode = [&](QObject*, int row, int realRow) { events.emplace_back('+', row, realRow); };
  grid.OnContractNode = [&](QObject*, int row, int realRow) { events.emplace_back('-', row, realRow); };
  int clicks = 0;
  grid.OnClickCell = [&](QObject*, int, int) { ++clicks; };
  auto click = [&](int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(25, row * 20 + 10));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
  };

  grid.SetRow(5);
  click(1);
  EXPECT_TRUE(node->CellBoolean) << "contracted";
  EXPECT_EQ(grid.Cells(1, 2), "1,4") << "the node's rows are hidden";
  EXPECT_EQ(grid.Row(), 1) << "the node row becomes current";
  click(1);
  EXPECT_FALSE(node->CellBoolean);
  EXPECT_EQ(grid.Cells(1, 2), "1,2");
  const std::vector<std::tuple<char, int, int>> expected{{'-', 1, 1}, {'+', 1, 1}};
  EXPECT_EQ(events, expected);

  click(5);
  EXPECT_EQ(grid.Row(), 1) << "column 0 of a row without a node takes no click";
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(clicks, 0);
}

// A right click on a link opens its cell for editing only with URLEdit, so
// the link can be changed without following it.
TEST(CellClicks, ARightClickOnALinkEditsItWithURLEdit) {
  TProStringGrid grid;
  gridtest::Fill(grid, 3, 7);
  grid.setFrameShape(QFrame::NoFrame);
  gridtest::Show(grid, 300, 200);
  grid.SetURLShow(true);
  grid.SetCells(2, 4, "http://example.org");
  for (const bool urlEdit : {false, true}) {
    SCOPED_TRACE(urlEdit);
    grid.SetURLEdit(urlEdit);
    grid.SetCol(1);
    grid.SetRow(1);
    grid.HideEditor();
    const TRect r = grid.CellRect(2, 4);
    QTest::mouseClick(grid.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(r.Left + 5, r.Top + 5));
    EXPECT_EQ(grid.EditorMode(), urlEdit);
    EXPECT_EQ(grid.Row() == 4 && grid.Col() == 2, urlEdit);
  }
}

// Dragging the border of a row in the fixed column asks OnRowSize first.
TEST(CellClicks, ARefusedRowSizeLeavesTheHeight) {
  TProStringGrid grid;
  gridtest::Fill(grid, 3, 7);
  grid.setFrameShape(QFrame::NoFrame);
  grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goRowSizing, true));
  gridtest::Show(grid, 300, 200);
  std::vector<int> asked;
  grid.OnRowSize = [&](QObject*, int row, bool& allow) {
    asked.push_back(row);
    allow = row != 2;
  };
  auto drag = [&](int border) {
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(25, border));
    QTest::mouseMove(grid.viewport(), QPoint(25, border + 10));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(25, border + 10));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
  };
  drag(60);
  EXPECT_EQ(grid.RowHeights(2), 20) << "refused";
  drag(80);
  EXPECT_EQ(grid.RowHeights(3), 30);
  EXPECT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), 2);
}

}  // namespace
}  // namespace grid
