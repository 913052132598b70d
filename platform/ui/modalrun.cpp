/*
 * Runs the dialog's own modal loop unless a test hook is set. While a hook is set, it alone gives
 * the result.
 */
#include "platform/ui/modalrun.h"

#include <QDialog>

namespace platform::ui {
namespace {

ShowModalHook& Hook() {
  static ShowModalHook hook;
  return hook;
}

}  // namespace

int ShowModal(QDialog& dialog) {
  if (Hook()) return Hook()(dialog);
  return dialog.exec();
}

void SetShowModalHook(ShowModalHook hook) { Hook() = std::move(hook); }

}  // namespace platform::ui
