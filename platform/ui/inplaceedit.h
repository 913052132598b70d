// The grid's in-place editor: a borderless line edit over the current cell.
// Navigation keys go back to the grid, every change of the text reaches the
// grid's SetEditText, and hiding it returns the focus to the grid.
#pragma once

#include <QLineEdit>

#include "platform/ui/geometry.h"

namespace platform::ui {

class TCustomGrid;

class TInplaceEdit : public QLineEdit {
 public:
  // Parented to the grid's client area; Qt owns it from then on.
  explicit TInplaceEdit(TCustomGrid& grid);

  TCustomGrid& Grid() const { return grid_; }

  // Places and shows the editor over `rect` (client coordinates of the grid)
  // and takes the focus when the grid has it; an empty rectangle hides it.
  void Move(const TRect& rect);
  // Hides the editor; the grid gets the focus back when the editor had it.
  void Hide();
  // Caret at the end, nothing selected.
  void Deselect();
  // Loads the text of the grid's current cell, in the grid's font.
  virtual void UpdateContents();

 protected:
  // Called after every placement.
  virtual void BoundsChanged();

  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TCustomGrid& grid_;
};

}  // namespace platform::ui
