// Window shapes as regions: the geometric outlines a shaped panel can take,
// the opaque pixels of a picture, and the band along a region's edge that a
// frame covers.
#pragma once

#include <QImage>
#include <QRegion>

#include "platform/ui/canvas.h"

namespace controls {

enum class TShapeType { stTriangle, stRoundRectangle, stCircle, stRectangle, stEllipse, stText, stNotText };

// The box of the circle of a width x height panel: as wide as the shorter
// side, centred along the longer one (halves truncated).
platform::ui::TRect CircleBounds(int width, int height);

// The region of a geometric shape over a width x height panel; the text
// shapes have none here (empty region).
QRegion GeometricShapeRegion(TShapeType type, int width, int height);

// Every pixel of `bitmap` whose red, green and blue differ from those of
// `transparentColor`, as one-pixel-high runs; an empty region for a null
// bitmap.
QRegion CreateRegionFromBitmap(const QImage& bitmap, platform::ui::TColor transparentColor);

// The pixels of `region` that lie less than `width` pixels across or less
// than `height` pixels up or down from its outside: where a frame of that
// size drawn along the region's edge goes.
QRegion FrameBand(const QRegion& region, int width, int height);

}  // namespace controls
