#include "platform/ui/modalrun.h"

#include <QApplication>
#include <QDialog>

namespace platform::ui {
namespace {

ShowModalHook& Hook() {
  static ShowModalHook hook;
  return hook;
}

// A dialog may close with a popup of its own still open: Qt's file dialog
// takes a typed name on Enter while the list of names that complete it shows,
// and that list goes only when the dialog is destroyed. Until then Qt is in
// popup mode, in which it sets aside the window system's activation of the
// window under the dialog and takes no later one for that window either, so
// the main window would stay inactive for good. While a modal dialog is up
// no other window takes input, so every popup still open is the dialog's.
void ClosePopupsLeftOpen() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    if (QApplication::activePopupWidget() == popup) return;  // it refused to close
  }
}

}  // namespace

int ShowModal(QDialog& dialog) {
  if (Hook()) return Hook()(dialog);
  return RunModalLoop(dialog);
}

void SetShowModalHook(ShowModalHook hook) { Hook() = std::move(hook); }

int RunModalLoop(QDialog& dialog) {
  // Closing the popups as the dialog finishes, before the loop hands control
  // back, leaves no moment in which an activation could be handled in popup mode.
  const QMetaObject::Connection closing = QObject::connect(&dialog, &QDialog::finished, &dialog, ClosePopupsLeftOpen);
  const int result = dialog.exec();
  QObject::disconnect(closing);
  return result;
}

}  // namespace platform::ui
