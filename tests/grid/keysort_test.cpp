/*
 * Checks the key sorts from grid/keysort.h against a plain copy of the grid's row quicksort.
 * SortPlaces, SortNumberEntries, SortQuickKeys and SortFewTextEntries must each leave their
 * entries in exactly the order that quicksort leaves them under the same compare, ties included,
 * for an ascending s of 1 and a descending s of -1. The cases cover ties broken by row, ties left
 * equal, tie rules that call every tie unequal, not-a-number keys, blanks placed at either end and
 * a compare that is not symmetric. Where ties go by row, the result must also match a stable sort.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "grid/keysort.h"

namespace grid {
namespace {

// A quiet NaN fails both < and >, so the number compares below fall through to the tie rule for
// it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The grid's quicksort on its rows as it exchanges them, written out
// plainly: a copy of the middle row is the pivot, a row moves past it while
// the compare gives `s`, and rows that compare equal stay. Every sort on
// keys must leave its entries in the order this leaves them.
template <class T, class Compare>
void RowQuickSort(std::vector<T>& rows, int lo, int hi, int s, const Compare& compare) {
  // The pivot is a copy, so swaps never move it; under the alwaysAfter rule a row can still
  // compare unequal to its own copy.
  const T pivot = rows[static_cast<std::size_t>((lo + hi) / 2)];
  // i scans up past rows that belong before the pivot in direction s, j scans down past rows that
  // belong after it; the i < hi and j > lo bounds stop a scan that the compare would never end, as
  // under alwaysAfter.
  int i = lo, j = hi;
  do {
    while (compare(pivot, rows[static_cast<std::size_t>(i)]) == s && i < hi) ++i;
    while (compare(rows[static_cast<std::size_t>(j)], pivot) == s && j > lo) --j;
    if (i <= j) {
      // Rows that compare equal are not swapped, which is why tied rows end in an order that only
      // this exact sequence of steps predicts.
      if (i != j && compare(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]) != 0)
        std::swap(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]);
      ++i;
      --j;
    }
  } while (i <= j);
  // After the sweep, lo..j and i..hi are the parts still unsorted; a part of a single row is
  // skipped.
  if (lo < j) RowQuickSort(rows, lo, j, s, compare);
  if (i < hi) RowQuickSort(rows, i, hi, s, compare);
}

template <class T, class Compare>
std::vector<T> ByRowQuickSort(std::vector<T> rows, int s, const Compare& compare) {
  // Fewer than two rows need no sort; for an empty vector hi would be -1.
  if (rows.size() > 1) RowQuickSort(rows, 0, static_cast<int>(rows.size()) - 1, s, compare);
  return rows;
}

template <class T, class Compare>
std::vector<T> ByStableSort(std::vector<T> rows, int s, const Compare& compare) {
  // The compare answers -s when a belongs before b: for s = 1 that is a < b, for s = -1 it is a >
  // b, so one strict order serves both directions.
  std::stable_sort(rows.begin(), rows.end(), [&](const T& a, const T& b) { return compare(a, b) == -s; });
  return rows;
}

// Gives -1, 0 or 1 from two booleans: Sign(2, 5) is 0 - 1 = -1.
int Sign(double a, double b) { return (a > b) - (a < b); }

// How rows that tie on the sorted keys compare: not at all, by the row they
// came from (the next columns of distinct rows differ), or unequal whatever
// they are, as an owner's compare event may answer, even for a row and its
// own pivot copy.
enum class Ties { equal, byOrigin, alwaysAfter };

int TieOf(Ties ties, int origin1, int origin2) {
  switch (ties) {
    case Ties::equal: return 0;
    // Tied rows go by their original row number, which makes the compare a total order.
    case Ties::byOrigin: return Sign(origin1, origin2);
    // Answers 1 in both argument orders, so a tie never settles and a row is unequal even to its
    // own pivot copy.
    case Ties::alwaysAfter: return 1;
  }
  return 0;
}

// Numbers with the rows they were read from, the rows in order.
std::vector<NumberEntry> Entries(const std::vector<double>& numbers) {
  std::vector<NumberEntry> entries;
  // The origin is the entry's index at the moment of the push, so {2, 1} becomes {2, 0} and {1,
  // 1}.
  for (const double number : numbers) entries.push_back({number, static_cast<int>(entries.size())});
  return entries;
}

std::vector<int> Origins(const auto& entries) {
  std::vector<int> origins;
  for (const auto& entry : entries) origins.push_back(entry.origin);
  return origins;
}

// `count` numbers from 0..distinct-1, the same every run.
std::vector<double> RandomNumbers(int count, int distinct, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<double> numbers;
  // distinct must be positive for the modulo; the fixed seed makes each case draw the same numbers
  // on every run.
  for (int k = 0; k < count; ++k) numbers.push_back(static_cast<double>(random() % static_cast<unsigned>(distinct)));
  return numbers;
}

// 0, 1, ..., count-1.
std::vector<double> Ascending(int count) {
  std::vector<double> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 0.0);
  return numbers;
}

TEST(KeySort, PlacesEndAsTheRowQuicksortLeavesThemAndInSortedOrder) {
  // A cell compare over the rows' keys; ties go on as `ties` says.
  struct Case {
    std::string name;
    std::vector<double> keys;
    Ties ties;
  };
  const std::vector<Case> cases = {
      {"two rows", {2, 1}, Ties::byOrigin},
      {"all equal, no tie-break", {5, 5, 5, 5, 5}, Ties::equal},
      {"all equal, ties by row", {5, 5, 5, 5, 5}, Ties::byOrigin},
      {"few values, no tie-break", RandomNumbers(300, 4, 1), Ties::equal},
      {"few values, ties by row", RandomNumbers(300, 4, 2), Ties::byOrigin},
      {"many values", RandomNumbers(300, 1000, 3), Ties::byOrigin},
      {"sorted already", Ascending(40), Ties::byOrigin},
      {"an event calls every tie unequal", RandomNumbers(60, 3, 4), Ties::alwaysAfter},
  };
  for (const Case& c : cases) {
    for (const int s : {1, -1}) {
      SCOPED_TRACE(c.name + (s > 0 ? ", ascending" : ", descending"));
      // The places are row origins and the compare looks their keys up, so the places vector
      // itself is what gets sorted.
      auto compare = [&](int origin1, int origin2) {
        const double k1 = c.keys[static_cast<std::size_t>(origin1)], k2 = c.keys[static_cast<std::size_t>(origin2)];
        return k1 != k2 ? Sign(k1, k2) : TieOf(c.ties, origin1, origin2);
      };
      std::vector<int> places(c.keys.size());
      std::iota(places.begin(), places.end(), 0);
      // ByRowQuickSort sorts its own copy, so places still holds 0..n-1 when SortPlaces runs on
      // it.
      const std::vector<int> expected = ByRowQuickSort(places, s, compare);
      SortPlaces(places, 0, static_cast<int>(places.size()) - 1, s, compare);
      EXPECT_EQ(places, expected);
      if (c.ties == Ties::byOrigin) {
        // With ties by row the compare is a total order, so any correct sort agrees with the
        // stable one; with ties left equal or always unequal only the quicksort's steps define the
        // result.
        EXPECT_EQ(places, ByStableSort(places, s, compare));
      }
    }
  }
}

TEST(KeySort, PlacesInsideARangeLeaveTheRestAlone) {
  const std::vector<double> keys = {9, 8, 7, 6, 5, 4, 3};
  auto compare = [&](int origin1, int origin2) {
    return Sign(keys[static_cast<std::size_t>(origin1)], keys[static_cast<std::size_t>(origin2)]);
  };
  std::vector<int> places = {0, 1, 2, 3, 4, 5, 6};
  // Only places 2..4, with keys 7, 6, 5, are sorted ascending: they become origins 4, 3, 2 with
  // keys 5, 6, 7.
  SortPlaces(places, 2, 4, 1, compare);
  EXPECT_EQ(places, (std::vector<int>{0, 1, 4, 3, 2, 5, 6}));
}

TEST(KeySort, AMixedColumnComparedByTheFirstCellsKindEndsAsTheRowQuicksort) {
  // The automatic style: a number first compares both cells as numbers (a
  // text reads as no number, 0), a text first compares them as texts. So
  // "10" < "9" as texts but "9" < "10" as numbers: the compare is not
  // symmetric, and only the quicksort's own steps decide the order.
  const std::vector<QString> cells = {"10", "b", "9", "", "a", "2", "b", "x1", "10", "0", "a", "7"};
  auto isNumber = [](const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    // An empty text counts as a number here and is read as 0 by the compare.
    return ok || text.isEmpty();
  };
  auto compare = [&](int origin1, int origin2) {
    const QString& t1 = cells[static_cast<std::size_t>(origin1)];
    const QString& t2 = cells[static_cast<std::size_t>(origin2)];
    // The first cell's kind picks the comparison: a text first compares both cells with QString's
    // text ordering.
    if (!isNumber(t1)) return (t1 > t2) - (t1 < t2);
    bool ok1 = false, ok2 = false;
    const double n1 = t1.isEmpty() ? (ok1 = true, 0.0) : t1.toDouble(&ok1);
    const double n2 = t2.isEmpty() ? (ok2 = true, 0.0) : t2.toDouble(&ok2);
    return ok1 || ok2 ? Sign(n1, n2) : 0;
  };
  // Cells 0 and 1 are "10" and "b": with "10" first both read as numbers, 10 against 0, giving 1;
  // with "b" first the texts compare and "b" follows "10", also giving 1, so the two orders do not
  // mirror.
  EXPECT_NE(compare(0, 1), -compare(1, 0)) << "the crafted compare is not symmetric";
  for (const int s : {1, -1}) {
    std::vector<int> places(cells.size());
    std::iota(places.begin(), places.end(), 0);
    const std::vector<int> expected = ByRowQuickSort(places, s, compare);
    SortPlaces(places, 0, static_cast<int>(places.size()) - 1, s, compare);
    EXPECT_EQ(places, expected) << (s > 0 ? "ascending" : "descending");
  }
}

TEST(KeySort, NumberEntriesEndAsTheRowQuicksortLeavesThem) {
  struct Case {
    std::string name;
    std::vector<double> numbers;
    Ties ties;
    bool sameRowsEqual;
  };
  const std::vector<Case> cases = {
      // Short ranges of distinct numbers are sorted in one sweep.
      {"few distinct", {3, -1, 7, 0.5, 2, 12, -8}, Ties::byOrigin, true},
      {"a short range with a tie", {3, 1, 2, 1, 4}, Ties::byOrigin, true},
      {"a short range with a tie left equal", {3, 1, 2, 1, 4, 1}, Ties::equal, true},
      {"not-a-number ties with every number", {3, kNaN, 1, 2, kNaN, 0}, Ties::byOrigin, true},
      {"not-a-number left equal", {3, kNaN, 1, 2, kNaN, 0, 5, kNaN}, Ties::equal, true},
      {"many distinct", RandomNumbers(500, 100000, 5), Ties::byOrigin, true},
      {"many with ties", RandomNumbers(500, 20, 6), Ties::byOrigin, true},
      {"many with ties left equal", RandomNumbers(500, 20, 7), Ties::equal, true},
      // With an owner's compare event a row may not equal itself: no range
      // is sorted in one sweep, every tie asks the event.
      {"an event calls every tie unequal", {3, -1, 7, 0.5, 2, 3, 12, -8}, Ties::alwaysAfter, false},
      {"an event over many rows", RandomNumbers(200, 50, 8), Ties::alwaysAfter, false},
  };
  for (const Case& c : cases) {
    for (const int s : {1, -1}) {
      SCOPED_TRACE(c.name + (s > 0 ? ", ascending" : ", descending"));
      auto tie = [&](int origin1, int origin2) { return TieOf(c.ties, origin1, origin2); };
      // Not-a-number fails both tests and falls to the tie rule. A row meets itself only against
      // its pivot copy: with sameRowsEqual that gives 0, otherwise the tie rule answers, 1 under
      // alwaysAfter.
      auto compare = [&](const NumberEntry& k1, const NumberEntry& k2) {
        if (k1.number < k2.number) return -1;
        if (k1.number > k2.number) return 1;
        return k1.origin == k2.origin && c.sameRowsEqual ? 0 : tie(k1.origin, k2.origin);
      };
      std::vector<NumberEntry> entries = Entries(c.numbers);
      const std::vector<int> expected = Origins(ByRowQuickSort(entries, s, compare));
      // The sort is given only the direction, whether a row equals itself and the tie rule; it
      // compares the numbers itself and must still match the reference built from the full
      // compare.
      SortNumberEntries(entries, s, c.sameRowsEqual, RareCompare(tie));
      EXPECT_EQ(Origins(entries), expected);
    }
  }
}

TEST(KeySort, NumberEntriesAscendAndDescendWithTiesByTheirRows) {
  struct Case {
    int s;
    std::vector<int> origins;
  };
  const std::vector<double> numbers = {2, 1, 3, 1, 2};
  // Ascending: the 1s from rows 1 and 3, the 2s from rows 0 and 4, then the 3 from row 2.
  // Descending reverses the tie rule too, so the 2s come as rows 4, 0 and the 1s as 3, 1.
  const std::vector<Case> cases = {{1, {1, 3, 0, 4, 2}}, {-1, {2, 4, 0, 3, 1}}};
  for (const Case& c : cases) {
    std::vector<NumberEntry> entries = Entries(numbers);
    auto tie = [&](int origin1, int origin2) { return TieOf(Ties::byOrigin, origin1, origin2); };
    SortNumberEntries(entries, c.s, true, RareCompare(tie));
    EXPECT_EQ(Origins(entries), c.origins) << c.s;
  }
}

TEST(KeySort, QuickKeysEndAsTheRowQuicksortLeavesThem) {
  // Texts compared byte by byte, or numbers ("" reads as 0, "x" as none);
  // blanks placed first or last in either direction.
  struct Case {
    std::string name;
    std::vector<QString> texts;
    bool numbers;
    bool blanksPlaced;
    int blankPos;  // 1: last, -1: first
    Ties ties;
  };
  const std::vector<QString> texts = {"b", "", "a", "B", "", "ab", "a", "", "c", "b"};
  const std::vector<QString> numbers = {"10", "", "9", "x", "-1", "", "9", "y", "0.5", "10"};
  const std::vector<Case> cases = {
      {"texts", texts, false, false, 1, Ties::byOrigin},
      {"texts, ties left equal", texts, false, false, 1, Ties::equal},
      {"texts, blanks last", texts, false, true, 1, Ties::byOrigin},
      {"texts, blanks first", texts, false, true, -1, Ties::byOrigin},
      {"numbers", numbers, true, false, 1, Ties::byOrigin},
      {"numbers, ties left equal", numbers, true, false, 1, Ties::equal},
      {"numbers, blanks last", numbers, true, true, 1, Ties::byOrigin},
      {"numbers, blanks first, ties left equal", numbers, true, true, -1, Ties::equal},
  };
  for (const Case& c : cases) {
    for (const int s : {1, -1}) {
      SCOPED_TRACE(c.name + (s > 0 ? ", ascending" : ", descending"));
      std::vector<QuickSortKey> keys;
      for (const QString& text : c.texts) {
        QuickSortKey& key = keys.emplace_back();
        // The origin is the index this key has just taken in keys.
        key.origin = static_cast<int>(keys.size()) - 1;
        // The key points into the case's texts, which live in cases for the whole loop, so the
        // pointer stays valid while keys is sorted.
        key.text = &text;
        key.empty = text.isEmpty();
        key.numberOk = text.isEmpty();
        if (!text.isEmpty()) key.number = text.toDouble(&key.numberOk);
      }
      // emptyFirst is the answer for an empty k1 against a filled k2. With blanks last (1) and s =
      // -1 it is -1, and a smaller key goes later in a descending sort, so blanks stay last in
      // both directions.
      const int emptyFirst = c.blankPos * s;
      auto tie = [&](int origin1, int origin2) { return TieOf(c.ties, origin1, origin2); };
      auto compare = [&](const QuickSortKey& k1, const QuickSortKey& k2) {
        if (c.blanksPlaced && k1.empty != k2.empty) return k1.empty ? emptyFirst : -emptyFirst;
        // Two cells that both fail to read as numbers tie; otherwise their number fields decide.
        const int result = c.numbers ? (k1.numberOk || k2.numberOk ? Sign(k1.number, k2.number) : 0)
                                     : Sign(k1.text->compare(*k2.text), 0);
        if (result != 0) return result;
        return k1.origin == k2.origin ? 0 : tie(k1.origin, k2.origin);
      };
      const std::vector<int> expected = Origins(ByRowQuickSort(keys, s, compare));
      SortQuickKeys(keys, s, c.numbers, c.blanksPlaced, emptyFirst, true, RareCompare(tie));
      EXPECT_EQ(Origins(keys), expected);
      if (c.blanksPlaced) {
        // Every blank sits at the end BlankPos names, in either direction.
        const bool blanksFirst = c.blankPos < 0;
        // With blanks first the empty keys must form the leading block; with blanks last the
        // filled keys must, so every empty key trails.
        EXPECT_TRUE(std::is_partitioned(keys.begin(), keys.end(),
                                        [&](const QuickSortKey& key) { return key.empty == blanksFirst; }));
      }
    }
  }
}

TEST(KeySort, FewTextsCompareEachPairOnceAndEndAsTheRowQuicksortLeavesThem) {
  // Text numbers 0..3 ranked 2, 0, 3, 1; the next column's numbers ride
  // along when `byNext`.
  const std::vector<int> rank = {2, 0, 3, 1};
  struct Case {
    std::string name;
    bool byNext;
    Ties ties;
    bool sameRowsEqual;
  };
  const std::vector<Case> cases = {
      {"by text, ties by row", false, Ties::byOrigin, true},
      {"by text, ties left equal", false, Ties::equal, true},
      {"by text and next number", true, Ties::byOrigin, true},
      {"by text and next number, ties left equal", true, Ties::equal, true},
      {"an event calls every tie unequal", true, Ties::alwaysAfter, false},
  };
  std::mt19937 random(9);
  std::vector<FewTextEntry> rows;
  // A braced list evaluates left to right, so each row draws its next number from 0..4 before its
  // text id from 0..3.
  for (int origin = 0; origin < 400; ++origin)
    rows.push_back({static_cast<double>(random() % 5), static_cast<int>(random() % rank.size()), origin});
  for (const Case& c : cases) {
    for (const int s : {1, -1}) {
      SCOPED_TRACE(c.name + (s > 0 ? ", ascending" : ", descending"));
      std::map<std::pair<int, int>, int> asked;
      // Counts every ordered pair of ids the sort asks about; (0, 1) and (1, 0) are counted apart.
      auto compareTexts = [&](int id1, int id2) {
        ++asked[{id1, id2}];
        return Sign(rank[static_cast<std::size_t>(id1)], rank[static_cast<std::size_t>(id2)]);
      };
      auto tie = [&](int origin1, int origin2) { return TieOf(c.ties, origin1, origin2); };
      auto compare = [&](const FewTextEntry& k1, const FewTextEntry& k2) {
        const int result = Sign(rank[static_cast<std::size_t>(k1.id)], rank[static_cast<std::size_t>(k2.id)]);
        if (result != 0) return result;
        if (c.byNext && k1.next != k2.next) return Sign(k1.next, k2.next);
        return k1.origin == k2.origin && c.sameRowsEqual ? 0 : tie(k1.origin, k2.origin);
      };
      // Each case and direction sorts its own copy of the same 400 rows.
      std::vector<FewTextEntry> entries = rows;
      const std::vector<int> expected = Origins(ByRowQuickSort(entries, s, compare));
      // The sort gets the text count, the counting text compare and the byNext flag but never the
      // ranks, so it can learn the text order only through compareTexts.
      SortFewTextEntries(entries, s, static_cast<int>(rank.size()), RareCompare(compareTexts), c.byNext,
                         c.sameRowsEqual, RareCompare(tie));
      EXPECT_EQ(Origins(entries), expected);
      // A pair absent from the map was never asked; every pair present must have been asked
      // exactly once.
      for (const auto& [pair, times] : asked) EXPECT_EQ(times, 1) << pair.first << "," << pair.second;
    }
  }
}

TEST(KeySort, FewerThanTwoEntriesStayAsTheyAre) {
  auto tie = [](int, int) { return 0; };
  std::vector<NumberEntry> numbers;
  // An empty vector must come through without any compare being needed.
  SortNumberEntries(numbers, 1, true, RareCompare(tie));
  numbers = Entries({kNaN});
  // A single entry stays where it is even when a row may be unequal to itself.
  SortNumberEntries(numbers, -1, false, RareCompare(tie));
  EXPECT_EQ(Origins(numbers), std::vector<int>{0});
  std::vector<QuickSortKey> keys;
  SortQuickKeys(keys, 1, false, true, 1, true, RareCompare(tie));
  std::vector<FewTextEntry> few;
  // Zero texts and no entries.
  SortFewTextEntries(few, 1, 0, RareCompare(tie), false, true, RareCompare(tie));
  EXPECT_TRUE(keys.empty() && few.empty());
}

}  // namespace
}  // namespace grid
