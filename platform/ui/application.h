// The application object. Like the class library's, it catches an exception
// that escapes an event handler and shows its message instead of ending the
// program, so a component error leaves the editor running.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace platform::ui {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the exception's message in a message box, or hands it to
  // OnException when that is set.
  void HandleException(const std::exception& error);

  std::function<void(const std::exception&)> OnException;
};

}  // namespace platform::ui
