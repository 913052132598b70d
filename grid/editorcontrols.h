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
#include "grid/editbtn.h"
#include "grid/flatcombo.h"
#include "grid/spinedit.h"
#include "grid/unicodeedit.h"
#include "platform/ui/input.h"

namespace grid {

class TProStringGrid;
using platform::ui::TShiftState;

class TGridSpin : public TPsgSpinEdit {
 public:
  explicit TGridSpin(TProStringGrid& grid);
  TProStringGrid& Grid() const { return grid_; }
  void UpClick() override;
  void DownClick() override;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // PgUp, PgDn, Home and End step to or towards the limits.
  bool SpinKey(int key);
  void FireSpinClick(bool up);
  TProStringGrid& grid_;
};

class TGridCombo : public TPSGComboBox {
 public:
  explicit TGridCombo(TProStringGrid& grid);
  TProStringGrid& Grid() const { return grid_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // Completes the typed text to the first item that begins with it.
  void Lookup();
  TProStringGrid& grid_;
  bool lookupEnabled_ = true;
};

class TGridUniCombo : public TPSGUniComboBox {
 public:
  explicit TGridUniCombo(TProStringGrid& grid);
  TProStringGrid& Grid() const { return grid_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TProStringGrid& grid_;
};

class TGridCheckBox : public QCheckBox {
 public:
  explicit TGridCheckBox(TProStringGrid& grid);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TProStringGrid& grid_;
};

class TGridDatePicker : public QDateTimeEdit {
 public:
  explicit TGridDatePicker(TProStringGrid& grid);
  // Date or time, with a drop-down calendar or with up-down buttons.
  void SetKind(TEditorType kind);
  TEditorType Kind() const { return kind_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TProStringGrid& grid_;
  TEditorType kind_ = TEditorType::edDateEdit;
};

class TGridEditBtn : public TPsgEditBtn {
 public:
  explicit TGridEditBtn(TProStringGrid& grid);
  // edEditBtn, edNumericEditBtn or edFloatEditBtn: which characters go in.
  void SetKind(TEditorType kind) { kind_ = kind; }
  TEditorType Kind() const { return kind_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TProStringGrid& grid_;
  TEditorType kind_ = TEditorType::edEditBtn;
};

class TGridUnitEditBtn : public TPsgUnitEditBtn {
 public:
  explicit TGridUnitEditBtn(TProStringGrid& grid);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TProStringGrid& grid_;
};

class TGridButton : public QPushButton {
 public:
  explicit TGridButton(TProStringGrid& grid);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // The button hides and the grid takes the focus, without writing anything.
  void GiveBack();
  TProStringGrid& grid_;
};

class TGridUniEdit : public TPsgUniEdit {
 public:
  explicit TGridUniEdit(TProStringGrid& grid);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TProStringGrid& grid_;
};

class TProRichEdit : public QTextEdit {
 public:
  explicit TProRichEdit(TProStringGrid& grid);
  // Set while the grid loads a cell into the control.
  void SetSuppressResize(bool value) { suppressResize_ = value; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // Grows the control and its row while the text needs more height.
  void FollowContentHeight();
  TProStringGrid& grid_;
  bool suppressResize_ = false;
};

// Widens the combo's open list to its widest item (the room of a scroll
// bar included when the list scrolls).
void SizeComboDropDown(TPSGComboBox& combo);

// Loads a cell's date or time text into the picker (today, or now, for a
// text that does not read).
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
