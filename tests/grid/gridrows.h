// Test helpers for the row and column operations of the program's grid: a
// grid of named rows and the texts a column shows, top to bottom.
#pragma once

#include <QString>
#include <QStringList>

#include "grid/prostringgrid.h"

namespace gridtest {

// One fixed row ("#", "name", "x") and a data row per name: its 1-based
// number in column 0, the name in column 1 and the name in lower case in
// column 2.
inline void FillNamed(grid::TProStringGrid& grid, const QStringList& names, int cols = 3) {
  grid.SetColCount(cols);
  grid.SetRowCount(static_cast<int>(names.size()) + 1);
  grid.SetDefaultColWidth(50);
  grid.SetDefaultRowHeight(20);
  grid.SetCells(0, 0, "#");
  grid.SetCells(1, 0, "name");
  grid.SetCells(2, 0, "x");
  for (int i = 0; i < names.size(); ++i) {
    grid.SetCells(0, i + 1, QString::number(i + 1));
    grid.SetCells(1, i + 1, names[i]);
    grid.SetCells(2, i + 1, names[i].toLower());
  }
}

// The texts of column `col` from row `from` to the last row.
inline QStringList Column(grid::TProStringGrid& grid, int col, int from = 1) {
  QStringList texts;
  for (int row = from; row < grid.RowCount(); ++row) texts << grid.Cells(col, row);
  return texts;
}

}  // namespace gridtest
