#include <gtest/gtest.h>

#include <numeric>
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

// A move takes one cell's extent to its new place and shifts those between;
// where every cell the move passes has one extent, nothing may seem to change.
TEST(GridAxis, MoveShiftsTheExtentsBetween) {
  struct Case {
    std::vector<int> extents;
    int from, to;
    std::vector<int> moved;
  };
  const std::vector<Case> cases = {
      {{20, 20, 20, 20, 20}, 1, 4, {20, 20, 20, 20, 20}},
      {{20, 20, 20, 20, 35}, 1, 4, {20, 20, 20, 35, 20}},
      {{20, 35, 20, 20, 20}, 1, 4, {20, 20, 20, 20, 35}},
      {{35, 20, 20, 20, 20}, 4, 0, {20, 35, 20, 20, 20}},
      {{20, 20, 20, 20, 35}, 0, 3, {20, 20, 20, 20, 35}},
  };
  for (const Case& c : cases) {
    GridAxis axis;
    axis.SetCount(static_cast<int>(c.extents.size()));
    for (int i = 0; i < axis.Count(); ++i) axis.SetExtent(i, c.extents[static_cast<std::size_t>(i)]);
    EXPECT_EQ(axis.Start(4), std::accumulate(c.extents.begin(), c.extents.begin() + 4, 0));
    axis.Move(c.from, c.to);
    std::vector<int> extents;
    for (int i = 0; i < axis.Count(); ++i) extents.push_back(axis.Extent(i));
    EXPECT_EQ(extents, c.moved) << c.from << " -> " << c.to;
    EXPECT_EQ(axis.Start(4), std::accumulate(c.moved.begin(), c.moved.begin() + 4, 0)) << c.from << " -> " << c.to;
  }
}

}  // namespace
}  // namespace platform::ui
