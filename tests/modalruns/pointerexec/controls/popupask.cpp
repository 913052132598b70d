// A message box run through a pointer, spaced out.
#include <QMessageBox>

void Ask(QMessageBox* box) {
  if (box) box -> exec ( );
}
