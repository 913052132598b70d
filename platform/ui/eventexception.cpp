#include "platform/ui/eventexception.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "platform/ui/application.h"

namespace platform::ui {

void HandleEventException(const std::exception& error) {
  if (auto* app = dynamic_cast<Application*>(QCoreApplication::instance())) {
    app->HandleException(error);
    return;
  }
  qWarning("%s", error.what());
}

}  // namespace platform::ui
