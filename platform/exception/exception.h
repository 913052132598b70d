// The one exception base of the component libraries: every exception they
// raise carries its user-visible message, so a top-level handler can show it.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Raised by the text-to-number conversions for a text that is no integer.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace platform
