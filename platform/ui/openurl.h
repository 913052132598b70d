// Opening a link found in cell or edit text. Such text is outside input, so
// this is the one way the program hands a link to the desktop: only web and
// mail links are passed on, and never through a shell.
#pragma once

#include <QString>

namespace platform::ui {

// Hands an openable link to the desktop's handler for its scheme; false (and
// nothing happens) for any other text or when the desktop refuses it.
bool OpenURL(const QString& link);

}  // namespace platform::ui
