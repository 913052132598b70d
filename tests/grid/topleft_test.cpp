// What follows the grid when it scrolls: controls placed in cells and an
// open editor control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "grid/editorcontrols.h"
#include "grid/prostringgrid.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using platform::ui::TGridOption;

// 12 columns x 40 rows of 50 x 20 pixels shown 300 x 200: rows 1 to 8 and
// columns 1 to 4 are on screen at the start.
class TopLeft : public testing::Test {
 protected:
  void SetUp() override {
    Fill(grid, 12, 40);
    grid.setFrameShape(QFrame::NoFrame);
    gridtest::Show(grid, 300, 200);
  }
  // Turns the grid's TRect (left, top, width, height) into the QRect that widget geometry is
  // compared against.
  QRect CellRectOf(int col, int row) {
    const TRect r = grid.CellRect(col, row);
    return {r.Left, r.Top, r.Width(), r.Height()};
  }
  TProStringGrid grid;
};

TEST_F(TopLeft, ControlsInCellsAreLaidOnTheirCellsWhileTheCellsShow) {
  QLabel near(grid.viewport()), far(grid.viewport()), fixed(grid.viewport());
  // A non-zero starting size shows that the zero size expected later was set by the grid, not left
  // over.
  near.setGeometry(1, 1, 30, 10);
  far.setGeometry(1, 1, 30, 10);
  grid.CellProperties(2, 3)->Control = &near;
  grid.CellProperties(2, 20)->Control = &far;
  // With eight rows in view, top row 15 shows rows 15 to 22, so row 20 comes into view and row 3
  // leaves it.
  grid.SetTopRow(15);
  EXPECT_EQ(far.geometry(), CellRectOf(2, 20)) << "the cell that came into view carries its control";
  EXPECT_EQ(near.size(), QSize(0, 0)) << "the cell that left the view leaves its control without a size";
  grid.SetTopRow(1);
  EXPECT_EQ(near.geometry(), CellRectOf(2, 3));
  EXPECT_EQ(far.size(), QSize(0, 0));
  // Top row is back at 1, so only the column moves: with column 3 first, column 2 is out of view.
  grid.SetLeftCol(3);
  EXPECT_EQ(near.size(), QSize(0, 0)) << "columns scroll their controls away too";
}

TEST_F(TopLeft, AScrollEndsTheEditOfAnEditorControlAndKeepsItsValue) {
  grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
  // Every cell asks for a combo list, so F2 opens the grid's shared combobox on the current cell.
  grid.OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = TEditorType::edComboList; };
  grid.Combobox().addItems({"alpha", "beta"});
  grid.SetCells(1, 1, "alpha");
  grid.SetCol(1);
  grid.SetRow(1);
  ASSERT_TRUE(gridtest::ShowFocused(grid));
  QTest::keyClick(&grid, Qt::Key_F2);
  ASSERT_TRUE(grid.Combobox().isVisible());
  // Index 1 is "beta", the value the scroll must write back into cell (1, 1).
  grid.Combobox().setCurrentIndex(1);
  // Moves the scroll bar directly rather than calling SetTopRow, as a user's drag would.
  grid.verticalScrollBar()->setValue(10);
  EXPECT_FALSE(grid.Combobox().isVisible()) << "no combo is left over another cell";
  EXPECT_EQ(grid.Cells(1, 1), "beta");
}

TEST_F(TopLeft, AControlDestroyedByItsOwnerIsForgottenByItsCell) {
  auto* label = new QLabel(grid.viewport());
  grid.CellProperties(2, 3)->Control = label;
  // The cell still points at the deleted label; the two scrolls that follow lay out cell controls
  // and must find the pointer cleared.
  delete label;
  grid.SetTopRow(15);
  grid.SetTopRow(1);
  EXPECT_EQ(grid.CellControl(2, 3), nullptr);
}

// Moving down past the last row in view scrolls; the editor control of the
// new current cell opens after the scroll and stays.
TEST_F(TopLeft, AnEditorControlOpenedAfterAScrollStaysOpen) {
  grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
  grid.OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = TEditorType::edComboList; };
  grid.Combobox().addItems({"alpha", "beta"});
  grid.SetCol(1);
  grid.SetRow(1);
  ASSERT_TRUE(gridtest::ShowFocused(grid));
  // Twelve steps from row 1 reach row 13, past row 8, the last row in view, so the grid has to
  // scroll.
  for (int i = 0; i < 12; ++i) QTest::keyClick(&grid, Qt::Key_Down);
  ASSERT_GT(grid.TopRow(), 1) << "the grid scrolled to keep the current row in view";
  QTest::keyClick(&grid, Qt::Key_F2);
  EXPECT_TRUE(grid.Combobox().isVisible());
  const TRect r = grid.CellRect(1, grid.Row());
  // The combobox sits at the current cell's rectangle after the scroll, not where that row was
  // before.
  EXPECT_EQ(grid.Combobox().geometry().topLeft(), QPoint(r.Left, r.Top));
}

}  // namespace
}  // namespace grid
