#include "platform/ui/modalrun.h"

#include <QDialog>

namespace platform::ui {
namespace {

ModalRunHook& Hook() {
  static ModalRunHook hook;
  return hook;
}

}  // namespace

int ShowModal(QDialog& dialog) {
  if (Hook()) return Hook()(dialog);
  return dialog.exec();
}

void SetModalRunHook(ModalRunHook hook) { Hook() = std::move(hook); }

}  // namespace platform::ui
