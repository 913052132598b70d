#include "platform/ui/application.h"

#include <QMetaObject>
#include <algorithm>
#include <stdexcept>

#include "platform/ui/messagebox.h"

namespace platform::ui {

namespace {

// What is shown for an exception that carries no message of its own.
constexpr const char* kUnknownError = "Unknown error";

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

std::string Application::MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return kUnknownError;
  }
}

void Application::ReportException(std::exception_ptr error) {
  if (!error) return;
  if (OnException) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      OnException(e);
    } catch (...) {
      OnException(std::runtime_error(kUnknownError));
    }
    return;
  }
  std::string message = MessageOf(error);
  if (std::ranges::find(pendingReports_, message) != pendingReports_.end()) return;
  pendingReports_.push_back(message);
  QMetaObject::invokeMethod(
      this, [this, message] { ShowReport(message); }, Qt::QueuedConnection);
}

void Application::ShowReport(const std::string& message) {
  // The message stays listed while its box is open: the box runs its own
  // event loop, in which the same fault may be reported again.
  ShowMessageBox(MessageKind::Error, applicationName(), QString::fromStdString(message));
  std::erase(pendingReports_, message);
}

}  // namespace platform::ui
