// Column widths and scroll bars of TProStringGrid: the stretched column, the
// grid following its form, and the scroll-bar settings.
#include "grid/prostringgrid.h"
#include "platform/exception/exception.h"

namespace grid {

// The standard scroll bars show and hide themselves with the grid's extent;
// the flat scroll-bar settings have nothing to apply them to yet.
void TProStringGrid::UpdateFlatScrollBars() {}

// Column widths are not kept between runs yet: no grid of the editor names
// a key to keep them under.
void TProStringGrid::SaveColumnSizes() {}
void TProStringGrid::LoadColumnSizes() {}

void TProStringGrid::StretchColumn(int col) {
  if (col == -1) col = ColCount() - 1;
  if (col >= ColCount()) throw platform::Exception("Stretch column index out of range");
  if (ColCount() == 0 || !columnSize_.Stretch()) return;
  if (ColCount() == 1) {
    SetColWidths(0, ClientWidth());
  } else {
    int others = 0;
    for (int c = 0; c < ColCount(); ++c)
      if (c != col) others += ColWidths(c);
    SetColWidths(col, ClientWidth() <= others ? DefaultColWidth() : ClientWidth() - others - 1);
  }
  if (floatingFooter_.Visible()) PlaceFooterPanel();
}

void TProStringGrid::FormResized() {
  if (sizeWithForm_ && ownerForm_) {
    const QSize size = ownerForm_->size();
    const int w = width() + size.width() - formSize_.width();
    const int h = height() + size.height() - formSize_.height();
    if (w > 0 && h > 0) {
      SetBounds(x(), y(), w, h);
      formSize_ = size;
    }
  }
  // A stretch column beyond the grid is refused elsewhere; here it is left alone.
  if (columnSize_.Stretch() && columnSize_.StretchColumn < ColCount()) StretchColumn(columnSize_.StretchColumn);
}

}  // namespace grid
