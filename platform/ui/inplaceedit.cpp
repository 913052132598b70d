#include "platform/ui/inplaceedit.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/ui/customgrid.h"

namespace platform::ui {

TInplaceEdit::TInplaceEdit(TCustomGrid& grid) : QLineEdit(grid.viewport()), grid_(grid) {
  setFrame(false);
  hide();
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { grid_.EditorTextEdited(text); });
}

void TInplaceEdit::Move(const TRect& rect) {
  if (rect.IsEmpty()) {
    Hide();
    return;
  }
  setGeometry(rect.ToQRect());
  BoundsChanged();
  show();
  raise();
  if (grid_.hasFocus()) setFocus(Qt::OtherFocusReason);
}

void TInplaceEdit::Hide() {
  if (!isVisible()) return;
  const bool hadFocus = hasFocus();
  hide();
  if (hadFocus) grid_.setFocus(Qt::OtherFocusReason);
}

void TInplaceEdit::Deselect() {
  deselect();
  setCursorPosition(static_cast<int>(text().size()));
}

void TInplaceEdit::UpdateContents() {
  setFont(grid_.Font().ToQFont());  // the editor writes in the grid's font
  setText(grid_.GetEditText(grid_.Col(), grid_.Row()));
}

void TInplaceEdit::BoundsChanged() {}

bool TInplaceEdit::event(QEvent* e) {
  // With goTabs, Tab moves the grid's current cell instead of the focus.
  if (grid_.KeepsTab(e)) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QLineEdit::event(e);
}

void TInplaceEdit::keyPressEvent(QKeyEvent* e) {
  int key = 0;
  TShiftState shift;
  TCustomGrid::KeyOf(e, key, shift);
  const bool ctrl = shift.Contains(TShiftStateItem::ssCtrl);
  // With goAlwaysShowEditor the caret keys leave the cell at the text's edges.
  const bool forwardMovement = grid_.Options().Contains(TGridOption::goAlwaysShowEditor);
  const bool atLeft = !hasSelectedText() && cursorPosition() == 0;
  const bool atRight = !hasSelectedText() && cursorPosition() == text().size();
  bool toGrid = false;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape: toGrid = true; break;
    case Qt::Key_Left:
    case Qt::Key_Home: toGrid = forwardMovement && (ctrl || atLeft); break;
    case Qt::Key_Right:
    case Qt::Key_End: toGrid = forwardMovement && (ctrl || atRight); break;
    case Qt::Key_Tab: toGrid = !shift.Contains(TShiftStateItem::ssAlt); break;
    case Qt::Key_Delete: toGrid = ctrl; break;
    case Qt::Key_F2: Deselect(); return;
    default: break;
  }
  if (toGrid) {
    grid_.KeyDown(key, shift);
    return;
  }
  const QString typed = e->text();
  if (!typed.isEmpty()) {
    QChar ch = typed.front();
    grid_.KeyPress(ch);
    if (ch.isNull() || ch == QChar('\t') || ch == QChar(0x1B)) return;
    if (ch == QChar('\r')) {
      if (selectedText() == text()) Deselect();
      else selectAll();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void TInplaceEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  grid_.FocusChanged();
}

void TInplaceEdit::focusOutEvent(QFocusEvent* e) {
  grid_.focusFromEditor_ = QApplication::focusWidget() == &grid_;
  QLineEdit::focusOutEvent(e);
  grid_.FocusChanged();
}

}  // namespace platform::ui
