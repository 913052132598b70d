/*
 * Stores the three tab margins. SetMargin ignores an equal value and calls OnChange, if set,
 * before storing the new one.
 */
#include "controls/pagecontrol/tabmargin.h"

namespace controls {

void TTabMargin::Assign(const TTabMargin& source) {
  for (int i = 0; i < 3; ++i) SetMargin(i, source.margins_[i]);
}

void TTabMargin::SetMargin(int index, int value) {
  const int old = margins_[index];
  if (value == old) return;
  if (OnChange) OnChange(value, old, index);
  margins_[index] = value;
}

}  // namespace controls
