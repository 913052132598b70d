/*
 * Drives an application's custom cell editor. Show records the grid and cell, builds a popup
 * window when the style asks for one, lets the subclass create and place its control, and puts one
 * Watcher on the control and the popup. The Watcher turns key presses into EditorKeyDown calls,
 * and focus loss or popup deactivation into Exit or PopupDeactivated; these write the editor's
 * value into the grid's current cell and end the edit. leavingByKey_ marks the span in which a key
 * is already ending the edit, so the focus change this causes does not end it a second time.
 */
#include "grid/editlink.h"

#include <QApplication>
#include <QKeyEvent>

#include "grid/prostringgrid.h"
#include "grid/prostringgridaccess.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/inplaceedit.h"

namespace grid {

using platform::ui::TShiftState;
using platform::ui::TShiftStateItem;

// One filter object serves both the control and the popup. It holds the link by reference and
// lives exactly as long as the link, which owns it through watcher_.
class TEditLink::Watcher : public QObject {
 public:
  explicit Watcher(TEditLink& link) : link_(link) {}

  // The application's link and the owner's events may raise; such an
  // event counts as handled.
  bool eventFilter(QObject* watched, QEvent* e) override {
    return platform::ui::GuardEventHandler([&] { return Filter(watched, e); }, true);
  }

 private:
  bool Filter(QObject* watched, QEvent* e) {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(e);
        // Backtab becomes Tab, with Shift added below, and keypad Enter becomes Return, so
        // EditorKeyDown and the grid see one code per key.
        int code = key->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : key->key();
        if (code == Qt::Key_Enter) code = Qt::Key_Return;
        TShiftState shift = platform::ui::ShiftStateOf(key->modifiers());
        if (key->key() == Qt::Key_Backtab) shift.Include(TShiftStateItem::ssShift);
        link_.EditorKeyDown(code, shift);
        // EditorKeyDown sets the code to 0 when the grid took the key; the press is then swallowed
        // so the control does not act on it as well.
        return code == 0;
      }
      case QEvent::FocusOut:
        // A focus loss caused by a leaving key is handled by EditorKeyDown itself, so it is
        // skipped here.
        if (watched == link_.GetEditControl() && !link_.leavingByKey_) {
          // Focus moving into the popup around the control is no exit.
          QWidget* to = QApplication::focusWidget();
          if (!(link_.popup_ && to && link_.popup_->isAncestorOf(to))) link_.Exit();
        }
        break;
      case QEvent::WindowDeactivate:
        // Only the popup's deactivation counts; the same event on the control is ignored.
        if (link_.popup_ && watched == link_.popup_.data()) link_.PopupDeactivated();
        break;
      default: break;
    }
    return false;
  }

  TEditLink& link_;
};

TEditLink::TEditLink(QObject* owner) : QObject(owner), watcher_(std::make_unique<Watcher>(*this)) {}

TEditLink::~TEditLink() {
  // The popup is a child of the grid and can outlive the link, so the filter pointing at the
  // watcher being freed is taken off first.
  if (popup_) popup_->removeEventFilter(watcher_.get());
}

TProStringGrid* TEditLink::Grid() const { return grid_; }

QWidget* TEditLink::GetEditControl() { return nullptr; }
void TEditLink::CreateEditor(QWidget*) {}
void TEditLink::DestroyEditor() {}
void TEditLink::SetProperties() {}
void TEditLink::SetCellProps() {}
QString TEditLink::GetEditorValue() { return {}; }
void TEditLink::SetEditorValue(const QString&) {}

void TEditLink::SetFocus(bool value) {
  if (value) {
    if (QWidget* control = GetEditControl()) control->setFocus(Qt::OtherFocusReason);
  } else if (grid_) {
    grid_->setFocus(Qt::OtherFocusReason);
  }
}

void TEditLink::SetRect(const platform::ui::TRect& r) {
  QWidget* control = GetEditControl();
  if (!control) return;
  // Example: a cell rectangle of 100 by 20 with a grid line width of 1 gives a control of 99 by 19
  // at the rectangle's corner.
  const int line = grid_ ? grid_->GridLineWidth() : 0;
  control->setGeometry(r.Left, r.Top, r.Width() - line, r.Height() - line);
}

void TEditLink::SetVisible(bool value) {
  if (QWidget* control = GetEditControl()) control->setVisible(value);
}

void TEditLink::Show(TProStringGrid& grid, int col, int row, const platform::ui::TRect& cellRect, const QString& value,
                     QChar typed) {
  // 1. The grid and the cell.
  grid_ = &grid;
  editCol_ = col;
  editRow_ = row;
  // 2. The popup below the cell, or the control in place.
  if (EditStyle == TEditStyle::esPopup) {
    if (AutoPopupWidth) PopupWidth = cellRect.Width();
    // Qt::Popup makes a window of its own, so it is moved to the screen position of the cell's
    // bottom-left corner and opens just below the cell.
    popup_ = new QWidget(&grid, Qt::Popup | Qt::FramelessWindowHint);
    popup_->move(grid.viewport()->mapToGlobal(QPoint(cellRect.Left, cellRect.Bottom)));
    popup_->resize(PopupWidth, PopupHeight);
    popup_->installEventFilter(watcher_.get());
    popup_->show();
    CreateEditor(popup_);
  } else {
    CreateEditor(grid.viewport());
  }
  // 3. Placement.
  if (popup_) SetRect({0, 0, PopupWidth, PopupHeight});
  else SetRect(cellRect);
  SetVisible(true);
  SetProperties();
  SetCellProps();
  if (QWidget* control = GetEditControl()) {
    // Removing before installing leaves a single filter on the control even when Show runs again
    // for the same control.
    control->removeEventFilter(watcher_.get());
    control->installEventFilter(watcher_.get());
  }
  // 4. The owner's last word on the control.
  if (grid.OnGetEditorProp) grid.OnGetEditorProp(&grid, col, row, this);
  // 5. Value, focus and the character that started the edit.
  SetEditorValue(value);
  SetFocus(true);
  if (!typed.isNull()) {
    if (QWidget* control = GetEditControl()) {
      // The character arrives as a key press that carries only its text.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(typed));
      QCoreApplication::sendEvent(control, &press);
    }
  }
}

void TEditLink::Hidden() {
  if (EditStyle == TEditStyle::esInplace) SetVisible(false);
}

void TEditLink::EditorKeyDown(int& key, TShiftState shift) {
  // Home and the keys not listed never leave. Tab always leaves, and each other listed key leaves
  // unless its want-key switch keeps it in the control.
  bool leaves = false;
  switch (key) {
    case Qt::Key_Tab: leaves = true; break;
    case Qt::Key_Return: leaves = !WantKeyReturn; break;
    case Qt::Key_Escape: leaves = !WantKeyEscape; break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: leaves = !WantKeyPriorNext; break;
    case Qt::Key_End: leaves = !WantKeyHomeEnd; break;
    case Qt::Key_Left:
    case Qt::Key_Right: leaves = !WantKeyLeftRight; break;
    case Qt::Key_Up:
    case Qt::Key_Down: leaves = !WantKeyUpDown; break;
    default: break;
  }
  if (!leaves || !grid_) return;
  TProStringGrid& grid = *grid_;
  // This is set before the grid takes the focus, so the Watcher's FocusOut does not call Exit in
  // the middle of this edit end.
  leavingByKey_ = true;
  grid.setFocus(Qt::OtherFocusReason);
  // Esc puts back the text the cell had; the link's control is told the
  // same text, since ending the edit writes the control's value.
  if (key == Qt::Key_Escape) {
    grid.RestoreEditText();
    SetEditorValue(grid.SavedEditText());
    grid.CancelCellEditor();
  } else {
    grid.HideCellEditor();
  }
  leavingByKey_ = false;
  // The popup is only freed later, with deleteLater, because this call may be running inside one
  // of its own events.
  if (popup_) {
    popup_->removeEventFilter(watcher_.get());
    popup_->deleteLater();
    popup_ = nullptr;
  }
  if (key == Qt::Key_Return) {
    // Return moves on to the next cell, backwards when Shift is held.
    grid.AdvanceToNextCell(grid.Col(), grid.Row(), !shift.Contains(TShiftStateItem::ssShift), true, false);
    key = 0;
  } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
    grid.GridKeyDown(key, shift);
    key = 0;
  } else {
    // Every leaving key ends as 0, so the Watcher swallows the press.
    key = 0;
  }
}

void TEditLink::PopupDeactivated() {
  const QString value = GetEditorValue();
  // The grid's text editor, where there is one, holds the value as the cell does.
  platform::ui::TInplaceEdit* editor = grid_ ? ProStringGridAccess::InplaceEditor(*grid_) : nullptr;
  if (editor) editor->setText(value);
  // While a key is ending the edit, only the cell's text is set here, because the key path ends
  // the edit itself.
  if (leavingByKey_) {
    if (grid_) grid_->SetCurrentCellText(value);
  } else {
    Exit();
  }
}

void TEditLink::Exit() {
  // exiting_ makes a nested call during this exit return at once, so the value is written and the
  // editor hidden only once.
  if (exiting_ || !grid_) return;
  exiting_ = true;
  grid_->SetCurrentCellText(GetEditorValue());
  grid_->HideCellEditor();
  if (QWidget* control = GetEditControl(); control && control->isVisible()) control->hide();
  if (popup_) {
    popup_->removeEventFilter(watcher_.get());
    // The popup may be the window the focus event came through.
    popup_->deleteLater();
    popup_ = nullptr;
  }
  exiting_ = false;
}

}  // namespace grid
