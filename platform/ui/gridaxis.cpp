/*
 * Stores one axis of grid cells as extents plus a lazily refreshed array of running starts. Each
 * mutator calls Stale with the first start index its change can affect. Each query calls Rebuild
 * first, which recounts only from validStarts_ onward, then answers from the sums with binary
 * searches. starts_ holds 64-bit values, so sums of many large extents cannot overflow there.
 */
#include "platform/ui/gridaxis.h"

#include <algorithm>

namespace platform::ui {

void GridAxis::SetCount(int count) {
  // Stale runs before the resize, while Count is still the old one. Going from 10 cells to 5 keeps
  // starts 0..5. Going from 10 to 12 keeps starts 0..10.
  Stale(std::min(Count(), count) + 1);
  extents_.resize(static_cast<std::size_t>(std::max(0, count)), default_);
}

void GridAxis::SetDefaultExtent(int extent) {
  default_ = std::max(0, extent);
  std::fill(extents_.begin(), extents_.end(), default_);
  Stale(0);
}

int GridAxis::Extent(int index) const {
  return index >= 0 && index < Count() ? extents_[static_cast<std::size_t>(index)] : default_;
}

void GridAxis::SetExtent(int index, int extent) {
  // at() throws std::out_of_range for an index outside the cells. The starts up to and including
  // index do not depend on this extent.
  extents_.at(static_cast<std::size_t>(index)) = std::max(0, extent);
  Stale(index + 1);
}

void GridAxis::Move(int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count()) return;
  const auto begin = extents_.begin();
  // Cells of one extent (rows of the default height, mostly) look the same
  // in any order: nothing moves and no running sum changes.
  const int lo = std::min(from, to), hi = std::max(from, to);
  if (std::equal(begin + lo, begin + hi, begin + lo + 1)) return;
  // Moving from 1 to 3 turns {a,b,c,d} into {a,c,d,b}. Moving from 3 to 1 turns it into {a,d,b,c}.
  if (from < to) std::rotate(begin + from, begin + from + 1, begin + to + 1);
  else std::rotate(begin + to, begin + from, begin + from + 1);
  Stale(std::min(from, to) + 1);
}

void GridAxis::Rebuild() const {
  const std::size_t needed = extents_.size() + 1;
  // The size check matters after a shrink. There validStarts_ already equals needed, but starts_
  // is still too long and must be cut.
  if (validStarts_ >= needed && starts_.size() == needed) return;
  starts_.resize(needed);
  starts_[0] = 0;
  // starts_[0] is always 0, so the recount begins at 1 at the earliest. Extents {20,0,30} give
  // starts {0,20,20,50}.
  for (std::size_t i = std::max<std::size_t>(validStarts_, 1); i < needed; ++i)
    starts_[i] = starts_[i - 1] + extents_[i - 1];
  validStarts_ = needed;
}

int GridAxis::Start(int index) const {
  Rebuild();
  return static_cast<int>(starts_[static_cast<std::size_t>(std::clamp(index, 0, Count()))]);
}

int GridAxis::CellAt(int first, int limit, int offset) const {
  limit = std::min(limit, Count());
  if (offset < 0 || first < 0 || first >= limit) return -1;
  Rebuild();
  const long long target = starts_[static_cast<std::size_t>(first)] + offset;
  // The first cell whose end lies beyond the target covers it.
  const auto end = starts_.begin() + limit + 1;
  // With starts {0,20,20,50}, first 0 and offset 20, the search lands on 50, giving cell 2. The
  // hidden cell 1, whose start equals its end, is never chosen. Offset 50 runs past the end and
  // gives -1.
  const auto it = std::upper_bound(starts_.begin() + first + 1, end, target);
  if (it == end) return -1;
  return static_cast<int>(it - starts_.begin()) - 1;
}

int GridAxis::FittingCount(int first, int room) const {
  if (first < 0 || first >= Count() || room < 0) return 0;
  Rebuild();
  const long long limit = starts_[static_cast<std::size_t>(first)] + room;
  const auto it = std::upper_bound(starts_.begin() + first, starts_.end(), limit);
  // With starts {0,20,20,50}, first 0 and room 25, three starts are at most 25, so 2 cells fit:
  // cell 0 and the hidden cell 1.
  return static_cast<int>(it - starts_.begin()) - 1 - first;
}

int GridAxis::FirstFitting(int minFirst, int last, int room) const {
  if (last < minFirst || last >= Count()) return last;
  Rebuild();
  // This is the start the first cell must not lie before. With starts {0,20,20,50}, last 2 and
  // room 30, it is 20. The search finds index 1, which is hidden, so the loop answers 2.
  const long long needed = starts_[static_cast<std::size_t>(last) + 1] - room;
  const auto it = std::lower_bound(starts_.begin() + minFirst, starts_.begin() + last + 1, needed);
  int first = static_cast<int>(it - starts_.begin());
  if (first > last) return last;
  // Hidden (zero-extent) cells in front of the first visible one stay out.
  while (first < last && Extent(first) == 0) ++first;
  return first;
}

}  // namespace platform::ui
