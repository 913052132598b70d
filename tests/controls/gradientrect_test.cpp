/*
 * Tests the free gradient functions. GradientStep computes one colour of an n-step ramp,
 * DrawGradientRect fills a rectangle with that ramp according to a numeric mode, and
 * DrawGradientFrame fills or outlines the area between two corners. Results are read back from
 * PaintSurface images. They are compared exactly with GradientStep or, for the corner modes,
 * within a per-channel tolerance.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "controls/gradientrect.h"
#include "tests/support/paintsurface.h"

namespace controls {
namespace {

using namespace platform::ui;
using testsupport::PaintSurface;

TEST(GradientRect, StepColourTruncatesTowardZeroPerChannel) {
  const struct {
    TColor start, end;
    int i, n;
    TColor step;
  } cases[] = {
      {clBlack, clRed, 1, 2, 0x00007F},    // 127.5 down
      {clRed, clBlack, 1, 2, 0x000080},    // 255 - 127.5 up, toward zero
      {0x102030, 0x405060, 0, 7, 0x102030},
      {0x102030, 0x405060, 7, 7, 0x405060},
      {0x00FF00, 0xFF0000, 128, 256, 0x7F8000},  // green 127.5 up, blue 127.5 down
  };
  // Each channel is start + (end − start) · i / n with integer division, so i = 0 and i = n give
  // start and end exactly.
  for (const auto& c : cases) EXPECT_EQ(GradientStep(c.start, c.end, c.i, c.n), c.step) << c.i << "/" << c.n;
}

// Whether two colours differ by at most `tolerance` in every channel.
bool Near(TColor a, TColor b, int tolerance) {
  // The tolerance applies to red, green and blue separately, not to their sum.
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

TEST(GradientRect, LinearModesRunTheColourInBands) {
  PaintSurface alongX(255, 4);
  DrawGradientRect(alongX.Canvas(), 1, 0, 0, 255, 4, clBlack, clWhite);
  // With 255 columns and one step each, column x is step x of 255.
  for (int x : {0, 1, 100, 254}) EXPECT_EQ(alongX.At(x, 2), GradientStep(clBlack, clWhite, x, 255)) << x;

  // Ten rows share 256 bands: the first non-empty band is step 25, the last 254.
  for (int mode : {2, 11, -1}) {
    PaintSurface alongY(4, 10);
    DrawGradientRect(alongY.Canvas(), mode, 0, 0, 4, 10, clBlack, clWhite);
    // Modes 11 and −1 give the same result as mode 2 here.
    EXPECT_EQ(alongY.At(1, 0), GradientStep(clBlack, clWhite, 25, 255)) << mode;
    EXPECT_EQ(alongY.At(1, 9), GradientStep(clBlack, clWhite, 254, 255)) << mode;
  }

  PaintSurface toMiddle(6, 20);
  DrawGradientRect(toMiddle.Canvas(), 4, 0, 0, 6, 20, clBlack, clWhite);
  // Mode 4 runs the ramp to the middle row and back, so rows 0 and 19 match, as do rows 9 and 10.
  EXPECT_EQ(toMiddle.At(2, 0), GradientStep(clBlack, clWhite, 25, 255));
  EXPECT_EQ(toMiddle.At(2, 19), toMiddle.At(2, 0));
  EXPECT_EQ(toMiddle.At(2, 9), GradientStep(clBlack, clWhite, 254, 255));
  EXPECT_EQ(toMiddle.At(2, 10), toMiddle.At(2, 9));
  PaintSurface sides(20, 6);
  DrawGradientRect(sides.Canvas(), 5, 0, 0, 20, 6, clBlack, clWhite);
  // Mode 5 does the same across the width.
  EXPECT_EQ(sides.At(0, 3), sides.At(19, 3));
  EXPECT_EQ(sides.At(9, 3), GradientStep(clBlack, clWhite, 254, 255));
}

TEST(GradientRect, ConcentricAndCornerModes) {
  PaintSurface rings(9, 9);
  DrawGradientRect(rings.Canvas(), 3, 0, 0, 9, 9, clBlack, clWhite);
  // Mode 3 draws rings: the outer ring takes the start colour and the centre pixel the end colour.
  // (2, 4) lies on ring 2 of 4.
  EXPECT_EQ(rings.At(0, 0), clBlack);
  EXPECT_EQ(rings.At(8, 4), clBlack);
  EXPECT_EQ(rings.At(4, 4), clWhite);
  EXPECT_EQ(rings.At(2, 4), GradientStep(clBlack, clWhite, 2, 4));

  const int s = 64;
  const struct {
    int mode;
    TColor topLeft, topRight, bottomLeft, bottomRight;
  } corners[] = {
      {6, clBlack, 0x808080, 0x808080, clWhite},
      {7, 0x808080, clBlack, clWhite, 0x808080},
      {8, clBlack, clWhite, clWhite, clBlack},
      {9, clWhite, clBlack, clBlack, clWhite},
  };
  for (const auto& c : corners) {
    PaintSurface surface(s, s, clRed);
    DrawGradientRect(surface.Canvas(), c.mode, 0, 0, s, s, clBlack, clWhite);
    // Corner colours are checked to within 8 per channel; corners halfway along the ramp are
    // compared with 0x808080.
    EXPECT_TRUE(Near(surface.At(0, 0), c.topLeft, 8)) << c.mode << " " << std::hex << surface.At(0, 0);
    EXPECT_TRUE(Near(surface.At(s - 1, 0), c.topRight, 8)) << c.mode << " " << std::hex << surface.At(s - 1, 0);
    EXPECT_TRUE(Near(surface.At(0, s - 1), c.bottomLeft, 8)) << c.mode << " " << std::hex << surface.At(0, s - 1);
    EXPECT_TRUE(Near(surface.At(s - 1, s - 1), c.bottomRight, 8)) << c.mode << " " << std::hex << surface.At(s - 1, s - 1);
    // InkBox(clRed) bounds the pixels that differ from the red surface, so the whole square must
    // be covered.
    EXPECT_EQ(surface.InkBox(clRed), QRect(0, 0, s, s)) << c.mode;  // the bands leave no gap
  }
}

TEST(GradientRect, NothingWithoutAreaOrInModeTenAndOnePixelTakesTheStartColour) {
  for (int mode = -1; mode <= 11; ++mode) {
    // Zero width, zero height and a reversed rectangle each draw nothing in every mode.
    for (const QRect& r : {QRect(2, 2, 0, 5), QRect(2, 2, 5, 0), QRect(5, 5, -3, -3)}) {
      PaintSurface surface(10, 10);
      DrawGradientRect(surface.Canvas(), mode, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(),
                       clBlack, clBlue);
      EXPECT_EQ(surface.InkBox(), QRect()) << "mode " << mode;
    }
  }
  PaintSurface ten(10, 10);
  // Mode 10 draws nothing even on a full rectangle.
  DrawGradientRect(ten.Canvas(), 10, 0, 0, 10, 10, clBlack, clBlue);
  EXPECT_EQ(ten.InkBox(), QRect());
  PaintSurface pixel(3, 3);
  // A one-pixel rectangle in mode 3 is a single ring and gets the start colour.
  DrawGradientRect(pixel.Canvas(), 3, 1, 1, 2, 2, clBlack, clBlue);
  EXPECT_EQ(pixel.InkBox(), QRect(1, 1, 1, 1));
  EXPECT_EQ(pixel.At(1, 1), clBlack);
}

TEST(GradientFrame, FillsBetweenNormalisedCornersOrDrawsARunningFrame) {
  PaintSurface fill(12, 12);
  // The corners (8, 6) and (2, 1) are put in order first, giving columns 2..8 and rows 1..6.
  DrawGradientFrame(fill.Canvas(), 1, 8, 6, 2, 1, 0, clBlack, clBlack);
  EXPECT_EQ(fill.InkBox(), QRect(2, 1, 7, 6));  // both corners inclusive

  PaintSurface solid(12, 12);
  // Mode 0 with width 1 outlines (1, 1)–(9, 9) and leaves the middle.
  DrawGradientFrame(solid.Canvas(), 0, 1, 1, 9, 9, 1, clNavy, clNavy);
  EXPECT_EQ(solid.InkBox(), QRect(1, 1, 9, 9));
  EXPECT_EQ(solid.At(5, 5), clWhite);

  // Width 4: three steps inward from each edge, the end colour on the middle line.
  PaintSurface running(20, 20);
  // The end colour is one below white in each channel, so it can be told apart from the untouched
  // white inside.
  DrawGradientFrame(running.Canvas(), 0, 0, 0, 19, 19, 4, clBlack, clWhite - 0x010101);
  EXPECT_EQ(running.At(0, 0), clBlack);
  EXPECT_EQ(running.At(3, 10), clWhite - 0x010101);
  // By ring 6 the ramp is back at the start colour.
  EXPECT_EQ(running.At(6, 10), clBlack);
  EXPECT_EQ(running.At(10, 10), clWhite);  // the inside stays as it was

  PaintSurface narrow(12, 14);
  DrawGradientFrame(narrow.Canvas(), 0, 0, 0, 3, 10, 4, clBlack, clBlack);  // no room for the frame
  // The whole 4 x 11 box is filled solid.
  EXPECT_EQ(narrow.InkBox(), QRect(0, 0, 4, 11));
  EXPECT_EQ(narrow.At(2, 5), clBlack);

  PaintSurface framed(20, 20);
  DrawGradientFrame(framed.Canvas(), 10, 0, 0, 19, 19, 2, clBlack, clBlue);
  EXPECT_EQ(framed.At(0, 0), clBlack);
  // Mode 10 fills the middle as well, unlike mode 0.
  EXPECT_EQ(framed.At(10, 10), clBlack);

  PaintSurface negative(12, 12);
  DrawGradientFrame(negative.Canvas(), 0, 1, 1, 10, 10, -3, clBlack, clBlue);
  // A negative width still paints the corner in the start colour.
  EXPECT_EQ(negative.At(1, 1), clBlack);
}

}  // namespace
}  // namespace controls
