#include "grid/htmlcontroleditors.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "grid/prostringgrid.h"
#include "platform/ui/eventexception.h"

namespace grid {
namespace {

bool IsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// Ending the edit tells the owner (OnControlEditDone) from inside a key or
// focus handler of the editor: a raise stops here.
void EndControlEdit(TProStringGrid& grid) {
  platform::ui::GuardEventHandler([&] { grid.ControlEditDone(); });
}

}  // namespace

TControlEdit::TControlEdit(TProStringGrid& grid) : QLineEdit(grid.viewport()), grid_(grid) {
  hide();
  setFrame(false);
}

void TControlEdit::keyPressEvent(QKeyEvent* e) {
  QLineEdit::keyPressEvent(e);
  if (IsEnter(e)) EndControlEdit(grid_);
}

void TControlEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  EndControlEdit(grid_);
}

TControlCombo::TControlCombo(TProStringGrid& grid) : TPSGComboBox(grid.viewport()), grid_(grid) { hide(); }

void TControlCombo::keyPressEvent(QKeyEvent* e) {
  TPSGComboBox::keyPressEvent(e);
  if (IsEnter(e)) EndControlEdit(grid_);
}

void TControlCombo::focusOutEvent(QFocusEvent* e) {
  TPSGComboBox::focusOutEvent(e);
  // The open list takes the focus for a while; that is no leaving.
  if (DroppedDown() || e->reason() == Qt::PopupFocusReason) return;
  EndControlEdit(grid_);
}

}  // namespace grid
