// Hands an exception caught inside a Qt event handler to the application's
// exception handler, so that it is shown to the user while the handler
// finishes what it was doing.
#pragma once

#include <exception>

namespace platform::ui {

// Passes `error` to the running platform::ui::Application; without one (a
// plain QApplication) the error is written to the log.
void HandleEventException(const std::exception& error);

}  // namespace platform::ui
