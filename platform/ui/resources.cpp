#include "platform/ui/resources.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPixmap>

namespace platform::ui {

QString FindResource(const QString& name) {
  // The resource tree is fixed once the program runs; read it once.
  static const QHash<QString, QString> byUpperName = [] {
    QHash<QString, QString> map;
    const QDir root(kResourceRoot);
    for (const QString& file : root.entryList({"*.png"}, QDir::Files))
      map.insert(file.left(file.size() - 4).toUpper(), root.filePath(file));
    return map;
  }();
  return byUpperName.value(name.toUpper());
}

QImage LoadBitmapResource(const QString& name) {
  const QString path = FindResource(name);
  if (path.isEmpty()) return QImage();
  // The pictures are fixed too, and a list's every fill asks for its icons
  // again: each is decoded once and handed out as a shared copy.
  static QHash<QString, QImage> decoded;
  const auto found = decoded.constFind(path);
  if (found != decoded.constEnd()) return *found;
  return *decoded.insert(path, QImage(path));
}

QByteArray LoadResourceData(const QString& name) {
  const QString path = FindResource(name);
  if (path.isEmpty()) return QByteArray();
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QCursor LoadCursorResource(const QString& name) {
  const QString path = FindResource(name);
  if (path.isEmpty()) return QCursor(Qt::ArrowCursor);
  // Every scroll view and cell editor registers its cursors as it is made:
  // each cursor is made from its picture once and handed out as a copy.
  static QHash<QString, QCursor> made;
  const auto found = made.constFind(path);
  if (found != made.constEnd()) return *found;
  const QImage image = LoadBitmapResource(name);
  return *made.insert(path, QCursor(QPixmap::fromImage(image), image.text("HotSpotX").toInt(),
                                    image.text("HotSpotY").toInt()));
}

}  // namespace platform::ui
