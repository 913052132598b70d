// The class library's list-index error: raised when an index into one of its
// lists lies outside the list.
#pragma once

#include <string>

#include "platform/exception/exception.h"

namespace platform {

class EListError : public Exception {
 public:
  using Exception::Exception;

  // The error for a bad `index`: "List index out of bounds (index)".
  static EListError IndexOutOfBounds(int index) {
    return EListError("List index out of bounds (" + std::to_string(index) + ")");
  }
};

}  // namespace platform
