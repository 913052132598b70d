// Hidden rows of TProStringGrid and its node rows: where a row stands in
// the tree of nodes, and the expand and contract of a node. A hidden row
// leaves the grid whole (texts, object references, height) for the
// hidden-row store, which is kept sorted by real index, and comes back
// whole at its place among the visible rows.
#include <algorithm>

#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {
namespace {

constexpr int kNodeIndentStep = 16;  // pixels a node level indents

bool IdxBefore(const TGridItem& item, int row) { return item.Idx < row; }

}  // namespace

TGridItem TProStringGrid::Private::TakeRowItem(int realRow, int displayRow) {
  TGridItem item;
  item.Idx = realRow;
  const int cols = RealColCount();
  item.Items.reserve(cols);
  item.Objects.reserve(static_cast<std::size_t>(cols));
  for (int col = 0; col < cols; ++col) {
    item.Items.append(owner.GetCellsRaw(col, displayRow));
    item.Objects.push_back(owner.GetObjectsRaw(col, displayRow));
  }
  item.Height = owner.RowHeights(displayRow);
  return item;
}

void TProStringGrid::Private::PutRowItem(const TGridItem& item, int displayRow) {
  for (int col = 0; col < static_cast<int>(item.Items.size()); ++col) {
    owner.SetCellsRaw(col, displayRow, item.Items[col]);
    owner.SetObjectsRaw(col, displayRow, item.Objects[static_cast<std::size_t>(col)]);
  }
  if (owner.RowHeights(displayRow) != item.Height) owner.SetRowHeights(displayRow, item.Height);
}

void TProStringGrid::Private::ShiftHiddenRows(int realRow, int delta) {
  for (TGridItem& item : hiddenRows_)
    if (item.Idx >= realRow) item.Idx += delta;
}

void TProStringGrid::HideRows(int fromRow, int toRow) {
  if (fromRow < 0 || IsRowHidden(fromRow)) return;
  toRow = std::min(toRow, RowCount() + HiddenRowCount() - 1);
  // Rows of the range that are out already keep their entries: only the
  // visible ones are taken, and they stand one after the other in the grid.
  const int first = DisplayRowIndex(fromRow);
  std::vector<TGridItem> taken;
  for (int row = fromRow; row <= toRow; ++row)
    if (!IsRowHidden(row)) taken.push_back(d_->TakeRowItem(row, first + static_cast<int>(taken.size())));
  // The grid keeps at least one row.
  if (static_cast<int>(taken.size()) >= RowCount()) taken.resize(static_cast<std::size_t>(RowCount() - 1));
  if (taken.empty()) return;
  const int count = static_cast<int>(taken.size());
  const auto middle = d_->hiddenRows_.insert(d_->hiddenRows_.end(), std::make_move_iterator(taken.begin()),
                                             std::make_move_iterator(taken.end()));
  std::inplace_merge(d_->hiddenRows_.begin(), middle, d_->hiddenRows_.end(),
                     [](const TGridItem& a, const TGridItem& b) { return a.Idx < b.Idx; });
  d_->RemoveRowsCore(first, count);
}

void TProStringGrid::UnHideRows(int fromRow, int toRow) {
  if (!IsRowHidden(fromRow)) return;
  // Each run of consecutive hidden rows goes back at its own place, so
  // visible rows between the runs keep theirs.
  for (;;) {
    const auto runStart = std::lower_bound(d_->hiddenRows_.begin(), d_->hiddenRows_.end(), fromRow, IdxBefore);
    if (runStart == d_->hiddenRows_.end() || runStart->Idx > toRow) break;
    auto runEnd = runStart + 1;
    while (runEnd != d_->hiddenRows_.end() && runEnd->Idx == (runEnd - 1)->Idx + 1 && runEnd->Idx <= toRow) ++runEnd;
    const int place = runStart->Idx - static_cast<int>(runStart - d_->hiddenRows_.begin());
    const int count = static_cast<int>(runEnd - runStart);
    std::vector<TGridItem> run(std::make_move_iterator(runStart), std::make_move_iterator(runEnd));
    d_->hiddenRows_.erase(runStart, runEnd);
    d_->unhidingRows_ = true;
    struct Unhiding {
      bool& flag;
      ~Unhiding() { flag = false; }
    } unhiding{d_->unhidingRows_};
    InsertRows(place, count);
    for (int i = 0; i < count; ++i) d_->PutRowItem(run[static_cast<std::size_t>(i)], place + i);
  }
  // The footer counted only the rows left in the grid.
  RefreshFooter();
}

void TProStringGrid::UnHideAllRows() {
  if (!d_->hiddenRows_.empty()) UnHideRows(d_->hiddenRows_.front().Idx, d_->hiddenRows_.back().Idx);
}

// ---------------------------------------------------------------- nodes

TCellGraphic* TProStringGrid::Private::NodeAt(int displayRow) {
  if (displayRow < 0 || displayRow >= owner.RowCount()) return nullptr;
  TCellGraphic* graphic = owner.GetCellGraphic(0, displayRow);
  return graphic && graphic->CellType == TCellType::ctNode ? graphic : nullptr;
}

int TProStringGrid::Private::NextNodeRow(int displayRow) {
  // The footer rows end the last node; they belong to none.
  const int end = owner.RowCount() - fixedFooters_;
  // Only a row whose column 0 holds an object can be a node row.
  for (int row = owner.NextRowWithObject(0, displayRow + 1, end); row < end;
       row = owner.NextRowWithObject(0, row + 1, end))
    if (NodeAt(row)) return row;
  return end;
}

int TProStringGrid::Private::NodeEnd(int displayRow, const TCellGraphic& node) {
  if (node.CellIndex < 1) return NextNodeRow(displayRow);
  return std::min(displayRow + node.CellIndex, owner.RowCount() - fixedFooters_);
}

int TProStringGrid::Private::NodeRowCount(int lastRow) {
  int count = 0;
  for (int row = 0; row <= lastRow; ++row)
    if (NodeAt(row)) ++count;
  return count;
}

int TProStringGrid::Private::NodePosition(int displayRow) {
  if (NodeAt(displayRow)) return 0;
  int node = displayRow - 1;
  while (node >= owner.FixedRows() && !NodeAt(node)) --node;
  if (node < owner.FixedRows()) return 0;
  if (displayRow == owner.RowCount() - 1 - fixedFooters_) return 1;
  const TCellGraphic& graphic = *NodeAt(node);
  return NodeEnd(node, graphic) - 1 != displayRow || graphic.CellBoolean ? 2 : 1;
}

bool TProStringGrid::HasNodes() {
  if (d_->paintHasNodes_) return *d_->paintHasNodes_;
  return d_->NextNodeRow(-1) < RowCount() - d_->fixedFooters_;
}

int TProStringGrid::NodeIndent(int row) {
  if (!HasCellProperties(0, row)) return 0;
  const int level = CellProperties(0, row)->NodeLevel;
  return level != 0 && HasNodes() ? kNodeIndentStep * level : 0;
}

void TProStringGrid::ContractNode(int row) {
  HideEditor();
  if (IsRowHidden(row)) return;
  const int display = DisplayRowIndex(row);
  TCellGraphic* node = d_->NodeAt(display);
  if (!node || node->CellBoolean) return;
  node->CellBoolean = true;
  const int end = d_->NodeEnd(display, *node);
  RepaintCell(0, display);
  if (end - 1 >= display + 1) HideRows(RealRowIndex(display + 1), RealRowIndex(end - 1));
}

void TProStringGrid::ExpandNode(int row) {
  if (IsRowHidden(row)) return;
  const int display = DisplayRowIndex(row);
  TCellGraphic* node = d_->NodeAt(display);
  if (!node || !node->CellBoolean) return;
  node->CellBoolean = false;
  const int end = node->CellIndex == 0 ? d_->NextNodeRow(display) : display + 1;
  RepaintCell(0, display);
  UnHideRows(row + 1, RealRowIndex(end) - 1);
}

}  // namespace grid
