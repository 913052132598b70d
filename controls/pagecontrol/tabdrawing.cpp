/*
 * Draws the parts of a page control's tabs onto a TCanvas: a banded gradient, transparent copies
 * of a QImage piece (plain or stretched), a three-slice tab picture built from those copies, and a
 * close button. RoundHalfEven rounds every band colour, band offset and band size in the gradient.
 * The tab-picture routines and the close-glyph path take the image's bottom-left pixel as the
 * transparent colour and pass it down to DrawTransparentBitmap. The gradient and the drawn close
 * button set the canvas pen and brush themselves and leave them changed.
 */
#include "controls/pagecontrol/tabdrawing.h"

#include <algorithm>
#include <cmath>

namespace controls {

using namespace platform::ui;

namespace {

// Nearest integer, halves to the even neighbour.
int RoundHalfEven(double value) {
  // Rounds by the distance above the floor, so negative inputs work too: -1.25 has floor -2 and
  // fraction 0.75 and gives -1.
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return static_cast<int>(floor) + 1;
  if (fraction < 0.5) return static_cast<int>(floor);
  // Exactly halfway: 2.5 gives 2 and 3.5 gives 4; for -0.5 the floor is -1, -1 % 2 is -1 in C++,
  // and the result is 0.
  const int lower = static_cast<int>(floor);
  return lower % 2 == 0 ? lower : lower + 1;
}

// Colours of the close button's box fill, box outline and cross.
struct CloseColors {
  // Chosen per state by ColorsFor and applied by DrawCloseButton to the brush, the box pen and the
  // cross pen.
  TColor fill, outline, cross;
};

// Normal, and any value outside the three cases, falls through to the last return: white box, gray
// outline, black cross.
CloseColors ColorsFor(CloseButtonState state) {
  switch (state) {
    case CloseButtonState::Hot: return {clWhite, clBlack, clGray};
    case CloseButtonState::Pressed: return {clSilver, clBlack, clBlack};
    case CloseButtonState::Normal: break;
  }
  return {clWhite, clGray, clBlack};
}

}  // namespace

void DrawTabGradient(TCanvas& canvas, TColor fromColor, TColor toColor, bool horizontal, const TRect& rect, int steps) {
  // 1. Both colours as plain RGB; no steps still makes one band.
  const TColor from = ColorToRGB(fromColor);
  const TColor to = ColorToRGB(toColor);
  if (steps < 1) steps = 1;
  // 2. Per-channel step and band size as real numbers.
  const double stepR = (GetRValue(to) - GetRValue(from)) / static_cast<double>(steps);
  const double stepG = (GetGValue(to) - GetGValue(from)) / static_cast<double>(steps);
  const double stepB = (GetBValue(to) - GetBValue(from)) / static_cast<double>(steps);
  // Width 100 over 16 steps gives a band of 6.25 pixels and a bandSize of 6.
  const double band = (horizontal ? rect.Width() : rect.Height()) / static_cast<double>(steps);
  const int bandSize = RoundHalfEven(band);
  // 3. One rectangle per band, one pixel longer than the band.
  canvas.Pen.Style = TPenStyle::psSolid;
  canvas.Pen.Width = 1;
  canvas.Pen.Mode = TPenMode::pmCopy;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  for (int i = 0; i < steps; ++i) {
    // Band i gets from + i·step, so the last band stops one step short of `to`: 200 to 40 over 16
    // steps ends at 200 - 150 = 50.
    const TColor color = RGB(GetRValue(from) + RoundHalfEven(i * stepR), GetGValue(from) + RoundHalfEven(i * stepG),
                             GetBValue(from) + RoundHalfEven(i * stepB));
    canvas.Pen.Color = color;
    canvas.Brush.Color = color;
    // With width 100 and 16 steps, band 2 starts at 12 (12.5 rounds to even) and ends at 12 + 6 +
    // 1 = 19, where band 3 starts (18.75 rounds to 19). The last band starts at 94 and reaches
    // 101, one pixel past rect.Right.
    const int offset = RoundHalfEven(i * band);
    if (horizontal)
      canvas.Rectangle(Rect(rect.Left + offset, rect.Top, rect.Left + offset + bandSize + 1, rect.Bottom));
    else
      canvas.Rectangle(Rect(rect.Left, rect.Top + offset, rect.Right, rect.Top + offset + bandSize + 1));
  }
}

void DrawTransparentBitmap(TCanvas& canvas, const QImage& bitmap, int xDest, TColor transparentColor, int ySrc,
                           int xSrc, int height, int width, int yDest) {
  if (bitmap.isNull() || width <= 0 || height <= 0) return;
  // What the AND of a monochrome mask and the OR of the masked source leave
  // on the destination: every pixel but those of the transparent colour.
  canvas.DrawTransparent(xDest, yDest, bitmap.copy(xSrc, ySrc, width, height), transparentColor);
}

void DrawTransparentBitmapStretched(TCanvas& canvas, const QImage& bitmap, int xDest, TColor transparentColor,
                                    int hSrc, int wSrc, int ySrc, int xSrc, int destHeight, int destWidth, int yDest) {
  if (bitmap.isNull() || wSrc <= 0 || hSrc <= 0 || destWidth <= 0 || destHeight <= 0) return;
  // Qt::FastTransformation does not blend neighbouring pixels, so pixels of the transparent colour
  // keep their exact value after stretching.
  const QImage piece = bitmap.copy(xSrc, ySrc, wSrc, hSrc)
                           .scaled(destWidth, destHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  canvas.DrawTransparent(xDest, yDest, piece, transparentColor);
}

// Picture 20 wide, length 60: columns 0–9 at x, columns 9–10 stretched to 40 pixels at x + 10, and
// columns 10–19 at x + 50. When length ≤ the picture width, the stretched width is ≤ 0 and the
// middle is skipped.
void DrawTabPictureHorizontal(const QImage& bitmap, TCanvas& canvas, int x, int length, int y) {
  if (bitmap.isNull()) return;
  const int wb = bitmap.width(), hb = bitmap.height();
  const int half = wb / 2;
  const TColor transparent = FromQColor(bitmap.pixelColor(0, hb - 1));
  DrawTransparentBitmap(canvas, bitmap, x, transparent, 0, 0, hb, half, y);
  DrawTransparentBitmapStretched(canvas, bitmap, x + half, transparent, hb, 2, 0, half - 1, hb, length - wb, y);
  DrawTransparentBitmap(canvas, bitmap, x + half + length - wb, transparent, 0, half, hb, half, y);
}

// The same three slices as the horizontal form, using rows: the top half, rows half - 1 and half
// stretched over length - height, then the bottom half.
void DrawTabPictureVertical(const QImage& bitmap, TCanvas& canvas, int x, int length, int y) {
  if (bitmap.isNull()) return;
  const int wb = bitmap.width(), hb = bitmap.height();
  const int half = hb / 2;
  const TColor transparent = FromQColor(bitmap.pixelColor(0, hb - 1));
  DrawTransparentBitmap(canvas, bitmap, x, transparent, 0, 0, half, wb, y);
  DrawTransparentBitmapStretched(canvas, bitmap, x, transparent, 2, wb, half - 1, 0, length - hb, wb, y + half);
  DrawTransparentBitmap(canvas, bitmap, x, transparent, half, 0, half, wb, y + half + length - hb);
}

void DrawCloseButton(TCanvas& canvas, int x, int y, CloseButtonState state, bool upward, const QImage& glyph) {
  constexpr int kBoxWidth = 12, kBoxHeight = 11;
  // A glyph is cut to at most 12 × 11 and drawn where the box would be; state then plays no part.
  if (!glyph.isNull()) {
    const TColor transparent = FromQColor(glyph.pixelColor(0, glyph.height() - 1));
    DrawTransparentBitmap(canvas, glyph, x + 2, transparent, 0, 0, std::min(kBoxHeight, glyph.height()),
                          std::min(kBoxWidth, glyph.width()), upward ? y - 13 : y + 2);
    return;
  }
  const CloseColors colors = ColorsFor(state);
  canvas.Pen.Style = TPenStyle::psSolid;
  canvas.Pen.Width = 1;
  canvas.Pen.Mode = TPenMode::pmCopy;
  canvas.Pen.Color = colors.outline;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = colors.fill;
  // Rows of a tab on the left mirror about the origin: y + k becomes y - k - 1.
  auto row = [&](int k) { return upward ? y - k - 1 : y + k; };
  if (upward) canvas.Rectangle(Rect(x + 2, y - 13, x + 14, y - 2));
  else canvas.Rectangle(Rect(x + 2, y + 2, x + 14, y + 13));
  canvas.Pen.Color = colors.cross;
  const struct {
    int x1, k1, x2, k2;
  } cross[] = {{5, 9, 11, 4}, {6, 9, 10, 4}, {5, 5, 11, 10}, {6, 5, 10, 10}};
  for (const auto& line : cross) {
    canvas.MoveTo(x + line.x1, row(line.k1));
    canvas.LineTo(x + line.x2, row(line.k2));
  }
}

}  // namespace controls
