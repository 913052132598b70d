// A grid of the main window that fills its width in a window larger than
// designed. While the grid's column of the page is wider than at the
// window's design size, the grid's stretching columns (a list's name
// column; in a table of numbers, its data columns) take the room the grid
// shows beyond its columns, in proportion to their design widths, so that
// no empty band stands right of the last column. At the design width and
// below, every column has its design width, as the window was laid out.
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();
  // The widths of the stretching columns for the grid's client width now.
  std::vector<int> StretchedWidths() const;

  grid::TProStringGrid* grid_;
  std::vector<int> stretching_;
  std::vector<int> designWidths_;  // of every column, by index
  QWidget* pageColumn_;
  int pageColumnDesign_;
  bool fitting_ = false;
  bool fitAgain_ = false;
};

}  // namespace editor
