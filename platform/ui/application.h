// The application object. Like the class library's, it shows the message of
// an exception that a component raised in an event handler instead of ending
// the program, so a component error leaves the editor running. The handlers
// stop the exception at their own edge (GuardEventHandler) and hand it here.
// It watches every modal window of the program from its start to its end
// (ModalWindowWatch), whoever runs the window.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/modalwindowwatch.h"

namespace platform::ui {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  // Takes an exception stopped at a handler's edge. With OnException set,
  // that is called at once; otherwise the message is shown in a message box
  // from a queued call, outside the handler (and outside any painting). A
  // message already waiting to be shown, or on the screen, is not shown a
  // second time, so a paint that keeps failing opens one box, not a stream.
  void ReportException(std::exception_ptr error);

  // The text shown for `error`: its what() for a std::exception.
  static std::string MessageOf(const std::exception_ptr& error);

  // Replaces the message box; it must not open a window of its own.
  std::function<void(const std::exception&)> OnException;

 private:
  void ShowReport(const std::string& message);

  std::vector<std::string> pendingReports_;
  ModalWindowWatch modalWindowWatch_{*this};
};

}  // namespace platform::ui
