#include "controls/panels/shaperegion.h"

#include <QPolygon>
#include <algorithm>
#include <vector>

namespace controls {

using namespace platform::ui;

namespace {

// The corners of the rounded rectangle are quarters of an ellipse this big.
constexpr int kCornerEllipse = 32;

QRegion Ellipse(const TRect& r) { return QRegion(r.ToQRect(), QRegion::Ellipse); }

QRegion RoundRectangle(int width, int height) {
  // Corner ellipses wider or taller than the panel shrink to fit it.
  const int ew = std::min(kCornerEllipse, width);
  const int eh = std::min(kCornerEllipse, height);
  QRegion region(ew / 2, 0, width - ew / 2 * 2, height);
  region |= QRegion(0, eh / 2, width, height - eh / 2 * 2);
  region |= Ellipse(Bounds(0, 0, ew, eh));
  region |= Ellipse(Bounds(width - ew, 0, ew, eh));
  region |= Ellipse(Bounds(0, height - eh, ew, eh));
  region |= Ellipse(Bounds(width - ew, height - eh, ew, eh));
  return region;
}

}  // namespace

TRect CircleBounds(int width, int height) {
  if (width <= height) return Rect(0, height / 2 - width / 2, width, height / 2 + width / 2);
  return Rect(width / 2 - height / 2, 0, width / 2 + height / 2, height);
}

QRegion GeometricShapeRegion(TShapeType type, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  switch (type) {
    case TShapeType::stTriangle: {
      // Base along the top edge, apex at the bottom centre.
      const QPolygon triangle({QPoint(0, 0), QPoint(0, 0), QPoint(width / 2, height), QPoint(width, 0), QPoint(width, 0)});
      return QRegion(triangle, Qt::WindingFill);
    }
    case TShapeType::stRoundRectangle: return RoundRectangle(width, height);
    case TShapeType::stCircle: return Ellipse(CircleBounds(width, height));
    case TShapeType::stRectangle: return QRegion(0, 0, width, height);
    case TShapeType::stEllipse: return Ellipse(Rect(0, 0, width, height));
    case TShapeType::stText:
    case TShapeType::stNotText: break;
  }
  return {};
}

QRegion CreateRegionFromBitmap(const QImage& bitmap, TColor transparentColor) {
  if (bitmap.isNull()) return {};
  const QImage pixels = bitmap.convertToFormat(QImage::Format_RGB32);
  // A pixel is transparent when red, green and blue all match exactly.
  const TColor key = ColorToRGB(transparentColor);
  const QRgb transparent = qRgb(GetRValue(key), GetGValue(key), GetBValue(key)) & RGB_MASK;
  QRegion result;
  std::vector<QRect> runs;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    runs.clear();
    int x = 0;
    while (x < pixels.width()) {
      while (x < pixels.width() && (line[x] & RGB_MASK) == transparent) ++x;
      const int start = x;
      while (x < pixels.width() && (line[x] & RGB_MASK) != transparent) ++x;
      if (x > start) runs.emplace_back(start, y, x - start, 1);
    }
    if (runs.empty()) continue;
    // The runs of one row are sorted and apart: one band of the region.
    QRegion row;
    row.setRects(runs.data(), static_cast<int>(runs.size()));
    result |= row;
  }
  return result;
}

QRegion FrameBand(const QRegion& region, int width, int height) {
  QRegion inner = region;
  for (int dx = 1; dx <= width; ++dx) inner &= region.translated(dx, 0) & region.translated(-dx, 0);
  for (int dy = 1; dy <= height; ++dy) inner &= region.translated(0, dy) & region.translated(0, -dy);
  return region - inner;
}

}  // namespace controls
