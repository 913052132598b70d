/*
 * Pixel tests for the grid drawing helpers. Each test paints onto its own PaintSurface, then
 * checks single pixels with At and the painted area with InkBox, which is empty when nothing was
 * drawn. The tests cover colour halving, transparent and named bitmaps, the zigzag under marked
 * text, gradients and the progress pie. No state passes between tests. Only the gradient test
 * keeps one TGradientCache across its cases, so repeated inputs reach the cache's stored result.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "grid/griddraw.h"
#include "tests/support/paintsurface.h"

namespace grid {
namespace {

using platform::ui::Bounds;
using platform::ui::clBlue;
using platform::ui::clBtnFace;
using platform::ui::clLime;
using platform::ui::clNone;
using platform::ui::clRed;
using platform::ui::clWhite;
using platform::ui::ColorToRGB;
using platform::ui::Rect;
using testsupport::PaintSurface;

// The colour the pie's outline and its radius to the top are expected to have, whatever the
// percentage.
constexpr TColor kGrey = 0x808080;
// The wedge fill colour; each quarter sample is compared against it.
constexpr TColor kPieColor = 0x00A000;

// Each byte is halved with integer division: FF→7F, 80→40, 40→20. A channel of 1 truncates to 0. A
// system colour is resolved through ColorToRGB before halving.
TEST(HalfColor, HalvesEachChannelOfTheResolvedColour) {
  EXPECT_EQ(HalfColor(0xFF8040), 0x7F4020u);
  EXPECT_EQ(HalfColor(0x010101), 0x000000u);
  const TColor face = ColorToRGB(clBtnFace);
  EXPECT_EQ(HalfColor(clBtnFace), platform::ui::RGB(platform::ui::GetRValue(face) / 2,
                                                   platform::ui::GetGValue(face) / 2,
                                                   platform::ui::GetBValue(face) / 2));
}

// 2 x 2: the top-left colour (red) marks the see-through pixels.
QImage TwoByTwo() {
  // RGB32 has no alpha channel, so see-through comes only from matching the top-left colour. Both
  // left pixels are red, so the whole left column is see-through.
  QImage image(2, 2, QImage::Format_RGB32);
  image.setPixelColor(0, 0, Qt::red);
  image.setPixelColor(1, 0, Qt::blue);
  image.setPixelColor(0, 1, Qt::red);
  image.setPixelColor(1, 1, Qt::black);
  return image;
}

TEST(DrawTransparentBitmap, TopLeftColourBecomesTheBackground) {
  PaintSurface surface(20, 20);
  // Bounds here is left, top, width, height, so each source pixel covers 4 x 4: the left column
  // lands on x 2..5 (lime), the top-right pixel on x 6..9, y 2..5 (blue), and the bottom-right
  // pixel on x 6..9, y 6..9 (black).
  DrawTransparentBitmap(surface.Canvas(), TwoByTwo(), clLime, Bounds(2, 2, 8, 8));  // stretched 4 times
  EXPECT_EQ(surface.At(3, 3), clLime);
  EXPECT_EQ(surface.At(5, 9), clLime);
  EXPECT_EQ(surface.At(8, 3), clBlue);
  EXPECT_EQ(surface.At(9, 9), 0x000000u);
  // The replaced pixels count as ink too, so the box is the whole 8 x 8 target.
  EXPECT_EQ(surface.InkBox(), QRect(2, 2, 8, 8));
}

TEST(DrawTransparentBitmap, NoColourLeavesTheCanvasShowing) {
  PaintSurface surface(10, 10, clWhite);
  // With clNone the red pixels leave the white canvas in place. Each source pixel becomes 2 x 2,
  // so (2, 0) falls in the blue pixel.
  DrawTransparentBitmap(surface.Canvas(), TwoByTwo(), clNone, Bounds(0, 0, 4, 4));
  EXPECT_EQ(surface.At(0, 0), clWhite);
  EXPECT_EQ(surface.At(2, 0), clBlue);
}

TEST(DrawBitmapResource, LoadsThePictureByName) {
  PaintSurface surface(10, 10);
  DrawBitmapResource(surface.Canvas(), clLime, Bounds(0, 0, 4, 4), "gridtestglyph");
  EXPECT_EQ(surface.At(0, 0), clLime);  // magenta in the picture
  EXPECT_EQ(surface.At(3, 3), clBlue);

  PaintSurface untouched(10, 10);
  // An unknown name draws nothing at all rather than a placeholder.
  DrawBitmapResource(untouched.Canvas(), clLime, Bounds(0, 0, 4, 4), "NoSuchGlyph");
  EXPECT_TRUE(untouched.InkBox().isEmpty());
}

TEST(DrawErrorZigzag, RedUnderTheMarkedCharactersOnly) {
  const QString text = "Hello wrold again";
  PaintSurface surface(200, 40);
  TCanvas& canvas = surface.Canvas();
  canvas.Font.Size = 10;
  const QFontMetrics metrics(canvas.Font.ToQFont());
  const auto rect = Rect(10, 5, 190, 30);
  const int baseline = 14;
  // The start is counted from 1: from 7 skips the six characters "Hello ", and length 5 covers
  // "wrold".
  DrawErrorZigzag(canvas, text, 7, 5, baseline, rect);  // "wrold"

  const QRect ink = surface.InkBox();
  const int left = rect.Left + metrics.horizontalAdvance("Hello ");
  const int right = rect.Left + metrics.horizontalAdvance("Hello wrold");
  EXPECT_NEAR(ink.left(), left, 1);
  EXPECT_NEAR(ink.right(), right, 1);
  // Worked: 5 + 14 + 3 = 22, and the zigzag spans rows 22 to 25.
  const int top = rect.Top + baseline + 3;
  EXPECT_NEAR(ink.top(), top, 1);
  EXPECT_NEAR(ink.bottom(), top + 3, 1);
  EXPECT_EQ(surface.At(left + 1, top), clRed);           // the first stroke starts high ...
  EXPECT_EQ(surface.At(left + 3, top + 3), clRed);       // ... and goes down 3 over 3 pixels
  EXPECT_EQ(surface.At(left + 1, top + 3), clWhite);
}

TEST(DrawErrorZigzag, RangesOutsideTheTextDrawNothingBeyondIt) {
  const QString text = "abc";
  PaintSurface clipped(100, 30);
  const QFontMetrics metrics(clipped.Canvas().Font.ToQFont());
  // A length far past the end is clipped to the text's own width instead of running across the
  // rect.
  DrawErrorZigzag(clipped.Canvas(), text, 2, 50, 10, Rect(0, 0, 100, 30));
  EXPECT_LE(clipped.InkBox().right(), metrics.horizontalAdvance(text) + 1);

  // Each pair draws nothing: a start of 0, a start past "abc", a zero length, and a negative
  // start. The last is dropped whole even though its range overlaps the text.
  for (const auto& [from, length] : {std::pair{0, 2}, std::pair{4, 1}, std::pair{1, 0}, std::pair{-3, 10}}) {
    PaintSurface none(100, 30);
    DrawErrorZigzag(none.Canvas(), text, from, length, 10, Rect(0, 0, 100, 30));
    EXPECT_TRUE(none.InkBox().isEmpty()) << from << " " << length;
  }
}

// The cache must reproduce DrawGradient pixel for pixel and leave the pen and brush exactly as
// direct drawing does. Rect here is left, top, right, bottom, so Rect(9, 9, 9, 20) has zero width.
TEST(GradientCache, DrawsWhatDrawingTheBandsDraws) {
  struct Case {
    TColor from, to;
    int steps;
    bool horizontal;
    TRect rect;
  };
  const Case cases[] = {
      {0xFFDFBF, 0xFFFFFF, 10, false, Rect(3, 2, 40, 23)},  // a header cell's gradient
      {0xFFDFBF, 0xFFFFFF, 10, false, Rect(3, 2, 40, 23)},  // the same again, from the picture
      {0xFFDFBF, 0xFFFFFF, 10, false, Rect(5, 7, 31, 11)},  // fewer pixels than bands
      {0x000000, 0x0000FF, 4, true, Rect(1, 1, 38, 9)},
      {clBtnFace, 0x102030, 3, true, Rect(0, 0, 47, 29)},  // a system colour
      {0x00FF00, 0xFF0000, 0, false, Rect(2, 2, 12, 12)},  // 0 steps: one band
      {0x00FF00, 0xFF0000, 7, false, Rect(9, 9, 9, 20)},    // nothing to fill
  };
  // One cache serves all cases, so the repeated second case is drawn from what the first one
  // stored.
  TGradientCache cache;
  for (const Case& c : cases) {
    // A distinct background makes any pixel painted outside the rect show up in the image
    // comparison.
    PaintSurface bands(48, 30, 0x336699);
    DrawGradient(bands.Canvas(), c.from, c.to, c.steps, c.horizontal, c.rect);
    PaintSurface cached(48, 30, 0x336699);
    cache.Draw(cached.Canvas(), c.from, c.to, c.steps, c.horizontal, c.rect);
    EXPECT_EQ(cached.Canvas().Pen.Color, bands.Canvas().Pen.Color) << c.steps;
    EXPECT_EQ(cached.Canvas().Brush.Color, bands.Canvas().Brush.Color) << c.steps;
    EXPECT_EQ(cached.Canvas().Brush.Style, bands.Canvas().Brush.Style) << c.steps;
    EXPECT_EQ(cached.Image(), bands.Image()) << c.steps << " steps in " << c.rect.Width() << " x " << c.rect.Height();
  }
}

// Percent turns into a wedge swept clockwise from twelve o'clock: 25 fills only the upper-right
// quarter, 50 the right half, and so on. Values above 100 or below 0 are clamped.
TEST(DrawProgressPie, WedgeClockwiseFromTheTop) {
  const struct {
    int percent;
    bool upperRight, lowerRight, lowerLeft, upperLeft;
  } cases[] = {
      {0, false, false, false, false},
      {25, true, false, false, false},
      {50, true, true, false, false},
      {75, true, true, true, false},
      {100, true, true, true, true},
      {150, true, true, true, true},  // never more than the whole
      {-20, false, false, false, false},
  };
  for (const auto& c : cases) {
    PaintSurface surface(50, 50);
    DrawProgressPie(surface.Canvas(), Rect(5, 5, 46, 46), kPieColor, c.percent);
    // The centre is (25, 25); sample the middle of each quarter.
    EXPECT_EQ(surface.At(33, 17) == kPieColor, c.upperRight) << c.percent;
    EXPECT_EQ(surface.At(33, 33) == kPieColor, c.lowerRight) << c.percent;
    EXPECT_EQ(surface.At(17, 33) == kPieColor, c.lowerLeft) << c.percent;
    EXPECT_EQ(surface.At(17, 17) == kPieColor, c.upperLeft) << c.percent;
    // The radius to the top is drawn even at 0 percent.
    EXPECT_EQ(surface.At(25, 12), kGrey) << c.percent;  // the radius to the top
    EXPECT_EQ(surface.At(5, 25), kGrey) << c.percent;   // the outline
    EXPECT_EQ(surface.At(6, 6), clWhite) << c.percent;  // outside the ellipse
  }
}

TEST(DrawProgressPie, LeavesTheCanvasToolsAsTheyWere) {
  PaintSurface surface(30, 30);
  TCanvas& canvas = surface.Canvas();
  canvas.Pen.Color = clBlue;
  canvas.Brush.Color = clLime;
  // 40 percent sweeps 144 degrees from the top. The sample at (8, 20) lies down and left of the
  // centre, well past that angle, so it must show the canvas's own brush.
  DrawProgressPie(canvas, Rect(0, 0, 30, 30), kPieColor, 40);
  EXPECT_EQ(canvas.Pen.Color, clBlue);
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.Brush.Color, clLime);
  EXPECT_EQ(canvas.Brush.Style, platform::ui::TBrushStyle::bsSolid);
  EXPECT_EQ(surface.At(8, 20), clLime);  // the canvas brush fills the rest of the ellipse
}

}  // namespace
}  // namespace grid
