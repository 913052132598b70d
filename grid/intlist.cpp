/*
 * A vector of ints that reports changes through OnChange, passing back the two numbers given at
 * construction; SetItems, Add, Delete and each number of SetCommaText fire it, while Insert, Move
 * and Clear do not. Indexed access throws through CheckIndex outside 0..limit-1. TSortIndexList
 * packs each sort column and its direction into one item, with the direction in the top bit.
 */
#include "grid/intlist.h"

#include <QStringList>

#include "platform/exception/exception.h"

namespace grid {

void TIntList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit)
    throw platform::Exception("List index out of bounds (" + std::to_string(index) + ")");
}

void TIntList::Changed() {
  if (OnChange) OnChange(*this, param1_, param2_);
}

int TIntList::Items(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

void TIntList::SetItems(int index, int value) {
  CheckIndex(index, Count());
  items_[static_cast<std::size_t>(index)] = value;
  Changed();
}

void TIntList::Add(int value) {
  items_.push_back(value);
  Changed();
}

void TIntList::Insert(int index, int value) {
  // The limit is Count()+1, so index Count() is allowed and appends.
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, value);
}

void TIntList::Move(int from, int to) {
  CheckIndex(from, Count());
  CheckIndex(to, Count());
  const int item = items_[static_cast<std::size_t>(from)];
  items_.erase(items_.begin() + from);
  // After the erase, `to` is still at most the new size: [a,b,c] with Move(0,2) gives [b,c,a].
  items_.insert(items_.begin() + to, item);
}

void TIntList::Delete(int index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
  Changed();
}

QString TIntList::CommaText() const {
  QStringList parts;
  for (int item : items_) parts << QString::number(item);
  return parts.join(',');
}

void TIntList::SetCommaText(const QString& text) {
  Clear();
  if (text.trimmed().isEmpty()) return;
  for (QString part : text.split(',')) {
    part = part.trimmed();
    // One pair of enclosing quotes is dropped and toInt reads anything else as 0: ` 3,"7",x` gives
    // 3, 7, 0.
    if (part.size() >= 2 && part.startsWith('"') && part.endsWith('"')) part = part.mid(1, part.size() - 2);
    Add(part.toInt());
  }
}

void TSortIndexList::AddIndex(int column, bool ascending) {
  Add(static_cast<int>(static_cast<unsigned>(column) | (ascending ? 0u : kDescendingBit)));
}

// Both sides are masked to their column, so a direction bit in `column` or in an item does not
// change the match.
int TSortIndexList::FindIndex(int column) const {
  for (int i = 0; i < Count(); ++i)
    if (Column(Items(i)) == Column(column)) return i;
  return -1;
}

void TSortIndexList::ToggleIndex(int column) {
  const int i = FindIndex(column);
  if (i < 0) return;
  SetItems(i, static_cast<int>(static_cast<unsigned>(Items(i)) ^ kDescendingBit));
}

}  // namespace grid
