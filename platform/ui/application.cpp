#include "platform/ui/application.h"

#include "platform/ui/messagebox.h"

namespace platform::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    HandleException(error);
    return true;
  }
}

void Application::HandleException(const std::exception& error) {
  if (OnException) {
    OnException(error);
    return;
  }
  ShowMessageBox(MessageKind::Error, applicationName(), QString::fromUtf8(error.what()));
}

}  // namespace platform::ui
