#include "grid/switchableedit.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include "platform/ui/editwindow.h"

namespace grid {

void PopupEditMenu(QLineEdit& edit, bool editorEnabled, const QPoint& globalPos) {
  // A read-only edit builds its menu without the changing actions; the edit
  // is read-only only while the menu is made, since stepping and the
  // program's own writes must go on.
  const bool readOnly = edit.isReadOnly();
  if (!editorEnabled) edit.setReadOnly(true);
  QMenu* menu = edit.createStandardContextMenu();
  edit.setReadOnly(readOnly);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(globalPos);
}

void TSwitchableLineEdit::contextMenuEvent(QContextMenuEvent* e) {
  PopupEditMenu(*this, editorEnabled_, e->globalPos());
}

void TSwitchableLineEdit::dropEvent(QDropEvent* e) {
  if (editorEnabled_) QLineEdit::dropEvent(e);
  else e->ignore();
}

void TSwitchableLineEdit::inputMethodEvent(QInputMethodEvent* e) {
  if (!editorEnabled_) {
    e->ignore();
    return;
  }
  platform::ui::TypeComposedText(
      e, [this](QInputMethodEvent* rest) { QLineEdit::inputMethodEvent(rest); },
      [this](QKeyEvent* press) { keyPressEvent(press); });
}

}  // namespace grid
