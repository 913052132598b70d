// The objects a grid owns, kept as a set of pointers: adopting and freeing
// one is a probe or two in a flat table. A grid fills thousands of cells
// with colours and pictures on every list it shows and frees them again on
// the next, so the set is hashed on the pointer's bits by a multiply and a
// shift, and allocates nothing per object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/object.h"

namespace grid {

class OwnedObjects {
 public:
  OwnedObjects() = default;
  // Frees every object still owned.
  ~OwnedObjects();
  OwnedObjects(const OwnedObjects&) = delete;
  OwnedObjects& operator=(const OwnedObjects&) = delete;

  // Takes the object over; null is ignored.
  void Adopt(std::unique_ptr<platform::ui::TObject> object);
  // Frees the object when it is owned here; anything else (null, an object
  // someone else owns) is left alone.
  void Release(const platform::ui::TObject* object);
  bool Owns(const platform::ui::TObject* object) const;
  std::size_t Count() const { return count_; }

 private:
  std::size_t Home(const platform::ui::TObject* object) const;
  // The slot holding the object, or the empty slot where its probe ends.
  std::size_t Find(const platform::ui::TObject* object) const;
  void Grow();

  // Open addressing with linear probing; null marks an empty slot. At most
  // half full, so a probe ends soon.
  std::vector<platform::ui::TObject*> slots_;
  std::size_t count_ = 0;
  int shift_ = 64;  // 64 - log2 of the table size
};

}  // namespace grid
