#include "controls/celleditors/typeahead.h"

#include <QApplication>
#include <algorithm>

namespace controls {

namespace {

bool OneLetterRepeated(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(),
                     [&](QChar c) { return c.toCaseFolded() == text.front().toCaseFolded(); });
}

}  // namespace

int TypeAheadSearch::Find(const QStringList& items, int current, const QString& typed) {
  const bool goingOn =
      sinceLastLetter_.isValid() && sinceLastLetter_.elapsed() <= QApplication::keyboardInputInterval();
  sinceLastLetter_.start();
  typedSoFar_ = goingOn ? typedSoFar_ + typed : typed;
  const int count = static_cast<int>(items.size());
  if (count == 0) return -1;

  // A new search, and the same letter again, look from the item after the
  // current one; letters that go on spelling a beginning look at the current
  // one first, which may still start so.
  const bool walk = OneLetterRepeated(typedSoFar_);
  const QString wanted = walk ? typedSoFar_.left(1) : typedSoFar_;
  const bool hasCurrent = current >= 0 && current < count;
  const int start = !hasCurrent ? 0 : walk ? current + 1 : current;
  for (int i = 0; i < count; ++i) {
    const int index = (start + i) % count;
    if (items[index].startsWith(wanted, Qt::CaseInsensitive)) return index;
  }
  return -1;
}

bool IsSearchText(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() && !c.isSpace(); });
}

}  // namespace controls
