// The one exception base of the component libraries: every exception they
// raise carries its user-visible message, so the application object can show
// it when it reaches the top.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace platform {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Raised by the text-to-number conversions for a text that is no integer.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace platform
