#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform::ui {
namespace {

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Plain: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void ShowMessage(const QString& text) { ShowMessageBox(MessageKind::Plain, QApplication::applicationName(), text); }

void ShowMessageBox(MessageKind kind, const QString& caption, const QString& text) {
  if (Hook()) {
    Hook()(kind, caption, text);
    return;
  }
  QMessageBox box(IconOf(kind), caption, text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

}  // namespace platform::ui
