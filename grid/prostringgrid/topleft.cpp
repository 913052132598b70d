// What follows the grid when its top-left cell moves: an open editor
// control and the controls placed in cells. (The floating footer repaints
// with the grid's client area.)
#include <QWidget>
#include <algorithm>
#include <vector>

#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {

void TProStringGrid::TopLeftChanged() {
  TBaseGrid::TopLeftChanged();
  // An editor control is laid over its cell once, when it opens; rather
  // than leave it over another cell, the edit ends with its value kept.
  // (The text editor is moved along with its cell by the base grid.)
  if (d_->editorShown_) HideCellEditor();
  d_->PlaceCellControls();
}

void TProStringGrid::Private::PlaceCellControls() {
  const TGridCoord before = lastTopLeft_.X < 0 ? TGridCoord{owner.FixedCols(), owner.FixedRows()} : lastTopLeft_;
  const TGridCoord now{owner.LeftCol(), owner.TopRow()};
  lastTopLeft_ = now;
  const int visibleCols = owner.VisibleColCount(), visibleRows = owner.VisibleRowCount();
  auto shows = [&](TGridCoord topLeft, int col, int row) {
    return (col < owner.FixedCols() || (col >= topLeft.X && col <= topLeft.X + visibleCols)) &&
           (row < owner.FixedRows() || (row >= topLeft.Y && row <= topLeft.Y + visibleRows));
  };
  // Only the fixed cells and the cells of the two windows can hold a
  // control that shows or showed.
  auto indexes = [](int fixed, int first, int second, int visible, int count) {
    std::vector<int> list;
    for (int i = 0; i < fixed; ++i) list.push_back(i);
    for (const int start : {first, second})
      for (int i = start; i <= start + visible && i < count; ++i) list.push_back(i);
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
  };
  const std::vector<int> rows = indexes(owner.FixedRows(), before.Y, now.Y, visibleRows, owner.RowCount());
  const std::vector<int> cols = indexes(owner.FixedCols(), before.X, now.X, visibleCols, owner.ColCount());
  for (const bool placing : {false, true}) {
    for (const int row : rows) {
      for (const int col : cols) {
        QWidget* control = owner.CellControl(owner.RealColIndex(col), row);
        if (!control) continue;
        if (!placing && shows(before, col, row) && !shows(now, col, row)) control->resize(0, 0);
        if (!placing || !shows(now, col, row)) continue;
        const TRect r = owner.CellRect(col, row);
        control->setGeometry(r.Left, r.Top, r.Width(), r.Height());
      }
    }
  }
}

}  // namespace grid
