// Real and display indexes of TProStringGrid, and hiding columns. A hidden
// column keeps its cells at their real index in the store; only the visible
// column count and the display widths change. A hidden row is out of the
// grid altogether (hiddenrows.cpp), so the display index of a row is its
// place in the grid.
#include <algorithm>

#include "grid/griderror.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {
namespace {

const char* const kInvalidCol = "Invalid column accessed";

bool IdxBefore(const TGridItem& item, int row) { return item.Idx < row; }

}  // namespace

int TProStringGrid::HiddenColCount() { return d_->hiddenCols_.count; }

bool TProStringGrid::IsColumnHidden(int col) const {
  return col >= 0 && col < Private::kMaxHiddenCols && d_->hiddenCols_.hidden[static_cast<std::size_t>(col)];
}

int TProStringGrid::RealColIndex(int col) const {
  if (d_->hiddenCols_.count == 0 || col >= Private::kMaxHiddenCols) return col;
  int visible = 0;
  for (int real = 0; real < Private::kMaxHiddenCols; ++real) {
    if (d_->hiddenCols_.hidden[static_cast<std::size_t>(real)]) continue;
    if (visible == col) return real;
    ++visible;
  }
  // Answering column 0 here would send reads and writes to a column the
  // caller never meant.
  throw EProGridError(kInvalidCol);
}

int TProStringGrid::DisplayColIndex(int col) const {
  const int limit = std::clamp(col, 0, Private::kMaxHiddenCols);
  const auto first = d_->hiddenCols_.hidden.begin();
  return col - static_cast<int>(std::count(first, first + limit, true));
}

int TProStringGrid::RealRowIndex(int row) {
  if (row < 0) return -1;
  // The store is sorted, so each hidden row at or before the real index
  // found so far pushes it one further.
  int real = row;
  for (const TGridItem& item : d_->hiddenRows_) {
    if (item.Idx > real) break;
    ++real;
  }
  return real;
}

int TProStringGrid::DisplayRowIndex(int row) {
  const auto before = std::lower_bound(d_->hiddenRows_.begin(), d_->hiddenRows_.end(), row, IdxBefore);
  return row - static_cast<int>(before - d_->hiddenRows_.begin());
}

bool TProStringGrid::IsRowHidden(int row) const {
  const auto at = std::lower_bound(d_->hiddenRows_.begin(), d_->hiddenRows_.end(), row, IdxBefore);
  return at != d_->hiddenRows_.end() && at->Idx == row;
}

void TProStringGrid::HideColumns(int fromCol, int toCol) {
  HideEditor();
  for (int col = std::max(fromCol, 0); col <= toCol && col < Private::kMaxHiddenCols; ++col) {
    if (d_->hiddenCols_.hidden[static_cast<std::size_t>(col)]) continue;
    if (col >= ColCount() + d_->hiddenCols_.count || ColCount() < 2) break;
    // The display widths after the column close the gap it leaves.
    const int display = DisplayColIndex(col);
    for (int c = display; c < ColCount() - 1; ++c) SetColWidths(c, ColWidths(c + 1));
    ++d_->hiddenCols_.count;
    d_->hiddenCols_.hidden[static_cast<std::size_t>(col)] = true;
    SetColCount(ColCount() - 1);
  }
  Invalidate();
}

}  // namespace grid
