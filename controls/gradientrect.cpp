#include "controls/gradientrect.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <vector>

namespace controls {

using namespace platform::ui;

namespace {

void Fill(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = color;
  canvas.FillRect(r);
}

void Frame(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = color;
  canvas.FrameRect(r);
}

// 256 bands along one axis of `length` pixels; band(a, b) is the rectangle
// from a to b along that axis.
template <class BandRect>
void Linear(TCanvas& canvas, int length, BandRect band, TColor start, TColor end) {
  for (int i = 0; i <= 255; ++i)
    Fill(canvas, band(length * i / 255, length * (i + 1) / 255), GradientStep(start, end, i, 255));
}

void Concentric(TCanvas& canvas, int left, int top, int right, int bottom, TColor start, TColor end) {
  const int w = right - left, h = bottom - top;
  const int larger = h >= w ? h : w;
  const int steps = larger / 2;
  if (steps == 0) {  // a single pixel has no run of colours
    Fill(canvas, Rect(left, top, right, bottom), start);
    return;
  }
  TRect last;
  TColor lastColor = start;
  for (int i = 0; i <= steps; ++i) {
    lastColor = GradientStep(start, end, i, steps);
    const int dy = h * i / larger, dx = w * i / larger;
    last = Rect(left + dx, top + dy, right - dx, bottom - dy);
    Frame(canvas, last, lastColor);
  }
  Fill(canvas, last, lastColor);
}

// From both ends of one axis towards its middle, which takes the last colour.
template <class BandRect>
void EdgesToMiddle(TCanvas& canvas, int length, BandRect band, TColor start, TColor end) {
  int to = 0;
  TColor color = start;
  for (int i = 0; i <= 254; ++i) {
    const int from = length * i / 510;
    to = length * (i + 1) / 510;
    color = GradientStep(start, end, i, 255);
    Fill(canvas, band(from, to), color);
    Fill(canvas, band(length - to, length - from), color);
  }
  Fill(canvas, band(to, length - to), color);
}

using Band = std::vector<TPoint>;

// Step i of the bands leaving the top-left corner.
Band FromTopLeft(int i, int w, int h) {
  return {{0, h * i / 128}, {0, h * (i + 1) / 128}, {w * (i + 1) / 128, 0}, {w * i / 128, 0}};
}

// Step j of the bands past the diagonal, reaching the bottom-right corner.
Band TowardsBottomRight(int j, int w, int h) {
  return {{w * j / 128, h}, {w * (j + 1) / 128, h}, {w, h * (j + 1) / 128}, {w, h * j / 128}};
}

// Step i of the bands leaving the bottom-right corner.
Band FromBottomRight(int i, int w, int h) {
  return {{w - w * i / 128, h}, {w - w * (i + 1) / 128, h}, {w, h - h * (i + 1) / 128}, {w, h - h * i / 128}};
}

Band Mirrored(Band band, int w) {
  for (TPoint& p : band) p.X = w - p.X;
  return band;
}

// Modes 6..9 paint polygon bands on a scratch picture the size of the
// rectangle, then put it in place.
void Corners(TCanvas& canvas, int mode, int left, int top, int w, int h, TColor start, TColor end) {
  QImage scratch(w, h, QImage::Format_RGB32);
  scratch.fill(Qt::white);
  {
    QPainter painter(&scratch);
    TCanvas bands(painter);
    bands.Pen.Style = TPenStyle::psClear;
    bands.Brush.Style = TBrushStyle::bsSolid;
    const bool mirror = mode == 7 || mode == 9;
    auto paint = [&](const Band& band) { bands.Polygon(mirror ? Mirrored(band, w) : band); };
    if (mode == 6 || mode == 7) {
      for (int i = 0; i <= 256; ++i) {
        bands.Brush.Color = GradientStep(start, end, i, 256);
        paint(i < 128 ? FromTopLeft(i, w, h) : TowardsBottomRight(i - 128, w, h));
      }
    } else {
      for (int i = 0; i <= 128; ++i) {
        bands.Brush.Color = GradientStep(start, end, i, 128);
        paint(FromTopLeft(i, w, h));
        paint(FromBottomRight(i, w, h));
      }
    }
  }
  canvas.Draw(left, top, scratch);
}

// A frame `frameWidth` wide over (l, t, r + 1, b + 1): solid in one colour,
// or running from the start colour at both edges to the end colour inside.
void GradientFrame(TCanvas& canvas, int l, int t, int r, int b, int frameWidth, int half, TColor start, TColor end) {
  if (start == end) {
    canvas.Pen.Color = start;
    canvas.Pen.Width = frameWidth;
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Rectangle(Rect(l, t, r + 1, b + 1));
    canvas.Brush.Style = TBrushStyle::bsSolid;
    return;
  }
  canvas.Pen.Width = 1;
  l += half;
  t += half;
  r -= half;
  b -= half;
  for (int i = 0; i <= half; ++i) {
    const TColor color = GradientStep(start, end, i, half);
    const int d = half - i;
    Frame(canvas, Rect(l - d, t - d, r + d + 1, b + d + 1), color);
    Frame(canvas, Rect(l + d, t + d, r - d + 1, b - d + 1), color);
  }
  canvas.Brush.Style = TBrushStyle::bsSolid;
}

}  // namespace

TColor GradientStep(TColor startColor, TColor endColor, int i, int n) {
  const TColor s = ColorToRGB(startColor), e = ColorToRGB(endColor);
  auto channel = [&](int a, int b) { return a + (b - a) * i / n; };
  return RGB(channel(GetRValue(s), GetRValue(e)), channel(GetGValue(s), GetGValue(e)),
             channel(GetBValue(s), GetBValue(e)));
}

void DrawGradientRect(TCanvas& canvas, int mode, int left, int top, int right, int bottom, TColor startColor,
                      TColor endColor) {
  const int w = right - left, h = bottom - top;
  if (mode > 10 || mode < 0) mode = 2;
  // Without area there is nothing to fill, and the runs below would divide by zero.
  if (mode == 10 || w <= 0 || h <= 0) return;
  auto columns = [&](int a, int b) { return Rect(left + a, top, left + b, bottom); };
  auto rows = [&](int a, int b) { return Rect(left, top + a, right, top + b); };
  switch (mode) {
    case 0: Fill(canvas, Rect(left, top, right, bottom), startColor); break;
    case 1: Linear(canvas, w, columns, startColor, endColor); break;
    case 2: Linear(canvas, h, rows, startColor, endColor); break;
    case 3: Concentric(canvas, left, top, right, bottom, startColor, endColor); break;
    case 4: EdgesToMiddle(canvas, h, rows, startColor, endColor); break;
    case 5: EdgesToMiddle(canvas, w, columns, startColor, endColor); break;
    default: Corners(canvas, mode, left, top, w, h, startColor, endColor); break;
  }
}

void DrawGradientFrame(TCanvas& canvas, int mode, int x1, int y1, int x2, int y2, int frameWidth, TColor startColor,
                       TColor endColor) {
  if (frameWidth < 0) frameWidth = 0;
  if (mode == 0 && (std::abs(x2 - x1) <= frameWidth || std::abs(y2 - y1) <= frameWidth)) mode = 1;
  int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  const int half = frameWidth / 2 + 1;
  canvas.Pen.Mode = TPenMode::pmCopy;
  if (mode >= 1 && mode <= 9) {
    DrawGradientRect(canvas, mode, l, t, r + 1, b + 1, startColor, endColor);
  } else if (mode >= 10) {
    GradientFrame(canvas, l, t, r, b, frameWidth, half, startColor, endColor);
    l += half;
    t += half;
    r -= half;
    b -= half;
    DrawGradientRect(canvas, 1, l + 1, t + 1, r, b, startColor, startColor);
  } else if (mode == 0) {
    GradientFrame(canvas, l, t, r, b, frameWidth, half, startColor, endColor);
  }
}

}  // namespace controls
