// Test helpers for the program's grid: a grid that opens its protected
// operations and counts its paints, and a filled, shown grid.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <map>
#include <utility>

#include "grid/prostringgrid.h"

namespace gridtest {

class ProbeGrid : public grid::TProStringGrid {
 public:
  using TProStringGrid::TProStringGrid;
  using TProStringGrid::CellHintAt;
  using TProStringGrid::CellTextSize;
  using TProStringGrid::DrawCheckGlyph;
  using TProStringGrid::DrawColumnMoveMarker;
  using TProStringGrid::DrawRadioGroup;
  using TProStringGrid::DrawSortGlyph;
  using TProStringGrid::GetEditText;
  using TProStringGrid::InplaceEditor;
  using TProStringGrid::KeyUp;
  using TProStringGrid::PrepareCellCanvas;
  using TProStringGrid::SearchText;
  using TProStringGrid::IsFixedArea;
  using TProStringGrid::MoveRow;
  using TProStringGrid::PanTick;
  using TProStringGrid::TimerTick;

  int paints = 0;
  std::map<std::pair<int, int>, int> drawn;  // content painter calls per cell

  // What the user typing into the editor hands to the grid.
  void Type(const QString& text) { SetEditText(Col(), Row(), text); }

 protected:
  void Paint(grid::TCanvas& canvas) override {
    ++paints;
    TProStringGrid::Paint(canvas);
  }
  void DrawCellText(grid::TCanvas& canvas, int col, int row, const grid::TRect& rect,
                    grid::TGridDrawState state) override {
    ++drawn[{col, row}];
    TProStringGrid::DrawCellText(canvas, col, row, rect, state);
  }
};

// `cols` x `rows` cells of 50 x 20 pixels holding "c,r", one fixed row and column.
inline void Fill(grid::TProStringGrid& grid, int cols, int rows) {
  grid.SetColCount(cols);
  grid.SetRowCount(rows);
  grid.SetDefaultColWidth(50);
  grid.SetDefaultRowHeight(20);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) grid.SetCells(c, r, QString("%1,%2").arg(c).arg(r));
}

// Shows the grid and lets every pending paint happen.
inline void Show(grid::TProStringGrid& grid, int width = 400, int height = 200) {
  grid.resize(width, height);
  grid.show();
  QCoreApplication::processEvents();
}

// Shows the grid as the active window with the focus (or its editor with
// it), so its editor can open.
inline bool ShowFocused(grid::TProStringGrid& grid) {
  Show(grid);
  grid.activateWindow();
  if (!QTest::qWaitForWindowActive(&grid)) return false;
  grid.setFocus();
  QCoreApplication::processEvents();
  return grid.hasFocus() || grid.isAncestorOf(QApplication::focusWidget());
}

}  // namespace gridtest
