// The root of the objects the component libraries keep behind untyped
// references (a grid's object slots, a cell's user object): whatever may be
// freed through such a reference derives from it.
#pragma once

namespace platform::ui {

class TObject {
 public:
  virtual ~TObject() = default;
};

}  // namespace platform::ui
