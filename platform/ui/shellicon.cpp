/*
 * Asks Qt's file icon provider for the path's icon and renders it as a square image of the chosen
 * size.
 */
#include "platform/ui/shellicon.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>

namespace platform::ui {

QImage ShellIcon(const QString& path, bool large) {
  const int size = large ? kLargeShellIconSize : kSmallShellIconSize;
  const QIcon icon = QFileIconProvider().icon(QFileInfo(path));
  if (icon.isNull()) return QImage();
  return icon.pixmap(size, size).toImage();
}

}  // namespace platform::ui
