// The modal run of a dialog, as the class library's ShowModal: the dialog
// runs its own loop until it is closed and answers its result.
#pragma once

#include <functional>

class QDialog;

namespace platform::ui {

// Runs dialog modally and returns its result (QDialog::Accepted or Rejected).
int RunModal(QDialog& dialog);

// Replaces every modal run, for tests that must not block: the hook gets the
// dialog, may drive it, and answers for RunModal. An empty hook restores the
// real run.
using ModalRunHook = std::function<int(QDialog& dialog)>;
void SetModalRunHook(ModalRunHook hook);

}  // namespace platform::ui
