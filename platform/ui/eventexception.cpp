/*
 * Passes an exception stopped at an event handler to the running Application to report, or logs
 * its message under any other application.
 */
#include "platform/ui/eventexception.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "platform/ui/application.h"

namespace platform::ui {

void HandleEventException(std::exception_ptr error) {
  if (auto* app = dynamic_cast<Application*>(QCoreApplication::instance())) {
    app->ReportException(std::move(error));
    return;
  }
  qWarning("%s", Application::MessageOf(error).c_str());
}

}  // namespace platform::ui
