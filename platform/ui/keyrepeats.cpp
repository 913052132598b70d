/*
 * Treats a press as a repeat when Qt marks it so, or when its time equals its key's last recorded
 * release time. That second test works only if Released sees each release.
 */
#include "platform/ui/keyrepeats.h"

#include <QKeyEvent>

namespace platform::ui {

bool KeyRepeats::Repeats(const QKeyEvent& press) const {
  if (press.isAutoRepeat()) return true;
  const auto release = releaseTimes_.constFind(press.key());
  return press.timestamp() != 0 && release != releaseTimes_.cend() && *release == press.timestamp();
}

void KeyRepeats::Released(const QKeyEvent& release) { releaseTimes_.insert(release.key(), release.timestamp()); }

}  // namespace platform::ui
