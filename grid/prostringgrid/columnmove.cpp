// Moving a column of TProStringGrid. The user moves display columns, while
// the cell store, the sort columns and the hidden-column flags are kept by
// real column: every part of a move is worked out on real columns, so the
// cells that move are those of the column the user sees moving.
#include <algorithm>

#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {
namespace {

// Moves entry `from` of a hidden row's column list to `to`. A list that
// ends before both holds nothing that moves; one that ends between them
// grows by empty entries first.
template <class List>
void MoveEntry(List& list, int from, int to) {
  using Size = decltype(list.size());
  if (list.size() <= static_cast<Size>(std::min(from, to))) return;
  if (list.size() <= static_cast<Size>(std::max(from, to))) list.resize(static_cast<Size>(std::max(from, to)) + 1);
  const auto begin = list.begin();
  if (from < to) std::rotate(begin + from, begin + from + 1, begin + to + 1);
  else std::rotate(begin + to, begin + from, begin + from + 1);
}

}  // namespace

void TProStringGrid::Private::MoveRealColumn(int from, int to) {
  owner.MoveColumnCells(from, to);
  // Rows out of the grid keep their cells by real column too: when they
  // come back, their cells must stand in the columns' new places.
  for (TGridItem& item : hiddenRows_) {
    MoveEntry(item.Items, from, to);
    MoveEntry(item.Objects, from, to);
  }
}

void TProStringGrid::MoveColumnData(int fromIndex, int toIndex) {
  const int from = RealColIndex(fromIndex), to = RealColIndex(toIndex);
  d_->MoveRealColumn(from, to);
  if (d_->enhRowColMove_) return;
  // Each hidden column between the two slid one place towards `from`; it
  // goes back, the one nearest `to` first, so that the hidden columns keep
  // their real indexes (the owner reads them there) and the shown columns
  // between take one another's places.
  const int step = from < to ? -1 : 1;
  for (int col = to + step; col != from; col += step)
    if (IsColumnHidden(col)) d_->MoveRealColumn(col + step, col);
}

int TProStringGrid::Private::ColumnAfterMove(int col, int fromIndex, int toIndex) const {
  const int from = owner.RealColIndex(fromIndex), to = owner.RealColIndex(toIndex);
  if (col < std::min(from, to) || col > std::max(from, to)) return col;
  if (col == from) return to;
  const int shift = from < to ? -1 : 1;
  if (enhRowColMove_) return col + shift;
  if (owner.IsColumnHidden(col)) return col;
  return owner.RealColIndex(owner.DisplayColIndex(col) + shift);
}

void TProStringGrid::Private::MoveHiddenFlags(int from, int to) {
  // Both ends are shown columns: the flags between slide one place towards
  // `from` and `to` takes the cleared flag of the moved column.
  auto setFlag = [&](int col, bool hidden) {
    if (col < Private::kMaxHiddenCols) hiddenCols_.hidden[static_cast<std::size_t>(col)] = hidden;
  };
  const int step = from < to ? 1 : -1;
  for (int col = from; col != to; col += step) setFlag(col, owner.IsColumnHidden(col + step));
  setFlag(to, false);
}

void TProStringGrid::ColumnMoved(int fromIndex, int toIndex) {
  // The selection flag goes with its column. The flags grow on demand, so a
  // list that ends before both columns has nothing to move, and one that
  // ends between them grows by cleared flags first.
  if (d_->colSelect_.Count() > std::min(fromIndex, toIndex)) {
    while (d_->colSelect_.Count() <= std::max(fromIndex, toIndex)) d_->colSelect_.Add(0);
    d_->colSelect_.Move(fromIndex, toIndex);
  }
  TBaseGrid::ColumnMoved(fromIndex, toIndex);
  d_->sortSettings_.Column = d_->ColumnAfterMove(d_->sortSettings_.Column, fromIndex, toIndex);
  for (int i = 0; i < d_->sortIndexes_.Count(); ++i) {
    const int item = d_->sortIndexes_.Items(i);
    const int moved = d_->ColumnAfterMove(TSortIndexList::Column(item), fromIndex, toIndex);
    const auto bits = static_cast<unsigned>(moved) | (static_cast<unsigned>(item) & TSortIndexList::kDescendingBit);
    if (moved != TSortIndexList::Column(item)) d_->sortIndexes_.SetItems(i, static_cast<int>(bits));
  }
  // The flags change last: until then the display columns map to the real
  // columns as they did when the move began.
  if (d_->enhRowColMove_) d_->MoveHiddenFlags(RealColIndex(fromIndex), RealColIndex(toIndex));
}

}  // namespace grid
