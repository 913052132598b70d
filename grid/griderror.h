// The exception the program's grid raises for a bad cell access (a row or
// column outside the grid, a cell whose text is not the number asked for).
#pragma once

#include "platform/exception/exception.h"

namespace grid {

class EProGridError : public platform::Exception {
 public:
  using Exception::Exception;
};

}  // namespace grid
