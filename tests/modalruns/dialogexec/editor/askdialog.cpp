// A dialog run by its own loop, beside a menu's exec, which is allowed.
#include <QDialog>
#include <QMenu>

int Ask(QDialog& dialog, QMenu& menu) {
  menu.exec(QPoint(0, 0));
  return dialog.exec();
}
