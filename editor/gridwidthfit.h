// A grid of the main window that fits its columns to its width. While the
// grid's column of the page is wider than at the window's design size, the
// grid's stretching columns (a list's name column; in a table of numbers,
// its data columns) take the room the grid shows beyond its columns, in
// proportion to their design widths, so that no empty band stands right of
// the last column. At the design width every column has its design width,
// as the window was laid out. In a grid narrower than its columns the
// columns that may give way (the names) give up width, in the same
// proportions and down to their least widths, so that the others still
// show their content whole and no column runs out of sight.
#pragma once

#include <QObject>
#include <vector>

class QWidget;

namespace grid {
class TProStringGrid;
}

namespace editor {

class GridWidthFit : public QObject {
 public:
  // Fits `grid` (which owns the fit) whenever it or `pageColumn`, the
  // column of the page that holds it, changes width. The grid's column
  // widths when the fit is made are their design widths; `designWidth` is
  // the page column's width at the window's design size.
  GridWidthFit(grid::TProStringGrid* grid, std::vector<int> stretching, QWidget* pageColumn, int designWidth);

  // Lets stretching column `col` give way, down to `leastWidth`, while the
  // grid is narrower than its columns at their design widths; from the
  // grid's next change of width on.
  void LetGiveWay(int col, int leastWidth);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();
  // The widths of the stretching columns for the grid's client width now.
  std::vector<int> FittedWidths() const;

  grid::TProStringGrid* grid_;
  std::vector<int> stretching_;
  std::vector<int> designWidths_;  // of every column, by index
  std::vector<int> leastWidths_;   // of every column, by index: the design width unless it gives way
  QWidget* pageColumn_;
  int pageColumnDesign_;
  bool fitting_ = false;
  bool fitAgain_ = false;
};

}  // namespace editor
