/*
 * Stateless drawing helpers that all paint through a TCanvas. DrawGradient blends each channel
 * linearly and fills one row or column at a time, or fills once when both ends resolve to the same
 * colour. DrawGradientPart, DrawGradientBox, DrawSeparatorLine and DrawBackground all come down to
 * DrawGradient and FillSolid. DrawGradientPart works out the end colours of one slice of a larger
 * gradient, so slices drawn separately join. DrawBackground composes its gradient and picture
 * offscreen before copying them, and DrawGlyph recolours two-tone glyphs.
 */
#include "controls/menus/menudrawing.h"

#include <QPainter>
#include <algorithm>

#include "platform/ui/color.h"

namespace controls::styledmenus {

using namespace platform::ui;

namespace {

// The colour at line `i` of `n` going from `from` to `to`.
TColor Blend(TColor from, TColor to, int i, int n) {
  // Integer interpolation per channel. The bytes promote to int, so a falling channel goes
  // negative correctly, and the division truncates towards zero. Example: a = 255, b = 0, i = 1, n
  // = 4 gives 255 + (-255 * 1) / 4 = 192. `n` must not be zero.
  auto channel = [&](std::uint8_t a, std::uint8_t b) { return a + (b - a) * i / n; };
  return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
             channel(GetBValue(from), GetBValue(to)));
}

// Alpha is masked off, so only pure black and pure white RGB values pass. An image with no pixels
// counts as black-and-white.
bool IsBlackOrWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
      if (pixel != 0 && pixel != 0xFFFFFF) return false;
    }
  return true;
}

}  // namespace

void FillSolid(TCanvas& canvas, const TRect& rect, TColor color) {
  // FrameSolid below has no such clNone test.
  if (color == clNone) return;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = color;
  canvas.FillRect(rect);
}

void FrameSolid(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = color;
  canvas.FrameRect(rect);
}

TRect CenterRect(const TRect& rect, int w, int h) {
  TRect centred;
  // The right edge comes from the sum of both edges, so integer division splits the spare space.
  // Example: rect 0..10, w = 3 gives Right = (0 + 10 + 3) / 2 = 6 and Left = 3, leaving 3 pixels
  // before the box and 4 after it.
  centred.Right = (rect.Left + rect.Right + w) / 2;
  centred.Bottom = (rect.Top + rect.Bottom + h) / 2;
  centred.Left = centred.Right - w;
  centred.Top = centred.Bottom - h;
  return centred;
}

void DrawGradient(TCanvas& canvas, const TRect& rect, bool horizontal, TColor colorTo, TColor color) {
  if (rect.IsEmpty() || color == clNone) return;
  if (colorTo == clNone) colorTo = color;
  // ColorToRGB resolves system colours to plain RGB, so they can be split into channels and
  // compared.
  const TColor from = ColorToRGB(color);
  const TColor to = ColorToRGB(colorTo);
  if (from == to) {
    FillSolid(canvas, rect, from);
    return;
  }
  // There are n lines, and line i is blended at i / n, so the last line stops one step short of
  // `to`. Example: 4 rows from 0 to 255 in a channel give 0, 63, 127, 191.
  const int n = horizontal ? rect.Width() : rect.Height();
  for (int i = 0; i < n; ++i) {
    const TRect line = horizontal ? TRect{rect.Left + i, rect.Top, rect.Left + i + 1, rect.Bottom}
                                  : TRect{rect.Left, rect.Top + i, rect.Right, rect.Top + i + 1};
    FillSolid(canvas, line, Blend(from, to, i, n));
  }
}

void DrawGradientPart(TCanvas& canvas, const TRect& part, bool horizontal, TColor colorTo, TColor color,
                      const TRect& whole) {
  const TRect piece = IntersectRect(part, whole);
  if (piece.IsEmpty() || color == clNone) return;
  if (colorTo == clNone) colorTo = color;
  const TColor from = ColorToRGB(color);
  const TColor to = ColorToRGB(colorTo);
  // The slice's end colours are taken on the whole gradient's scale, then DrawGradient spreads
  // them over the slice. Example: `whole` is 100 rows, a channel runs 0 to 200, and the piece is
  // rows 20..30. That gives first = 20 and end = 30, so the slice runs from 40 towards 60 over 10
  // lines (40, 42, ..., 58), the values the whole gradient has there.
  const int n = horizontal ? whole.Width() : whole.Height();
  const int first = horizontal ? piece.Left - whole.Left : piece.Top - whole.Top;
  const int end = first + (horizontal ? piece.Width() : piece.Height());
  // DrawGradient takes the far colour first, so the `end` colour goes in the colorTo place.
  DrawGradient(canvas, piece, horizontal, Blend(from, to, end, n), Blend(from, to, first, n));
}

void DrawGradientBox(TCanvas& canvas, const TRect& rect, TColor fill, TColor border, bool horizontal, TColor colorTo,
                     TColor color) {
  // `fill` only switches the gradient on or off; its colours come from `color` and `colorTo`.
  if (fill != clNone && color != clNone) DrawGradient(canvas, rect, horizontal, colorTo, color);
  if (border != clNone) FrameSolid(canvas, rect, border);
}

void DrawSeparatorLine(TCanvas& canvas, const TRect& rect, int margin, int gradientWidth, TGradientType type,
                       bool horizontal, TColor colorTo, TColor color) {
  if (color == clNone) return;
  const TColor ends = colorTo == clNone ? color : colorTo;
  // Work along the line: `start`/`stop` are its two ends, the other two
  // coordinates its thickness.
  const int start = (horizontal ? rect.Left : rect.Top) + margin;
  const int stop = (horizontal ? rect.Right : rect.Bottom) - margin;
  auto span = [&](int from, int to) {
    return horizontal ? TRect{from, rect.Top, to, rect.Bottom} : TRect{rect.Left, from, rect.Right, to};
  };
  const int length = stop - start;
  int g = gradientWidth;
  // A horizontal gtBoth splits `gradientWidth` between its two ends (g / 2 each), while a vertical
  // one fades over the full width at each end.
  if (!horizontal && type == TGradientType::gtBoth) g *= 2;
  // Without a plain part, the fade is cut to the line's length and covers all of it. Example:
  // horizontal rect 0..100, margin 10, gradientWidth 20, gtLeft gives start 10, stop 90 and length
  // 80, so 30..90 is solid and 10..30 fades.
  const bool plainPart = g < length;
  if (!plainPart) g = length;
  // Down a vertical line the ends swap: gtLeft fades at the bottom, gtRight at the top.
  if (!horizontal && type != TGradientType::gtBoth)
    type = type == TGradientType::gtLeft ? TGradientType::gtRight : TGradientType::gtLeft;

  // gtLeft and gtRight fade from `color` at the tip into `ends`, which also fills the plain part.
  // gtBoth has `ends` at both tips and reaches `color` in the solid middle.
  switch (type) {
    case TGradientType::gtLeft:
      if (plainPart) FillSolid(canvas, span(start + g, stop), ColorToRGB(ends));
      DrawGradient(canvas, span(start, start + g), horizontal, ends, color);
      break;
    case TGradientType::gtRight:
      if (plainPart) FillSolid(canvas, span(start, stop - g), ColorToRGB(ends));
      DrawGradient(canvas, span(stop - g, stop), horizontal, color, ends);
      break;
    case TGradientType::gtBoth:
      if (plainPart) FillSolid(canvas, span(start + g / 2, stop - g / 2), ColorToRGB(color));
      DrawGradient(canvas, span(start, start + g / 2), horizontal, color, ends);
      DrawGradient(canvas, span(stop - g / 2, stop), horizontal, ends, color);
      break;
  }
}

void DrawBackground(TCanvas& canvas, const TRect& rect, const TBackground& background) {
  TRect area = rect;
  // Negative inflation takes the margins off each side. An area the margins swallow draws nothing
  // and makes no zero-sized image.
  InflateRect(area, -background.MarginX(), -background.MarginY());
  if (area.IsEmpty()) return;
  const int W = area.Width();
  const int H = area.Height();
  // Everything is composed in the image's own coordinates on a transparent image the size of the
  // area, then copied to the canvas once at the end.
  QImage work(W, H, QImage::Format_ARGB32_Premultiplied);
  work.fill(Qt::transparent);
  {
    // Scoped so this painter is finished with `work` before `work` is drawn onto `canvas`.
    QPainter painter(&work);
    TCanvas workCanvas(painter);
    DrawGradient(workCanvas, {0, 0, W, H}, background.GradientDirection() == TGradientDirection::gdHorizontal,
                 background.ColorTo(), background.Color());
    const QImage& picture = background.Image();
    if (!picture.isNull()) {
      const int w = picture.width();
      const int h = picture.height();
      const int dx = background.OffsetX();
      const int dy = background.OffsetY();
      // Each position is shifted by the offsets. Example: W = 200, w = 50, dx = 5 gives left 5,
      // right 155, centre 80.
      const int left = dx;
      const int right = W - w + dx;
      const int centre = (W - w) / 2 + dx;
      const int top = dy;
      const int bottom = H - h + dy;
      auto place = [&](int x, int y) { workCanvas.DrawTransparent(x, y, picture); };
      switch (background.Position()) {
        case TBackgroundPosition::bpTopLeft: place(left, top); break;
        case TBackgroundPosition::bpTopRight: place(right, top); break;
        case TBackgroundPosition::bpBottomLeft: place(left, bottom); break;
        case TBackgroundPosition::bpBottomRight: place(right, bottom); break;
        case TBackgroundPosition::bpTopCenter: place(centre, top); break;
        case TBackgroundPosition::bpBottomCenter: place(centre, bottom); break;
        case TBackgroundPosition::bpCenter: place(centre, (H - h) / 2 + dy); break;
        case TBackgroundPosition::bpXY: place(dx, dy); break;
        case TBackgroundPosition::bpStretched:
          workCanvas.DrawTransparent(0, 0, picture.scaled(W, H), FromQColor(picture.pixelColor(0, h - 1)));
          break;
        case TBackgroundPosition::bpTiled:
          // Tiling starts at the area's top-left corner and ignores the offsets. A non-null
          // picture has a positive size, so the steps are never zero.
          for (int y = 0; y < H; y += h)
            for (int x = 0; x < W; x += w) place(x, y);
          break;
      }
    }
  }
  canvas.Draw(area.Left, area.Top, work);
}

void DrawGlyph(TCanvas& canvas, int x, int y, const QImage& glyph, TColor color) {
  if (glyph.isNull()) return;
  if (!IsBlackOrWhite(glyph)) {
    canvas.DrawTransparent(x, y, glyph);
    return;
  }
  // Ink where the glyph is not its corner colour, nothing elsewhere, so the
  // mark shows whatever its colour.
  QImage inked = glyph.convertToFormat(QImage::Format_ARGB32);
  // The bottom-left pixel is the key, and its alpha takes part in the comparison after the
  // conversion to ARGB32. Every pixel equal to it becomes fully transparent (0), and every other
  // pixel becomes the ink colour.
  const QRgb key = inked.pixel(0, inked.height() - 1);
  const QRgb ink = ToQColor(ColorToRGB(color)).rgba();
  for (int row = 0; row < inked.height(); ++row) {
    // ARGB32 stores one QRgb per pixel, so a scan line can be read as an array of them.
    auto* line = reinterpret_cast<QRgb*>(inked.scanLine(row));
    for (int col = 0; col < inked.width(); ++col) line[col] = line[col] == key ? 0 : ink;
  }
  canvas.Draw(x, y, inked);
}

}  // namespace controls::styledmenus
