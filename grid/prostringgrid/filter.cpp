// The filter of TProStringGrid: each condition of Filter tests the text of
// its column; rows that fail one are hidden, and switching the filter off
// puts every hidden row back.
#include <cmath>

#include "grid/conditionmatch.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {

bool TProStringGrid::MatchesFilter(int row) {
  for (const TFilterData& condition : d_->filter_)
    if (!MatchCondition(condition.Condition, Cells(condition.Column, row), condition.CaseSensitive)) return false;
  return true;
}

void TProStringGrid::ApplyFilter() {
  const int dataRows = RowCount() - FixedFooters() - FixedRows();
  // Without data rows there is nothing to scan and no progress to tell.
  if (dataRows <= 0) return;
  int scanned = 0;
  auto progress = [&] {
    if (OnFilterProgress) OnFilterProgress(this, static_cast<int>(std::lround(scanned * 100.0 / dataRows)));
  };
  // Consecutive failing rows form a run that is hidden in one go once a
  // passing row (or the end) closes it.
  int runFirst = -1, runDisplay = -1, runLength = 0;
  int row = FixedRows();
  while (row < RowCount() - FixedFooters()) {
    if (!MatchesFilter(row)) {
      if (runLength == 0) {
        runFirst = RealRowIndex(row);
        runDisplay = row;
      }
      ++runLength;
      ++row;
    } else if (runLength > 0) {
      HideRows(runFirst, RealRowIndex(row) - 1);
      // The passing row now stands where the run began.
      row = runDisplay + 1;
      runLength = 0;
    } else {
      ++row;
    }
    ++scanned;
    progress();
  }
  if (runLength > 0) HideRows(runFirst, RealRowIndex(runDisplay + runLength - 1));
  progress();
}

void TProStringGrid::DropRowAboveFooters() {
  const int last = RowCount() - 1, dropped = last - FixedFooters();
  // The footer rows move up over the dropped row, their heights with them.
  FreeCellProperties(0, dropped, d_->RealColCount() - 1, dropped);
  for (int row = dropped; row < last; ++row) SetRowHeights(row, RowHeights(row + 1));
  MoveRowCells(dropped, last);
  SetRowCount(last);
}

void TProStringGrid::SetFilterActive(bool value) {
  if (value == d_->filterActive_) return;
  d_->filterActive_ = value;
  if (value) {
    d_->filterSavedFixedRows_ = FixedRows();
    {
      // OnFilterProgress is the owner's: the grid paints again whatever it does.
      const UpdateLock lock(*this);
      ApplyFilter();
    }
    // A grid whose every data row is hidden shows one empty data row,
    // above the footer row, which stays the last row.
    if (RowCount() == FixedFooters() + d_->filterSavedFixedRows_ && !FixedRowAlways()) {
      InsertRows(RowCount() - FixedFooters(), 1);
      SetFixedRows(d_->filterSavedFixedRows_);
    } else {
      d_->filterSavedFixedRows_ = 0;
    }
    return;
  }
  const bool emptyRowAdded = d_->filterSavedFixedRows_ > 0;
  if (emptyRowAdded && RowCount() == FixedRows() + FixedFooters() + 1) DropRowAboveFooters();
  UnHideAllRows();
  // Only a count saved when the empty row was added is given back; the
  // grid's own fixed rows stay as they are otherwise.
  if (emptyRowAdded) SetFixedRows(d_->filterSavedFixedRows_);
  d_->filterSavedFixedRows_ = 0;
}

}  // namespace grid
