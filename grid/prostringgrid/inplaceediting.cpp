// Editing a cell in place: which editor a cell gets, showing a control over
// the cell with the cell's value, writing the value back when the edit
// ends, handing keys back from the controls, and the controls' life.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "grid/celltext.h"
#include "grid/editlink.h"
#include "grid/editorcontrols.h"
#include "grid/floatformat.h"
#include "grid/griddates.h"
#include "grid/proinplaceedit.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "platform/exception/exception.h"
#include "platform/ui/formatsettings.h"
#include "platform/ui/messagebox.h"

namespace grid {
namespace {

using platform::ui::TGridOption;
using platform::ui::TShiftStateItem;

// These kinds are edited by the text in-place editor. Every other kind gets a control, shown by
// ShowInplaceEdit from CanEditShow.
bool IsTextKind(TEditorType kind) {
  switch (kind) {
    case TEditorType::edNormal:
    case TEditorType::edNumeric:
    case TEditorType::edPositiveNumeric:
    case TEditorType::edFloat:
    case TEditorType::edCapital:
    case TEditorType::edMixedCase:
    case TEditorType::edPassword:
    case TEditorType::edLowerCase:
    case TEditorType::edUpperCase: return true;
    default: return false;
  }
}

// Creates the control on first use, with the grid as its argument. A QPointer slot goes null when
// its control is destroyed, so the next call makes a new one.
template <class Control>
Control& MadeOnce(QPointer<Control>& slot, TProStringGrid& grid) {
  if (!slot) slot = new Control(grid);
  return *slot;
}

}  // namespace

// ---------------------------------------------------------------- the controls

TGridSpin& TProStringGrid::SpinEdit() { return MadeOnce(d_->spinEdit_, *this); }
TGridCombo& TProStringGrid::Combobox() { return MadeOnce(d_->combobox_, *this); }
TGridUniCombo& TProStringGrid::UniCombobox() { return MadeOnce(d_->uniCombobox_, *this); }
TGridCheckBox& TProStringGrid::CheckBoxEditor() { return MadeOnce(d_->checkBoxEditor_, *this); }
TGridDatePicker& TProStringGrid::DatePicker() { return MadeOnce(d_->datePicker_, *this); }
TGridEditBtn& TProStringGrid::EditBtn() { return MadeOnce(d_->editBtn_, *this); }
TGridUnitEditBtn& TProStringGrid::UnitEditBtn() { return MadeOnce(d_->unitEditBtn_, *this); }
TGridButton& TProStringGrid::ButtonEditor() { return MadeOnce(d_->buttonEditor_, *this); }
TGridUniEdit& TProStringGrid::UniEdit() { return MadeOnce(d_->uniEdit_, *this); }
TProRichEdit& TProStringGrid::RichEdit() { return MadeOnce(d_->richEdit_, *this); }

// Maps editorType_ to the control that kind uses. Returns null when no editor is shown or the
// control has not been made yet, and asks the edit link for edCustom.
QWidget* TProStringGrid::ShownEditorControl() const {
  if (!d_->editorShown_) return nullptr;
  switch (d_->editorType_) {
    case TEditorType::edSpinEdit:
    case TEditorType::edFloatSpinEdit:
    case TEditorType::edTimeSpinEdit:
    case TEditorType::edDateSpinEdit: return d_->spinEdit_;
    case TEditorType::edComboEdit:
    case TEditorType::edComboList: return d_->combobox_;
    case TEditorType::edUniComboEdit:
    case TEditorType::edUniComboList: return d_->uniCombobox_;
    case TEditorType::edCheckBox: return d_->checkBoxEditor_;
    case TEditorType::edDateEdit:
    case TEditorType::edDateEditUpDown:
    case TEditorType::edTimeEdit: return d_->datePicker_;
    case TEditorType::edEditBtn:
    case TEditorType::edNumericEditBtn:
    case TEditorType::edFloatEditBtn: return d_->editBtn_;
    case TEditorType::edUnitEditBtn: return d_->unitEditBtn_;
    case TEditorType::edButton: return d_->buttonEditor_;
    case TEditorType::edUniEdit: return d_->uniEdit_;
    case TEditorType::edRichEdit: return d_->richEdit_;
    case TEditorType::edCustom: return d_->editLink_ ? d_->editLink_->GetEditControl() : nullptr;
    default: return nullptr;
  }
}

// The slots are QPointers, so they go null after the delete, and the accessors above create fresh
// controls when next asked.
void TProStringGrid::Private::DestroyEditorControls() {
  editorShown_ = false;
  delete spinEdit_;
  delete combobox_;
  delete uniCombobox_;
  delete checkBoxEditor_;
  delete datePicker_;
  delete editBtn_;
  delete unitEditBtn_;
  delete buttonEditor_;
  delete uniEdit_;
  delete richEdit_;
}

// Handles an edit whose cell left the grid while the editor was open, for example when rows were
// removed.
void TProStringGrid::Private::DropEditorOutsideGrid() {
  if (!editorShown_) return;
  // The cell is still in the grid. editorCell_ holds a real column, so it is turned into a display
  // index before comparing with ColCount.
  if (editorCell_.Y < owner.RowCount() && owner.DisplayColIndex(editorCell_.X) < owner.ColCount()) return;
  // The cell is gone: nothing to write back into, and no editor opens on
  // the cell that becomes current instead.
  QWidget* control = owner.ShownEditorControl();
  // Cleared before HideEditor, so code that checks editorShown_ during the hide sees no open
  // editor.
  editorShown_ = false;
  owner.HideEditor();
  if (control) {
    // Focus goes back to the grid before the control hides, so it does not leave the grid.
    if (control->hasFocus()) owner.setFocus(Qt::OtherFocusReason);
    // Disabled and hidden without reading its value, since there is no cell to write it into.
    control->setEnabled(false);
    control->hide();
  }
  if (editorType_ == TEditorType::edCustom && editLink_) editLink_->Hidden();
  editorCell_ = {-1, -1};
}

platform::ui::TInplaceEdit* TProStringGrid::CreateEditor() { return new TProInplaceEdit(*this); }

// ---------------------------------------------------------------- starting an edit

bool TProStringGrid::CanEditShow() {
  // 1. Not while a validation runs.
  if (d_->validating_) return false;
  // 2. The base grid's answer.
  bool result = TBaseGrid::CanEditShow();
  // The base grid is still asked first, but no second editor opens while a control editor is
  // shown.
  if (d_->editorShown_) return false;
  // 3. Check boxes and radios are edited by clicks, not by an editor.
  const TPoint base = BaseCell(RealColIndex(Col()), Row());
  const TCellType type = GetCellType(base.X, base.Y);
  if (result && (IsCheckBoxKind(type) || type == TCellType::ctRadio)) return false;
  // 4. The editor kind of the cell; a control kind shows its control.
  const bool textEditorOpen = InplaceEditor() && InplaceEditor()->isVisible();
  if (result && !textEditorOpen) {
    // The cell is recorded before the kind is asked for. GetCellEditor may change the edNormal it
    // is given.
    SaveEditCell(Col(), Row());
    d_->editorType_ = TEditorType::edNormal;
    GetCellEditor(base.X, base.Y, d_->editorType_);
    if (!IsTextKind(d_->editorType_)) {
      // A control editor is shown here. Returning false stops the text editor from showing as
      // well.
      ShowInplaceEdit(base.X, base.Y);
      return false;
    }
  }
  // 5. The text editor shows; the grid hands it the typed character itself.
  if (result) d_->typedStartChar_ = QChar();
  return result;
}

void TProStringGrid::ShowInplaceEdit(int col, int row) {
  const int displayCol = DisplayColIndex(col);
  TRect r = MergedCellRect(displayCol, row);
  // Mirrors the rectangle in a right-to-left layout. With a client width of 500, cell 100..180
  // becomes 320..400.
  if (layoutDirection() == Qt::RightToLeft) {
    const int width = r.Width();
    r.Left = ClientWidth() - r.Right;
    r.Right = r.Left + width;
  }
  // The control is one pixel narrower and lower than the merged cell rectangle.
  const int width = r.Width() - 1, height = r.Height() - 1;
  platform::ui::TGridDrawState state;
  TAlignment hAlign = TAlignment::taLeftJustify;
  TVAlignment vAlign = TVAlignment::vtaTop;
  TFont font = Font();
  TBrush brush;
  // Gives the brush whose colour becomes the control's base colour.
  PrepareCellCanvas(displayCol, row, state, hAlign, vAlign, font, brush, false);
  const QString text = GetEditText(displayCol, row);
  // The typed character is taken once and cleared, so a later edit does not replay it.
  const QChar typed = d_->typedStartChar_;
  d_->typedStartChar_ = QChar();

  // The key event is sent only after the control is shown and focused, so the typed character
  // reaches a visible control. editorCell_ keeps the real column passed in.
  auto present = [&](QWidget& control) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, platform::ui::ToQColor(brush.Color));
    control.setPalette(palette);
    control.setGeometry(r.Left, r.Top, width, height);
    control.setEnabled(true);
    control.show();
    control.raise();
    control.setFocus(Qt::OtherFocusReason);
    d_->editorShown_ = true;
    d_->editorCell_ = {col, row};
    if (!typed.isNull()) {
      // As in the text editor, the typed character replaces the cell's text.
      if (auto* line = qobject_cast<QLineEdit*>(&control)) line->selectAll();
      if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
      // A key press with no key code, carrying only the character as its text.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(typed));
      QCoreApplication::sendEvent(&control, &press);
    }
  };
  // A list combo selects the cell's item, else the default item (the first
  // without one).
  auto presentCombo = [&](TPSGComboBox& combo, bool editable, const QString& shown) {
    combo.setEditable(editable);
    combo.SetFlat(Look() != TGridLook::glStandard);
    combo.SetEtched(Look() == TGridLook::glSoft);
    if (editable) {
      combo.setEditText(shown);
    } else {
      // The match is exact and case sensitive.
      int index = combo.findText(shown, Qt::MatchFixedString | Qt::MatchCaseSensitive);
      // The default index applies only when set. It is then checked against the item count: a
      // default of 5 with 3 items leaves no item selected.
      if (index < 0) index = d_->defaultComboIndex_ != -1 ? d_->defaultComboIndex_ : 0;
      combo.setCurrentIndex(index < combo.count() ? index : -1);
    }
    present(combo);
    // Sized after present, once the combo has its place over the cell.
    if (d_->navigation_.AutoComboDropSize) SizeComboDropDown(combo);
    // With DirectComboDrop, the list opens at once instead of waiting for a click.
    if (d_->mouseActions_.DirectComboDrop) combo.showPopup();
  };

  switch (d_->editorType_) {
    case TEditorType::edSpinEdit:
    case TEditorType::edFloatSpinEdit:
    case TEditorType::edTimeSpinEdit:
    case TEditorType::edDateSpinEdit: {
      TGridSpin& spin = SpinEdit();
      if (d_->editorType_ == TEditorType::edSpinEdit) {
        spin.SetSpinType(TPsgSpinType::sptNormal);
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        // An empty or unreadable cell starts the spin at 0.
        spin.SetValue(ok ? value : 0);
      } else if (d_->editorType_ == TEditorType::edFloatSpinEdit) {
        spin.SetSpinType(TPsgSpinType::sptFloat);
        bool ok = false;
        const double value = CleanNumber(text).replace(platform::ui::LocaleFormatSettings().DecimalSeparator,
                                                       QLatin1Char('.'))
                                 .toDouble(&ok);
        spin.SetFloatValue(ok ? value : 0.0);
      } else if (d_->editorType_ == TEditorType::edTimeSpinEdit) {
        spin.SetSpinType(TPsgSpinType::sptTime);
        spin.setText(text);
      } else {
        TDateTime date = 0;
        // A cell that does not parse as a date starts the spin at today.
        spin.SetDateValue(TryParseDate(text.trimmed(), date) ? date
                                                              : platform::ui::FromQDate(QDate::currentDate()));
        spin.SetSpinType(TPsgSpinType::sptDate);
      }
      present(spin);
      break;
    }
    case TEditorType::edComboEdit:
    case TEditorType::edComboList: presentCombo(Combobox(), d_->editorType_ == TEditorType::edComboEdit, text); break;
    case TEditorType::edUniComboEdit:
    case TEditorType::edUniComboList:
      presentCombo(UniCombobox(), d_->editorType_ == TEditorType::edUniComboEdit, UnicodeCellText(col, row));
      break;
    case TEditorType::edEditBtn:
    case TEditorType::edNumericEditBtn:
    case TEditorType::edFloatEditBtn: {
      TGridEditBtn& edit = EditBtn();
      edit.SetKind(d_->editorType_);
      const int limit = GetEditLimit(col, row);
      // A limit of 0 or less falls back to 32767, the usual QLineEdit maximum.
      edit.setMaxLength(limit > 0 ? limit : 32767);
      edit.setText(text);
      present(edit);
      break;
    }
    case TEditorType::edCheckBox: {
      TGridCheckBox& box = CheckBoxEditor();
      box.setText(text);
      // The check box always starts unchecked, whatever the cell text.
      box.setChecked(false);
      present(box);
      break;
    }
    case TEditorType::edDateEdit:
    case TEditorType::edDateEditUpDown:
    case TEditorType::edTimeEdit: {
      TGridDatePicker& picker = DatePicker();
      picker.SetKind(d_->editorType_);
      LoadPickerValue(picker, text);
      present(picker);
      // The picker takes the cell's height only where the cell is lower than
      // the picker: it stays inside its cell and is never stretched.
      picker.resize(width, std::min(height, picker.sizeHint().height()));
      break;
    }
    case TEditorType::edButton: {
      TGridButton& button = ButtonEditor();
      button.setText(text);
      present(button);
      break;
    }
    case TEditorType::edUnitEditBtn: {
      TGridUnitEditBtn& edit = UnitEditBtn();
      const int limit = GetEditLimit(col, row);
      edit.setMaxLength(limit > 0 ? limit : 32767);
      LoadUnitValue(edit, text);
      present(edit);
      break;
    }
    case TEditorType::edCustom:
      // Without an edit link nothing is shown, and editorShown_ stays false.
      if (!d_->editLink_) return;
      d_->editorShown_ = true;
      d_->editorCell_ = {col, row};
      d_->editLink_->Show(*this, col, row, r, text, typed);
      break;
    case TEditorType::edRichEdit: {
      TProRichEdit& rich = RichEdit();
      // Resizing is held off while the cell's content is loaded and the control is placed.
      rich.SetSuppressResize(true);
      CellToRich(col, row, rich);
      // The cursor is put after the loaded text.
      rich.moveCursor(QTextCursor::End);
      rich.document()->setDocumentMargin(2);  // the text sits inside the cell
      present(rich);
      rich.SetSuppressResize(false);
      break;
    }
    case TEditorType::edUniEdit: {
      TGridUniEdit& edit = UniEdit();
      edit.SetText(UnicodeCellText(col, row));
      present(edit);
      break;
    }
    default: break;
  }
}

// ---------------------------------------------------------------- moving between cells

bool TProStringGrid::SelectCell(int col, int row) {
  // The change events and the editing switch apply only to targets inside the grid.
  const bool inside = col < ColCount() && row < RowCount();
  // 1. The floating footer's row is never selected.
  if (d_->floatingFooter_.Visible() && d_->floatingFooter_.FooterStyle() == TFooterStyle::fsFixedLastRow &&
      row == RowCount() - 1)
    return false;
  // 2. The owner may refuse the move.
  bool allow = true;
  if (inside) {
    // All three handlers share allow, so any one of them can veto the move. OnCellChanging is
    // skipped while programmaticMove_ is set.
    if (row != Row() && OnRowChanging) OnRowChanging(this, Row(), row, allow);
    if (col != Col() && OnColChanging) OnColChanging(this, Col(), col, allow);
    if ((row != Row() || col != Col()) && !d_->programmaticMove_ && OnCellChanging)
      OnCellChanging(this, Row(), Col(), row, col, allow);
  }
  // 3. Column 0 of a grid with nodes holds the node buttons.
  if (col == 0 && HasNodes() && !Options().Contains(TGridOption::goRowSelect)) allow = false;
  if (!allow) return false;
  // 4. Whether the target may be edited switches the editing option.
  if (inside) {
    const int realCol = RealColIndex(col);
    const TCellType type = GetCellType(realCol, row);
    if (!IsCheckBoxKind(type) && type != TCellType::ctRadio) {
      const bool editing = Options().Contains(TGridOption::goEditing);
      // Editing starts as allowed when the option is on, or when this code switched it off
      // earlier. CanEditCell then has the final say.
      bool canEdit = editing || d_->editingSwitchedOff_;
      CanEditCell(realCol, row, canEdit);
      // The cell can be edited: any control editor is closed, and a switched-off editing option is
      // turned back on for this cell.
      if (canEdit) {
        d_->editingSwitchedOff_ = false;
        HideCellEditor();
        if (!editing) {
          SaveEditCell(col, row);
          SetOptions(Options().With(TGridOption::goEditing, true));
        }
      } else if (editing) {
        // The cell cannot be edited: the option is turned off and the switch is remembered, so the
        // next editable cell turns it back on.
        SetOptions(Options().With(TGridOption::goEditing, false));
        d_->editingSwitchedOff_ = true;
      }
    }
  }
  // 5. Leaving a text edit validates it; the fixed area is never selected.
  // A click hides the text editor before the move, so a typed text still
  // waiting for its validation counts as editing too.
  platform::ui::TInplaceEdit* editor = InplaceEditor();
  const bool textEditing = (editor && editor->isVisible()) || d_->editPending_;
  bool canSelect = false;
  // With no edit pending, or with the text editor still focused, the base grid handles the move,
  // and only a fixed cell is refused here.
  if (!textEditing || (editor && editor->hasFocus())) {
    canSelect = !(inside && IsFixedArea(col, row)) && TBaseGrid::SelectCell(col, row);
  } else {
    QString current;
    GetCurrentCellText(current);
    // The current text must pass validation before the base grid may move.
    canSelect = ValidateEdit(current) && TBaseGrid::SelectCell(col, row);
  }
  if (OnSelectCell) OnSelectCell(this, col, row, canSelect);
  // canSelect is checked after OnSelectCell has run.
  if (!canSelect) return false;
  // 6. The row indicator and the headers follow; the new cell's text is the one Esc restores.
  if (FixedCols() > 0 && !d_->rowIndicator_.isNull()) {
    // Repaints the row indicator's old row and new row.
    RepaintCell(0, Row());
    RepaintCell(0, row);
  }
  if (d_->activeCellShow_) {
    // Repaints the old and new column headers in row 0 and the old and new row headers in column
    // 0. Each cell is first checked to be inside the grid.
    for (const TGridCoord cell : {TGridCoord{Col(), 0}, TGridCoord{0, Row()}, TGridCoord{col, 0}, TGridCoord{0, row}})
      if (cell.X < ColCount() && cell.Y < RowCount()) RepaintCell(cell.X, cell.Y);
  }
  // The value to restore is read by real column, since Cells takes real indexes.
  if (inside) d_->editOldText_ = Cells(RealColIndex(col), row);
  return true;
}

// ---------------------------------------------------------------- ending an edit

void TProStringGrid::HideInplaceEdit(int col, int row) {
  QWidget* control = ShownEditorControl();
  // The focus comes back to the grid rather than wandering off to the next window.
  if (control && control->hasFocus()) setFocus(Qt::OtherFocusReason);
  // While an edit is cancelled, nothing is written back.
  auto store = [&](const QString& text) {
    if (!d_->cancellingEdit_) StoreEditText(col, row, text);
  };
  // A spin text that is no value of its type leaves the cell as it was.
  auto keepCell = [&] {
    if (!d_->cancellingEdit_) ReportUnreadableEditorText(d_->spinEdit_->text());
  };
  switch (d_->editorType_) {
    case TEditorType::edSpinEdit:
      // An empty result means the spin text is not a valid value of the spin's type.
      if (auto v = d_->spinEdit_->TryValue()) {
        d_->spinEdit_->SetValue(*v);  // clamped to the spin's limits
        store(d_->spinEdit_->text());
      } else {
        keepCell();
      }
      break;
    case TEditorType::edFloatSpinEdit:
      if (auto v = d_->spinEdit_->TryFloatValue()) {
        d_->spinEdit_->SetFloatValue(*v);
        // The value is read again after SetFloatValue, so the stored text is the clamped value.
        // The typed value is used only if the re-read fails.
        const std::optional<double> clamped = d_->spinEdit_->TryFloatValue();
        try {
          store(FormatFloat(FloatFormat(), clamped.value_or(*v)));
        } catch (const platform::Exception&) {
          store(FloatToStr(clamped.value_or(*v)));  // a float format the owner got wrong
        }
      } else {
        keepCell();
      }
      break;
    case TEditorType::edTimeSpinEdit:
      if (auto v = d_->spinEdit_->TryTimeValue()) store(TPsgSpinEdit::TimeText(*v));
      else keepCell();
      break;
    case TEditorType::edDateSpinEdit:
      if (auto v = d_->spinEdit_->TryDateValue()) store(EditorDateText(*v));
      else keepCell();
      break;
    case TEditorType::edComboEdit:
    case TEditorType::edComboList:
      // Only when a combo editor is actually shown. A combo that is not shown leaves the cell
      // unchanged.
      if (d_->editorShown_) store(d_->combobox_->currentText());
      break;
    case TEditorType::edUniComboEdit:
    case TEditorType::edUniComboList:
      // Unicode editors write through SetUnicodeCellText and skip store, so they check the cancel
      // flag themselves.
      if (!d_->cancellingEdit_) SetUnicodeCellText(col, row, d_->uniCombobox_->Text());
      break;
    case TEditorType::edEditBtn:
    case TEditorType::edNumericEditBtn:
    case TEditorType::edFloatEditBtn: store(d_->editBtn_->text()); break;
    case TEditorType::edDateEdit:
    case TEditorType::edDateEditUpDown:
      // An unchecked picker leaves the cell empty.
      store(d_->datePicker_->Checked() ? EditorDateText(platform::ui::FromQDate(d_->datePicker_->date())) : QString());
      break;
    case TEditorType::edTimeEdit: store(TPsgSpinEdit::TimeText(TimeOfDay(d_->datePicker_->time()))); break;
    // The unit id is appended directly after the number.
    case TEditorType::edUnitEditBtn: store(d_->unitEditBtn_->text() + d_->unitEditBtn_->UnitID()); break;
    case TEditorType::edCustom:
      if (d_->editLink_) {
        store(d_->editLink_->GetEditorValue());
        d_->editLink_->Hidden();
      }
      break;
    case TEditorType::edRichEdit: {
      QString rtf;
      RichToCell(*d_->richEdit_, rtf);
      store(rtf);
      break;
    }
    case TEditorType::edUniEdit:
      if (!d_->cancellingEdit_) SetUnicodeCellText(col, row, d_->uniEdit_->Text());
      break;
    default: break;  // check box and button write nothing
  }
  // A custom editor is hidden by its edit link above, not here.
  if (control && d_->editorType_ != TEditorType::edCustom) {
    control->setEnabled(false);
    control->hide();
  }
  // No cell is being edited from here on, so DropEditorOutsideGrid and HideCellEditor treat the
  // editor as closed.
  d_->editorCell_ = {-1, -1};
  EditingDone();
}

void TProStringGrid::HideCellEditor() {
  // hidingEditor_ blocks re-entry while the editor hides and SelectCell runs again below.
  if (!d_->editorShown_ || d_->hidingEditor_) return;
  // The edited cell is gone, so it is dropped without writing back.
  if (d_->editorCell_.Y >= RowCount() || DisplayColIndex(d_->editorCell_.X) >= ColCount()) {
    d_->DropEditorOutsideGrid();
    return;
  }
  d_->hidingEditor_ = true;
  HideEditor();
  const TPoint base = BaseCell(RealColIndex(Col()), Row());
  // Falls back to the current base cell when editorCell_ was never set.
  HideInplaceEdit(d_->editorCell_.X >= 0 ? d_->editorCell_.X : base.X,
                  d_->editorCell_.Y >= 0 ? d_->editorCell_.Y : base.Y);
  // Cleared only after the value is stored. SelectCell then sees no open editor.
  d_->editorShown_ = false;
  // Selecting the current cell again re-evaluates the editing option and records the cell's new
  // text as the one Esc restores.
  SelectCell(Col(), Row());
  d_->hidingEditor_ = false;
}

void TProStringGrid::CancelCellEditor() {
  if (!d_->editorShown_) return;
  // The flag makes every write in HideInplaceEdit a no-op. RestoreEditText then puts the old text
  // back.
  d_->cancellingEdit_ = true;
  HideCellEditor();
  d_->cancellingEdit_ = false;
  RestoreEditText();
}

bool TProStringGrid::ValidateEditorText(const QString& text) {
  QString current;
  GetCurrentCellText(current);
  // Marks an edit as pending when the text differs from the current cell or from the text at
  // selection. SelectCell then validates it before moving.
  if (text != current || text != d_->editOldText_) d_->editPending_ = true;
  // The text goes into the cell before it is validated.
  SetCurrentCellText(text);
  return ValidateEdit(text);
}

void TProStringGrid::ReportUnreadableEditorText(const QString& text) {
  const QString message = QStringLiteral("'%1' is not a valid value for this cell; the cell keeps its value.").arg(text);
  // Not from inside the focus change or key press that ends the edit.
  QTimer::singleShot(0, this, [message] {
    platform::ui::ShowMessageBox(platform::ui::MessageKind::Warning, QString(), message);
  });
}

// ---------------------------------------------------------------- cell helpers of the editors

int TProStringGrid::GetEditLimit(int, int) { return d_->maxEditLength_; }

// Leaves the caption as it was given.
void TProStringGrid::EditorButtonCaption(int, int, QString&) {}

}  // namespace grid
