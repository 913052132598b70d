/*
 * Implements the shared drawing routines on top of the platform's canvas and text drawing. The
 * text routines turn TAlignment and TVerticalAlignment into text-drawing flags and draw with a
 * clear brush, so the text goes over whatever is already painted. The gradients draw one line per
 * pixel row or column, each line in a colour blended by its position. DrawAlphaBitmap reads back
 * what the target image holds under the picture, mixes every pixel with the integer blend, and
 * draws the opaque result.
 */
#include "controls/controldrawing.h"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "platform/ui/drawtext.h"

namespace controls {

using namespace platform::ui;

namespace {

// Any other value, taLeftJustify included, gives DT_LEFT.
unsigned HorizontalFlag(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify: return DT_RIGHT;
    case TAlignment::taCenter: return DT_CENTER;
    case TAlignment::taLeftJustify: break;
  }
  return DT_LEFT;
}

// Any other value, vaTop included, gives DT_TOP.
unsigned VerticalFlag(TVerticalAlignment alignment) {
  switch (alignment) {
    case TVerticalAlignment::vaMiddle: return DT_VCENTER;
    case TVerticalAlignment::vaBottom: return DT_BOTTOM;
    case TVerticalAlignment::vaTop: break;
  }
  return DT_TOP;
}

// Text is drawn over whatever is there; the brush is solid again afterwards.
void DrawTextClear(TCanvas& canvas, const QString& text, const TRect& rect, unsigned flags) {
  // DrawText gets a copy, so the caller's const rectangle is never touched.
  TRect r = rect;
  canvas.Brush.Style = TBrushStyle::bsClear;
  platform::ui::DrawText(canvas, text, r, flags);
  canvas.Brush.Style = TBrushStyle::bsSolid;
}

// std::nearbyint rounds in the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2, and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// One line for each of `count` steps, blended from one colour to the other;
// line(i) draws line i with the pen.
template <class Line>
void DrawLines(TCanvas& canvas, int count, TColor fromColor, TColor toColor, Line line) {
  canvas.Pen.Style = TPenStyle::psSolid;
  canvas.Pen.Width = 1;
  // Line i gets the factor i / count, so the first line is exactly fromColor and the last stops
  // one step short of toColor. For example, a count of 4 gives the factors 0, 0.25, 0.5 and 0.75.
  // A count of zero or less draws nothing.
  for (int i = 0; i < count; ++i) {
    canvas.Pen.Color = TGraphicsProvider::BlendColorsByFactor(fromColor, toColor, static_cast<double>(i) / count);
    line(i);
  }
}

}  // namespace

TColor TGraphicsProvider::BlendColors(TColor colour1, TColor colour2, int alpha) {
  assert(alpha >= 0 && alpha <= 255);
  // ColorToRGB resolves system colours to plain RGB before the channels are masked.
  const std::uint32_t c1 = ColorToRGB(colour1), c2 = ColorToRGB(colour2);
  const std::uint32_t a = static_cast<std::uint32_t>(alpha), rest = 255 - a;
  // Red and blue share one product, green has its own.
  const std::uint32_t redBlue = (((c1 & 0xFF00FF) * a + (c2 & 0xFF00FF) * rest) >> 8) & 0xFF00FF;
  // For one channel, the sum of the two products is at most 255 * 255 = 65025, which fits in the
  // 16 bits below the next masked channel. For example, red values of 200 and 100 at alpha 128
  // give (25600 + 12700) >> 8 = 149.
  const std::uint32_t green = (((c1 & 0x00FF00) * a + (c2 & 0x00FF00) * rest) >> 8) & 0x00FF00;
  return redBlue | green;
}

TColor TMaskProvider::BlendColors(TColor colour1, TColor colour2, int alpha) {
  return TGraphicsProvider::BlendColors(colour1, colour2, alpha);
}

TColor TGraphicsProvider::BlendColorsByFactor(TColor colour1, TColor colour2, double factor) {
  const TColor c1 = ColorToRGB(colour1), c2 = ColorToRGB(colour2);
  // A factor of 0 gives colour1 and a factor of 1 gives colour2. For example, 100 and 201 at 0.5
  // give 150.5, which rounds to 150.
  auto mix = [factor](int a, int b) { return RoundHalfEven(a * (1 - factor) + b * factor); };
  return RGB(mix(GetRValue(c1), GetRValue(c2)), mix(GetGValue(c1), GetGValue(c2)), mix(GetBValue(c1), GetBValue(c2)));
}

void TGraphicsProvider::DrawFocusFrame(TCanvas& canvas, const TRect& rect, bool solid) {
  // The solid frame is drawn with the brush, which is set to the highlight colour and stays so
  // afterwards; the dotted frame leaves the brush as it was.
  if (solid) {
    canvas.Brush.Color = clHighlight;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FrameRect(rect);
  } else {
    canvas.DrawFocusRect(rect);
  }
}

void TGraphicsProvider::DrawVerticalGradient(TCanvas& canvas, const TRect& rect, TColor fromColor, TColor toColor) {
  DrawLines(canvas, rect.Height(), fromColor, toColor, [&](int i) {
    canvas.MoveTo(rect.Left, rect.Top + i);
    canvas.LineTo(rect.Right, rect.Top + i);
  });
}

void TGraphicsProvider::DrawHorizontalGradient(TCanvas& canvas, const TRect& rect, TColor fromColor, TColor toColor) {
  DrawLines(canvas, rect.Width(), fromColor, toColor, [&](int i) {
    canvas.MoveTo(rect.Left + i, rect.Top);
    canvas.LineTo(rect.Left + i, rect.Bottom);
  });
}

void TGraphicsProvider::DrawText(TCanvas& canvas, const TRect& rect, bool rightToLeft, const QString& text,
                                 TAlignment alignment) {
  // DT_VCENTER takes effect together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand as a
  // literal character.
  unsigned flags = DT_SINGLELINE | DT_VCENTER | DT_EXTERNALLEADING | DT_NOPREFIX | DT_END_ELLIPSIS;
  flags |= HorizontalFlag(alignment);
  if (rightToLeft) flags |= DT_RTLREADING;
  DrawTextClear(canvas, text, rect, flags);
}

void TGraphicsProvider::DrawTextEx(TCanvas& canvas, const TRect& rect, const QString& text, bool wordWrap,
                                   TVerticalAlignment verticalAlignment, TAlignment alignment) {
  // With word wrap, DT_WORDBREAK replaces DT_SINGLELINE. Unlike DrawText, this routine adds no
  // ellipsis and no right-to-left flag.
  const unsigned flags = DT_NOPREFIX | HorizontalFlag(alignment) | VerticalFlag(verticalAlignment) |
                         (wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextClear(canvas, text, rect, flags);
}

void TDrawProvider::DrawAlphaBitmap(TCanvas& canvas, int x, int y, const QImage& bitmap) {
  // Only a canvas that paints into a QImage can be read back. A picture without alpha, or any
  // other device, is drawn directly.
  const auto* target = dynamic_cast<const QImage*>(canvas.Painter().device());
  if (!bitmap.hasAlphaChannel() || !target) {
    canvas.Draw(x, y, bitmap);
    return;
  }
  // The picture is converted to non-premultiplied ARGB32, so qAlpha reads each pixel's opacity and
  // its colour is used as it stands.
  const QImage source = bitmap.convertToFormat(QImage::Format_ARGB32);
  // What the canvas holds under the picture; outside the canvas counts as black.
  QImage background(source.size(), QImage::Format_RGB32);
  background.fill(Qt::black);
  {
    // The inner block ends the copier painter, finishing its drawing, before background's pixels
    // are read.
    QPainter copier(&background);
    copier.drawImage(0, 0, *target, x, y, source.width(), source.height());
  }
  QImage result(source.size(), QImage::Format_RGB32);
  for (int row = 0; row < source.height(); ++row) {
    const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(row));
    const auto* back = reinterpret_cast<const QRgb*>(background.constScanLine(row));
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(row));
    for (int col = 0; col < source.width(); ++col) {
      // The pixel's alpha weighs the picture against the background: 255 keeps the picture and 0
      // keeps the background, in each case less what the >> 8 loses.
      const TColor blended = TMaskProvider::BlendColors(FromQColor(QColor::fromRgb(src[col])),
                                                        FromQColor(QColor::fromRgb(back[col])), qAlpha(src[col]));
      out[col] = qRgb(GetRValue(blended), GetGValue(blended), GetBValue(blended));
    }
  }
  // result is opaque RGB32, so drawing it replaces the area instead of blending a second time.
  canvas.Draw(x, y, result);
}

}  // namespace controls
