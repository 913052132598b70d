// Sorting the rows of TProStringGrid: comparing two cells by the column's
// sort style, the quicksort on one column (ties broken by the following
// columns), on a list of columns, and inside node groups, the bubble sort of
// one column, and exchanging two rows. Rows move whole, so cell properties,
// colours and graphics go with their rows. A quicksort that may run on the
// keys alone reads the keys into arrays here and sorts them with keysort.h.
#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "grid/celltext.h"
#include "grid/griddates.h"
#include "grid/griderror.h"
#include "grid/htmlmarkup.h"
#include "grid/keysort.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "grid/sortkeys.h"
#include "platform/ui/textconvert.h"

namespace grid {
namespace {

using enum TSortStyle;

// Rows appended below the last row while a sort runs; the one before the
// last holds the pivot.
constexpr int kScratchRows = 3;

int Sign(int value) { return (value > 0) - (value < 0); }
int Sign(double a, double b) { return (a > b) - (a < b); }
int Sign(std::int64_t a, std::int64_t b) { return (a > b) - (a < b); }

void DeleteFirst(QString& text, const QString& part) {
  if (part.isEmpty()) return;
  const qsizetype at = text.indexOf(part);
  if (at >= 0) text.remove(at, part.size());
}

// The number a numeric cell shows; false when a text that is not empty
// does not read as one.
bool CellNumber(QString text, const QString& prefix, const QString& suffix, bool financial,
                const TFormatSettings& format, double& value) {
  DeleteFirst(text, prefix);
  DeleteFirst(text, suffix);
  if (financial) text.remove(format.ThousandSeparator);
  if (format.DecimalSeparator != QLatin1Char('.')) {
    const qsizetype at = text.indexOf(format.DecimalSeparator);
    if (at >= 0) text[at] = QLatin1Char('.');
  }
  value = 0;
  if (text.isEmpty()) return true;
  if (ReadSortNumber(text, value)) return true;
  value = 0;
  return false;
}

int CompareNoCase(const QString& a, const QString& b) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return Sign(collator.compare(a, b));
}

// The style a compare takes when `first` is its first cell: the automatic
// style looks at that cell alone.
TSortStyle StyleFor(TSortStyle style, const SortKey& first) {
  if (style != ssAutomatic) return style;
  if (IsCheckBoxKind(first.type)) return ssCheckBox;
  if (first.numberKind != kNoNumber) return ssNumeric;
  return first.dateLike ? ssDate : ssAlphabetic;
}

// One column's keys boiled down to what its compares read, by the row each
// was read from, side by side: a sort on the keys alone compares from them
// without looking up a key, its column's format or its cell again. Each
// compare gives what the column's compare of the two keys gives.
class CompactColumn {
 public:
  // Takes the column's made keys of the origins lo..hi; false (and nothing
  // kept) when a cell compares in a way not held here: an event decides,
  // or numbers carry a prefix, a suffix or another decimal mark.
  bool Build(TSortStyle formatStyle, bool plainNumbers, SortKey* keys, int lo, int hi, KnownDates& dates,
             bool blanksPlaced, int emptyFirstCell) {
    keys_.assign(static_cast<std::size_t>(hi) + 1, Key{});
    bool anyNumber = false, anyDate = false;
    for (int origin = lo; origin <= hi; ++origin) {
      const SortKey& key = keys[origin];
      Key& compact = keys_[static_cast<std::size_t>(origin)];
      const TSortStyle style = StyleFor(formatStyle, key);
      if (style == ssNumeric && plainNumbers) compact.kind = Kind::number;
      else if (style == ssAlphabetic || style == ssAlphaCase) compact.kind = Kind::text;
      else if (style == ssDate) compact.kind = Kind::date;
      else if (style == ssCheckBox) compact.kind = Kind::check;
      else return Refuse();
      anyNumber = anyNumber || compact.kind == Kind::number;
      anyDate = anyDate || compact.kind == Kind::date;
      compact.text = &key.text;
      compact.empty = key.text.isEmpty();
      compact.checked = key.checked;
    }
    // A compare reads the second key the way the first key's style says.
    for (int origin = lo; origin <= hi; ++origin) {
      SortKey& key = keys[origin];
      Key& compact = keys_[static_cast<std::size_t>(origin)];
      if (anyNumber) compact.number = key.Number(compact.numberOk);
      if (anyDate) compact.date = key.Date(dates);
    }
    blanksPlaced_ = blanksPlaced;
    emptyFirstCell_ = emptyFirstCell;
    built_ = true;
    return true;
  }
  bool Built() const { return built_; }
  bool Refused() const { return refused_; }

  int Compare(int origin1, int origin2) const {
    const Key& k1 = keys_[static_cast<std::size_t>(origin1)];
    const Key& k2 = keys_[static_cast<std::size_t>(origin2)];
    if (blanksPlaced_ && k1.empty != k2.empty) return k1.empty ? emptyFirstCell_ : -emptyFirstCell_;
    switch (k1.kind) {
      case Kind::number: return k1.numberOk || k2.numberOk ? Sign(k1.number, k2.number) : 0;
      case Kind::text: return Sign(k1.text->compare(*k2.text));
      case Kind::date: return Sign(k1.date, k2.date);
      case Kind::check: return static_cast<int>(k1.checked) - static_cast<int>(k2.checked);
    }
    return 0;
  }

 private:
  enum class Kind : std::uint8_t { number, text, date, check };
  struct Key {
    double number = 0;
    double date = 0;
    const QString* text = nullptr;
    Kind kind = Kind::text;
    bool numberOk = false;
    bool empty = false;
    bool checked = false;
  };

  bool Refuse() {
    keys_.clear();
    refused_ = true;
    return false;
  }

  std::vector<Key> keys_;  // by origin
  bool built_ = false;
  bool refused_ = false;
  bool blanksPlaced_ = false;
  int emptyFirstCell_ = 0;  // a blank first cell's result, the direction counted in
};

// The keys of a tie column made for the rows that ties reached, each kept
// where it is while others are added.
struct TieKeys {
  // The key of the row `origin` (at most `lastOrigin`); `fresh` when it is
  // new, to be made.
  SortKey& Of(int origin, int lastOrigin, bool& fresh) {
    if (slotOf.empty()) slotOf.assign(static_cast<std::size_t>(lastOrigin) + 1, -1);
    int& slot = slotOf[static_cast<std::size_t>(origin)];
    fresh = slot < 0;
    if (fresh) {
      slot = static_cast<int>(keys.size());
      keys.emplace_back();
    }
    return keys[static_cast<std::size_t>(slot)];
  }
  // Hands the keys made to the column's keys by origin, where they are not
  // made yet.
  void MoveTo(SortKey* columnKeys) {
    for (std::size_t origin = 0; origin < slotOf.size(); ++origin) {
      const int slot = slotOf[origin];
      if (slot >= 0 && !columnKeys[origin].made) columnKeys[origin] = std::move(keys[static_cast<std::size_t>(slot)]);
    }
    slotOf.clear();
    keys.clear();
  }

  std::vector<int> slotOf;  // by origin; -1 for a row without a key
  std::deque<SortKey> keys;
};

// Reading a column cell by cell waits on memory for each cell's text: the
// text some rows ahead is asked for while the current one is read.
constexpr int kReadAhead = 8;
void PrefetchText(const TProStringGrid& grid, int col, int row) {
#if defined(__GNUC__)
  TObject* object = nullptr;
  __builtin_prefetch(grid.PeekCell(col, row, object).constData());
#endif
}

// Reads the cells of rows lo..hi (by their places) of a column whose every
// cell is a whole number without properties straight from the store, as
// making their keys would read them; false (and `numbers` left empty) as
// soon as a cell is anything else.
bool ReadWholeNumbers(const TProStringGrid& grid, int col, const std::vector<int>& place, int lo, int hi,
                      std::vector<NumberEntry>& numbers) {
  numbers.resize(static_cast<std::size_t>(hi - lo + 1));
  for (int row = lo; row <= hi; ++row) {
    if (row + kReadAhead <= hi) PrefetchText(grid, col, place[static_cast<std::size_t>(row + kReadAhead)]);
    const int origin = place[static_cast<std::size_t>(row)];
    TObject* object = nullptr;
    NumberEntry& entry = numbers[static_cast<std::size_t>(row - lo)];
    if (!ReadPlainInteger(grid.PeekCell(col, origin, object), entry.number) || object) {
      numbers.clear();
      return false;
    }
    entry.origin = origin;
  }
  return true;
}

// The few distinct texts of a column, numbered in the order they are met.
class FewTexts {
 public:
  explicit FewTexts(int most) : most_(most), slots_(std::bit_ceil(static_cast<std::size_t>(most) * 4)) {}
  // The text's number; -1 when it would be one more than `most` distinct
  // texts. The text must stay where it is while it is known here.
  int IdOf(const QString& text, int origin) {
    const std::size_t hash = qHash(QStringView(text));
    for (std::size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[at];
      if (slot.id < 0) {
        if (static_cast<int>(firstOrigins_.size()) == most_) return -1;
        slot = {hash, static_cast<int>(firstOrigins_.size())};
        texts_.push_back(&text);
        firstOrigins_.push_back(origin);
        return slot.id;
      }
      if (slot.hash == hash && *texts_[static_cast<std::size_t>(slot.id)] == text) return slot.id;
    }
  }
  int Count() const { return static_cast<int>(firstOrigins_.size()); }
  // The first row each text was met in, by the text's number.
  const std::vector<int>& FirstOrigins() const { return firstOrigins_; }

 private:
  struct Slot {
    std::size_t hash = 0;
    int id = -1;
  };
  int most_;
  std::vector<Slot> slots_;
  std::vector<const QString*> texts_;
  std::vector<int> firstOrigins_;
};

// Brings rows first..last into the order `origin(row)` names (what stood at
// row origin(row) goes to row `row`) with one `exchange` per row out of
// place.
template <class Origin, class Exchange>
void ExchangeToPlaces(int first, int last, const Origin& origin, const Exchange& exchange) {
  // whereIs[o]: the row now holding what stood at row o; holds[r] the reverse.
  std::vector<int> whereIs(static_cast<std::size_t>(last + 1)), holds(static_cast<std::size_t>(last + 1));
  std::iota(whereIs.begin(), whereIs.end(), 0);
  std::iota(holds.begin(), holds.end(), 0);
  for (int row = first; row < last; ++row) {
    const int wanted = origin(row);
    const int from = whereIs[static_cast<std::size_t>(wanted)];
    if (from == row) continue;
    exchange(row, from);
    const int displaced = holds[static_cast<std::size_t>(row)];
    whereIs[static_cast<std::size_t>(displaced)] = from;
    holds[static_cast<std::size_t>(from)] = displaced;
    whereIs[static_cast<std::size_t>(wanted)] = row;
    holds[static_cast<std::size_t>(row)] = wanted;
  }
}

}  // namespace

// ---------------------------------------------------------------- comparing

void TProStringGrid::Private::MakeSortKey(int col, int row, SortKey& key) {
  key.made = true;
  // A cell without properties is its own base and has no graphic: its text
  // is read from its own slot, and no graphic is looked for.
  const bool hasProps = owner.GetObjectsRaw(col, row) != nullptr;
  if (hasProps) {
    key.text = owner.Cells(col, row);
  } else {
    key.text = owner.GetCellsRaw(col, row);
    if (row < owner.DisplTextRowLimit()) owner.GetDisplText(col, row, key.text);
  }
  double plain = 0;
  if (ReadPlainInteger(key.text, plain)) {
    // A whole number, the most common cell: no date, and its number is read.
    key.numberKind = static_cast<std::int8_t>(kIntegerNumber);
    key.dateLike = false;
    key.SetNumber(plain);
  } else {
    // A text that is no number at all is told by its first character, which
    // spares reading the rest of it.
    const QChar first = key.text.isEmpty() ? QChar() : key.text.at(0);
    const bool mayBeNumber =
        !key.text.isEmpty() && (IsAsciiDigit(first) || first == QLatin1Char('-') ||
                                first == sortFormat_.ThousandSeparator || first == sortFormat_.DecimalSeparator);
    key.numberKind = static_cast<std::int8_t>(mayBeNumber ? NumberKind(key.text, sortFormat_) : kNoNumber);
    key.dateLike = LooksLikeSortDate(key.text);
  }
  const TCellGraphic* graphic = hasProps ? owner.GetCellGraphic(col, row) : nullptr;
  key.type = graphic ? graphic->CellType : TCellType::ctEmpty;
  if (IsCheckBoxKind(key.type)) owner.CheckState(col, row, key.checked);
  if (graphic) {
    switch (graphic->CellType) {
      case TCellType::ctBitmap: key.graphic = graphic->Bitmap.cacheKey(); break;
      case TCellType::ctIcon: key.graphic = graphic->Icon.cacheKey(); break;
      case TCellType::ctImageList: key.graphic = graphic->CellIndex; break;
      default: break;
    }
  }
}

int TProStringGrid::CompareCells(int col, int row1, int row2) {
  // While a sort runs each cell is read once, into the key kept with its
  // row, and each column's format is asked once.
  if (col >= 0 && d_->sortKeys_.Holds(row1) && d_->sortKeys_.Holds(row2)) {
    const Private::SortColumnFormat& format = d_->SortFormatOf(col);
    SortKey& k1 = d_->sortKeys_.Slot(col, row1);
    SortKey& k2 = d_->sortKeys_.Slot(col, row2);
    // The pivot is a copy of a row and reads that row's keys: the two are
    // equal by every style but those an event decides.
    if (&k1 == &k2 && format.style != ssCustom && format.style != ssRaw) return 0;
    if (!k1.made) d_->MakeSortKey(col, d_->sortByPlaces_ ? d_->sortKeys_.Origin(row1) : row1, k1);
    if (!k2.made) d_->MakeSortKey(col, d_->sortByPlaces_ ? d_->sortKeys_.Origin(row2) : row2, k2);
    return d_->CompareSortKeys(col, row1, row2, format, k1, k2);
  }
  if (!d_->sorting_) {
    d_->sortFormat_ = platform::ui::LocaleFormatSettings();
    d_->KeepKnownDates();
  }
  Private::SortColumnFormat format;
  d_->AskSortFormat(col, format);
  SortKey k1, k2;
  d_->MakeSortKey(col, row1, k1);
  d_->MakeSortKey(col, row2, k2);
  return d_->CompareSortKeys(col, row1, row2, format, k1, k2);
}

void TProStringGrid::Private::KeepKnownDates() {
  sortDates_.KeepFor(QLocale().name() + QLatin1Char('|') + sortFormat_.ShortDateFormat);
}

void TProStringGrid::Private::AskSortFormat(int col, SortColumnFormat& format) {
  format.asked = true;
  format.style = sortSettings_.AutoFormat ? ssAutomatic : ssAlphabetic;
  owner.GetCellFormat(col, format.style, format.prefix, format.suffix);
  format.plainNumbers =
      format.prefix.isEmpty() && format.suffix.isEmpty() && sortFormat_.DecimalSeparator == QLatin1Char('.');
}

int TProStringGrid::Private::CompareSortKeys(int col, int row1, int row2, const SortColumnFormat& format, SortKey& k1,
                                             SortKey& k2) {
  const TSortStyle style = StyleFor(format.style, k1);
  const QString& t1 = k1.text;
  const QString& t2 = k2.text;

  // Plain numbers and byte-wise texts, by far the most common columns,
  // take the short road.
  int result = 0;
  if (style == ssNumeric && format.plainNumbers) {
    bool ok1 = false, ok2 = false;
    const double n1 = k1.Number(ok1);
    const double n2 = k2.Number(ok2);
    result = ok1 || ok2 ? Sign(n1, n2) : 0;
  } else if (style == ssAlphabetic || style == ssAlphaCase) {
    result = Sign(t1.compare(t2));
  } else {
    result = CompareByStyle(style, col, row1, row2, format, k1, k2);
  }

  // A blank goes to BlankPos whichever way the rows are sorted.
  if (sortSettings_.IgnoreBlanks && t1.isEmpty() != t2.isEmpty()) {
    const int emptyFirstCell = sortSettings_.BlankPos == TSortBlankPosition::blLast ? 1 : -1;
    result = t1.isEmpty() ? emptyFirstCell : -emptyFirstCell;
    if (sortSettings_.Direction == TSortDirection::sdDescending) result = -result;
  }
  return result;
}

int TProStringGrid::Private::CompareByStyle(TSortStyle style, int col, int row1, int row2,
                                            const SortColumnFormat& format, SortKey& k1, SortKey& k2) {
  const QString& prefix = format.prefix;
  const QString& suffix = format.suffix;
  const QString& t1 = k1.text;
  const QString& t2 = k2.text;
  int result = 0;
  switch (style) {
    case ssAutomatic:
    case ssAlphabetic:
    case ssAlphaCase: result = Sign(t1.compare(t2)); break;
    case ssAlphaNoCase: result = Sign(t1.toUpper().compare(t2.toUpper())); break;
    case ssNumeric:
    case ssFinancial: {
      const bool financial = style == ssFinancial;
      double n1 = 0, n2 = 0;
      bool ok1 = false, ok2 = false;
      if (!financial && format.plainNumbers) {
        // A plain number is read once per sort.
        n1 = k1.Number(ok1);
        n2 = k2.Number(ok2);
      } else {
        ok1 = CellNumber(t1, prefix, suffix, financial, sortFormat_, n1);
        ok2 = CellNumber(t2, prefix, suffix, financial, sortFormat_, n2);
      }
      result = ok1 || ok2 ? Sign(n1, n2) : 0;
      break;
    }
    // A date that does not read counts as no date (0), like an empty cell.
    case ssDate: result = Sign(k1.Date(sortDates_), k2.Date(sortDates_)); break;
    case ssShortDateEU: result = Sign(ParseDateDMY(t1), ParseDateDMY(t2)); break;
    case ssShortDateUS: result = Sign(ParseDateMDY(t1), ParseDateMDY(t2)); break;
    case ssAnsiAlphaCase: result = Sign(QString::localeAwareCompare(t1, t2)); break;
    case ssAnsiAlphaNoCase: result = CompareNoCase(t1, t2); break;
    case ssHTML: result = Sign(StripHTML(t1).compare(StripHTML(t2))); break;
    case ssImages: result = Sign(k1.graphic, k2.graphic); break;
    case ssCheckBox: result = static_cast<int>(k1.checked) - static_cast<int>(k2.checked); break;
    case ssUnicode: result = CompareNoCase(UnicodeCellToText(t1), UnicodeCellToText(t2)); break;
    case ssCustom:
      if (owner.OnCustomCompare) owner.OnCustomCompare(&owner, t1, t2, result);
      result = Sign(result);
      break;
    case ssRaw:
      if (owner.OnRawCompare) owner.OnRawCompare(&owner, col, row1, row2, result);
      result = Sign(result);
      break;
  }
  return result;
}

int TProStringGrid::Private::CompareRows(int col, int row1, int row2) {
  int result = owner.CompareCells(col, row1, row2);
  while (result == 0 && sortSettings_.Full && col <= RealColCount() - 2) result = owner.CompareCells(++col, row1, row2);
  return result;
}

int TProStringGrid::Private::CompareRowsIndexed(int row1, int row2) {
  for (int i = 0;; ++i) {
    const int entry = sortIndexes_.Items(i);
    const int result = owner.CompareCells(TSortIndexList::Column(entry), row1, row2);
    if (result == 0 && sortSettings_.Full && i + 1 < sortIndexes_.Count()) continue;
    return TSortIndexList::Descending(entry) ? -result : result;
  }
}

// ---------------------------------------------------------------- sorts

void TProStringGrid::Private::QuickSort(int col, int lo, int hi, bool indexed) {
  if (sortByPlaces_) {
    QuickSortPlaces(col, lo, hi, indexed);
    return;
  }
  const int s = sortSettings_.Direction == TSortDirection::sdAscending ? 1 : -1;
  auto compare = [&](int row1, int row2) { return indexed ? CompareRowsIndexed(row1, row2) : CompareRows(col, row1, row2); };
  // The pivot is a copy, so exchanges never move it.
  const int pivot = owner.RowCount() - 2;
  const int middle = (lo + hi) / 2;
  if (owner.OnGetDisplText) {
    for (int c = 0; c < RealColCount(); ++c) {
      owner.SetCellsRaw(c, pivot, owner.Cells(c, middle));
      owner.SetObjectsRaw(c, pivot, owner.GetObjectsRaw(c, middle));
    }
  } else {
    owner.CopyRowCells(middle, pivot);
  }
  sortKeys_.CopyRow(middle, pivot);
  int i = lo, j = hi;
  do {
    while (compare(pivot, i) == s && i < hi) ++i;
    while (compare(j, pivot) == s && j > lo) --j;
    if (i <= j) {
      if (i != j && compare(i, j) != 0) owner.SwapRows(i, j);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) QuickSort(col, lo, j, indexed);
  if (i < hi) QuickSort(col, i, hi, indexed);
}

// ---------------------------------------------------------------- sorting on the keys alone

TProStringGrid::Private::SortColumnFormat& TProStringGrid::Private::SortFormatOf(int col) {
  if (col >= static_cast<int>(sortColumnFormats_.size())) sortColumnFormats_.resize(static_cast<std::size_t>(col) + 1);
  SortColumnFormat& format = sortColumnFormats_[static_cast<std::size_t>(col)];
  if (!format.asked) AskSortFormat(col, format);
  return format;
}

int TProStringGrid::Private::CompareOrigins(int col, int origin1, int origin2, const SortColumnFormat& format,
                                            SortKey* keys) {
  SortKey& k1 = keys[origin1];
  SortKey& k2 = keys[origin2];
  // The pivot reads the keys of the row it was taken from: the two are
  // equal by every style but those an event decides.
  if (origin1 == origin2 && format.style != ssCustom && format.style != ssRaw) return 0;
  if (!k1.made) MakeSortKey(col, origin1, k1);
  if (!k2.made) MakeSortKey(col, origin2, k2);
  return CompareSortKeys(col, origin1, origin2, format, k1, k2);
}

int TProStringGrid::Private::CompareOrigins(int col, int origin1, int origin2) {
  if (col < 0) return owner.CompareCells(col, origin1, origin2);
  // Ties in a column of few values send most compares on to the next
  // columns: their formats and keys are looked up once.
  if (col >= static_cast<int>(sortColumnViews_.size())) sortColumnViews_.resize(static_cast<std::size_t>(col) + 1);
  SortColumnView& view = sortColumnViews_[static_cast<std::size_t>(col)];
  if (!view.format) view = {&SortFormatOf(col), sortKeys_.Column(col).data()};
  return CompareOrigins(col, origin1, origin2, *view.format, view.keys);
}

int TProStringGrid::Private::CompareOriginRows(int col, int origin1, int origin2, const SortColumnFormat& format,
                                               SortKey* keys) {
  int result = CompareOrigins(col, origin1, origin2, format, keys);
  while (result == 0 && sortSettings_.Full && col <= RealColCount() - 2)
    result = CompareOrigins(++col, origin1, origin2);
  return result;
}

int TProStringGrid::Private::CompareOriginsIndexed(int origin1, int origin2) {
  for (int i = 0;; ++i) {
    const int entry = sortIndexes_.Items(i);
    const int result = CompareOrigins(TSortIndexList::Column(entry), origin1, origin2);
    if (result == 0 && sortSettings_.Full && i + 1 < sortIndexes_.Count()) continue;
    return TSortIndexList::Descending(entry) ? -result : result;
  }
}

void TProStringGrid::Private::QuickSortPlaces(int col, int lo, int hi, bool indexed) {
  std::vector<int>& place = sortKeys_.Places();
  const int s = sortSettings_.Direction == TSortDirection::sdAscending ? 1 : -1;
  // Rows with the same keys are equal unless an event compares them.
  const bool sameRowsEqual = !owner.OnCustomCompare;
  if (indexed || col < 0) {
    auto compare = [&](int origin1, int origin2) {
      if (origin1 == origin2 && sameRowsEqual) return 0;
      return indexed ? CompareOriginsIndexed(origin1, origin2) : CompareOrigins(col, origin1, origin2);
    };
    SortPlaces(place, lo, hi, s, compare);
    return;
  }

  const SortColumnFormat& format = SortFormatOf(col);
  const bool blanksPlaced = sortSettings_.IgnoreBlanks;
  const int emptyFirstCell = (sortSettings_.BlankPos == TSortBlankPosition::blLast ? 1 : -1) * s;
  // Ties go on to the following columns. A column that settles many ties
  // (a sort column of few values) is boiled down whole once it has settled
  // a quarter as many as there are rows; until then its keys are made as
  // ties reach them, for those rows alone: a column of many values leaves
  // few ties, and keys for all its rows would cost more than its compares.
  const int lastTieCol = sortSettings_.Full ? RealColCount() - 1 : col;
  std::vector<CompactColumn> tieColumns(static_cast<std::size_t>(std::max(lastTieCol - col, 0)));
  std::vector<TieKeys> tieKeys(tieColumns.size());
  std::vector<int> tiesSettled(tieColumns.size(), 0);
  const int manyTies = std::max((hi - lo + 1) / 2, 1);

  // Makes the column's keys of the range, taking over those its ties made,
  // and boils them down.
  auto buildCompact = [&](int c, CompactColumn& compact) {
    const SortColumnFormat& columnFormat = SortFormatOf(c);
    SortKey* columnKeys = sortKeys_.Column(c).data();
    if (c > col) tieKeys[static_cast<std::size_t>(c - col - 1)].MoveTo(columnKeys);
    for (int origin = lo; origin <= hi; ++origin)
      if (!columnKeys[origin].made) MakeSortKey(c, origin, columnKeys[origin]);
    return compact.Build(columnFormat.style, columnFormat.plainNumbers, columnKeys, lo, hi, sortDates_, blanksPlaced,
                         emptyFirstCell);
  };
  // What CompareOrigins gives, on the keys made for the tie column's rows
  // that ties reached.
  auto compareTieKeys = [&](int c, TieKeys& keys, int origin1, int origin2) {
    const SortColumnFormat& columnFormat = SortFormatOf(c);
    if (origin1 == origin2 && columnFormat.style != ssCustom && columnFormat.style != ssRaw) return 0;
    auto keyOf = [&](int origin) -> SortKey& {
      bool fresh = false;
      SortKey& key = keys.Of(origin, hi, fresh);
      if (fresh) MakeSortKey(c, origin, key);
      return key;
    };
    SortKey& k1 = keyOf(origin1);
    SortKey& k2 = keyOf(origin2);
    return CompareSortKeys(c, origin1, origin2, columnFormat, k1, k2);
  };
  auto tieBreakFrom = [&](int firstCol, int origin1, int origin2) {
    int result = 0;
    for (int c = firstCol; result == 0 && c <= lastTieCol; ++c) {
      const std::size_t level = static_cast<std::size_t>(c - col - 1);
      CompactColumn& compact = tieColumns[level];
      if (!compact.Built() && !compact.Refused() && ++tiesSettled[level] > manyTies) buildCompact(c, compact);
      if (compact.Built()) result = compact.Compare(origin1, origin2);
      else if (compact.Refused()) result = CompareOrigins(c, origin1, origin2);
      else result = compareTieKeys(c, tieKeys[level], origin1, origin2);
    }
    return result;
  };
  auto tieBreak = [&](int origin1, int origin2) { return tieBreakFrom(col + 1, origin1, origin2); };
  // A sort column of few values (a FEC column) leaves most compares to the
  // next column: when neighbouring rows often tie, that one is boiled down
  // at once. `tie(row)` tells whether rows `row` and `row + 1` tie.
  auto boilDownNextIfOftenTied = [&](auto tie) {
    if (tieColumns.empty()) return;
    constexpr int kSamples = 256;
    const int step = std::max((hi - lo) / kSamples, 1);
    int sampled = 0, tied = 0;
    for (int row = lo; row < hi; row += step, ++sampled)
      if (tie(row)) ++tied;
    if (tied * 8 > sampled) buildCompact(col + 1, tieColumns.front());
  };

  // Numbers only, the common column: the quicksort moves nothing but the
  // numbers and their rows.
  std::vector<NumberEntry> numbers;
  const RareCompare rowTie(tieBreak);
  auto sortNumbers = [&] {
    SortNumberEntries(numbers, s, sameRowsEqual, rowTie);
    for (int row = lo; row <= hi; ++row)
      place[static_cast<std::size_t>(row)] = numbers[static_cast<std::size_t>(row - lo)].origin;
  };

  // A column of whole numbers in cells without properties, which the
  // automatic style or the number style compares as plain numbers, is read
  // straight from the store: no key is made for it.
  const bool mayBeWholeNumbers = (format.style == ssAutomatic || format.style == ssNumeric) && format.plainNumbers;
  if (mayBeWholeNumbers && ReadWholeNumbers(owner, col, place, lo, hi, numbers)) {
    boilDownNextIfOftenTied([&](int row) {
      return numbers[static_cast<std::size_t>(row - lo)].number == numbers[static_cast<std::size_t>(row - lo) + 1].number;
    });
    sortNumbers();
    return;
  }

  if (format.style != ssCustom && format.style != ssRaw && SortFewTexts(col, lo, hi, s, sameRowsEqual, tieBreakFrom))
    return;

  SortKey* keys = sortKeys_.Column(col).data();
  // Every row of the range meets the pivot, so every key is read anyway.
  for (int row = lo; row <= hi; ++row) {
    const int origin = place[static_cast<std::size_t>(row)];
    if (!keys[origin].made) MakeSortKey(col, origin, keys[origin]);
  }
  boilDownNextIfOftenTied([&](int row) {
    return CompareOrigins(col, place[static_cast<std::size_t>(row)], place[static_cast<std::size_t>(row) + 1]) == 0;
  });

  // A column whose every cell compares as a plain number, or every one as
  // text byte by byte, is compared on those alone.
  const QuickColumnKind kind = QuickKindOf(format, keys, place, lo, hi);
  if (kind == QuickColumnKind::mixed) {
    CompactColumn compact;
    if (buildCompact(col, compact)) {
      auto compare = [&](int origin1, int origin2) {
        if (origin1 == origin2 && sameRowsEqual) return 0;
        const int result = compact.Compare(origin1, origin2);
        return result != 0 ? result : tieBreak(origin1, origin2);
      };
      SortPlaces(place, lo, hi, s, compare);
      return;
    }
    auto compare = [&](int origin1, int origin2) {
      if (origin1 == origin2 && sameRowsEqual) return 0;
      return CompareOriginRows(col, origin1, origin2, format, keys);
    };
    SortPlaces(place, lo, hi, s, compare);
    return;
  }
  // The keys go side by side in row order and move themselves, so the
  // quicksort reads and exchanges them without looking anywhere else.
  std::vector<QuickSortKey> quick;
  quick.reserve(static_cast<std::size_t>(hi - lo + 1));
  bool allNumbersRead = true, anyEmpty = false;
  for (int row = lo; row <= hi; ++row) {
    const int origin = place[static_cast<std::size_t>(row)];
    SortKey& key = keys[origin];
    QuickSortKey& entry = quick.emplace_back();
    entry.origin = origin;
    entry.text = &key.text;
    entry.empty = key.text.isEmpty();
    anyEmpty = anyEmpty || entry.empty;
    if (kind == QuickColumnKind::numbers) entry.number = key.Number(entry.numberOk);
    allNumbersRead = allNumbersRead && entry.numberOk;
  }
  if (kind == QuickColumnKind::numbers && allNumbersRead && !(blanksPlaced && anyEmpty)) {
    numbers.reserve(quick.size());
    for (const QuickSortKey& key : quick) numbers.push_back({key.number, key.origin});
    sortNumbers();
    return;
  }
  SortQuickKeys(quick, s, kind == QuickColumnKind::numbers, blanksPlaced, emptyFirstCell, sameRowsEqual, rowTie);
  for (int row = lo; row <= hi; ++row) place[static_cast<std::size_t>(row)] = quick[static_cast<std::size_t>(row - lo)].origin;
}

template <class TieBreakFrom>
bool TProStringGrid::Private::SortFewTexts(int col, int lo, int hi, int s, bool sameRowsEqual,
                                           TieBreakFrom& tieBreakFrom) {
  // A cell without properties makes its key from its text alone, and every
  // style but those an event decides compares two keys by what they were
  // made from: two such cells compare as their texts' first cells do. So
  // the column's few texts are told by their numbers and compared once per
  // pair, by their first cells' keys.
  constexpr int kMostTexts = 64;
  std::vector<int>& place = sortKeys_.Places();
  FewTexts texts(kMostTexts);
  std::vector<FewTextEntry> entries(static_cast<std::size_t>(hi - lo + 1));
  // The next column's whole numbers ride along, as the whole-number sort
  // column reads them, while every cell holds one.
  const int nextCol = col + 1;
  bool nextNumbers = false;
  if (sortSettings_.Full && nextCol < RealColCount()) {
    const SortColumnFormat& nextFormat = SortFormatOf(nextCol);
    nextNumbers = (nextFormat.style == ssAutomatic || nextFormat.style == ssNumeric) && nextFormat.plainNumbers;
  }
  for (int row = lo; row <= hi; ++row) {
    if (row + kReadAhead <= hi) {
      const int ahead = place[static_cast<std::size_t>(row + kReadAhead)];
      PrefetchText(owner, col, ahead);
      if (nextNumbers) PrefetchText(owner, nextCol, ahead);
    }
    const int origin = place[static_cast<std::size_t>(row)];
    FewTextEntry& entry = entries[static_cast<std::size_t>(row - lo)];
    TObject* object = nullptr;
    const QString& text = owner.PeekCell(col, origin, object);
    if (object) return false;
    entry.id = texts.IdOf(text, origin);
    if (entry.id < 0) return false;
    entry.origin = origin;
    entry.next = 0;
    if (nextNumbers) nextNumbers = ReadPlainInteger(owner.PeekCell(nextCol, origin, object), entry.next) && !object;
  }

  const SortColumnFormat& format = SortFormatOf(col);
  const int count = texts.Count();
  const std::vector<int>& firstOrigins = texts.FirstOrigins();
  std::vector<SortKey> firstKeys(static_cast<std::size_t>(count));
  for (int id = 0; id < count; ++id)
    MakeSortKey(col, firstOrigins[static_cast<std::size_t>(id)], firstKeys[static_cast<std::size_t>(id)]);
  auto compareTexts = [&](int id1, int id2) {
    const auto at1 = static_cast<std::size_t>(id1), at2 = static_cast<std::size_t>(id2);
    return CompareSortKeys(col, firstOrigins[at1], firstOrigins[at2], format, firstKeys[at1], firstKeys[at2]);
  };
  // Rows that tie on the text go on from the next column, or, when its
  // number rode along, from the column after it.
  const int tieCol = nextNumbers ? nextCol + 1 : nextCol;
  auto tieBreak = [&tieBreakFrom, tieCol](int origin1, int origin2) { return tieBreakFrom(tieCol, origin1, origin2); };
  SortFewTextEntries(entries, s, count, RareCompare(compareTexts), nextNumbers, sameRowsEqual, RareCompare(tieBreak));
  for (int row = lo; row <= hi; ++row)
    place[static_cast<std::size_t>(row)] = entries[static_cast<std::size_t>(row - lo)].origin;
  return true;
}

TProStringGrid::Private::QuickColumnKind TProStringGrid::Private::QuickKindOf(const SortColumnFormat& format,
                                                                              const SortKey* keys,
                                                                              const std::vector<int>& place, int lo,
                                                                              int hi) const {
  bool numbers = true, texts = true;
  for (int row = lo; row <= hi && (numbers || texts); ++row) {
    const SortKey& key = keys[place[static_cast<std::size_t>(row)]];
    // Each cell as the first of a compare, which decides the automatic style.
    const TSortStyle style = StyleFor(format.style, key);
    numbers = numbers && style == ssNumeric && format.plainNumbers;
    texts = texts && (style == ssAlphabetic || style == ssAlphaCase);
  }
  if (numbers) return QuickColumnKind::numbers;
  return texts ? QuickColumnKind::texts : QuickColumnKind::mixed;
}

void TProStringGrid::Private::SortStarted() {
  sortFormat_ = platform::ui::LocaleFormatSettings();
  KeepKnownDates();
  sorting_ = true;
  // With a single column moving, the other columns' keys would part from
  // their rows: then every compare reads its cells.
  if (!sortSettings_.SingleColumn) sortKeys_.Start(owner.RowCount());
  sortColumnFormats_.clear();
  sortColumnViews_.clear();
}

void TProStringGrid::Private::SortEnded() {
  sorting_ = false;
  sortByPlaces_ = false;
  sortKeys_.Stop();
  sortColumnFormats_.clear();
  sortColumnViews_.clear();
}

void TProStringGrid::Private::RunSortFrame(const std::function<void(int firstRow, int lastRow)>& sortProper) {
  // The fixed column (row numbers, indicators) stays where it is.
  const bool keepColumn0 = sortSettings_.NormalCellsOnly && owner.FixedCols() > 0;
  std::vector<std::pair<QString, TObject*>> column0;
  if (keepColumn0)
    for (int row = 0; row < owner.RowCount(); ++row)
      column0.emplace_back(owner.GetCellsRaw(0, row), owner.GetObjectsRaw(0, row));

  owner.BeginUpdate();
  const int rowCount = owner.RowCount();
  const int lastColWidth = owner.ColWidths(owner.ColCount() - 1);
  // The scratch rows are no data rows: a parked selection stays parked.
  const std::optional<TGridRect> parked = std::exchange(parkedSelection_, std::nullopt);
  owner.SetRowCount(rowCount + kScratchRows);
  SortStarted();
  // Scratch rows never pass through OnGetDisplText.
  owner.SetDisplTextRowLimit(rowCount);
  sortRememberedRow_ = owner.Row();
  const bool followRow = navigation_.MoveRowOnSort;
  if (followRow) owner.SetSelection({owner.Col(), rowCount, owner.Col(), rowCount});

  auto restore = [&] {
    if (followRow && sortRememberedRow_ >= 0 && sortRememberedRow_ < rowCount) owner.SetRow(sortRememberedRow_);
    sortRememberedRow_ = -1;
    SortEnded();
    if (owner.ColWidths(owner.ColCount() - 1) != lastColWidth) owner.SetColWidths(owner.ColCount() - 1, lastColWidth);
    // The scratch rows go with their copied references; nothing is freed.
    owner.SetRowCount(rowCount);
    parkedSelection_ = parked;
    for (int row = 0; row < static_cast<int>(column0.size()) && row < owner.RowCount(); ++row) {
      owner.SetCellsRaw(0, row, column0[static_cast<std::size_t>(row)].first);
      owner.SetObjectsRaw(0, row, column0[static_cast<std::size_t>(row)].second);
    }
    owner.EndUpdate();
  };
  // A sort that stops halfway on the keys alone leaves every row where it was.
  sortByPlaces_ = CanSortByPlaces();
  try {
    sortProper(owner.FixedRows(), rowCount - 1 - owner.FixedFooters());
    if (sortByPlaces_) MoveRowsToSortedPlaces(owner.FixedRows(), rowCount - 1 - owner.FixedFooters());
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

bool TProStringGrid::Private::CanSortByPlaces() const {
  // A raw compare is handed row numbers and reads the rows; display texts
  // may depend on where a row stands; a single-column sort keeps no keys.
  return !sortSettings_.SingleColumn && !owner.OnRawCompare && !owner.OnGetDisplText;
}

void TProStringGrid::Private::MoveRowsToSortedPlaces(int first, int last) {
  if (first >= last) return;
  auto origin = [this](int row) { return sortKeys_.Origin(row); };
  // Exchanging rows one by one moves each row's cells, height and selection
  // flag and the remembered row with it. Rows of one height, with flags for
  // all of them or for none, and no repaint asked for come out the same when
  // the cells, the flags and the remembered row take their new places in
  // one pass each; anything else goes by the exchanges.
  const int flagged = rowSelect_.Count();
  bool oneHeight = true;
  for (int row = first + 1; row <= last && oneHeight; ++row)
    oneHeight = owner.RowHeights(row) == owner.RowHeights(first);
  if (!oneHeight || (flagged > first && flagged <= last) || updateCount_ == 0) {
    // The keys stay: they are in their places already.
    ExchangeToPlaces(first, last, origin, [this](int row1, int row2) { owner.SwapRows(row1, row2); });
    return;
  }
  std::vector<int> sources(static_cast<std::size_t>(last - first + 1));
  for (int row = first; row <= last; ++row) sources[static_cast<std::size_t>(row - first)] = origin(row);
  owner.ReorderRowCells(first, sources);
  if (flagged > last) {
    std::vector<int> flags(static_cast<std::size_t>(last - first + 1));
    for (int row = first; row <= last; ++row)
      flags[static_cast<std::size_t>(row - first)] = rowSelect_.Items(sources[static_cast<std::size_t>(row - first)]);
    for (int row = first; row <= last; ++row) {
      const int flag = flags[static_cast<std::size_t>(row - first)];
      if (rowSelect_.Items(row) != flag) rowSelect_.SetItems(row, flag);
    }
  }
  const int remembered = sortRememberedRow_;
  if (navigation_.MoveRowOnSort && remembered >= first && remembered <= last)
    sortRememberedRow_ = first + static_cast<int>(std::ranges::find(sources, remembered) - sources.begin());
}

void TProStringGrid::QSort() {
  const int col = d_->sortSettings_.Column;
  d_->RunSortFrame([&](int first, int last) {
    if (first < last) d_->QuickSort(col, first, last, false);
  });
}

void TProStringGrid::QSortIndexed() {
  if (d_->sortIndexes_.Count() == 0) throw EProGridError("No indexes specified for indexed sort");
  d_->RunSortFrame([&](int first, int last) {
    if (first < last) d_->QuickSort(0, first, last, true);
  });
}

void TProStringGrid::QSortGroups() {
  const int col = d_->sortSettings_.Column;
  d_->RunSortFrame([&](int, int last) {
    // A group runs from the row after a node row up to the next node row.
    const int nodes = d_->NodeRowCount(last);
    int node = 1;
    if (!d_->NodeAt(node)) return;
    for (int group = 0; group < nodes && node <= last; ++group) {
      int next = node + 1;
      while (next <= last && !d_->NodeAt(next)) ++next;
      if (next - 1 > node + 1) d_->QuickSort(col, node + 1, next - 1, false);
      node = next;
    }
  });
}

void TProStringGrid::BubbleSortColumn(int col) {
  if (RowCount() < 2) return;
  const int s = d_->sortSettings_.Direction == TSortDirection::sdAscending ? 1 : -1;
  BeginUpdate();
  d_->SortStarted();
  bool swapped = true;
  // A consistent compare is done after one pass per row. Cells of mixed
  // kinds compare by the first cell's kind, so two of them may swap back
  // and forth for ever: the passes stop there.
  int passesLeft = RowCount();
  try {
    while (swapped && passesLeft-- > 0) {
      swapped = false;
      for (int row = FixedRows(); row <= RowCount() - 2 - FixedFooters(); ++row) {
        if (CompareCells(col, row, row + 1) != s) continue;
        SwapRows(row, row + 1);
        swapped = true;
      }
    }
  } catch (...) {
    d_->SortEnded();
    EndUpdate();
    throw;
  }
  d_->SortEnded();
  EndUpdate();
}

// ---------------------------------------------------------------- exchanging rows

void TProStringGrid::SwapRows(int row1, int row2) {
  if (row1 == row2 || row1 < 0 || row2 < 0 || row1 >= RowCount() || row2 >= RowCount()) return;
  // The selection flags follow their rows once; exchanging them a second
  // time for a sort that keeps the current row would put them back.
  if (row1 < d_->rowSelect_.Count() && row2 < d_->rowSelect_.Count()) {
    const int flag = d_->rowSelect_.Items(row1);
    d_->rowSelect_.SetItems(row1, d_->rowSelect_.Items(row2));
    d_->rowSelect_.SetItems(row2, flag);
  }
  if (d_->sortSettings_.SingleColumn) {
    ExchangeCell(d_->sortSettings_.Column, row1, row2);
  } else {
    const int height1 = RowHeights(row1), height2 = RowHeights(row2);
    if (height1 != height2) {
      SetRowHeights(row1, height2);
      SetRowHeights(row2, height1);
    }
    ExchangeRowCells(row1, row2);
    if (!d_->sortByPlaces_) d_->sortKeys_.SwapRows(row1, row2);
    if (d_->navigation_.MoveRowOnSort) {
      if (d_->sortRememberedRow_ == row1) d_->sortRememberedRow_ = row2;
      else if (d_->sortRememberedRow_ == row2) d_->sortRememberedRow_ = row1;
    }
  }
  if (d_->updateCount_ == 0) {
    InvalidateRow(row1);
    InvalidateRow(row2);
  }
}

}  // namespace grid
