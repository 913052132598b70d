#include "grid/htmlcontroleditors.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "grid/prostringgrid.h"

namespace grid {
namespace {

bool IsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

TControlEdit::TControlEdit(TProStringGrid& grid) : QLineEdit(grid.viewport()), grid_(grid) {
  hide();
  setFrame(false);
}

void TControlEdit::keyPressEvent(QKeyEvent* e) {
  QLineEdit::keyPressEvent(e);
  if (IsEnter(e)) grid_.ControlEditDone();
}

void TControlEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  grid_.ControlEditDone();
}

TControlCombo::TControlCombo(TProStringGrid& grid) : TPSGComboBox(grid.viewport()), grid_(grid) { hide(); }

void TControlCombo::keyPressEvent(QKeyEvent* e) {
  TPSGComboBox::keyPressEvent(e);
  if (IsEnter(e)) grid_.ControlEditDone();
}

void TControlCombo::focusOutEvent(QFocusEvent* e) {
  TPSGComboBox::focusOutEvent(e);
  // The open list takes the focus for a while; that is no leaving.
  if (DroppedDown() || e->reason() == Qt::PopupFocusReason) return;
  grid_.ControlEditDone();
}

}  // namespace grid
