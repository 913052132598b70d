// The columns of a page of the main window, side by side with splitters
// between them. Each column keeps at least the width that shows its grids'
// number and name columns; the page's width beyond that is shared among the
// columns in proportion to their widths: as designed, until the user drags
// a splitter, and as the user left them after that. At the design width of
// the page every column has its design width.
#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

#include "platform/ui/alignlayout.h"

namespace editor {

class PageColumnsLayout : public platform::ui::TAlignLayout {
 public:
  // Lays out the columns of `page`, whose design width is `designWidth`.
  PageColumnsLayout(QWidget* page, int designWidth);

  // Adds `column` right of those added before, `designWidth` wide at the
  // design width of the page and never narrower than `leastWidth`.
  void AddColumn(QWidget* column, int designWidth, int leastWidth);
  // Adds the column at the right end, which takes the page's width that the
  // other columns and the splitters leave at the design width.
  void AddLastColumn(QWidget* column, int leastWidth);
  // Adds a splitter right of the last column added; it keeps its width.
  void AddSplitter(QWidget* splitter);
  // Every column at its least width, with the splitters between them.
  int LeastWidth() const;
  // The width `column` has at the design width of the page; 0 for a widget
  // that is no column here.
  int DesignWidth(const QWidget* column) const;

  void setGeometry(const QRect& rect) override;

 private:
  struct Column {
    QWidget* widget;
    double share;  // of the width the columns share: their design or dragged width
    int least;
    int design;
    int placed = -1;  // the width last given
  };

  int SplittersWidth() const;
  // Takes the columns' widths as the user left them after a drag.
  void TakeDraggedWidths(int room);

  std::vector<Column> columns_;
  std::vector<QWidget*> splitters_;
  int designWidth_;
  int placedWidth_ = -1;  // the page's width at the last layout
};

// The widths `shares` ask for in `room`, each at least its `least`: a
// column whose share of the room would be narrower keeps its least width,
// and the others share what is left in the same proportions. When the room
// is narrower than all least widths together, each keeps its least.
std::vector<int> ShareWidths(int room, const std::vector<double>& shares, const std::vector<int>& least);

}  // namespace editor
