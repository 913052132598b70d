// The grid's set of owned objects: every object adopted is freed exactly
// once, by Release or with the set, and nothing else is ever freed.
#include "grid/ownedobjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace grid {
namespace {

struct Counted : platform::ui::TObject {
  explicit Counted(int& freed) : freed_(freed) {}
  ~Counted() override { ++freed_; }
  int& freed_;
};

// Many objects adopted and released in a shuffled order, interleaved, so
// that probes cross the table's end and deletions shift runs of entries:
// after every step the set owns exactly the objects a plain list says.
TEST(OwnedObjects, OwnsExactlyWhatWasAdoptedAndNotYetReleased) {
  std::mt19937 random(34);
  constexpr int kObjects = 5000;
  std::vector<int> freed(kObjects, 0);
  std::vector<platform::ui::TObject*> objects(kObjects, nullptr);
  std::vector<int> alive;
  {
    OwnedObjects owned;
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < kObjects; ++i)
        if (!objects[static_cast<std::size_t>(i)] && random() % 2 == 0) {
          auto object = std::make_unique<Counted>(freed[static_cast<std::size_t>(i)]);
          objects[static_cast<std::size_t>(i)] = object.get();
          owned.Adopt(std::move(object));
          alive.push_back(i);
        }
      std::shuffle(alive.begin(), alive.end(), random);
      const std::size_t keep = alive.size() / 3;
      while (alive.size() > keep) {
        const int i = alive.back();
        alive.pop_back();
        owned.Release(objects[static_cast<std::size_t>(i)]);
        EXPECT_EQ(freed[static_cast<std::size_t>(i)], 1);
        objects[static_cast<std::size_t>(i)] = nullptr;
        freed[static_cast<std::size_t>(i)] = 0;
      }
      ASSERT_EQ(owned.Count(), alive.size());
      for (const int i : alive) ASSERT_TRUE(owned.Owns(objects[static_cast<std::size_t>(i)])) << i;
      for (int i = 0; i < kObjects; ++i) EXPECT_EQ(freed[static_cast<std::size_t>(i)], 0) << i;
    }
  }
  for (const int i : alive) EXPECT_EQ(freed[static_cast<std::size_t>(i)], 1) << "freed with the set: " << i;
}

TEST(OwnedObjects, LeavesAloneWhatItDoesNotOwn) {
  int freed = 0;
  Counted mine(freed);
  {
    OwnedObjects owned;
    owned.Release(nullptr);
    owned.Release(&mine);  // before anything was adopted
    auto object = std::make_unique<Counted>(freed);
    Counted* raw = object.get();
    owned.Adopt(std::move(object));
    owned.Adopt(nullptr);
    owned.Release(&mine);
    EXPECT_EQ(freed, 0);
    EXPECT_FALSE(owned.Owns(&mine));
    EXPECT_TRUE(owned.Owns(raw));
    owned.Release(raw);
    owned.Release(raw);  // gone already
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(owned.Count(), 0u);
  }
  EXPECT_EQ(freed, 1);
}

}  // namespace
}  // namespace grid
