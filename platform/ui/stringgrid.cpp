#include "platform/ui/stringgrid.h"

#include <algorithm>

namespace platform::ui {
namespace {

constexpr int kTextMargin = 2;

// Moves the element at `from` to `to`, shifting those between by one.
// One move per element shifted: std::rotate would swap rows of cells,
// three moves each, and deleting many rows one by one shifts a lot of them.
template <class Vector>
void MoveElement(Vector& v, int from, int to) {
  const auto begin = v.begin();
  auto moving = std::move(v[static_cast<std::size_t>(from)]);
  if (from < to) std::move(begin + from + 1, begin + to + 1, begin + from);
  else std::move_backward(begin + to, begin + from, begin + from + 1);
  v[static_cast<std::size_t>(to)] = std::move(moving);
}

}  // namespace

const QString TStringGrid::kNoText;

TStringGrid::TStringGrid(QWidget* parent) : TCustomGrid(parent) {
  ResizeData(0, 0);
}

// A grid refilled with other texts (rows moved up by a delete, a filter
// left) overwrites a text nobody else holds in its own room, instead of
// freeing it and allocating the next.
void TStringGrid::AssignText(QString& target, QStringView text) {
  if (!target.isDetached() || target.capacity() < text.size()) {
    target = text.toString();
    return;
  }
  if (target.size() != text.size()) target.resize(text.size());
  // Cell texts are a few characters long: a plain loop beats a call.
  char16_t* out = reinterpret_cast<char16_t*>(target.data());
  for (const QChar c : text) *out++ = c.unicode();
}

TStringGrid::Cell* TStringGrid::EnsureCell(int col, int row) {
  if (col < 0 || row < 0 || row >= RowCount()) return nullptr;
  CellRow& cells = RowCells(row);
  if (col >= static_cast<int>(cells.size())) cells.resize(static_cast<std::size_t>(col) + 1);
  return &cells[static_cast<std::size_t>(col)];
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
  Cell* cell = EnsureCell(col, row);
  if (!cell) return;
  // A list opened again writes mostly the texts its cells hold already:
  // those keep their own copy.
  if (cell->text != text) cell->text = text;
  InvalidateCell(col, row);
}

void TStringGrid::SetCells(int col, int row, QStringView text) {
  Cell* cell = EnsureCell(col, row);
  if (!cell) return;
  if (cell->text != text) AssignText(cell->text, text);
  InvalidateCell(col, row);
}

void TStringGrid::SetObjects(int col, int row, TObject* object) {
  if (Cell* cell = EnsureCell(col, row)) cell->object = object;
}

int TStringGrid::NextRowWithObject(int col, int fromRow, int endRow) const {
  if (col < 0) return endRow;
  const int last = std::min({endRow, RowCount(), static_cast<int>(order_.size())});
  for (int row = std::max(fromRow, 0); row < last; ++row) {
    const CellRow& cells = RowCells(row);
    if (col < static_cast<int>(cells.size()) && cells[static_cast<std::size_t>(col)].object) return row;
  }
  return endRow;
}

void TStringGrid::MoveRowData(int fromIndex, int toIndex) { MoveElement(order_, fromIndex, toIndex); }

void TStringGrid::MoveColumnData(int fromIndex, int toIndex) { MoveStoreColumn(fromIndex, toIndex); }

void TStringGrid::MoveStoreColumn(int fromIndex, int toIndex) {
  const int needed = std::max(fromIndex, toIndex) + 1;
  for (const int entry : order_) {
    CellRow& cells = pool_[static_cast<std::size_t>(entry)];
    // A row that ends before both columns holds nothing that moves.
    if (static_cast<int>(cells.size()) <= std::min(fromIndex, toIndex)) continue;
    if (static_cast<int>(cells.size()) < needed) cells.resize(static_cast<std::size_t>(needed));
    MoveElement(cells, fromIndex, toIndex);
  }
}

void TStringGrid::MoveRowCells(int fromIndex, int toIndex) {
  if (!ValidRow(fromIndex) || !ValidRow(toIndex)) return;
  MoveRowData(fromIndex, toIndex);
}

void TStringGrid::ExchangeRowCells(int row1, int row2) {
  if (!ValidRow(row1) || !ValidRow(row2)) return;
  std::swap(order_[static_cast<std::size_t>(row1)], order_[static_cast<std::size_t>(row2)]);
}

void TStringGrid::ReorderRowCells(int first, const std::vector<int>& sources) {
  const int count = static_cast<int>(sources.size());
  if (count == 0 || !ValidRow(first) || !ValidRow(first + count - 1)) return;
  std::vector<int> entries(sources.size());
  std::vector<bool> named(sources.size(), false);
  for (std::size_t at = 0; at < sources.size(); ++at) {
    const int offset = sources[at] - first;
    if (offset < 0 || offset >= count || named[static_cast<std::size_t>(offset)]) return;
    named[static_cast<std::size_t>(offset)] = true;
    entries[at] = order_[static_cast<std::size_t>(sources[at])];
  }
  std::copy(entries.begin(), entries.end(), order_.begin() + first);
}

void TStringGrid::ExchangeCell(int col, int row1, int row2) {
  if (col < 0 || !ValidRow(row1) || !ValidRow(row2) || row1 == row2) return;
  Cell* a = EnsureCell(col, row1);
  Cell* b = EnsureCell(col, row2);
  std::swap(*a, *b);
}

void TStringGrid::CopyRowCells(int fromRow, int toRow) {
  if (!ValidRow(fromRow) || !ValidRow(toRow) || fromRow == toRow) return;
  RowCells(toRow) = RowCells(fromRow);
}

void TStringGrid::MoveColumnCells(int fromIndex, int toIndex) {
  if (fromIndex < 0 || toIndex < 0 || fromIndex == toIndex) return;
  MoveStoreColumn(fromIndex, toIndex);
}

int TStringGrid::StoredColCount(int row) const { return ValidRow(row) ? static_cast<int>(RowCells(row).size()) : 0; }

bool TStringGrid::ValidRow(int row) const { return row >= 0 && row < RowCount() && row < static_cast<int>(order_.size()); }

void TStringGrid::ResizeData(int, int) {
  const auto rows = static_cast<std::size_t>(RowCount());
  while (order_.size() > rows) {
    // The texts go now; the entry waits, empty, for a row to come. A text
    // nobody else holds keeps its room, so a grid that grows again (a filter
    // left, a list opened after a short one) writes its texts in place.
    for (Cell& cell : pool_[static_cast<std::size_t>(order_.back())]) {
      if (cell.text.isDetached()) cell.text.resize(0);
      else cell.text = QString();
      cell.object = nullptr;
    }
    free_.push_back(order_.back());
    order_.pop_back();
  }
  while (order_.size() < rows) {
    if (free_.empty()) {
      order_.push_back(static_cast<int>(pool_.size()));
      pool_.emplace_back();
    } else {
      order_.push_back(free_.back());
      free_.pop_back();
    }
  }
}

void TStringGrid::DrawCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) {
  using enum TGridDrawStateItem;
  const bool focusSelected = !(Options() * TGridOptions{TGridOption::goDrawFocusSelected, TGridOption::goRowSelect}).Empty();
  if (state.Contains(gdSelected) && (!state.Contains(gdFocused) || focusSelected)) {
    canvas.Brush.Color = clHighlight;
    canvas.Font.Color = clHighlightText;
  }
  canvas.TextRect(rect, rect.Left + kTextMargin, rect.Top + kTextMargin, Cells(col, row));
  const bool editorAlwaysShown = Options().Contains(TGridOption::goEditing) && Options().Contains(TGridOption::goAlwaysShowEditor);
  if (state.Contains(gdFocused) && !editorAlwaysShown && !Options().Contains(TGridOption::goRowSelect))
    canvas.DrawFocusRect(rect);
}

QString TStringGrid::GetEditText(int col, int row) { return Cells(col, row); }

void TStringGrid::SetEditText(int col, int row, const QString& value) {
  if (value != Cells(col, row)) SetCells(col, row, value);
}

}  // namespace platform::ui
