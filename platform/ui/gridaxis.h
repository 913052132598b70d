// The columns (or the rows) of a grid along one axis: each cell's extent and
// where it starts, kept as running sums so that positions, hit tests and
// scroll limits cost the same at 4,000 cells as at 40.
#pragma once

#include <algorithm>
#include <vector>

namespace platform::ui {

class GridAxis {
 public:
  int Count() const { return static_cast<int>(extents_.size()); }
  // New cells get the default extent; cells beyond the new count are dropped.
  void SetCount(int count);

  int DefaultExtent() const { return default_; }
  // Every cell takes the new default, as the class library's grid does.
  void SetDefaultExtent(int extent);

  // The default extent for an index outside 0..Count-1.
  int Extent(int index) const;
  // `index` must be inside; a negative extent counts as 0 (a hidden cell).
  void SetExtent(int index, int extent);
  // Moves the extent of cell `from` to position `to`, shifting those between.
  void Move(int from, int to);

  // Offset of the start of cell `index` from the start of cell 0; `index`
  // is clamped to 0..Count, so Start(Count) is the sum of all extents.
  int Start(int index) const;
  // Sum of the extents of cells first..last-1.
  int Sum(int first, int last) const { return Start(last) - Start(first); }

  // The cell of first..limit-1 that covers `offset` (measured from the start
  // of `first`); -1 when the offset is negative or beyond cell limit-1.
  int CellAt(int first, int limit, int offset) const;
  // How many cells from `first` on fit wholly into `room` pixels.
  int FittingCount(int first, int room) const;
  // The smallest first cell (not below `minFirst`) from which cells up to
  // and including `last` fit into `room`; `last` itself when even it alone
  // does not fit.
  int FirstFitting(int minFirst, int last, int room) const;

 private:
  void Rebuild() const;
  // Where cell `index` and the cells behind it start needs counting again.
  void Stale(int index) { validStarts_ = std::min(validStarts_, static_cast<std::size_t>(std::max(0, index))); }

  int default_ = 0;
  std::vector<int> extents_;
  mutable std::vector<long long> starts_;  // Count + 1 running sums
  // How many of starts_ still hold the right sums: a change near the end
  // (a row deleted, one added) recounts only what lies behind it.
  mutable std::size_t validStarts_ = 0;
};

}  // namespace platform::ui
