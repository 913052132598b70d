#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/ui/gridaxis.h"

namespace platform::ui {
namespace {

// The axis keeps its running sums between changes and recounts only what a
// change can reach; after any mix of changes every start must still be the
// plain sum of the extents before it.
TEST(GridAxis, StartsStayTheSumsOfTheExtentsThroughAnyChanges) {
  std::mt19937 random(18);
  GridAxis axis;
  axis.SetDefaultExtent(20);
  axis.SetCount(50);
  for (int step = 0; step < 2000; ++step) {
    const int count = axis.Count();
    switch (random() % 5) {
      case 0: axis.SetCount(std::max(1, count + static_cast<int>(random() % 9) - 4)); break;
      case 1: axis.SetExtent(static_cast<int>(random() % count), static_cast<int>(random() % 40) - 5); break;
      case 2: axis.Move(static_cast<int>(random() % count), static_cast<int>(random() % count)); break;
      case 3:
        if (random() % 50 == 0) axis.SetDefaultExtent(static_cast<int>(random() % 30));
        break;
      default: break;  // a read with nothing changed
    }
    long long sum = 0;
    for (int i = 0; i <= axis.Count(); ++i) {
      ASSERT_EQ(axis.Start(i), sum) << "step " << step << ", cell " << i;
      if (i < axis.Count()) sum += axis.Extent(i);
    }
  }
}

}  // namespace
}  // namespace platform::ui
