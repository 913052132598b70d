// Dragging the square at the selection's bottom-right corner, as a user
// does, grows the selection and fills it from the cells it started with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QTest>

#include "grid/prostringgrid.h"
#include "progridprobe.h"

namespace grid {
namespace {

using platform::ui::TGridOption;

// 5 x 8 cells of 50 x 20 pixels, one fixed row and column, with the
// resizer, the selection rectangle and the smart clipboard on.
class SelectionResizer : public testing::Test {
 protected:
  void SetUp() override {
    gridtest::Fill(grid, 5, 8);
    grid.setFrameShape(QFrame::NoFrame);
    grid.SetOptions(grid.Options().With(TGridOption::goRangeSelect, true));
    grid.SetSelectionRectangle(true);
    grid.SetSelectionResizer(true);
    grid.Navigation().AllowSmartClipboard = true;
    grid.Navigation().AllowClipboardAlways = true;
    gridtest::Show(grid, 300, 200);
  }
  // Presses on the resizer of the selection, moves to cell (col, row) and lets go.
  void DragResizerTo(int col, int row) {
    const TGridRect sel = grid.Selection();
    const TRect corner = grid.CellRect(sel.Right, sel.Bottom);
    const QPoint from(corner.Right - 2, corner.Bottom - 2);
    const TRect target = grid.CellRect(col, row);
    const QPoint to((target.Left + target.Right) / 2, (target.Top + target.Bottom) / 2);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, to);
  }
  TProStringGrid grid;
};

TEST_F(SelectionResizer, ADraggedResizerFillsOneValueOrContinuesASeries) {
  struct Case {
    const char* name;
    TGridRect start;
    int toCol, toRow;
    TGridRect grown;
    TGridCoord last;
    const char* lastText;
  };
  grid.SetCells(1, 1, "7");
  grid.SetCells(4, 1, "10");
  grid.SetCells(4, 2, "12");
  for (const Case c : {Case{"one value to the right", {1, 1, 1, 1}, 3, 1, {1, 1, 3, 1}, {3, 1}, "7"},
                       Case{"a series downwards", {4, 1, 4, 2}, 4, 5, {4, 1, 4, 5}, {4, 5}, "18"}}) {
    SCOPED_TRACE(c.name);
    QApplication::clipboard()->setText("kept");
    grid.SetSelection(c.start);
    DragResizerTo(c.toCol, c.toRow);
    EXPECT_EQ(grid.Selection(), c.grown);
    EXPECT_EQ(grid.Cells(c.last.X, c.last.Y), c.lastText);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept") << "the clipboard is not used for the fill";
    QTest::qWait(QApplication::doubleClickInterval() + 50);
  }
}

TEST_F(SelectionResizer, WithoutTheSmartClipboardTheCornerIsAnOrdinaryPartOfTheCell) {
  grid.Navigation().AllowSmartClipboard = false;
  grid.SetCells(1, 1, "7");
  grid.SetSelection({1, 1, 1, 1});
  DragResizerTo(1, 3);
  EXPECT_EQ(grid.Cells(1, 3), "1,3");
  EXPECT_EQ(grid.Cells(1, 2), "1,2");
}

TEST_F(SelectionResizer, AGridThatMayNotBeWrittenOnlyGrowsItsSelection) {
  grid.Navigation().AllowClipboardAlways = false;
  grid.SetCells(1, 1, "7");
  grid.SetSelection({1, 1, 1, 1});
  DragResizerTo(1, 3);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 3}));
  EXPECT_EQ(grid.Cells(1, 3), "1,3");
}

}  // namespace
}  // namespace grid
