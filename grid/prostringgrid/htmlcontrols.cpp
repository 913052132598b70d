// Presses on the form controls drawn in HTML cells: a CHECK flips its VALUE
// in the cell's markup, EDIT and COMBO open an editor over the control whose
// text goes back into the markup when the edit ends.
#include <QStringList>
#include <algorithm>
#include <utility>

#include "grid/htmlcontroleditors.h"
#include "grid/htmlmarkup.h"
#include "grid/htmltext.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {
namespace {

// Where a control's editor sits inside the drawn control.
constexpr int kEditorLeftInset = 3;
constexpr int kEditorTopInset = 5;
constexpr int kEditorShrink = 4;  // narrower and lower than the control
constexpr int kDefaultDropCount = 8;

QRect EditorRect(const TRect& control) {
  return {control.Left + kEditorLeftInset, control.Top + kEditorTopInset,
          std::max(1, control.Width() - kEditorShrink), std::max(1, control.Height() - kEditorShrink)};
}

}  // namespace

void TProStringGrid::Private::ClickHTMLControl(TGridCoord hit, const THTMLDrawResult& control) {
  owner.ControlEditDone();
  const int realCol = owner.RealColIndex(hit.X);
  QString value = control.ControlValue;
  if (control.ControlType == QLatin1String("CHECK")) {
    value = value.toUpper() == QLatin1String("TRUE") ? QStringLiteral("FALSE") : QStringLiteral("TRUE");
    QString text = owner.Cells(realCol, hit.Y);
    SetHTMLControlValue(text, control.ControlID, value);
    owner.SetCells(realCol, hit.Y, text);
    owner.RepaintCell(hit.X, hit.Y);
  } else if (control.ControlType == QLatin1String("BUTTON")) {
    // Drawn held down until the mouse button is let go of.
    pressedHTMLButton_ = {{realCol, hit.Y}, control.ControlID};
    owner.RepaintCell(hit.X, hit.Y);
  }
  if (owner.OnControlClick) owner.OnControlClick(&owner, hit.X, hit.Y, control.ControlID, control.ControlType, value);
  if (control.ControlType == QLatin1String("EDIT")) {
    OpenControlEdit(control);
  } else if (control.ControlType == QLatin1String("COMBO")) {
    OpenControlCombo(hit, control);
  } else {
    return;
  }
  activeControl_ = {control.ControlType, control.ControlID, {realCol, hit.Y}};
}

void TProStringGrid::Private::ReleaseHTMLButton() {
  const TGridCoord cell = std::exchange(pressedHTMLButton_, Private::PressedHTMLButton{}).cell;
  if (cell.X < 0 || cell.Y >= owner.RowCount()) return;
  owner.RepaintCell(owner.DisplayColIndex(cell.X), cell.Y);
}

void TProStringGrid::Private::OpenControlEdit(const THTMLDrawResult& control) {
  if (!controlEdit_) controlEdit_ = new TControlEdit(owner);
  controlEdit_->setGeometry(EditorRect(control.ControlRect));
  controlEdit_->setText(control.ControlValue);
  controlEdit_->show();
  controlEdit_->setFocus(Qt::MouseFocusReason);
}

void TProStringGrid::Private::OpenControlCombo(TGridCoord hit, const THTMLDrawResult& control) {
  QStringList items;
  bool editable = true;
  int dropCount = kDefaultDropCount;
  if (owner.OnControlComboList)
    owner.OnControlComboList(&owner, hit.X, hit.Y, control.ControlID, control.ControlValue, items, editable, dropCount);
  if (!controlCombo_) controlCombo_ = new TControlCombo(owner);
  TControlCombo& combo = *controlCombo_;
  combo.clear();
  combo.setEditable(editable);
  combo.addItems(items);
  combo.setCurrentIndex(static_cast<int>(items.indexOf(control.ControlValue)));
  if (editable) combo.setEditText(control.ControlValue);
  // The open list shows the drop count of items; the box itself stays the
  // control's height.
  combo.setMaxVisibleItems(std::max(1, dropCount));
  combo.setGeometry(EditorRect(control.ControlRect));
  combo.show();
  combo.setFocus(Qt::MouseFocusReason);
  combo.showPopup();
}

void TProStringGrid::ControlEditDone() {
  if (d_->activeControl_.type.isEmpty()) return;
  // Cleared first: hiding the editor takes its focus, which calls here again.
  const Private::ActiveControl control = std::exchange(d_->activeControl_, Private::ActiveControl{});
  QWidget* editor = nullptr;
  QString value;
  if (control.type == QLatin1String("EDIT") && d_->controlEdit_) {
    editor = d_->controlEdit_;
    value = d_->controlEdit_->text();
  } else if (d_->controlCombo_) {
    editor = d_->controlCombo_;
    d_->controlCombo_->hidePopup();
    value = d_->controlCombo_->currentText();
  }
  if (!editor) return;
  const bool hadFocus = editor->hasFocus();
  editor->hide();
  if (hadFocus) setFocus(Qt::OtherFocusReason);
  const TGridCoord cell = control.cell;
  // The cell may have gone while the editor was open.
  if (cell.Y >= RowCount()) return;
  QString text = Cells(cell.X, cell.Y);
  SetHTMLControlValue(text, control.id, value);
  SetCells(cell.X, cell.Y, text);
  const int displayCol = DisplayColIndex(cell.X);
  RepaintCell(displayCol, cell.Y);
  if (OnControlEditDone) OnControlEditDone(this, displayCol, cell.Y, control.id, control.type, value);
}

}  // namespace grid
