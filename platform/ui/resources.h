// Pictures and cursors of the program looked up by name, whatever its case,
// as module resources were. They are PNG files compiled into the program
// under ":/resources/"; a cursor keeps its hot spot in the PNG's "HotSpotX"
// and "HotSpotY" text keys.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QString>

namespace platform::ui {

inline constexpr const char* kResourceRoot = ":/resources";

// The resource path for `name` (".png" is added), or an empty string.
QString FindResource(const QString& name);
// The picture named `name`; a null image when there is none. Each picture
// is read once; callers share it until one of them changes its copy.
QImage LoadBitmapResource(const QString& name);
// The stored bytes of the resource named `name` (for pictures that decode
// themselves); empty when there is none.
QByteArray LoadResourceData(const QString& name);
// The cursor named `name`; the arrow cursor when there is none. Each cursor
// is made once; callers share it.
QCursor LoadCursorResource(const QString& name);

}  // namespace platform::ui
