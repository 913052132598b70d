// The simple modal message boxes of the class library.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform::ui {

enum class MessageKind { Plain, Information, Warning, Error };

// A modal box with an OK button, titled with the application's name.
void ShowMessage(const QString& text);
// A modal box of the given kind and caption with an OK button.
void ShowMessageBox(MessageKind kind, const QString& caption, const QString& text);

// Replaces the modal box, for tests that must not block; an empty hook
// restores it. The hook receives what the box would have shown.
using MessageBoxHook = std::function<void(MessageKind kind, const QString& caption, const QString& text)>;
void SetMessageBoxHook(MessageBoxHook hook);

}  // namespace platform::ui
