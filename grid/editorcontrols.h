// The controls the grid shows over a cell for the editor kinds that are not
// plain text: each knows its grid, validates before it leaves, hands the
// navigation keys and the focus back to the grid, and hides itself when it
// loses the focus. The grid makes one of each on demand and owns it.
#pragma once

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTextEdit>

#include "grid/cellproperties.h"
#include "grid/editwithbutton.h"
#include "grid/flatcombo.h"
#include "grid/spinedit.h"
#include "grid/unicodeedit.h"
#include "platform/ui/input.h"

namespace grid {

class TProStringGrid;
using platform::ui::TShiftState;

// What every cell control shares with its grid: it lives on the grid's
// viewport, an exception from an owner's event handler is shown instead of
// leaving the Qt event, Tab comes to keyPressEvent while the grid keeps
// Tab for moving (if the control takes Tab at all), and losing the focus
// hides the editor.
template <class Base>
class TGridEditorControl : public Base {
 public:
  TProStringGrid& Grid() const { return grid_; }

 protected:
  explicit TGridEditorControl(TProStringGrid& grid);

  bool event(QEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

  // False for the controls that never see Tab themselves.
  virtual bool TakesTab() const { return true; }
  // Whether losing the focus this way keeps the editor shown (a popup of
  // the control's own takes the focus for a while).
  virtual bool StaysShown(const QFocusEvent*) const { return false; }
  // Called just before the editor hides on losing the focus.
  virtual void Leaving() {}

  TProStringGrid& grid_;
};

// A cell control that edits the cell's text: the leaving keys hand the text
// back to the grid (see LeaveCell in the source), every other key is the
// control's own.
template <class Base>
class TGridTextControl : public TGridEditorControl<Base> {
 protected:
  using TGridEditorControl<Base>::TGridEditorControl;

  void keyPressEvent(QKeyEvent* e) override;

  // Tab, Enter, Esc, Up and Down unless the control says otherwise.
  virtual bool LeavesOn(int key, TShiftState shift) const;
  // The control's text as the cell would hold it, and loading a cell's text.
  virtual QString CellText() const = 0;
  virtual void LoadCellText(const QString& text) = 0;
};

class TGridSpin : public TGridTextControl<TPsgSpinEdit> {
 public:
  explicit TGridSpin(TProStringGrid& grid);
  void UpClick() override;
  void DownClick() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  QString CellText() const override { return text(); }
  void LoadCellText(const QString& text) override;

 private:
  // PgUp, PgDn, Home and End step to or towards the limits.
  bool SpinKey(int key);
  void FireSpinClick(bool up);
};

// The combos leave on their own keys (an editable combo keeps Left and
// Right for its text), stay shown while their list is open, step their
// items by the wheel, tell the owner of chosen items and typed text, and
// complete typed text from their items.
template <class Base>
class TGridComboControl : public TGridTextControl<Base> {
 public:
  // Closing the open list tells the owner (OnComboCloseUp).
  void hidePopup() override;

 protected:
  explicit TGridComboControl(TProStringGrid& grid);

  bool StaysShown(const QFocusEvent* e) const override;
  bool LeavesOn(int key, TShiftState shift) const override;
  // With the grid's CaretPositioning, the caret goes to the character under
  // the mouse, as in the text editor.
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  QString CellText() const override { return this->currentText(); }
  void LoadCellText(const QString& text) override;

 private:
  // Completes the typed text to the first item that begins with it.
  void Lookup();
  // A chosen item goes to OnComboChange and OnComboObjectChange.
  void FireSelectionChange(int index);
  bool lookupEnabled_ = true;
};

class TGridCombo : public TGridComboControl<TPSGComboBox> {
 public:
  explicit TGridCombo(TProStringGrid& grid);
};

// As the grid's combo, with wide texts; with LookupHistory a text typed
// into it joins its items when the edit ends.
class TGridUniCombo : public TGridComboControl<TPSGUniComboBox> {
 public:
  explicit TGridUniCombo(TProStringGrid& grid);

 protected:
  void Leaving() override;
};

class TGridCheckBox : public TGridEditorControl<QCheckBox> {
 public:
  explicit TGridCheckBox(TProStringGrid& grid);

 protected:
  bool TakesTab() const override { return false; }
  void keyPressEvent(QKeyEvent* e) override;
};

// The date kinds carry a check box in front of the date: unchecked, the
// cell is left empty. Space toggles it; changing the date checks it.
class TGridDatePicker : public TGridEditorControl<QDateTimeEdit> {
 public:
  explicit TGridDatePicker(TProStringGrid& grid);
  // Date or time, with a drop-down calendar or with up-down buttons.
  void SetKind(TEditorType kind);
  TEditorType Kind() const { return kind_; }

  // Whether the picker holds a date for the cell (always for the time kind).
  bool Checked() const { return kind_ == TEditorType::edTimeEdit || checkBox_->isChecked(); }
  void SetChecked(bool value);
  QCheckBox* CheckBox() const { return checkBox_; }
  // Shows `date` without the change counting as the user's.
  void LoadDate(QDate date, bool checked);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool StaysShown(const QFocusEvent* e) const override;

 private:
  void PlaceCheckBox();
  // An unchecked date is shown greyed: it will not go into the cell.
  void ShowCheckState();

  TEditorType kind_ = TEditorType::edDateEdit;
  QCheckBox* checkBox_;
  bool loading_ = false;
};

class TGridEditBtn : public TGridTextControl<TPsgEditBtn> {
 public:
  explicit TGridEditBtn(TProStringGrid& grid);
  // edEditBtn, edNumericEditBtn or edFloatEditBtn: which characters go in.
  void SetKind(TEditorType kind) { kind_ = kind; }
  TEditorType Kind() const { return kind_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  QString CellText() const override { return text(); }
  void LoadCellText(const QString& text) override;

 private:
  TEditorType kind_ = TEditorType::edEditBtn;
};

class TGridUnitEditBtn : public TGridTextControl<TPsgUnitEditBtn> {
 public:
  explicit TGridUnitEditBtn(TProStringGrid& grid);

 protected:
  bool StaysShown(const QFocusEvent* e) const override;
  // The cell holds the number followed by the unit.
  QString CellText() const override { return text() + UnitID(); }
  void LoadCellText(const QString& text) override;
};

class TGridButton : public TGridEditorControl<QPushButton> {
 public:
  explicit TGridButton(TProStringGrid& grid);

 protected:
  bool TakesTab() const override { return false; }
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // The button hides and the grid takes the focus, without writing anything.
  void GiveBack();
};

class TGridUniEdit : public TGridTextControl<TPsgUniEdit> {
 public:
  explicit TGridUniEdit(TProStringGrid& grid);

 protected:
  QString CellText() const override { return Text(); }
  void LoadCellText(const QString& text) override;
};

class TProRichEdit : public TGridEditorControl<QTextEdit> {
 public:
  explicit TProRichEdit(TProStringGrid& grid);
  // Set while the grid loads a cell into the control.
  void SetSuppressResize(bool value) { suppressResize_ = value; }

 protected:
  bool TakesTab() const override { return false; }
  bool StaysShown(const QFocusEvent* e) const override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Grows the control and its row while the text needs more height.
  void FollowContentHeight();
  bool suppressResize_ = false;
};

// Widens the combo's open list to its widest item (the room of a scroll
// bar included when the list scrolls).
void SizeComboDropDown(TPSGComboBox& combo);

// Loads a cell's date or time text into the picker (today, or now, for a
// text that does not read); an empty cell leaves a date unchecked.
void LoadPickerValue(TGridDatePicker& picker, const QString& text);
// Splits a cell text into the unit edit: digits, comma, minus and full
// stop make the number, every other character the unit.
void LoadUnitValue(TPsgUnitEditBtn& edit, const QString& text);

// Whether a character may go into a numeric (edNumeric), positive numeric
// or float editor with `text` and the caret and selection as given;
// `beep` tells whether a refused character beeps. Other kinds take every
// character.
bool AcceptsEditorChar(TEditorType kind, QChar ch, const QString& text, int caret, int selStart, int selLength,
                       bool& beep);

}  // namespace grid
