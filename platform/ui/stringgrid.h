// The class library's string grid: TCustomGrid with a store of texts and
// object references per cell. The store is keyed by real indexes: it keeps
// columns at and beyond ColCount (hidden columns live there), reads "" for
// rows at or beyond RowCount, and moves each row's texts and objects with
// the row. It never owns the objects it refers to.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "platform/ui/customgrid.h"
#include "platform/ui/object.h"

namespace platform::ui {

class TStringGrid : public TCustomGrid {
 public:
  explicit TStringGrid(QWidget* parent = nullptr);

  // "" for a cell outside the store. (The store's readers are inline: the
  // grids above read thousands of cells in every fill and paint.)
  QString Cells(int col, int row) const {
    const Cell* cell = CellAt(col, row);
    return cell ? cell->text : QString();
  }
  // The cell's text read in place, without a copy, and its object: for
  // readers of thousands of cells that only look. Empty and null outside
  // the store; the text is good until the store next changes.
  const QString& PeekCell(int col, int row, TObject*& object) const {
    const Cell* cell = CellAt(col, row);
    object = cell ? cell->object : nullptr;
    return cell ? cell->text : kNoText;
  }
  // Ignored for a negative index or a row at or beyond RowCount.
  void SetCells(int col, int row, const QString& text);
  // The same for a text given as a view: a cell that holds the text already
  // keeps its own copy, and no string is made for it.
  void SetCells(int col, int row, QStringView text);
  // Null for a cell outside the store.
  TObject* Objects(int col, int row) const {
    const Cell* cell = CellAt(col, row);
    return cell ? cell->object : nullptr;
  }
  // Stores a reference; the caller keeps ownership. Ignored like SetCells.
  void SetObjects(int col, int row, TObject* object);
  // The first row from fromRow on, below endRow, whose cell in `col` holds
  // an object; endRow when none does. A walk down a column of thousands of
  // rows that mostly hold none.
  int NextRowWithObject(int col, int fromRow, int endRow) const;

 protected:
  // The text at (left + 2, top + 2) on the cell's colour; a selected cell in
  // the highlight colours, the focused one framed.
  void DrawCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) override;
  QString GetEditText(int col, int row) override;
  void SetEditText(int col, int row, const QString& value) override;

  // Store-only moves for the row and column operations of derived grids:
  // texts and object references change places, nothing else does (no
  // sizes, no current cell, no notification, no repaint). Indexes outside
  // the store are ignored; columns at and beyond ColCount take part.
  void MoveRowCells(int fromIndex, int toIndex);
  void ExchangeRowCells(int row1, int row2);
  // Rows first, first + 1, ... take the cells of rows sources[0],
  // sources[1], ..., which name each of those same rows once: a whole new
  // order in one pass. Ignored when `sources` is no such list.
  void ReorderRowCells(int first, const std::vector<int>& sources);
  void ExchangeCell(int col, int row1, int row2);
  // Row toRow becomes a copy of row fromRow (texts and references).
  void CopyRowCells(int fromRow, int toRow);
  void MoveColumnCells(int fromIndex, int toIndex);
  // The store's part of MoveColumn: the cells of column fromIndex go to
  // toIndex. A grid whose display columns are not the store's columns
  // (hidden columns) maps the move onto the store here.
  void MoveColumnData(int fromIndex, int toIndex) override;
  // How many columns of the row the store holds: every cell from there on
  // reads empty. 0 for a row outside the store.
  int StoredColCount(int row) const;

 private:
  struct Cell {
    QString text;
    TObject* object = nullptr;
  };
  using CellRow = std::vector<Cell>;
  static const QString kNoText;

  void MoveStoreColumn(int fromIndex, int toIndex);
  void MoveRowData(int fromIndex, int toIndex) final;
  void ResizeData(int oldColCount, int oldRowCount) final;
  bool ValidRow(int row) const;
  const Cell* CellAt(int col, int row) const {
    if (col < 0 || row < 0 || row >= RowCount() || row >= static_cast<int>(order_.size())) return nullptr;
    const CellRow& cells = RowCells(row);
    return col < static_cast<int>(cells.size()) ? &cells[static_cast<std::size_t>(col)] : nullptr;
  }
  Cell* EnsureCell(int col, int row);
  static void AssignText(QString& target, QStringView text);

  CellRow& RowCells(int row) { return pool_[static_cast<std::size_t>(order_[static_cast<std::size_t>(row)])]; }
  const CellRow& RowCells(int row) const { return pool_[static_cast<std::size_t>(order_[static_cast<std::size_t>(row)])]; }

  // The rows' cells stay where they are in the pool, each row as long as its
  // last cell written; rows change places in `order_`, so moving a row past
  // thousands of others (every row deleted moves to the end first) shifts
  // plain numbers.
  std::vector<CellRow> pool_;
  std::vector<int> order_;  // RowCount entries: the pool entry of each row
  std::vector<int> free_;   // pool entries of rows cut off, emptied, for rows to come
};

}  // namespace platform::ui
