// What a sort of the grid reads from a cell again and again: its text,
// whether that is a number or looks like a date, the number it shows, and
// the cell's graphic kind, check state and picture. While one sort runs the
// grid reads each cell once into a key and keeps the keys with their rows,
// so comparing two rows costs two look-ups instead of two cell reads.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "grid/cellgraphic.h"

namespace grid {

// `text` read as a number the way QString::toDouble reads it; false when it
// does not read.
bool ReadSortNumber(const QString& text, double& value);
// `text` as a whole number of at most 18 digits, with or without a minus
// sign: the common case, read without the general number reader; false for
// anything else.
bool ReadPlainInteger(const QString& text, double& value);
// "1/2..." with the slash as the second or third character, between digits.
bool LooksLikeSortDate(const QString& text);

// Texts read as dates, kept from one sort to the next while the locale they
// were read in stays: reading a date is slow, and a column repeats its few
// texts ("3/4", "Auto") sort after sort.
class KnownDates {
 public:
  // A text's date, read with `read` the first time the text comes.
  template <class Read>
  double DateOf(const QString& text, Read read) {
    const auto found = byText_.find(text);
    return found != byText_.end() ? found->second : byText_.emplace(text, read(text)).first->second;
  }
  // Forgets every text when `locale` (the locale's name and short date
  // format) is not the one they were read in, or when they grew many.
  void KeepFor(const QString& locale) {
    constexpr std::size_t kMost = 4096;
    if (locale == readIn_ && byText_.size() <= kMost) return;
    byText_.clear();
    readIn_ = locale;
  }

 private:
  // A quick hash of the text's UTF-16 units: the sort looks up every key
  // of a date column once.
  struct TextHash {
    std::size_t operator()(const QString& text) const {
      return std::hash<std::u16string_view>()(
          std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
    }
  };
  std::unordered_map<QString, double, TextHash> byText_;
  QString readIn_;
};

struct SortKey {
  QString text;
  double number = 0;
  std::int64_t graphic = -1;  // the picture or image index to sort by; -1 without
  TCellType type = TCellType::ctEmpty;
  std::int8_t numberKind = 0;  // NumberKind of the text
  bool made = false;
  bool dateLike = false;
  bool checked = false;  // check state of a check-box cell

  // The number the text shows, read once: 0 and true for an empty text, 0
  // and false for a text that does not read.
  // Takes a number already read from the text.
  void SetNumber(double value) {
    number = value;
    numberRead_ = true;
    numberOk_ = true;
  }
  double Number(bool& ok) {
    if (!numberRead_) ReadNumber();
    ok = numberOk_;
    return number;
  }
  // The date and time the text shows in the user's format, read once: 0
  // (no date) for an empty text and for one that is no date, such as "3/4"
  // or "Auto" in a column the automatic style took for dates. Reading a
  // date is slow and a column repeats its texts, so each text is read once
  // into `known`, which the caller keeps.
  double Date(KnownDates& known) {
    if (!dateRead_) ReadDate(known);
    return date_;
  }

 private:
  void ReadNumber();
  void ReadDate(KnownDates& known);

  double date_ = 0;
  bool numberRead_ = false;
  bool numberOk_ = false;
  bool dateRead_ = false;
};

// The keys of one sort, by row and column; each key follows its row when
// rows are exchanged or copied. Keys are kept only for the columns the sort
// reads, and rows change places in a table of row positions, so an
// exchange moves two numbers.
class SortKeyCache {
 public:
  void Start(int rows);
  // Frees the keys; their room is kept for the next sort.
  void Stop();

  // Whether the cache keeps keys for the row: only while a sort runs, and
  // only for the rows there were when it started.
  bool Holds(int row) const { return row >= 0 && row < static_cast<int>(place_.size()); }
  // The cell's key, not yet made on first use. `row` must be held and `col`
  // not negative.
  SortKey& Slot(int col, int row) { return Column(col)[static_cast<std::size_t>(place_[static_cast<std::size_t>(row)])]; }
  void SwapRows(int row1, int row2);
  // Where each row's keys are: entry r names the row, as the rows stood
  // when the sort started, whose keys row r reads now.
  std::vector<int>& Places() { return place_; }
  // The column's keys by the row they were read from; `col` not negative.
  // The keys stay where they are while other columns' keys are added.
  std::vector<SortKey>& Column(int col) {
    if (col >= static_cast<int>(byCol_.size()) || byCol_[static_cast<std::size_t>(col)].empty()) AddColumn(col);
    return byCol_[static_cast<std::size_t>(col)];
  }
  // The row, as the rows stood when the sort started, whose keys `row`
  // reads now; `row` must be held.
  int Origin(int row) const { return place_[static_cast<std::size_t>(row)]; }
  // Row `toRow` now holds a copy of row `fromRow`: from here on both read
  // the same keys, which stay with the copied contents wherever they move.
  void CopyRow(int fromRow, int toRow);

 private:
  void AddColumn(int col);

  std::vector<int> place_;                   // where each row's keys are
  std::vector<std::vector<SortKey>> byCol_;  // empty for a column not read
};

}  // namespace grid
