// Test helpers for the grid's painting: renders of the client area or the
// whole grid, and ink boxes of pixels that match a test inside a cell.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "grid/prostringgrid.h"
#include "platform/ui/color.h"

namespace gridtest {

// The client area as it paints now (the grid shown and settled first).
inline QImage RenderClient(grid::TProStringGrid& grid) {
  QImage image(grid.viewport()->size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  grid.viewport()->render(&image);
  return image;
}

// The grid with its frame, without the client area's own painting.
inline QImage RenderFrame(grid::TProStringGrid& grid) {
  QImage image(grid.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  grid.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

inline platform::ui::TColor At(const QImage& image, int x, int y) {
  return platform::ui::FromQColor(image.pixelColor(x, y));
}

// The box of every pixel in `area` for which `ink` holds; empty when none.
inline QRect InkBox(const QImage& image, const QRect& area, const std::function<bool(platform::ui::TColor)>& ink) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (ink(At(image, x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// Text in black on a light cell: pixels clearly darker than the silver lines.
inline bool Dark(platform::ui::TColor c) {
  return platform::ui::GetRValue(c) + platform::ui::GetGValue(c) + platform::ui::GetBValue(c) < 300;
}

inline std::function<bool(platform::ui::TColor)> Exactly(platform::ui::TColor color) {
  return [color](platform::ui::TColor c) { return c == color; };
}

}  // namespace gridtest
