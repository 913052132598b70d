// Integer lists the grid keeps its bookkeeping in: `TIntList` tells its owner
// about changes, `TSortIndexList` holds the columns of a multi-column sort
// with the direction of each.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace grid {

// A cell as one list item: the column in the low 16 bits, the row above them.
constexpr int PackCell(int col, int row) {
  return static_cast<int>((static_cast<unsigned>(row) << 16) | (static_cast<unsigned>(col) & 0xFFFF));
}

class TIntList {
 public:
  // `param1` and `param2` are handed back to OnChange with every change.
  TIntList(int param1 = 0, int param2 = 0) : param1_(param1), param2_(param2) {}
  virtual ~TIntList() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  // Throws platform::Exception "List index out of bounds (i)" outside the list.
  int Items(int index) const;
  void SetItems(int index, int value);  // fires OnChange
  void Add(int value);                  // fires OnChange
  void Insert(int index, int value);    // fires nothing
  // Takes the item at `from` out and puts it back at `to`; fires nothing,
  // since no value changes. Throws like Items when either index is outside.
  void Move(int from, int to);
  void Delete(int index);               // fires OnChange
  void Clear() { items_.clear(); }

  // The items as decimals joined by ",".
  QString CommaText() const;
  // Replaces the items by the numbers of a comma text (a part that is not a
  // number counts as 0); every number added fires OnChange.
  void SetCommaText(const QString& text);

  std::function<void(TIntList& sender, int param1, int param2)> OnChange;

 private:
  void Changed();
  void CheckIndex(int index, int limit) const;

  std::vector<int> items_;
  int param1_;
  int param2_;
};

class TSortIndexList : public TIntList {
 public:
  using TIntList::TIntList;

  // Adds `column`, marked descending unless `ascending`.
  void AddIndex(int column, bool ascending);
  // The position of `column`, or -1 when it is not in the list.
  int FindIndex(int column) const;
  // Flips the direction of `column` (firing OnChange); nothing when absent.
  void ToggleIndex(int column);

  static constexpr unsigned kDescendingBit = 0x80000000u;
  static int Column(int item) { return static_cast<int>(static_cast<unsigned>(item) & ~kDescendingBit); }
  static bool Descending(int item) { return (static_cast<unsigned>(item) & kDescendingBit) != 0; }
};

}  // namespace grid
