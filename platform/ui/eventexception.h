// The one edge at which our Qt event handlers stop an exception: Qt does not
// let one unwind through its dispatch, so every handler of ours that can
// raise runs its body through GuardEventHandler, which hands the exception
// to the application. The application reports it later, from the event loop,
// so no message box opens inside a paint or in the middle of a mouse press.
#pragma once

#include <exception>
#include <utility>

namespace platform::ui {

// Hands `error` to the running platform::ui::Application (see
// Application::ReportException); without one (a plain QApplication) its
// message is written to the log.
void HandleEventException(std::exception_ptr error);

// Runs `body`; whatever it throws is handed to HandleEventException and
// goes no further.
template <class Body>
void GuardEventHandler(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    HandleEventException(std::current_exception());
  }
}

}  // namespace platform::ui
