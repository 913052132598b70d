// The modal run of a form: the class library's ShowModal on a Qt dialog,
// with a seam so that tests can drive the form instead of blocking on it.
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

// Runs `dialog`'s modal loop and answers its result, as QDialog::exec does.
// While it runs, every modal window that closes or is hidden, the dialog or
// one that Qt's own dialogs open inside it, closes the popups it leaves open,
// and a window that closes over another waits until the window manager has
// handed the activation on. Every modal window of the program runs through
// here, Qt's own dialogs too.
int RunModalLoop(QDialog& dialog);

}  // namespace platform::ui
