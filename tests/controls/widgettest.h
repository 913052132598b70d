// Helpers for the window-control tests: a shown, active window to put
// controls in, offscreen renders and pixel counts.
#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <ostream>

#include "platform/ui/canvas.h"
#include "platform/ui/color.h"

// Readable texts in failed expectations.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace controlstest {

// A top-level window that is shown and active, so its controls can take the
// focus.
struct ActiveForm {
  ActiveForm() {
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    active = QTest::qWaitForWindowActive(&window);
  }
  QWidget window;
  bool active = false;
};

// What `widget` paints, over `background`.
inline QImage Render(QWidget& widget, platform::ui::TColor background = platform::ui::clFuchsia) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(platform::ui::ToQColor(background));
  widget.render(&image);
  return image;
}

inline platform::ui::TColor At(const QImage& image, int x, int y) {
  return platform::ui::FromQColor(image.pixelColor(x, y));
}

// How many pixels of `area` have exactly `color`.
inline int Count(const QImage& image, platform::ui::TColor color, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (At(image, x, y) == color) ++n;
  return n;
}

// Bounding box of the pixels of `area` that differ from `background`.
inline QRect Ink(const QImage& image, platform::ui::TColor background, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (At(image, x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

// A caption font large and bold enough that its strokes hold pixels of the
// exact font colour.
inline platform::ui::TFont BigFont(platform::ui::TColor color, int size = 20) {
  platform::ui::TFont font;
  font.Size = size;
  font.Style = {platform::ui::TFontStyle::fsBold};
  font.Color = color;
  return font;
}

}  // namespace controlstest
