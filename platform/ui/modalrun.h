// The modal run of a form: the class library's ShowModal on a Qt dialog,
// with a seam so that tests can drive the form instead of blocking on it.
// What every modal window needs as it closes, the application's watch of
// modal windows gives it (modalwindowwatch.h), however the window is run.
#pragma once

#include <functional>

class QDialog;

namespace platform::ui {

// Shows `dialog` modally and answers its result (QDialog::Accepted or
// QDialog::Rejected), or what the hook answers while one is set.
int ShowModal(QDialog& dialog);

// Replaces the modal run, for tests that must not block; an empty hook
// restores it. The hook gets the dialog and answers for the user.
using ShowModalHook = std::function<int(QDialog& dialog)>;
void SetShowModalHook(ShowModalHook hook);

}  // namespace platform::ui
