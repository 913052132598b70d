// Extra room inside every tab of a page control, owned by the control, which
// resizes its tabs when a margin changes.
#pragma once

#include <functional>

namespace controls {

class TTabMargin {
 public:
  int LeftMargin() const { return margins_[0]; }
  int TopMargin() const { return margins_[1]; }
  int RightMargin() const { return margins_[2]; }
  void SetLeftMargin(int value) { SetMargin(0, value); }
  void SetTopMargin(int value) { SetMargin(1, value); }
  void SetRightMargin(int value) { SetMargin(2, value); }

  // Copies the three margins through their writers, so the owner hears of each change.
  void Assign(const TTabMargin& source);

  // Told of a change before it is stored: (new value, old value, index 0..2).
  std::function<void(int newValue, int oldValue, int index)> OnChange;

 private:
  void SetMargin(int index, int value);

  int margins_[3] = {0, 0, 0};
};

}  // namespace controls
