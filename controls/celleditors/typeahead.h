// Finding an item of a list by typing its first letters, as desktop lists
// do: a letter typed after a pause goes to the next item that starts with
// it, round from the last item to the first; letters typed in quick
// succession spell a longer beginning, and one letter pressed again and
// again walks on through the items that start with it.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

namespace controls {

class TypeAheadSearch {
 public:
  // The item `typed` leads to from item `current` (-1 or beyond the items:
  // none), counting the letters typed just before it; -1 when no item
  // starts so. Case does not matter.
  int Find(const QStringList& items, int current, const QString& typed);

 private:
  QString typedSoFar_;
  QElapsedTimer sinceLastLetter_;
};

// Whether `text`, what a key typed, is something to search for: printable
// and not blank.
bool IsSearchText(const QString& text);

}  // namespace controls
