/*
 * Builds the controls the grid places over a cell as its editors, and the key and focus protocol
 * they share. TGridEditorControl sends Tab to keyPressEvent when the grid keeps Tab for moving. It
 * also hides the grid's editor on a focus loss, after a Leaving hook, unless StaysShown says the
 * focus only went into the control's own popup. TGridTextControl sends its leaving keys through
 * LeaveCell, which validates, moves on Tab and restores on Esc before handing the key back to the
 * grid. TGridComboControl adds owner events and prefix lookup, and the remaining classes
 * specialise loading text, keys and, for the rich edit, row growth.
 */
#include "grid/editorcontrols.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "grid/griddates.h"
#include "grid/prostringgrid.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/formatsettings.h"

namespace grid {
namespace {

using platform::ui::TGridOption;
using platform::ui::TShiftStateItem;

// The caption of the button editors' buttons: the button opens something more.
const QString kButtonEditCaption = QStringLiteral("...");
// Between the date picker's left edge and its check box, and the box and the date.
constexpr int kCheckBoxMargin = 2;

// The key of a press as the grid counts it: Backtab is Shift+Tab, the
// keypad's Enter is Enter.
int KeyCode(const QKeyEvent* e, TShiftState& shift) {
  shift = platform::ui::ShiftStateOf(e->modifiers());
  if (e->key() == Qt::Key_Backtab) {
    // Shift is set so that a Backtab always reads as a backward tab, whatever modifiers came with
    // it.
    shift.Include(TShiftStateItem::ssShift);
    return Qt::Key_Tab;
  }
  if (e->key() == Qt::Key_Enter) return Qt::Key_Return;
  return e->key();
}

// Tab is the control's own key while the grid keeps Tab for moving.
bool WantsTab(const TProStringGrid& grid, const QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(e)->key();
  return (key == Qt::Key_Tab || key == Qt::Key_Backtab) && grid.Options().Contains(TGridOption::goTabs);
}

QString CurrentCellText(TProStringGrid& grid) {
  QString text;
  grid.GetCurrentCellText(text);
  return text;
}

// How a control leaves the cell on Tab, Enter, Esc and the navigation
// keys: Tab, Enter, Up and Down validate the text first (a refused text is
// replaced by the cell's current one and the key ends there); Tab moves
// with the tabs option; Esc takes the cell's text back; then the grid takes
// the key.
void LeaveCell(TProStringGrid& grid, int key, TShiftState shift, const std::function<QString()>& getText,
               const std::function<void(const QString&)>& setText) {
  // Only these four keys commit the text; Esc and the paging keys skip validation.
  if (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Up || key == Qt::Key_Down) {
    const bool accepted = grid.ValidateEditorText(getText());
    // The cell holds what the checker made of the text, or the text it went back to.
    setText(CurrentCellText(grid));
    if (!accepted) return;
  }
  // Tab without goTabs is not moved here and falls through to the grid like any other key.
  if (key == Qt::Key_Tab && grid.Options().Contains(TGridOption::goTabs)) {
    grid.HideCellEditor();
    grid.setFocus(Qt::TabFocusReason);
    grid.TabToCell(shift.Contains(TShiftStateItem::ssShift));
    return;
  }
  if (key == Qt::Key_Escape) {
    // Esc cancels: the control shows the cell's text and the cell keeps it
    // as it was, not as the control would write it.
    setText(CurrentCellText(grid));
    grid.CancelCellEditor();
  }
  // Every key that reaches this point, including Esc after the cancel, is the grid's to act on.
  grid.EditorKeyHandBack(key, shift);
}

void SetLineText(QLineEdit& edit, const QString& text) {
  edit.setText(text);
  // The caret goes to the end of the loaded text.
  edit.setCursorPosition(static_cast<int>(text.size()));
}

// --- combos ---

bool ComboLeaves(const QComboBox& combo, int key, TShiftState shift) {
  // Alt+Down opens the list, so it never leaves.
  if (shift.Contains(TShiftStateItem::ssAlt) && key == Qt::Key_Down) return false;
  // An editable combo keeps Left, Right and Home for its caret. A fixed list keeps Up and Down for
  // choosing items, and leaves on Left and Right instead.
  if (combo.isEditable()) {
    switch (key) {
      case Qt::Key_Tab:
      case Qt::Key_Return:
      case Qt::Key_Escape:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_End:
      case Qt::Key_Up:
      case Qt::Key_Down: return true;
      default: return false;
    }
  }
  return key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Escape || key == Qt::Key_Left ||
         key == Qt::Key_Right;
}

void SetComboText(QComboBox& combo, const QString& text) {
  // The match is exact and case-sensitive. A fixed list with no such item keeps its current index,
  // while an editable combo shows the text whether or not it is listed.
  const int index = combo.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (combo.isEditable()) {
    combo.setEditText(text);
    if (combo.lineEdit()) combo.lineEdit()->setCursorPosition(static_cast<int>(text.size()));
  } else if (index >= 0) {
    combo.setCurrentIndex(index);
  }
}

}  // namespace

// ---------------------------------------------------------------- the shared protocol

template <class Base>
TGridEditorControl<Base>::TGridEditorControl(TProStringGrid& grid) : Base(grid.viewport()), grid_(grid) {}

// An event whose handling raised counts as handled.
template <class Base>
bool TGridEditorControl<Base>::event(QEvent* e) {
  return platform::ui::GuardEventHandler(
      [&] {
        // QWidget::event would use Tab for focus-chain movement before keyPressEvent sees it.
        // Routing it here lets LeaveCell move to the next cell instead.
        if (TakesTab() && WantsTab(grid_, e)) {
          this->keyPressEvent(static_cast<QKeyEvent*>(e));
          return true;
        }
        return Base::event(e);
      },
      true);
}

template <class Base>
void TGridEditorControl<Base>::focusOutEvent(QFocusEvent* e) {
  Base::focusOutEvent(e);
  // Focus that went into the control's own popup keeps the edit open.
  if (StaysShown(e)) return;
  // Leaving runs before the grid hides the editor, so a subclass still sees the control's text, as
  // TGridUniCombo needs for its history.
  Leaving();
  grid_.HideCellEditor();
}

template <class Base>
bool TGridTextControl<Base>::LeavesOn(int key, TShiftState) const {
  // Left, Right, Home, End and the paging keys stay with the control for caret movement.
  return key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Escape || key == Qt::Key_Up ||
         key == Qt::Key_Down;
}

template <class Base>
void TGridTextControl<Base>::keyPressEvent(QKeyEvent* e) {
  TShiftState shift;
  const int key = KeyCode(e, shift);
  // Non-leaving keys reach the base control; leaving keys never do.
  if (!LeavesOn(key, shift)) {
    Base::keyPressEvent(e);
    return;
  }
  LeaveCell(
      this->grid_, key, shift, [this] { return CellText(); }, [this](const QString& text) { LoadCellText(text); });
}

template <class Base>
bool TGridComboControl<Base>::StaysShown(const QFocusEvent* e) const {
  // The open list takes the focus for a while; that is no leaving.
  return this->DroppedDown() || e->reason() == Qt::PopupFocusReason;
}

template <class Base>
bool TGridComboControl<Base>::LeavesOn(int key, TShiftState shift) const {
  return ComboLeaves(*this, key, shift);
}

template <class Base>
void TGridComboControl<Base>::focusInEvent(QFocusEvent* e) {
  TGridTextControl<Base>::focusInEvent(e);
  QLineEdit* edit = this->lineEdit();
  // With CaretPositioning set, a focus that comes with the pointer over the text puts the caret
  // under the pointer rather than where the line edit left it.
  if (!edit || !this->grid_.MouseActions().CaretPositioning) return;
  const QPoint mouse = edit->mapFromGlobal(QCursor::pos());
  if (edit->rect().contains(mouse)) edit->setCursorPosition(edit->cursorPositionAt(mouse));
}

template <class Base>
void TGridComboControl<Base>::LoadCellText(const QString& text) {
  SetComboText(*this, text);
}

template <class Base>
TGridComboControl<Base>::TGridComboControl(TProStringGrid& grid) : TGridTextControl<Base>(grid) {
  // A choice in the open list reaches the owner outside this control's own events.
  platform::ui::GuardedConnect(this, &QComboBox::activated, this, [this](int index) { FireSelectionChange(index); });
}

template <class Base>
void TGridComboControl<Base>::FireSelectionChange(int index) {
  TProStringGrid& grid = this->grid_;
  const int col = grid.RealColIndex(grid.Col()), row = grid.Row();
  if (grid.OnComboChange) grid.OnComboChange(&grid, col, row, index, this->itemText(index));
  // Each item's data is read as a void* and passed to the owner as that item's TObject.
  if (grid.OnComboObjectChange)
    grid.OnComboObjectChange(&grid, col, row, index, this->itemText(index),
                             static_cast<TObject*>(this->itemData(index).template value<void*>()));
}

template <class Base>
void TGridComboControl<Base>::keyPressEvent(QKeyEvent* e) {
  // After Backspace or Delete the lookup on key release is skipped. Otherwise, deleting a
  // completed suffix such as "rlin" of "Berlin" would have it completed again at once.
  lookupEnabled_ = e->key() != Qt::Key_Backspace && e->key() != Qt::Key_Delete;
  const QString before = this->currentText();
  TGridTextControl<Base>::keyPressEvent(e);
  // Typing into an editable combo tells the owner the text, with no item.
  TProStringGrid& grid = this->grid_;
  // The text is compared with the one before the key, so keys that change nothing stay silent.
  if (this->isEditable() && this->isVisible() && this->currentText() != before && grid.OnComboChange)
    grid.OnComboChange(&grid, grid.RealColIndex(grid.Col()), grid.Row(), -1, this->currentText());
}

template <class Base>
void TGridComboControl<Base>::hidePopup() {
  // The state is read before the base closes the list, so the close-up event fires only when a
  // list was actually open.
  const bool wasDown = this->DroppedDown();
  Base::hidePopup();
  TProStringGrid& grid = this->grid_;
  if (wasDown && grid.OnComboCloseUp) grid.OnComboCloseUp(&grid, grid.Row(), grid.RealColIndex(grid.Col()));
}

template <class Base>
void TGridComboControl<Base>::keyReleaseEvent(QKeyEvent* e) {
  Base::keyReleaseEvent(e);
  // Return is left out, since it leaves the cell and needs no completion.
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) Lookup();
}

template <class Base>
void TGridComboControl<Base>::Lookup() {
  QLineEdit* edit = this->lineEdit();
  TProStringGrid& grid = this->grid_;
  // Lookup is skipped when a selection is present, such as the completed part of an earlier
  // lookup.
  if (!lookupEnabled_ || !grid.Lookup() || !edit || edit->hasSelectedText()) return;
  const Qt::CaseSensitivity sensitivity = grid.LookupCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // Only the text before the caret is matched, so typing in the middle completes from that point.
  const QString typed = edit->text().left(edit->cursorPosition());
  if (typed.isEmpty()) return;
  for (int i = 0; i < this->count(); ++i) {
    const QString item = this->itemText(i);
    if (!item.startsWith(typed, sensitivity)) continue;
    // The typed part keeps the user's casing, and the rest of the first matching item is appended
    // and selected so the next key replaces it. Example: "ber" with the case-insensitive item
    // "Berlin" becomes "berlin" with "lin" selected.
    edit->setText(typed + item.mid(typed.size()));
    edit->setSelection(static_cast<int>(typed.size()), static_cast<int>(item.size() - typed.size()));
    return;
  }
}

template <class Base>
void TGridComboControl<Base>::wheelEvent(QWheelEvent* e) {
  const int delta = e->angleDelta().y();
  int index = this->currentIndex();
  // Wheel down steps to the next item and wheel up to the previous one, clamped to the list. In an
  // empty combo, index -1 with count 0 stays -1, so nothing is set.
  if (delta < 0) index = std::min(index + 1, this->count() - 1);
  else if (delta > 0) index = std::max(index - 1, 0);
  if (index != this->currentIndex() && index >= 0) {
    this->setCurrentIndex(index);
    FireSelectionChange(index);
  }
  // The wheel event is always accepted, so it does not scroll the grid behind the control.
  e->accept();
}

// The templates are defined in this file, so every base they are used with must be instantiated
// here.
template class TGridEditorControl<TPsgSpinEdit>;
template class TGridEditorControl<TPSGComboBox>;
template class TGridEditorControl<TPSGUniComboBox>;
template class TGridEditorControl<QCheckBox>;
template class TGridEditorControl<QDateTimeEdit>;
template class TGridEditorControl<TPsgEditBtn>;
template class TGridEditorControl<TPsgUnitEditBtn>;
template class TGridEditorControl<QPushButton>;
template class TGridEditorControl<TPsgUniEdit>;
template class TGridEditorControl<QTextEdit>;
template class TGridTextControl<TPsgSpinEdit>;
template class TGridTextControl<TPSGComboBox>;
template class TGridTextControl<TPSGUniComboBox>;
template class TGridTextControl<TPsgEditBtn>;
template class TGridTextControl<TPsgUnitEditBtn>;
template class TGridTextControl<TPsgUniEdit>;
template class TGridComboControl<TPSGComboBox>;
template class TGridComboControl<TPSGUniComboBox>;

void SizeComboDropDown(TPSGComboBox& combo) {
  const QFontMetrics metrics(combo.font());
  int width = combo.width();
  const bool scrolls = combo.count() > combo.maxVisibleItems();
  for (int i = 0; i < combo.count(); ++i) {
    const int textWidth = metrics.horizontalAdvance(combo.itemText(i));
    // The drop-down is never narrower than the combo; it widens to the widest item plus room for a
    // scroll bar when the list scrolls. Example: a width of 100 with no scrolling and an item of
    // 120 gives 128; with scrolling, an item of 80 exceeds 75 and gives 105.
    if (textWidth > width - (scrolls ? 25 : 5)) width = textWidth + (scrolls ? 25 : 8);
  }
  combo.SetDropWidth(width);
}

// ---------------------------------------------------------------- character filter

bool AcceptsEditorChar(TEditorType kind, QChar ch, const QString& text, int caret, int selStart, int selLength,
                       bool& beep) {
  beep = false;
  // Backspace, Tab, CR and Esc always pass, so editing and leaving keys are never filtered.
  const bool control = ch == QLatin1Char('\b') || ch == QLatin1Char('\t') || ch == QLatin1Char('\r') ||
                       ch == QChar(0x1B);
  if (control) return true;
  const bool digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
  const QString selected = selLength > 0 ? text.mid(selStart, selLength) : QString();
  // outside is the text that stays once a selection is replaced by the typed character.
  const QString outside = selLength > 0 ? text.left(selStart) + text.mid(selStart + selLength) : text;
  switch (kind) {
    case TEditorType::edNumeric:
    case TEditorType::edNumericEditBtn:
      if (digit) return true;
      // A minus passes only as the first character and only when none remains outside the
      // selection. Example: "-12" fully selected gives an empty outside, so "-" may replace it.
      if (ch == QLatin1Char('-') && !outside.contains(ch) && (caret == 0 || (selLength > 0 && selStart == 0)))
        return true;
      beep = true;
      return false;
    case TEditorType::edPositiveNumeric:
      if (digit) return true;
      beep = true;
      return false;
    case TEditorType::edFloat:
    case TEditorType::edFloatEditBtn: {
      if (digit) return true;
      const platform::ui::TFormatSettings format = platform::ui::LocaleFormatSettings();
      if (ch == QLatin1Char('-')) {
        // A float takes a minus at position 0 of a text without one, or when it replaces a
        // selected minus.
        if ((caret == 0 && !text.contains(ch)) || selected.contains(ch)) return true;
        beep = true;
        return false;
      }
      if (ch == format.DecimalSeparator) return !outside.contains(ch);
      // The thousand separator and every other character are dropped silently.
      return false;
    }
    // Kinds other than the numeric ones accept every character.
    default: return true;
  }
}

// ---------------------------------------------------------------- loading cell texts

void LoadPickerValue(TGridDatePicker& picker, const QString& text) {
  if (picker.Kind() == TEditorType::edTimeEdit) {
    // A temporary spin edit is used only to parse the time text; an unreadable time shows the
    // current time.
    TPsgSpinEdit reader;
    reader.setText(text);
    const auto time = reader.TryTimeValue();
    picker.setTime(time ? ToQTime(*time) : QTime::currentTime());
    return;
  }
  TDateTime date = 0;
  // An unreadable date shows today. The box is ticked only for a non-empty text, so an empty cell
  // shows today unticked, drawn in the disabled colour.
  picker.LoadDate(TryParseDate(text.trimmed(), date) ? platform::ui::ToQDate(date) : QDate::currentDate(),
                  !text.trimmed().isEmpty());
}

void LoadUnitValue(TPsgUnitEditBtn& edit, const QString& text) {
  QString number, unit;
  for (const QChar c : text) {
    // Characters are sorted wherever they occur in the text. Example: "12.5 kg" gives the number
    // "12.5" and the unit " kg", space included, and "m2" gives "2" and "m".
    const bool numeric = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') ||
                         c == QLatin1Char('-') || c == QLatin1Char('.');
    (numeric ? number : unit) += c;
  }
  edit.setText(number);
  edit.setCursorPosition(static_cast<int>(number.size()));
  edit.SetUnitID(unit);
}

// ---------------------------------------------------------------- spin

TGridSpin::TGridSpin(TProStringGrid& grid) : TGridTextControl(grid) {
  // The range starts at 0 to 100 in steps of 1 until the grid sets its own.
  SetMinValue(0);
  SetMaxValue(100);
  SetIncrement(1);
  setFrame(false);
  hide();
}

void TGridSpin::UpClick() {
  TPsgSpinEdit::UpClick();
  FireSpinClick(true);
}

void TGridSpin::DownClick() {
  TPsgSpinEdit::DownClick();
  FireSpinClick(false);
}

void TGridSpin::FireSpinClick(bool up) {
  const int col = grid_.RealColIndex(grid_.Col()), row = grid_.Row();
  switch (SpinType()) {
    case TPsgSpinType::sptNormal:
      // An unreadable value is reported as 0.
      if (grid_.OnSpinClick) grid_.OnSpinClick(&grid_, col, row, TryValue().value_or(0), up);
      break;
    case TPsgSpinType::sptFloat:
      if (grid_.OnFloatSpinClick) grid_.OnFloatSpinClick(&grid_, col, row, TryFloatValue().value_or(0), up);
      break;
    case TPsgSpinType::sptDate:
      if (grid_.OnDateSpinClick) grid_.OnDateSpinClick(&grid_, col, row, TryDateValue().value_or(0), up);
      break;
    case TPsgSpinType::sptTime:
      if (grid_.OnTimeSpinClick) grid_.OnTimeSpinClick(&grid_, col, row, TryTimeValue().value_or(0), up);
      break;
  }
}

bool TGridSpin::SpinKey(int key) {
  // Only the paging keys and Home and End are spin keys here; Home jumps to the maximum and End to
  // the minimum.
  if (key != Qt::Key_PageUp && key != Qt::Key_PageDown && key != Qt::Key_Home && key != Qt::Key_End) return false;
  if (SpinType() == TPsgSpinType::sptNormal) {
    const auto value = TryValue();
    if (!value) {
      QApplication::beep();
      // An unreadable text beeps and still consumes the key.
      return true;
    }
    // A step that would pass a limit is not taken.
    const long long v = *value;
    // Example: a value of 98 with a step of 5 and a maximum of 100 gives 103, so PageUp does
    // nothing.
    if (key == Qt::Key_PageUp && v + Increment() <= MaxValue()) SetValue(*value + Increment());
    if (key == Qt::Key_PageDown && v - Increment() >= MinValue()) SetValue(*value - Increment());
    if (key == Qt::Key_Home) SetValue(MaxValue());
    if (key == Qt::Key_End) SetValue(MinValue());
  } else if (SpinType() == TPsgSpinType::sptFloat) {
    const auto value = TryFloatValue();
    if (!value) {
      QApplication::beep();
      return true;
    }
    if (key == Qt::Key_PageUp && *value + IncrementFloat() <= MaxFloatValue()) SetFloatValue(*value + IncrementFloat());
    if (key == Qt::Key_PageDown && *value - IncrementFloat() >= MinFloatValue())
      SetFloatValue(*value - IncrementFloat());
    if (key == Qt::Key_Home) SetFloatValue(MaxFloatValue());
    if (key == Qt::Key_End) SetFloatValue(MinFloatValue());
  } else {
    // Date and time spins leave these keys to normal handling.
    return false;
  }
  // Both number types report the step through OnSpinClick.
  if (grid_.OnSpinClick) grid_.OnSpinClick(&grid_, grid_.RealColIndex(grid_.Col()), grid_.Row(), TryValue().value_or(0), false);
  return true;
}

void TGridSpin::keyPressEvent(QKeyEvent* e) {
  TShiftState shift;
  const int key = KeyCode(e, shift);
  if (SpinKey(key)) return;
  // A text that is no value of the spin's type never reaches the cell.
  if (LeavesOn(key, shift) && key != Qt::Key_Escape && !NormalisedText()) {
    grid_.ReportUnreadableEditorText(text());
    LoadCellText(CurrentCellText(grid_));
    return;
  }
  TGridTextControl::keyPressEvent(e);
}

void TGridSpin::LoadCellText(const QString& text) { SetLineText(*this, text); }

// ---------------------------------------------------------------- combos

TGridCombo::TGridCombo(TProStringGrid& grid) : TGridComboControl(grid) { hide(); }

TGridUniCombo::TGridUniCombo(TProStringGrid& grid) : TGridComboControl(grid) { hide(); }

void TGridUniCombo::Leaving() {
  // With LookupHistory, a new non-empty text becomes an item when the editor is left, so later
  // lookups can complete it.
  if (grid_.LookupHistory() && !Text().isEmpty() && Items().IndexOf(Text()) < 0) Items().Add(Text());
}

// ---------------------------------------------------------------- check box

TGridCheckBox::TGridCheckBox(TProStringGrid& grid) : TGridEditorControl(grid) { hide(); }

void TGridCheckBox::keyPressEvent(QKeyEvent* e) {
  TShiftState shift;
  int key = KeyCode(e, shift);
  if (key == Qt::Key_Space) {
    // Space toggles on the press here.
    toggle();
    return;
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: break;
    default: QCheckBox::keyPressEvent(e); return;
  }
  // Each listed key ends the edit. Return then moves forward to the next cell, Up and Down are
  // moved by the grid, and the other keys only end the edit.
  grid_.HideCellEditor();
  grid_.setFocus(Qt::OtherFocusReason);
  if (key == Qt::Key_Return) grid_.AdvanceToNextCell(grid_.Col(), grid_.Row(), true, true, false);
  else if (key == Qt::Key_Up || key == Qt::Key_Down) grid_.GridKeyDown(key, shift);
}

// ---------------------------------------------------------------- date picker

TGridDatePicker::TGridDatePicker(TProStringGrid& grid)
    : TGridEditorControl(grid), checkBox_(new QCheckBox(this)) {
  setFrame(false);
  // Clicking the box leaves the focus, and so the edit, where it is.
  checkBox_->setFocusPolicy(Qt::NoFocus);
  checkBox_->setChecked(true);
  platform::ui::GuardedConnect(checkBox_, &QCheckBox::toggled, this, [this] { ShowCheckState(); });
  platform::ui::GuardedConnect(this, &QDateTimeEdit::dateChanged, this, [this] {
    // Dates set by LoadDate do not tick the box; only dates the user changes do.
    if (!loading_) SetChecked(true);
  });
  hide();
}

void TGridDatePicker::SetKind(TEditorType kind) {
  kind_ = kind;
  if (kind == TEditorType::edTimeEdit) {
    setCalendarPopup(false);
    // Seconds are shown when the spin's time text for 0 has 8 characters, such as "00:00:00";
    // otherwise hours and minutes are shown.
    setDisplayFormat(TPsgSpinEdit::TimeText(0).size() == 8 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
  } else {
    // Only edDateEdit opens a calendar; the other date kinds edit by typing.
    setCalendarPopup(kind == TEditorType::edDateEdit);
    setDisplayFormat(EditorDateFormat());
  }
  // A time has no box, and PlaceCheckBox then drops the text margin.
  checkBox_->setVisible(kind != TEditorType::edTimeEdit);
  PlaceCheckBox();
  ShowCheckState();
}

void TGridDatePicker::SetChecked(bool value) { checkBox_->setChecked(value); }

void TGridDatePicker::LoadDate(QDate date, bool checked) {
  loading_ = true;
  setDate(date);
  loading_ = false;
  SetChecked(checked);
}

void TGridDatePicker::resizeEvent(QResizeEvent* e) {
  QDateTimeEdit::resizeEvent(e);
  PlaceCheckBox();
}

void TGridDatePicker::PlaceCheckBox() {
  const QSize box = checkBox_->sizeHint();
  checkBox_->setGeometry(kCheckBoxMargin, (height() - box.height()) / 2, box.width(), box.height());
  checkBox_->raise();
  // isVisibleTo is used because the picker itself may still be hidden. Example: a box 13 wide
  // moves the text 2·2+13 = 17 pixels right.
  const int left = checkBox_->isVisibleTo(this) ? 2 * kCheckBoxMargin + box.width() : 0;
  lineEdit()->setTextMargins(left, 0, 0, 0);
}

void TGridDatePicker::ShowCheckState() {
  QPalette palette = lineEdit()->palette();
  // An unticked date is drawn in the disabled text colour for both the active and inactive states.
  const QPalette::ColorGroup shown = Checked() ? QPalette::Active : QPalette::Disabled;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::Text, this->palette().color(shown, QPalette::Text));
  lineEdit()->setPalette(palette);
}

void TGridDatePicker::keyPressEvent(QKeyEvent* e) {
  TShiftState shift;
  int key = KeyCode(e, shift);
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End: break;
    case Qt::Key_Space:
      // Space toggles the box only without modifiers and not for a time, so a modified Space still
      // reaches QDateTimeEdit.
      if (kind_ != TEditorType::edTimeEdit && shift.Empty()) {
        SetChecked(!checkBox_->isChecked());
        return;
      }
      [[fallthrough]];
    default: QDateTimeEdit::keyPressEvent(e); return;
  }
  if (key == Qt::Key_Escape) {
    LoadPickerValue(*this, CurrentCellText(grid_));
    // Shift is cleared, so the grid handles Esc as a plain key.
    shift = {};
    grid_.CancelCellEditor();
  }
  if (key == Qt::Key_Tab && grid_.Options().Contains(TGridOption::goTabs)) {
    grid_.HideCellEditor();
    grid_.setFocus(Qt::TabFocusReason);
    grid_.TabToCell(shift.Contains(TShiftStateItem::ssShift));
    return;
  }
  // While the calendar is open the key stays with the picker instead of moving the grid.
  if (calendarPopup() && calendarWidget() && calendarWidget()->isVisible()) return;
  grid_.EditorKeyHandBack(key, shift);
}

bool TGridDatePicker::StaysShown(const QFocusEvent* e) const { return e->reason() == Qt::PopupFocusReason; }

// ---------------------------------------------------------------- edits with a button

TGridEditBtn::TGridEditBtn(TProStringGrid& grid) : TGridTextControl(grid) {
  setFrame(false);
  SetButtonCaption(kButtonEditCaption);
  hide();
  // The button asks the grid for a value based on the current text and shows whatever comes back,
  // even an empty one.
  OnClickBtn = [this](QObject*) {
    QString result;
    grid_.EllipsClick(text(), result);
    SetLineText(*this, result);
  };
}

void TGridEditBtn::keyPressEvent(QKeyEvent* e) {
  TShiftState shift;
  if (!LeavesOn(KeyCode(e, shift), shift)) {
    const QString typed = e->text();
    // Typed characters are filtered by the editor kind; keys with Ctrl or Alt bypass the filter as
    // shortcuts.
    if (!typed.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      bool beep = false;
      if (!AcceptsEditorChar(kind_, typed.front(), text(), cursorPosition(), selectionStart(),
                             static_cast<int>(selectedText().size()), beep)) {
        if (beep) QApplication::beep();
        return;
      }
    }
  }
  TGridTextControl::keyPressEvent(e);
}

void TGridEditBtn::LoadCellText(const QString& text) { SetLineText(*this, text); }

TGridUnitEditBtn::TGridUnitEditBtn(TProStringGrid& grid) : TGridTextControl(grid) {
  setFrame(false);
  SetButtonCaption(kButtonEditCaption);
  hide();
}

void TGridUnitEditBtn::LoadCellText(const QString& text) { LoadUnitValue(*this, text); }

// The unit menu takes the focus while it is open.
bool TGridUnitEditBtn::StaysShown(const QFocusEvent* e) const { return e->reason() == Qt::PopupFocusReason; }

// ---------------------------------------------------------------- button

TGridButton::TGridButton(TProStringGrid& grid) : TGridEditorControl(grid) { hide(); }

void TGridButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    QString caption = text();
    // The grid may change the caption before the base handles the release and emits clicked.
    grid_.EditorButtonCaption(grid_.RealColIndex(grid_.Col()), grid_.Row(), caption);
    setText(caption);
  }
  QPushButton::mouseReleaseEvent(e);
}

void TGridButton::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // The text goes back before the button hides: ending the edit makes the
    // cell's text the one an Esc restores.
    grid_.RestoreEditText();
    GiveBack();
    // The grid sees the Esc too, as it would had the button never shown.
    TShiftState shift;
    int key = KeyCode(e, shift);
    grid_.GridKeyDown(key, shift);
    return;
  }
  // The button acts when Space or an arrow comes up; Qt's buttons would
  // move the focus on the arrow's press already.
  switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    // These presses are swallowed; keyReleaseEvent acts on them.
    case Qt::Key_Down: return;
    default: QPushButton::keyPressEvent(e);
  }
}

void TGridButton::keyReleaseEvent(QKeyEvent* e) {
  TShiftState shift;
  int key = KeyCode(e, shift);
  // Auto-repeat releases are ignored, so holding Space clicks once.
  if (key == Qt::Key_Space && !e->isAutoRepeat()) {
    QString caption = text();
    grid_.EditorButtonCaption(grid_.RealColIndex(grid_.Col()), grid_.Row(), caption);
    setText(caption);
    // The focus is taken first, so the click happens with the button focused.
    setFocus(Qt::OtherFocusReason);
    click();
    return;
  }
  if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
    // Arrows end the edit and then move the grid's cell.
    GiveBack();
    grid_.GridKeyDown(key, shift);
    return;
  }
  QPushButton::keyReleaseEvent(e);
}

void TGridButton::GiveBack() {
  grid_.HideCellEditor();
  grid_.setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- Unicode edit

TGridUniEdit::TGridUniEdit(TProStringGrid& grid) : TGridTextControl(grid) {
  setFrame(false);
  hide();
}

void TGridUniEdit::LoadCellText(const QString& text) { SetLineText(*this, text); }

// ---------------------------------------------------------------- rich edit

TProRichEdit::TProRichEdit(TProStringGrid& grid) : TGridEditorControl(grid) {
  setFrameStyle(QFrame::NoFrame);
  hide();
  platform::ui::GuardedConnect(document(), &QTextDocument::contentsChanged, this, [this] { FollowContentHeight(); });
}

void TProRichEdit::FollowContentHeight() {
  // The row grows only while the grid asks to size while typing and the rich edit is shown.
  if (suppressResize_ || !isVisible() || !grid_.SizeWhileTyping().Height) return;
  const int needed = static_cast<int>(document()->size().height());
  const int row = grid_.Row();
  // The row only ever grows, never shrinks, here.
  if (needed <= grid_.RowHeights(row)) return;
  // The row grows only while the grown cell still fits in the grid.
  if (y() + needed + 5 > grid_.ClientHeight()) return;
  resize(width(), needed + 4);
  // Example: content 40 high in a row of 20, at y 100 in a grid 300 high, fits since 145 ≤ 300;
  // the control becomes 44 high and the row 45.
  grid_.SetRowHeights(row, needed + 5);
}

void TProRichEdit::keyPressEvent(QKeyEvent* e) {
  // Up and Down leave the cell only when neither word wrap nor multiline cells are on; otherwise
  // they move inside the text.
  if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && !grid_.WordWrap() && !grid_.Multilinecells()) {
    TShiftState shift;
    int key = KeyCode(e, shift);
    grid_.HideCellEditor();
    grid_.setFocus(Qt::OtherFocusReason);
    grid_.GridKeyDown(key, shift);
    return;
  }
  QTextEdit::keyPressEvent(e);
}

bool TProRichEdit::StaysShown(const QFocusEvent*) const {
  // Only a focus moving to the grid itself ends the edit, and during a resize none does.
  return suppressResize_ || QApplication::focusWidget() != &grid_;
}

}  // namespace grid
