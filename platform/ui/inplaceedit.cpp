/*
 * Implements the grid's in-place editor as a frame widget on the grid's viewport. It holds a
 * replaceable TEditWindow that reports back through the TEditWindowHost overrides. Keys reach
 * keyPressEvent, which passes navigation to the grid's KeyDown, typed characters to KeyPress and
 * the rest to the window. RecreateWnd swaps windows whenever the style from CreateParams plus the
 * edit mask changes. The recreating_ flag keeps the focus moves of that swap, and of destruction,
 * from reaching the grid.
 */
#include "platform/ui/inplaceedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "platform/ui/customgrid.h"
#include "platform/ui/eventexception.h"

namespace platform::ui {

TInplaceEdit::TInplaceEdit(TCustomGrid& grid) : QWidget(grid.viewport()), grid_(grid) {
  hide();
  // Here window_ is still null, so a window is always made. The virtual CreateParams called during
  // construction resolves to this class's version.
  RecreateWnd();
}

TInplaceEdit::~TInplaceEdit() {
  // While the window is deleted, its focus-out is ignored instead of being reported to a
  // half-destroyed editor.
  const QScopedValueRollback recreating(recreating_, true);
  delete window_;
}

void TInplaceEdit::CreateParams(TEditStyle&) {}

void TInplaceEdit::RecreateWnd() {
  TEditStyle style;
  CreateParams(style);
  style.Mask = editMask_;
  // Equal styles keep the existing window and its state.
  if (window_ && window_->Style() == style) return;
  const QScopedValueRollback recreating(recreating_, true);
  TEditWindow* old = window_;
  // The new window is made before the old one is deleted, so the old text, caret and focus can be
  // carried over.
  window_ = MakeEditWindow(style, *this, this);
  QWidget* widget = window_->Widget();
  widget->setGeometry(rect());
  window_->SetAlignment(alignment_);
  window_->SetMaxLength(maxLength_);
  setFocusProxy(widget);
  widget->show();
  if (!old) return;
  window_->SetText(old->Text());
  window_->SetCaretPos(old->CaretPos());
  // The focus moves while recreating_ is still set, so the old window losing it is not treated as
  // a focus change.
  if (old->Widget()->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
  delete old;
}

void TInplaceEdit::setAlignment(Qt::Alignment value) {
  alignment_ = value;
  window_->SetAlignment(value);
}

void TInplaceEdit::setMaxLength(int length) {
  maxLength_ = length;
  window_->SetMaxLength(length);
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
  // The editor takes the focus only when the grid has it, so a placement never steals the focus
  // from another control.
  if (grid_.hasFocus()) setFocus(Qt::OtherFocusReason);
}

void TInplaceEdit::Hide() {
  if (!isVisible()) return;
  const bool hadFocus = hasFocus();
  hide();
  if (hadFocus) grid_.setFocus(Qt::OtherFocusReason);
}

// Positions run over the text as shown, a mask's blanks and literals included.
void TInplaceEdit::Deselect() { setCursorPosition(static_cast<int>(displayText().size())); }

void TInplaceEdit::UpdateContents() {
  // The mask is read before RecreateWnd so that the window is built with it. The text is set last,
  // as a load and not as an edit.
  editMask_ = grid_.GetEditMask(grid_.Col(), grid_.Row());
  RecreateWnd();
  setFont(grid_.Font().ToQFont());  // the editor writes in the grid's font
  setText(grid_.GetEditText(grid_.Col(), grid_.Row()));
}

void TInplaceEdit::BoundsChanged() {}

void TInplaceEdit::TextEdited() { grid_.EditorTextEdited(text()); }

bool TInplaceEdit::WindowKeepsTab(const QEvent* e) const { return grid_.KeepsTab(e); }

bool TInplaceEdit::event(QEvent* e) {
  return GuardEventHandler(
      [&] {
        // With goTabs, Tab moves the grid's current cell instead of the focus.
        if (!grid_.KeepsTab(e)) return QWidget::event(e);
        // The grid's KeepsTab decides which events go here. Tab is then handled as a key press and
        // the event counts as taken, so Qt does not move the focus.
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
      },
      true);
}

void TInplaceEdit::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  window_->Widget()->setGeometry(rect());
}

void TInplaceEdit::keyPressEvent(QKeyEvent* e) {
  // The grid's auto-repeat flag holds for this key's handling only and reverts when the function
  // returns.
  const QScopedValueRollback repeated(grid_.keyAutoRepeated_, grid_.keyRepeats_.Repeats(*e));
  int key = 0;
  TShiftState shift;
  TCustomGrid::KeyOf(e, key, shift);
  const bool ctrl = shift.Contains(TShiftStateItem::ssCtrl);
  // With goAlwaysShowEditor the caret keys leave the cell at the text's edges.
  const bool forwardMovement = grid_.Options().Contains(TGridOption::goAlwaysShowEditor);
  // The caret counts as being at an edge only when nothing is selected. Its position runs over the
  // displayed text, mask characters included.
  const bool atLeft = !hasSelectedText() && cursorPosition() == 0;
  const bool atRight = !hasSelectedText() && cursorPosition() == displayText().size();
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
    // Alt+Tab stays with the edit window. Any other Tab goes to the grid.
    case Qt::Key_Tab: toGrid = !shift.Contains(TShiftStateItem::ssAlt); break;
    case Qt::Key_Delete: toGrid = ctrl; break;
    // F2 drops the selection and puts the caret at the end, without passing the key on.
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
    // Null, Tab and Escape characters stop after the grid's KeyPress and never reach the edit
    // window.
    if (ch.isNull() || ch == QChar('\t') || ch == QChar(0x1B)) return;
    if (ch == QChar('\r')) {
      // Enter toggles between the whole text selected and the caret at the end.
      if (selectedText() == text()) Deselect();
      else selectAll();
      return;
    }
  }
  DefaultKeyPress(e);
}

void TInplaceEdit::keyReleaseEvent(QKeyEvent* e) {
  grid_.keyRepeats_.Released(*e);
  window_->DefaultKeyRelease(e);
}

void TInplaceEdit::focusInEvent(QFocusEvent* e) {
  window_->DefaultFocusIn(e);
  grid_.FocusChanged();
}

void TInplaceEdit::focusOutEvent(QFocusEvent* e) {
  // This is recorded before the grid hears of the change, so FocusChanged can tell a move to the
  // grid itself from a move elsewhere.
  grid_.focusFromEditor_ = QApplication::focusWidget() == &grid_;
  window_->DefaultFocusOut(e);
  grid_.FocusChanged();
}

void TInplaceEdit::mouseDoubleClickEvent(QMouseEvent* e) { window_->DefaultDoubleClick(e); }

void TInplaceEdit::WindowFocusIn(QFocusEvent* e) {
  // During a swap the new window's focus-in gets only default handling, and the grid is not told.
  if (recreating_) window_->DefaultFocusIn(e);
  else focusInEvent(e);
}

void TInplaceEdit::WindowFocusOut(QFocusEvent* e) {
  // The window losing the focus to its own successor is no focus change.
  if (!recreating_) focusOutEvent(e);
}

}  // namespace platform::ui
