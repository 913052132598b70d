// The modal run of a dialog, replaceable so that tests can drive a dialog
// without blocking on its event loop.
#pragma once

#include <functional>

class QDialog;

namespace platform::ui {

// Shows `dialog` modally and returns its result code (QDialog::Accepted or
// QDialog::Rejected, or what done() was given).
int ShowModal(QDialog& dialog);

// Replaces every modal run, for tests that must not block; the hook gets
// the dialog and answers for ShowModal. An empty hook restores the real run.
using ModalRunHook = std::function<int(QDialog& dialog)>;
void SetModalRunHook(ModalRunHook hook);

}  // namespace platform::ui
