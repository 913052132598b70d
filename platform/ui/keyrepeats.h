// Tells a key's own press from the presses the keyboard repeats while the
// key is held down. Qt marks a repeat only as far as the platform lets it:
// the X server sends each repeat as a release and a press with the same
// time on them, and Qt marks the pair only when, while it handles the
// release, the press has already been read from the server, which now and
// then it has not. Nobody lets a key go and presses it again within the
// same millisecond, so a press bearing the time of its key's last release
// is a repeat too, and that release did not let the key go.
#pragma once

#include <QHash>

class QKeyEvent;

namespace platform::ui {

class KeyRepeats {
 public:
  // Whether the press repeats a key held down.
  bool Repeats(const QKeyEvent& press) const;
  void Released(const QKeyEvent& release);

 private:
  QHash<int, quint64> releaseTimes_;  // by key; an event made without a time has none
};

}  // namespace platform::ui
