#include "grid/ownedobjects.h"

#include <utility>

namespace grid {
namespace {

constexpr std::size_t kFirstSize = 64;
// Fibonacci hashing: the product's top bits spread pointers that differ
// only in their low bits (objects from one allocator) over the table.
constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;

}  // namespace

using platform::ui::TObject;

OwnedObjects::~OwnedObjects() {
  const std::vector<TObject*> objects = std::move(slots_);
  for (TObject* object : objects) delete object;
}

std::size_t OwnedObjects::Home(const TObject* object) const {
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) * kSpread) >> shift_);
}

std::size_t OwnedObjects::Find(const TObject* object) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = Home(object);
  while (slots_[i] && slots_[i] != object) i = (i + 1) & mask;
  return i;
}

bool OwnedObjects::Owns(const TObject* object) const {
  return object && !slots_.empty() && slots_[Find(object)] == object;
}

void OwnedObjects::Adopt(std::unique_ptr<TObject> object) {
  if (!object) return;
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  const std::size_t i = Find(object.get());
  if (slots_[i]) {
    object.release();  // owned here already; one owner frees it once
    return;
  }
  slots_[i] = object.release();
  ++count_;
}

void OwnedObjects::Release(const TObject* object) {
  if (!object || slots_.empty()) return;
  const std::size_t mask = slots_.size() - 1;
  std::size_t hole = Find(object);
  if (!slots_[hole]) return;
  delete slots_[hole];
  slots_[hole] = nullptr;
  --count_;
  // Entries after the hole whose probe passed through it move back into it,
  // so every probe still ends at its object or at an empty slot.
  for (std::size_t i = (hole + 1) & mask; slots_[i]; i = (i + 1) & mask) {
    const std::size_t home = Home(slots_[i]);
    // Moves back when its home is not in the cyclic range (hole, i].
    const bool homeAfterHole = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
    if (homeAfterHole) continue;
    slots_[hole] = std::exchange(slots_[i], nullptr);
    hole = i;
  }
}

void OwnedObjects::Grow() {
  std::vector<TObject*> old = std::move(slots_);
  const std::size_t size = old.empty() ? kFirstSize : old.size() * 2;
  slots_.assign(size, nullptr);
  shift_ = 64;
  for (std::size_t s = size; s > 1; s >>= 1) --shift_;
  for (TObject* object : old)
    if (object) slots_[Find(object)] = object;
}

}  // namespace grid
