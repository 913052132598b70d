// The move to the next cell after an edit (Enter), following the grid's
// navigation options.
#include "grid/prostringgrid.h"

namespace grid {

using platform::ui::TGridOption;

// Moves from (col, row) to the next cell in the advance direction, forward or back, wrapping at
// the edges. `force` moves even when advancing on Enter is off. When the landing cell is fixed
// area, the loop steps again from there, so col and row carry over between tries.
void TProStringGrid::AdvanceToNextCell(int col, int row, bool forward, bool showEditor, bool force) {
  // The last column and the last row leave out the fixed right columns and the footer rows, so a
  // move never lands on them.
  const int firstCol = FixedCols(), lastCol = ColCount() - 1 - fixedRightCols_;
  const int firstRow = FixedRows(), lastRow = RowCount() - 1 - fixedFooters_;
  // Every cell is tried at most once, so a grid of cells none may select ends.
  for (int tries = ColCount() * RowCount(); tries > 0; --tries) {
    // 1.
    if (!navigation_.AdvanceOnEnter && !force) return;
    // With no scrollable cell (for example, every column fixed), there is nothing to move to.
    if (firstCol > lastCol || firstRow > lastRow) return;
    if (mouseActions_.RangeSelectAndEdit) SetOptions(Options().With(TGridOption::goEditing, true));
    typedStartChar_ = QChar();
    const int oldCol = Col(), oldRow = Row();
    // Lets a step skip the rest of a merged block. For a cell at column 2 of a block over columns
    // 1..4, span.X is 2, so the next column is 2+1+2 = 5.
    const TPoint span = RemainingSpan(col, row);
    const bool leftRight = navigation_.AdvanceDirection == TAdvanceDirection::adLeftRight;
    if (forward && leftRight) {
      // 2.
      if (col + span.X < lastCol) {
        col += 1 + span.X;
      } else if (row < lastRow) {
        col = firstCol;
        ++row;
      } else {
        // At the last cell, a row is added only when AdvanceInsert and OnCanAddRow both allow it;
        // otherwise the move wraps to the first cell.
        bool allow = navigation_.AdvanceInsert;
        if (allow && OnCanAddRow) OnCanAddRow(this, allow);
        if (allow) {
          AddRow();
          ++row;
          col = firstCol;
          if (OnAutoAddRow) OnAutoAddRow(this, row);
        } else {
          col = firstCol;
          row = firstRow;
        }
      }
    } else if (forward) {
      // 3.
      if (row + span.Y >= lastRow) {
        row = firstRow;
        if (col < lastCol) {
          col += 1 + span.X;
          // A block reaching the last column can push col past the grid, so the move wraps to the
          // first column.
          if (col >= ColCount()) col = firstCol;
        } else if (navigation_.AdvanceInsert) {
          SetColCount(ColCount() + 1);
          col += 1 + span.X;
          if (OnAutoInsertCol) OnAutoInsertCol(this, col);
        } else {
          col = firstCol;
        }
        Invalidate();
      } else {
        ++row;
      }
    } else if (leftRight) {
      // 4.
      if (col <= firstCol) {
        // A backward step from the first column goes to the last column of the row above. From the
        // first row, it goes to the last row.
        row = row <= firstRow ? lastRow : row - 1;
        col = lastCol;
      } else {
        --col;
      }
    } else if (row <= firstRow) {
      col = col <= firstCol ? lastCol : col - 1;
      row = lastRow;
    } else {
      --row;
    }
    // 5. A cell that may not be selected is passed over.
    if (IsFixedArea(col, row)) continue;
    bool allow = true;
    if (OnCellChanging) OnCellChanging(this, oldRow, oldCol, row, col, allow);
    // A handler that refuses the change ends the advance, and the current cell stays as it was.
    if (!allow) return;
    programmaticMove_ = true;
    SetRow(row);
    SetCol(col);
    programmaticMove_ = false;
    // 6.
    if (showEditor) ShowEditor();
    return;
  }
}

}  // namespace grid
