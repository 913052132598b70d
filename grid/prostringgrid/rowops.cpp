// Inserting, removing and clearing rows and columns of TProStringGrid, and
// merging the equal texts of columns. Rows and columns are real indexes;
// a row leaves the grid the way the base grid deletes one: it moves to the
// last row (OnRowMoved tells the owner) and then the row count drops.
#include <algorithm>
#include <cmath>

#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {

int TProStringGrid::Private::RealColCount() { return owner.ColCount() + owner.HiddenColCount(); }

// ---------------------------------------------------------------- rows

void TProStringGrid::InsertRows(int row, int count) {
  if (count <= 0) return;
  row = std::clamp(row, 0, RowCount());
  // Hidden rows after the place keep their places among the rows shown.
  if (!d_->unhidingRows_ && row < RowCount()) d_->ShiftHiddenRows(RealRowIndex(row), count);
  const int lastColWidth = ColWidths(ColCount() - 1);
  const int oldCount = RowCount();
  std::vector<int> heights;
  for (int r = row; r < oldCount; ++r) heights.push_back(RowHeights(r));
  SetRowCount(oldCount + count);
  // The new rows come in empty at the end and move up into place.
  for (int i = 0; i < count; ++i) MoveRowCells(oldCount + i, row + i);
  // A row removed takes its flag along (DeleteOneRow); rows put in come
  // unflagged, so every flag stays with its row.
  if (d_->mouseActions_.DisjunctRowSelect && row < d_->rowSelect_.Count())
    for (int i = 0; i < count; ++i) d_->rowSelect_.Insert(row, 0);
  for (int r = row; r < RowCount(); ++r) {
    const int height = r < row + count ? DefaultRowHeight() : heights[static_cast<std::size_t>(r - row - count)];
    if (RowHeights(r) != height) SetRowHeights(r, height);
  }
  if (ColWidths(ColCount() - 1) != lastColWidth) SetColWidths(ColCount() - 1, lastColWidth);
  Invalidate();
}

bool TProStringGrid::Private::ClampRemoval(int row, int& count) {
  // A start outside the grid would take an unrelated row, and the grid
  // keeps at least one row.
  if (row < 0 || row >= owner.RowCount() || count <= 0) return false;
  count = std::min({count, owner.RowCount() - row, owner.RowCount() - 1});
  return count > 0;
}

void TProStringGrid::Private::DeleteOneRow(int row) {
  // The owner hears of the move to the last row before the count drops,
  // also for a row that is the last row already.
  if (row == owner.RowCount() - 1) owner.RowMoved(row, row);
  else owner.MoveRow(row, owner.RowCount() - 1);
  owner.SetRowCount(owner.RowCount() - 1);
  if (mouseActions_.DisjunctRowSelect && row < rowSelect_.Count()) rowSelect_.Delete(row);
}

void TProStringGrid::Private::RemoveRowsCore(int row, int count) {
  const int lastColWidth = owner.ColWidths(owner.ColCount() - 1);
  const int oldRow = owner.Row(), oldTopRow = owner.TopRow();
  {
    // OnRowMoved is the owner's: the grid paints again whatever it does.
    const UpdateLock lock(owner);
    for (int i = 0; i < count; ++i) DeleteOneRow(row);
    const int lastDataRow = owner.RowCount() - owner.FixedFooters() - 1;
    if (oldRow > lastDataRow) {
      if (lastDataRow >= owner.FixedRows()) owner.SetRow(lastDataRow);
      else owner.ParkSelection();
    } else {
      if (owner.Row() != oldRow) owner.SetRow(oldRow);
      owner.SetTopRow(oldTopRow);
    }
    if (owner.ColWidths(owner.ColCount() - 1) != lastColWidth) owner.SetColWidths(owner.ColCount() - 1, lastColWidth);
  }
  owner.CellsChanged({0, row, owner.ColCount() - 1, row + count});
  if (owner.TopRow() > owner.RowCount() - 1) owner.SetTopRow(owner.RowCount() - 1);
}

void TProStringGrid::Private::ForgetRemovedRows(int row, int count) {
  // Hidden rows after a removed row move up with the rows shown.
  if (hiddenRows_.empty()) return;
  for (int i = row + count - 1; i >= row; --i) ShiftHiddenRows(owner.RealRowIndex(i) + 1, -1);
}

void TProStringGrid::ClearAndRemoveRows(int row, int count) {
  if (!d_->ClampRemoval(row, count)) return;
  d_->ForgetRemovedRows(row, count);
  FreeCellProperties(0, row, d_->RealColCount() - 1, row + count - 1);
  d_->RemoveRowsCore(row, count);
}

void TProStringGrid::RemoveRows(int row, int count) {
  if (!d_->ClampRemoval(row, count)) return;
  d_->ForgetRemovedRows(row, count);
  const int lastColWidth = ColWidths(ColCount() - 1);
  const int oldRow = Row(), oldTopRow = TopRow();
  {
    const UpdateLock lock(*this);
    for (int i = 0; i < count; ++i) d_->DeleteOneRow(row);
    if (ColWidths(ColCount() - 1) != lastColWidth) SetColWidths(ColCount() - 1, lastColWidth);
    if (oldRow >= RowCount()) {
      if (FixedRows() < RowCount()) {
        SetRow(FixedRows());
        SetTopRow(FixedRows());
      }
    } else {
      if (Row() != oldRow) SetRow(oldRow);
      SetTopRow(oldTopRow);
    }
  }
  CellsChanged({0, row, ColCount() - 1, row + count});
}

void TProStringGrid::AddRow() { InsertRows(d_->floatingFooter_.Visible() ? RowCount() - 1 : RowCount(), 1); }

void TProStringGrid::AutoInsertRow(int row) {
  InsertRows(row, 1);
  if (OnAutoInsertRow) OnAutoInsertRow(this, row);
}

void TProStringGrid::AutoDeleteRow(int row) {
  // The one data row left stays as an empty row, unless the grid may shrink
  // to its fixed row.
  const bool onlyDataRow = RowCount() - FixedRows() - FixedFooters() == 1;
  if (onlyDataRow && !d_->fixedRowAlways_) ClearRows(row, 1);
  else ClearAndRemoveRows(row, 1);
  if (OnAutoDeleteRow) OnAutoDeleteRow(this, row);
}

void TProStringGrid::RemoveSelectedRows() {
  const UpdateLock lock(*this);
  const bool disjunct = d_->mouseActions_.DisjunctRowSelect;
  if (!disjunct) RowSelectFromSelection(true);
  int row = FixedRows();
  while (row < RowCount() - FixedFooters()) {
    if (!RowSelect(row)) {
      ++row;
      continue;
    }
    const int before = RowCount();
    ClearAndRemoveRows(row, 1);
    if (RowCount() == before) break;  // the grid's last row stays
    // The removal keeps the flags in step only for disjunct selection; the
    // flags set from the selection must follow too, or the rows after the
    // selection would inherit them.
    if (!disjunct && row < d_->rowSelect_.Count()) d_->rowSelect_.Delete(row);
  }
}

// ---------------------------------------------------------------- clearing

void TProStringGrid::ClearRect(int col1, int row1, int col2, int row2) {
  const int lastCol = std::min(col2, d_->RealColCount() - 1);
  for (int row = std::max(row1, 0); row <= row2 && row < RowCount(); ++row)
    for (int col = std::max(col1, 0); col <= lastCol; ++col) {
      if (HasCellProperties(col, row)) {
        RemoveCellGraphic(col, row);
        SetCellPropsObject(col, row, nullptr);
      }
      if (!GetCellsRaw(col, row).isEmpty()) {
        SetCellsRaw(col, row, QString());
        RepaintRealCell(col, row);
      }
    }
  CellsChanged({col1, row1, col2, row2});
}

void TProStringGrid::ClearRows(int row, int count) {
  if (RowCount() >= 1 && ColCount() >= 1 && count >= 1) ClearRect(0, row, d_->RealColCount() - 1, row + count - 1);
}

void TProStringGrid::ClearCols(int col, int count) {
  if (RowCount() >= 1 && ColCount() >= 1 && count >= 1) ClearRect(col, 0, col + count - 1, RowCount() - 1);
}

void TProStringGrid::ClearAll() {
  if (RowCount() >= 1 && ColCount() >= 1) ClearRect(0, 0, d_->RealColCount() - 1, RowCount() - 1);
}

// ---------------------------------------------------------------- columns

void TProStringGrid::Private::SetDisplayWidths(const std::vector<int>& widths) {
  for (int col = 0; col < owner.ColCount() && col < static_cast<int>(widths.size()); ++col)
    if (owner.ColWidths(col) != widths[static_cast<std::size_t>(col)])
      owner.SetColWidths(col, widths[static_cast<std::size_t>(col)]);
}

void TProStringGrid::InsertCols(int col, int count) {
  if (count <= 0) return;
  const int total = d_->RealColCount();
  col = std::clamp(col, 0, total);
  const int display = DisplayColIndex(col);
  std::vector<int> widths;
  for (int c = 0; c < ColCount(); ++c) widths.push_back(ColWidths(c));
  widths.insert(widths.begin() + display, static_cast<std::size_t>(count), DefaultColWidth());

  // Empty columns from beyond the last one move in at `col`.
  for (int k = 0; k < count; ++k) MoveColumnCells(total + k, col + k);
  d_->InsertHiddenRowColumns(col, count);
  for (int c = col; c < col + count; ++c)
    for (int row = 0; row < RowCount(); ++row) ClearCellAt(c, row);
  auto& flags = d_->hiddenCols_;
  for (int c = Private::kMaxHiddenCols - 1; c >= col + count; --c)
    flags.hidden[static_cast<std::size_t>(c)] = flags.hidden[static_cast<std::size_t>(c - count)];
  for (int c = col; c < col + count && c < Private::kMaxHiddenCols; ++c)
    flags.hidden[static_cast<std::size_t>(c)] = false;
  flags.count = static_cast<int>(std::count(flags.hidden.begin(), flags.hidden.end(), true));
  // Selection flags (kept by display column) stay with their columns; the
  // new ones come unflagged.
  if (display < d_->colSelect_.Count())
    for (int k = 0; k < count; ++k) d_->colSelect_.Insert(display, 0);

  SetColCount(static_cast<int>(widths.size()));
  d_->SetDisplayWidths(widths);
  CellsChanged({col, 0, col + count - 1, RowCount() - 1});
}

void TProStringGrid::RemoveCols(int col, int count) {
  const int total = d_->RealColCount();
  if (col < 0 || col >= total || count <= 0) return;
  count = std::min(count, total - col);
  ClearCols(col, count);
  std::vector<int> widths;
  for (int c = 0; c < ColCount(); ++c) widths.push_back(ColWidths(c));
  // Visible columns of the range leave their display widths behind, and
  // take their selection flags along.
  for (int c = col + count - 1; c >= col; --c) {
    if (IsColumnHidden(c)) continue;
    const int display = DisplayColIndex(c);
    widths.erase(widths.begin() + display);
    if (display < d_->colSelect_.Count()) d_->colSelect_.Delete(display);
  }

  for (int k = 0; k < count; ++k) MoveColumnCells(col, total - 1);
  d_->RemoveHiddenRowColumns(col, count);
  auto& flags = d_->hiddenCols_;
  for (int c = col; c < Private::kMaxHiddenCols; ++c)
    flags.hidden[static_cast<std::size_t>(c)] =
        c + count < Private::kMaxHiddenCols && flags.hidden[static_cast<std::size_t>(c + count)];
  flags.count = static_cast<int>(std::count(flags.hidden.begin(), flags.hidden.end(), true));

  SetColCount(std::max(1, static_cast<int>(widths.size())));
  d_->SetDisplayWidths(widths);
  CellsChanged({col, 0, col + count, RowCount() - 1});
}

// Rows out of the grid keep their cells by real column: they come back with
// their cells in the columns' new places, and without the removed ones.
void TProStringGrid::Private::InsertHiddenRowColumns(int col, int count) {
  for (TGridItem& item : hiddenRows_) {
    if (item.Items.size() > col) item.Items.insert(col, count, QString());
    if (item.Objects.size() > static_cast<std::size_t>(col))
      item.Objects.insert(item.Objects.begin() + col, static_cast<std::size_t>(count), nullptr);
  }
}

void TProStringGrid::Private::RemoveHiddenRowColumns(int col, int count) {
  for (TGridItem& item : hiddenRows_) {
    if (item.Items.size() > col) item.Items.remove(col, std::min<qsizetype>(count, item.Items.size() - col));
    if (item.Objects.size() > static_cast<std::size_t>(col)) {
      const auto first = item.Objects.begin() + col;
      item.Objects.erase(first, first + std::min<std::ptrdiff_t>(count, item.Objects.end() - first));
    }
  }
}

// ---------------------------------------------------------------- merged columns

void TProStringGrid::SplitColumnCells(int col) {
  int row = 0;
  while (row < RowCount() - 1 - FixedFooters()) {
    if (IsMergedCell(col, row)) {
      const int span = CellSpan(col, row).Y;
      SplitCells(col, row);
      row += span + 1;
    } else {
      ++row;
    }
  }
}

void TProStringGrid::MergeColumnCells(int col, bool first) {
  const int lastRow = RowCount() - 1 - FixedFooters();
  int start = FixedRows();
  auto mergeRun = [&](int end) {
    if (end - start > 1) MergeCells(col, start, 1, end - start);
  };
  for (int row = FixedRows() + 1; row <= lastRow; ++row) {
    if (Cells(col, row) == Cells(col, row - 1) && (first || RowsMergeMatch(row, row - 1))) continue;
    mergeRun(row);
    start = row;
  }
  mergeRun(lastRow + 1);
}

void TProStringGrid::SetMergeColumns(const std::vector<int>& value) {
  d_->mergeColumns_ = value;
  for (int col = 0; col < d_->RealColCount(); ++col) SplitColumnCells(col);
  for (std::size_t i = 0; i < d_->mergeColumns_.size(); ++i) MergeColumnCells(d_->mergeColumns_[i], i == 0);
}

}  // namespace grid
