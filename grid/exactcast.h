// Reading a cell's object slot as one of the grid's own final classes: the
// object is that class exactly or not at all, so one compare of its type
// answers what a dynamic_cast's walk of the class tree would. The grid reads
// the slots of thousands of cells on every fill and paint.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/ui/object.h"

namespace grid {

template <class T>
T* ExactCast(platform::ui::TObject* object) {
  static_assert(std::is_final_v<T>, "only a final class is every object of its type");
  return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}

}  // namespace grid
