#include <gtest/gtest.h>

#include <QImage>

#include "controls/pagecontrol/tabdrawing.h"
#include "tests/support/paintsurface.h"

namespace controls {
namespace {

using namespace platform::ui;
using testsupport::PaintSurface;

constexpr TColor kBackground = clWhite;
constexpr TColor kKey = clFuchsia;  // the transparent colour of the test pictures

TEST(DrawTabGradient, RoundsColoursAndBandsHalfToEven) {
  // 5 rows in 2 bands: bands of 2.5 pixels round to 2, the second band starts
  // at 2.5 -> 2, and its channel steps of 0.5, 1.5 and 2.5 give 0, 2 and 2.
  PaintSurface surface(6, 8, kBackground);
  DrawTabGradient(surface.Canvas(), clBlack, RGB(1, 3, 5), false, Rect(0, 0, 6, 5), 2);
  EXPECT_EQ(surface.At(3, 0), clBlack);
  EXPECT_EQ(surface.At(3, 1), clBlack);
  EXPECT_EQ(surface.At(3, 2), RGB(0, 2, 2));
  EXPECT_EQ(surface.At(3, 4), RGB(0, 2, 2));
  EXPECT_EQ(surface.At(3, 5), kBackground);  // halves up would have reached this row
  EXPECT_EQ(surface.At(5, 3), RGB(0, 2, 2));
}

TEST(DrawTabGradient, RunsAcrossWhenHorizontalAndResolvesSystemColours) {
  PaintSurface surface(20, 4, kBackground);
  DrawTabGradient(surface.Canvas(), clBtnFace, clBlack, true, Rect(0, 0, 16, 4), 4);
  const TColor face = ColorToRGB(clBtnFace);
  EXPECT_EQ(surface.At(0, 2), face);
  EXPECT_EQ(surface.At(3, 2), face);
  // Band 1 starts at column 4 with three quarters of the face colour.
  const TColor second = surface.At(4, 2);
  EXPECT_EQ(GetRValue(second), GetRValue(face) + static_cast<int>(std::lrint(-GetRValue(face) / 4.0)));
  EXPECT_EQ(surface.At(16, 2), surface.At(15, 2));  // the last band overshoots by one column
  EXPECT_EQ(surface.At(17, 2), kBackground);
}

TEST(DrawTabGradient, ZeroStepsDrawsOneBand) {
  PaintSurface surface(8, 8, kBackground);
  DrawTabGradient(surface.Canvas(), clRed, clBlue, false, Rect(1, 1, 7, 6), 0);
  EXPECT_EQ(surface.InkBox(kBackground), QRect(1, 1, 6, 6));
  EXPECT_EQ(surface.At(4, 5), clRed);
}

// A picture whose pixels of kKey must never reach the destination.
QImage Picture(int width, int height, TColor fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ToQColor(fill));
  return image;
}

TEST(TransparentCopy, LeavesOutTheTransparentColour) {
  QImage picture = Picture(4, 4, clBlue);
  picture.setPixelColor(1, 1, ToQColor(kKey));
  picture.setPixelColor(3, 2, ToQColor(kKey));
  PaintSurface surface(10, 10, kBackground);
  DrawTransparentBitmap(surface.Canvas(), picture, 5, kKey, 1, 1, 3, 3, 2);  // piece (1,1)-(4,4) at (5,2)
  EXPECT_EQ(surface.At(5, 2), kBackground);  // source (1,1)
  EXPECT_EQ(surface.At(6, 2), clBlue);
  EXPECT_EQ(surface.At(7, 3), kBackground);  // source (3,2)
  EXPECT_EQ(surface.InkBox(kBackground), QRect(5, 2, 3, 3));
}

TEST(TransparentCopy, StretchesThePieceToTheDestination) {
  QImage picture = Picture(2, 1, clBlue);
  picture.setPixelColor(0, 0, ToQColor(kKey));
  PaintSurface surface(12, 6, kBackground);
  DrawTransparentBitmapStretched(surface.Canvas(), picture, 1, kKey, 1, 2, 0, 0, 3, 8, 2);
  EXPECT_EQ(surface.At(2, 3), kBackground);  // the stretched transparent half
  EXPECT_EQ(surface.At(7, 3), clBlue);
  EXPECT_EQ(surface.InkBox(kBackground), QRect(5, 2, 4, 3));
}

// 8 x 4: columns 0-2 red, 3 green, 4 blue, 5-7 yellow; the bottom-left pixel
// is the transparent colour.
QImage SlicedPicture(bool vertical) {
  QImage image = Picture(8, 4, clRed);
  for (int y = 0; y < 4; ++y) {
    image.setPixelColor(3, y, ToQColor(clLime));
    image.setPixelColor(4, y, ToQColor(clBlue));
    for (int x = 5; x < 8; ++x) image.setPixelColor(x, y, ToQColor(clYellow));
  }
  image.setPixelColor(0, 3, ToQColor(kKey));
  if (!vertical) return image;
  QImage turned = image.transformed(QTransform().rotate(90)).mirrored(true, false);  // rows become columns
  turned.setPixelColor(0, turned.height() - 1, ToQColor(kKey));
  return turned;
}

TEST(TabPicture, HorizontalKeepsBothHalvesAndStretchesTheMiddle) {
  PaintSurface surface(30, 8, kBackground);
  DrawTabPictureHorizontal(SlicedPicture(false), surface.Canvas(), 2, 20, 1);
  EXPECT_EQ(surface.At(2, 1), clRed);
  EXPECT_EQ(surface.At(2, 4), kBackground);  // transparent corner
  EXPECT_EQ(surface.At(5, 2), clLime);       // last column of the left half
  EXPECT_EQ(surface.At(7, 2), clLime);       // middle, first source column
  EXPECT_EQ(surface.At(14, 2), clBlue);      // middle, second source column
  EXPECT_EQ(surface.At(18, 2), clBlue);      // right part starts with column 4
  EXPECT_EQ(surface.At(21, 2), clYellow);
  EXPECT_EQ(surface.At(22, 2), kBackground);
}

TEST(TabPicture, VerticalDoesTheSameDownward) {
  const QImage picture = SlicedPicture(true);
  ASSERT_EQ(picture.size(), QSize(4, 8));
  PaintSurface surface(8, 30, kBackground);
  DrawTabPictureVertical(picture, surface.Canvas(), 1, 20, 2);
  EXPECT_EQ(surface.At(2, 2), clRed);
  EXPECT_EQ(surface.At(2, 5), clLime);
  EXPECT_EQ(surface.At(2, 7), clLime);
  EXPECT_EQ(surface.At(2, 14), clBlue);
  EXPECT_EQ(surface.At(2, 21), clYellow);
  EXPECT_EQ(surface.At(2, 22), kBackground);
}

TEST(CloseButton, ThreeStatesColourBoxAndCross) {
  const struct {
    CloseButtonState state;
    TColor fill, outline, cross;
  } cases[] = {
      {CloseButtonState::Normal, clWhite, clGray, clBlack},
      {CloseButtonState::Hot, clWhite, clBlack, clGray},
      {CloseButtonState::Pressed, clSilver, clBlack, clBlack},
  };
  for (const auto& c : cases) {
    PaintSurface surface(30, 30, clAqua);
    DrawCloseButton(surface.Canvas(), 4, 5, c.state, false, QImage());
    EXPECT_EQ(surface.InkBox(clAqua), QRect(6, 7, 12, 11));
    EXPECT_EQ(surface.At(6, 7), c.outline);
    EXPECT_EQ(surface.At(7, 8), c.fill);
    EXPECT_EQ(surface.At(9, 14), c.cross);   // (x + 5, y + 9)
    EXPECT_EQ(surface.At(10, 10), c.cross);  // (x + 6, y + 5)
  }
}

TEST(CloseButton, LeftTabsMirrorItAboveTheOrigin) {
  PaintSurface surface(30, 30, clAqua);
  DrawCloseButton(surface.Canvas(), 4, 20, CloseButtonState::Normal, true, QImage());
  EXPECT_EQ(surface.InkBox(clAqua), QRect(6, 7, 12, 11));  // rows y - 13 .. y - 3
  EXPECT_EQ(surface.At(9, 10), clBlack);                    // (x + 5, y - 10)
  EXPECT_EQ(surface.At(10, 14), clBlack);                   // (x + 6, y - 6)
}

TEST(CloseButton, GlyphIsDrawnWithItsCornerColourLeftOutAndClipped) {
  QImage glyph = Picture(16, 16, clRed);
  glyph.setPixelColor(0, 15, ToQColor(clGreen));
  glyph.setPixelColor(1, 1, ToQColor(clGreen));
  PaintSurface surface(30, 30, clAqua);
  DrawCloseButton(surface.Canvas(), 4, 5, CloseButtonState::Hot, false, glyph);
  EXPECT_EQ(surface.InkBox(clAqua), QRect(6, 7, 12, 11));
  EXPECT_EQ(surface.At(7, 8), clAqua);
  EXPECT_EQ(surface.At(8, 8), clRed);
}

}  // namespace
}  // namespace controls
