// The desktop's icon for a file or folder, as the shell's file information
// gave it: small (16 pixels) or large (32 pixels).
#pragma once

#include <QImage>
#include <QString>

namespace platform::ui {

inline constexpr int kSmallShellIconSize = 16;
inline constexpr int kLargeShellIconSize = 32;

// The icon for `path` (a folder when it names a directory); a null image
// when the desktop has none.
QImage ShellIcon(const QString& path, bool large);

}  // namespace platform::ui
