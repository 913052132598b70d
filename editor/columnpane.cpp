#include "editor/columnpane.h"

#include <algorithm>

namespace editor {

using platform::ui::TAlign;

ColumnPaneLayout::ColumnPaneLayout(QWidget* column) : TAlignLayout(column) {}

void ColumnPaneLayout::AddPane(QWidget* pane, int height, int leastHeight) {
  AddControl(pane, TAlign::alBottom);
  pane_ = pane;
  paneHeight_ = height;
  paneLeast_ = leastHeight;
}

void ColumnPaneLayout::AddGrid(QWidget* grid, int leastHeight) {
  AddControl(grid, TAlign::alClient);
  gridLeast_ = leastHeight;
}

void ColumnPaneLayout::setGeometry(const QRect& rect) {
  if (pane_) {
    // A splitter resizes the pane and lays the column out again at the
    // same height: the pane then keeps the height the user gave it.
    if (rect.height() == placedColumnHeight_ && pane_->height() != placed_) paneHeight_ = pane_->height();
    // What the grid and the pane share: the column less its captions and splitter.
    int room = rect.height();
    for (int i = 0; i < count(); ++i) {
      QWidget* w = itemAt(i)->widget();
      if (!w) continue;
      const TAlign align = AlignOf(w);
      if (w != pane_ && w->isVisibleTo(parentWidget()) && (align == TAlign::alTop || align == TAlign::alBottom))
        room -= w->height();
    }
    const int height = std::max(std::min(paneHeight_, room - gridLeast_), paneLeast_);
    pane_->resize(pane_->width(), height);
    placed_ = height;
    placedColumnHeight_ = rect.height();
  }
  TAlignLayout::setGeometry(rect);
}

}  // namespace editor
