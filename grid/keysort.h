// The quicksorts the grid's sorts run on arrays of keys instead of on its
// rows: the rows' places, whole numbers, plain numbers or texts, and the
// numbers of a column's few distinct texts, each entry with the row it was
// read from. They know no grid: how two cells compare, and how rows that tie
// go on to the next columns, come in as compares.
//
// Each ends in the order the grid's row-exchanging quicksort leaves: a copy
// of the middle entry is the pivot, `s` (1 ascending, -1 descending) is what
// a compare gives when its first entry belongs after its second, and two
// entries that compare equal are never exchanged. So entries that tie keep
// the places that quicksort gives them, and a compare that is not symmetric
// (cells of mixed kinds compare by the first cell's kind) still ends in the
// same order. Fewer than two entries are left as they are.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace grid {

// Ranges shorter than this may be sorted in one sweep.
inline constexpr int kSmallRange = 16;

// The quicksort on entries lo..hi (lo <= hi). The direction is part of the type, so a
// compare's result is tested against a constant. `sortSmall(entries, lo,
// hi)` may sort a range shorter than kSmallRange its own way, for ranges
// that end the same either way; it returns false to leave the range to the
// quicksort.
template <int Direction, class Entry, class Compare, class SortSmall>
void HoareSortIn(Entry* entries, int lo, int hi, Compare& compare, SortSmall& sortSmall) {
  for (;;) {
    // A short range that is sure to end the same however it is sorted.
    if (hi - lo < kSmallRange && sortSmall(entries, lo, hi)) return;
    const Entry pivot = entries[(lo + hi) / 2];
    int i = lo, j = hi;
    do {
      while (compare(pivot, entries[i]) == Direction && i < hi) ++i;
      while (compare(entries[j], pivot) == Direction && j > lo) --j;
      if (i <= j) {
        if (i != j && compare(entries[i], entries[j]) != 0) std::swap(entries[i], entries[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (lo < j) HoareSortIn<Direction>(entries, lo, j, compare, sortSmall);
    // The upper part goes round again instead of one call deeper.
    if (i >= hi) return;
    lo = i;
  }
}

// The quicksort on entries lo..hi in the direction `s`.
template <class Entry, class Compare>
void HoareSort(std::vector<Entry>& entries, int lo, int hi, int s, Compare& compare) {
  auto noSmallSort = [](Entry*, int, int) { return false; };
  if (s > 0) HoareSortIn<1>(entries.data(), lo, hi, compare, noSmallSort);
  else HoareSortIn<-1>(entries.data(), lo, hi, compare, noSmallSort);
}

// A compare of two rows by the rows they were read from, which a quicksort
// seldom needs (ties of its column): called out of line, so that the
// quicksort's loop keeps its values in registers. The compare it is made
// from must outlive it.
class RareCompare {
 public:
  template <class Compare>
  explicit RareCompare(Compare& compare) : compare_(&compare), call_(&Call<Compare>) {}
  int operator()(int origin1, int origin2) const { return call_(compare_, origin1, origin2); }

 private:
  template <class Compare>
  [[gnu::noinline]] static int Call(void* compare, int origin1, int origin2) {
    return (*static_cast<Compare*>(compare))(origin1, origin2);
  }
  void* compare_;
  int (*call_)(void*, int, int);
};

// Sorts the places lo..hi (lo <= hi; rows named by the row they were read
// from) by `compare(origin1, origin2)`.
template <class Compare>
void SortPlaces(std::vector<int>& places, int lo, int hi, int s, Compare& compare) {
  HoareSort(places, lo, hi, s, compare);
}

// A sort column's number with the row it was read from.
struct NumberEntry {
  double number;
  int origin;
};

// Sorts the entries by their numbers; entries whose numbers neither come
// before the other go to `tieBreak`. An entry compared with itself is equal
// while `sameRowsEqual`; otherwise it goes to `tieBreak` too.
void SortNumberEntries(std::vector<NumberEntry>& entries, int s, bool sameRowsEqual, RareCompare tieBreak);

// A sort column's key when every cell of it compares as a plain number, or
// every one as text byte by byte, with the row it was read from.
struct QuickSortKey {
  double number = 0;
  const QString* text = nullptr;  // the text of the key it was taken from
  int origin = 0;
  bool numberOk = false;
  bool empty = false;
};

// Sorts the keys by their numbers (`numbers`: two numbers that do not read
// are equal) or by their texts byte by byte; keys that compare equal go to
// `tieBreak`, and an entry compared with itself is equal while
// `sameRowsEqual`. With `blanksPlaced` an empty key compared with one that
// is not empty gives `emptyFirst` when it is the first of the two, whatever
// its value.
void SortQuickKeys(std::vector<QuickSortKey>& keys, int s, bool numbers, bool blanksPlaced, int emptyFirst,
                   bool sameRowsEqual, RareCompare tieBreak);

// A row of a sort column of few distinct texts: the text's number, the next
// column's number when that column holds whole numbers, and the row.
struct FewTextEntry {
  double next;
  int id;
  int origin;
};

// Sorts the entries by their texts, which `compareTexts(id1, id2)` compares
// by their numbers 0..textCount-1, each ordered pair at most once; then,
// with `byNext`, by the next column's numbers; rows still equal go to
// `tieBreak`, and an entry compared with itself is equal while
// `sameRowsEqual`.
void SortFewTextEntries(std::vector<FewTextEntry>& entries, int s, int textCount, RareCompare compareTexts, bool byNext,
                        bool sameRowsEqual, RareCompare tieBreak);

}  // namespace grid
