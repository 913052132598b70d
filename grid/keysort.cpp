#include "grid/keysort.h"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace grid {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }
int Sign(double a, double b) { return (a > b) - (a < b); }

// Sorts entries lo..hi (fewer than kSmallRange) by their numbers, in the
// direction `Direction`, when no two of them hold the same number; false
// (nothing moved) otherwise. Numbers that all differ compare one way only,
// each entry equal to itself alone, and a quicksort of such entries ends
// in their one sorted order, the same as this one.
template <int Direction>
bool SortDistinctNumbers(NumberEntry* entries, int lo, int hi) {
  auto before = [](const NumberEntry& a, const NumberEntry& b) {
    return Direction > 0 ? a.number < b.number : a.number > b.number;
  };
  NumberEntry sorted[kSmallRange];
  const int count = hi - lo + 1;
  for (int k = 0; k < count; ++k) {
    const NumberEntry entry = entries[lo + k];
    int at = k;
    for (; at > 0 && before(entry, sorted[at - 1]); --at) sorted[at] = sorted[at - 1];
    // Every entry moved up comes after this one; the one below must come
    // before it, or the two tie (or do not compare, as not-a-number).
    if (at > 0 && !before(sorted[at - 1], entry)) return false;
    sorted[at] = entry;
  }
  std::copy(sorted, sorted + count, entries + lo);
  return true;
}

}  // namespace

void SortNumberEntries(std::vector<NumberEntry>& entries, int s, bool sameRowsEqual, RareCompare tieBreak) {
  if (entries.size() < 2) return;
  // By the numbers first; rows whose numbers neither come before the
  // other go to the tie-break.
  auto compare = [tieBreak, sameRowsEqual](const NumberEntry& k1, const NumberEntry& k2) {
    if (k1.number < k2.number) return -1;
    if (k1.number > k2.number) return 1;
    return k1.origin == k2.origin && sameRowsEqual ? 0 : tieBreak(k1.origin, k2.origin);
  };
  // A row compared with itself is equal only while no event compares.
  auto noSmallSort = [](NumberEntry*, int, int) { return false; };
  auto sortSmall = s > 0 ? SortDistinctNumbers<1> : SortDistinctNumbers<-1>;
  NumberEntry* data = entries.data();
  const int hi = static_cast<int>(entries.size()) - 1;
  if (!sameRowsEqual && s > 0) HoareSortIn<1>(data, 0, hi, compare, noSmallSort);
  else if (!sameRowsEqual) HoareSortIn<-1>(data, 0, hi, compare, noSmallSort);
  else if (s > 0) HoareSortIn<1>(data, 0, hi, compare, sortSmall);
  else HoareSortIn<-1>(data, 0, hi, compare, sortSmall);
}

void SortQuickKeys(std::vector<QuickSortKey>& keys, int s, bool numbers, bool blanksPlaced, int emptyFirst,
                   bool sameRowsEqual, RareCompare tieBreak) {
  if (keys.size() < 2) return;
  auto equalCells = [&](const QuickSortKey& k1, const QuickSortKey& k2) {
    return k1.origin == k2.origin && sameRowsEqual ? 0 : tieBreak(k1.origin, k2.origin);
  };
  auto sortOn = [&](auto cellCompare) {
    auto compare = [&](const QuickSortKey& k1, const QuickSortKey& k2) {
      if (blanksPlaced && k1.empty != k2.empty) return k1.empty ? emptyFirst : -emptyFirst;
      const int result = cellCompare(k1, k2);
      return result != 0 ? result : equalCells(k1, k2);
    };
    HoareSort(keys, 0, static_cast<int>(keys.size()) - 1, s, compare);
  };
  if (!numbers) {
    sortOn([](const QuickSortKey& k1, const QuickSortKey& k2) { return Sign(k1.text->compare(*k2.text)); });
  } else {
    sortOn([](const QuickSortKey& k1, const QuickSortKey& k2) {
      return k1.numberOk || k2.numberOk ? Sign(k1.number, k2.number) : 0;
    });
  }
}

void SortFewTextEntries(std::vector<FewTextEntry>& entries, int s, int textCount, RareCompare compareTexts, bool byNext,
                        bool sameRowsEqual, RareCompare tieBreak) {
  if (entries.size() < 2) return;
  // Each pair's result, worked out when first needed.
  constexpr int kUnknown = INT_MIN;
  const int count = textCount;
  std::vector<int> results(static_cast<std::size_t>(count * count), kUnknown);
  auto resultOf = [&](int id1, int id2) {
    return results[static_cast<std::size_t>(id1 * count + id2)] = compareTexts(id1, id2);
  };
  const RareCompare firstResult(resultOf);
  // The quicksort's compares take what they read by value, kept in registers.
  const int* table = results.data();
  const int hi = static_cast<int>(entries.size()) - 1;
  auto sortOn = [&](auto nextCompare) {
    auto compare = [table, count, firstResult, nextCompare](const FewTextEntry& k1, const FewTextEntry& k2) {
      int result = table[k1.id * count + k2.id];
      if (result == kUnknown) [[unlikely]]
        result = firstResult(k1.id, k2.id);
      if (result != 0) return result;
      return nextCompare(k1, k2);
    };
    HoareSort(entries, 0, hi, s, compare);
  };
  if (byNext) {
    sortOn([tieBreak, sameRowsEqual](const FewTextEntry& k1, const FewTextEntry& k2) {
      if (k1.next < k2.next) return -1;
      if (k1.next > k2.next) return 1;
      return k1.origin == k2.origin && sameRowsEqual ? 0 : tieBreak(k1.origin, k2.origin);
    });
  } else {
    sortOn([tieBreak, sameRowsEqual](const FewTextEntry& k1, const FewTextEntry& k2) {
      return k1.origin == k2.origin && sameRowsEqual ? 0 : tieBreak(k1.origin, k2.origin);
    });
  }
}

}  // namespace grid
