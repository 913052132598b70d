// One of Qt's static questions, which runs its own loop; a comment naming
// QMessageBox::question() is not a call.
#include <QMessageBox>

bool Replace(QWidget* parent) {
  return QMessageBox::question(parent, "Title", "Replace?") == QMessageBox::Yes;
}
