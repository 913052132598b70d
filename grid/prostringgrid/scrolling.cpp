// Column widths and scroll bars of TProStringGrid: the stretched column, the
// grid following its form, the scroll-bar settings, scroll hints and
// scrolling a cell into view.
#include <QCursor>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "platform/exception/exception.h"
#include "platform/ui/eventexception.h"

namespace grid {

// The flat and Encarta scroll bars have no counterpart here: the ordinary
// scroll bars serve in every ScrollType. They already show exactly when not
// every row (column) fits, and their thumbs are always proportional, so
// there is nothing left to apply; ScrollColor and ScrollWidth are kept for
// the owner but change no bar.
void TProStringGrid::UpdateFlatScrollBars() {}

void TProStringGrid::StretchColumn(int col) {
  if (col == -1) col = ColCount() - 1;
  if (col >= ColCount()) throw platform::Exception("Stretch column index out of range");
  if (ColCount() == 0 || !d_->columnSize_.Stretch()) return;
  d_->stretched_ = false;
  if (ColCount() == 1) {
    SetColWidths(0, ClientWidth());
  } else {
    int others = 0;
    for (int c = 0; c < ColCount(); ++c)
      if (c != col) others += ColWidths(c);
    SetColWidths(col, ClientWidth() <= others ? DefaultColWidth() : ClientWidth() - others - 1);
  }
  d_->stretched_ = true;
  if (d_->floatingFooter_.Visible()) d_->PlaceFooterPanel();
}

void TProStringGrid::FormResized() {
  if (d_->sizeWithForm_ && d_->ownerForm_) {
    const QSize size = d_->ownerForm_->size();
    const int w = width() + size.width() - d_->formSize_.width();
    const int h = height() + size.height() - d_->formSize_.height();
    if (w > 0 && h > 0) {
      SetBounds(x(), y(), w, h);
      d_->formSize_ = size;
    }
  }
  // A stretch column beyond the grid is refused elsewhere; here it is left alone.
  if (d_->columnSize_.Stretch() && d_->columnSize_.StretchColumn < ColCount())
    StretchColumn(d_->columnSize_.StretchColumn);
}

void TProStringGrid::ScrollInView(int col, int row) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  // Fixed cells are always on screen.
  if (col >= FixedCols() && (col < LeftCol() || col > LeftCol() + VisibleColCount() - 1)) {
    SetCol(col);
    SetLeftCol(std::max(col - VisibleColCount() / 2, FixedCols()));
  }
  if (row >= FixedRows() && (row < TopRow() || row > TopRow() + VisibleRowCount() - 1)) {
    SetRow(row);
    SetTopRow(std::max(row - VisibleRowCount() / 2, FixedRows()));
  }
  if (LeftCol() > ColCount() - VisibleColCount() + 1) SetLeftCol(ColCount() - VisibleColCount() + 1);
  if (TopRow() > RowCount() - VisibleRowCount() + 1) SetTopRow(RowCount() - VisibleRowCount() + 1);
}

// ---------------------------------------------------------------- scroll hints

void TProStringGrid::Private::ConnectScrollBars() {
  QScrollBar* vertical = owner.verticalScrollBar();
  QScrollBar* horizontal = owner.horizontalScrollBar();
  // The thumb's hints and the scroll they end in ask the owner's events.
  using platform::ui::GuardedConnect;
  GuardedConnect(vertical, &QScrollBar::sliderMoved, &owner, [this](int value) { ScrollThumbMoved(true, value); });
  GuardedConnect(horizontal, &QScrollBar::sliderMoved, &owner, [this](int value) { ScrollThumbMoved(false, value); });
  GuardedConnect(vertical, &QScrollBar::sliderReleased, &owner, [this] { ScrollThumbReleased(true); });
  GuardedConnect(horizontal, &QScrollBar::sliderReleased, &owner, [this] { ScrollThumbReleased(false); });
  // The footer panel shows the columns from LeftCol on.
  QObject::connect(horizontal, &QScrollBar::valueChanged, footerPanel_, [this] { footerPanel_->update(); });
}

bool TProStringGrid::Private::ScrollHintShown(bool vertical) const {
  return scrollHints_ == TScrollHintType::shBoth ||
         scrollHints_ == (vertical ? TScrollHintType::shVertical : TScrollHintType::shHorizontal);
}

void TProStringGrid::Private::ScrollThumbMoved(bool vertical, int position) {
  // The bars count in rows (columns) past the fixed ones, so the thumb
  // position names the first row (column) it shows.
  const int first = position + (vertical ? owner.FixedRows() : owner.FixedCols());
  if (ScrollHintShown(vertical)) {
    QString hint = (vertical ? QStringLiteral("Row : ") : QStringLiteral("Col : ")) + QString::number(first);
    if (owner.OnScrollHint) owner.OnScrollHint(&owner, first, hint);
    QToolTip::showText(QCursor::pos() + QPoint(10, 0), hint, &owner);
  }
  if (scrollSynch_) {
    if (vertical) owner.SetTopRow(first);
    else owner.SetLeftCol(first);
  }
}

void TProStringGrid::Private::ScrollThumbReleased(bool vertical) {
  if (ScrollHintShown(vertical)) QToolTip::hideText();
}

}  // namespace grid
