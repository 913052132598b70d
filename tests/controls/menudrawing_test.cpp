/*
 * Tests the menu drawing helpers: plain and partial gradients, boxes, fading separator lines,
 * positioned or tiled background pictures, glyphs and CenterRect. Painted results are read back
 * from PaintSurface images. DrawGradient and DrawGradientPart take the colour the ramp heads to
 * before the start colour. Where a colour is clNone, the tests expect a plain fill or nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "controls/menus/menudrawing.h"
#include "tests/support/paintsurface.h"

namespace controls::styledmenus {
namespace {

using namespace platform::ui;
using testsupport::PaintSurface;

// The largest difference among the three channels.
int ChannelDistance(TColor a, TColor b) {
  return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                   std::abs(GetBValue(a) - GetBValue(b))});
}

// Bounding box of the pixels of `color`.
QRect BoxOf(PaintSurface& surface, TColor color) {
  const QImage& image = surface.Image();
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (FromQColor(image.pixelColor(x, y)) == color) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(MenuDrawing, GradientLinesFollowTheIntegerRule) {
  // Line i of n is color + (colorTo - color) * i / n per channel, rounded towards zero.
  PaintSurface surface(6, 3);
  DrawGradient(surface.Canvas(), Rect(0, 0, 6, 3), false, RGB(10, 0, 255), RGB(0, 200, 10));
  // Row 0 takes the last colour argument, the start of the ramp.
  EXPECT_EQ(surface.At(2, 0), RGB(0, 200, 10));
  EXPECT_EQ(surface.At(2, 1), RGB(3, 134, 91));   // 200 - 200/3 = 134, not 133
  // For row 2, blue is 10 + 245·2/3 = 173 and green is 200 − 400/3 = 67.
  EXPECT_EQ(surface.At(2, 2), RGB(6, 67, 173));

  PaintSurface across(4, 2);
  // true runs the ramp across columns, so column 1 is 100 − 100/4 = 75.
  DrawGradient(across.Canvas(), Rect(0, 0, 4, 2), true, RGB(0, 0, 0), RGB(100, 100, 100));
  EXPECT_EQ(across.At(0, 1), RGB(100, 100, 100));
  EXPECT_EQ(across.At(1, 1), RGB(75, 75, 75));
  EXPECT_EQ(across.At(3, 0), RGB(25, 25, 25));
}

TEST(MenuDrawing, GradientWithoutASecondColourIsPlain) {
  const struct {
    TColor colorTo, color, expected;
  } cases[] = {
      {clNone, clRed, clRed},
      {clBlue, clBlue, clBlue},
      {clRed, clNone, clWhite},  // no colour: nothing drawn
  };
  for (const auto& c : cases) {
    PaintSurface surface(5, 5);
    DrawGradient(surface.Canvas(), Rect(0, 0, 5, 5), false, c.colorTo, c.color);
    EXPECT_EQ(surface.At(0, 0), c.expected);
    EXPECT_EQ(surface.At(4, 4), c.expected);
  }
}

TEST(MenuDrawing, GradientPiecesJoinIntoOneGradient) {
  const TRect whole = Rect(0, 0, 4, 30);
  PaintSurface once(4, 30);
  DrawGradient(once.Canvas(), whole, false, RGB(255, 255, 255), RGB(0, 40, 200));
  PaintSurface pieces(4, 30);
  for (int top = 0; top < 30; top += 7)
    DrawGradientPart(pieces.Canvas(), Rect(0, top, 4, top + 7), false, RGB(255, 255, 255), RGB(0, 40, 200), whole);
  // Pieces may differ from a single pass by 1 per channel.
  for (int y = 0; y < 30; ++y) EXPECT_LE(ChannelDistance(pieces.At(1, y), once.At(1, y)), 1) << "row " << y;

  // A part is cut to the whole rectangle.
  PaintSurface cut(6, 6);
  DrawGradientPart(cut.Canvas(), Rect(0, 0, 6, 6), false, clBlack, clBlack, Rect(1, 1, 3, 3));
  EXPECT_EQ(cut.InkBox(), QRect(1, 1, 2, 2));
}

TEST(MenuDrawing, GradientBoxFillsAndFrames) {
  PaintSurface both(10, 10);
  DrawGradientBox(both.Canvas(), Rect(1, 1, 9, 9), clLime, clRed, false, clNone, clLime);
  // The second colour frames the rectangle and the first fills it. (9, 9) is outside because right
  // and bottom are exclusive.
  EXPECT_EQ(both.At(1, 1), clRed);
  EXPECT_EQ(both.At(8, 5), clRed);
  EXPECT_EQ(both.At(4, 4), clLime);
  EXPECT_EQ(both.At(9, 9), clWhite);

  PaintSurface frameOnly(10, 10);
  DrawGradientBox(frameOnly.Canvas(), Rect(1, 1, 9, 9), clNone, clRed, false, clNone, clLime);
  EXPECT_EQ(frameOnly.At(1, 1), clRed);
  // With clNone as the fill, only the frame is drawn.
  EXPECT_EQ(frameOnly.At(4, 4), clWhite);
}

TEST(MenuDrawing, SeparatorLinesFadeAtTheNamedEnds) {
  // A line 40 long less a margin of 2 at both ends, fading over 10 pixels,
  // from black (color) to white (colorTo).
  const TColor black = clBlack;
  const TColor white = clWhite;
  auto grey = [](int level) { return RGB(level, level, level); };
  const struct {
    TGradientType type;
    bool horizontal;
    int gradientWidth;
    // Samples along the line (x for horizontal lines, y for vertical ones).
    std::vector<std::pair<int, TColor>> samples;
  } cases[] = {
      // Five-pixel ends: white, 204, ... into black, and back.
      {TGradientType::gtBoth, true, 10, {{2, white}, {3, grey(204)}, {7, black}, {32, black}, {33, black}, {37, grey(204)}}},
      {TGradientType::gtLeft, true, 10, {{2, black}, {3, grey(25)}, {11, grey(229)}, {12, white}, {37, white}}},
      {TGradientType::gtRight, true, 10, {{2, white}, {27, white}, {28, white}, {29, grey(230)}, {37, grey(26)}}},
      // Wider than the line: all gradient, no plain part.
      {TGradientType::gtBoth, true, 50, {{2, white}, {19, grey(15)}, {20, black}, {37, grey(240)}}},
      // Vertical: gtBoth fades over twice the width; gtLeft at the bottom, gtRight at the top.
      {TGradientType::gtBoth, false, 5, {{2, white}, {3, grey(204)}, {7, black}, {32, black}, {33, black}, {37, grey(204)}}},
      {TGradientType::gtLeft, false, 10, {{2, white}, {27, white}, {28, white}, {29, grey(230)}, {37, grey(26)}}},
      {TGradientType::gtRight, false, 10, {{2, black}, {3, grey(25)}, {11, grey(229)}, {12, white}, {37, white}}},
  };
  // Worked example: gtLeft over 10 pixels starts black at x = 2 and steps 255/10 per pixel. That
  // makes x = 3 grey 25 and x = 11 grey 229, with plain white from x = 12. gtBoth splits the 10
  // pixels into 5 at each end, so x = 3 is 255 − 255/5 = 204.
  for (const auto& c : cases) {
    PaintSurface surface(40, 40, clRed);
    const TRect line = c.horizontal ? Rect(0, 5, 40, 6) : Rect(5, 0, 6, 40);
    // After the margin, the line covers 2..37 along its length.
    DrawSeparatorLine(surface.Canvas(), line, 2, c.gradientWidth, c.type, c.horizontal, clWhite, clBlack);
    // The margin stays untouched.
    EXPECT_EQ(c.horizontal ? surface.At(1, 5) : surface.At(5, 1), clRed);
    EXPECT_EQ(c.horizontal ? surface.At(38, 5) : surface.At(5, 38), clRed);
    for (const auto& [along, expected] : c.samples) {
      // Samples inside the margin are skipped; the margin itself is checked above.
      if (along < 2 || along > 37) continue;
      const TColor actual = c.horizontal ? surface.At(along, 5) : surface.At(5, along);
      EXPECT_EQ(actual, expected) << "type " << static_cast<int>(c.type) << (c.horizontal ? " horizontal" : " vertical")
                                  << " g " << c.gradientWidth << " at " << along;
    }
  }
}

TEST(MenuDrawing, BackgroundPicturesGoWhereTheirPositionSays) {
  // A 4 x 4 red picture whose bottom-left pixel (green) is left out, on a
  // 40 x 30 rectangle less a margin of 2 and 1: a 36 x 28 area at (2, 1).
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  picture.setPixelColor(0, 3, Qt::green);
  const struct {
    TBackgroundPosition position;
    int offsetX, offsetY;
    int x, y;  // expected top-left corner of the picture on the surface
  } cases[] = {
      {TBackgroundPosition::bpTopLeft, 3, 1, 2 + 3, 1 + 1},
      {TBackgroundPosition::bpTopRight, -3, 1, 2 + 32 - 3, 1 + 1},
      {TBackgroundPosition::bpBottomLeft, 3, -1, 2 + 3, 1 + 24 - 1},
      {TBackgroundPosition::bpBottomRight, -3, -1, 2 + 32 - 3, 1 + 24 - 1},
      {TBackgroundPosition::bpTopCenter, 3, 1, 2 + 16 + 3, 1 + 1},
      {TBackgroundPosition::bpBottomCenter, 3, -1, 2 + 16 + 3, 1 + 24 - 1},
      {TBackgroundPosition::bpCenter, 3, 1, 2 + 16 + 3, 1 + 12 + 1},
      {TBackgroundPosition::bpXY, 3, 2, 2 + 3, 1 + 2},
  };
  // The 36 x 28 area less the 4 x 4 picture leaves 32 across and 24 down. Right and bottom
  // positions therefore add 32 or 24, and centred ones half that, before the offset.
  for (const auto& c : cases) {
    TBackground background;
    background.SetColor(clWhite);
    background.SetMarginX(2);
    background.SetMarginY(1);
    background.SetImage(picture);
    background.SetPosition(c.position);
    background.SetOffsetX(c.offsetX);
    background.SetOffsetY(c.offsetY);
    PaintSurface surface(40, 30, clBlue);
    DrawBackground(surface.Canvas(), Rect(0, 0, 40, 30), background);
    const int position = static_cast<int>(c.position);
    EXPECT_EQ(surface.At(1, 0), clBlue) << "margin " << position;
    EXPECT_EQ(surface.At(2, 1), clWhite) << position;
    EXPECT_EQ(BoxOf(surface, clRed), QRect(c.x, c.y, 4, 4)) << position;
    // The left-out pixel shows the background colour.
    EXPECT_EQ(surface.At(c.x, c.y + 3), clWhite) << "transparent corner " << position;
  }

  TBackground tiled;
  tiled.SetColor(clWhite);
  tiled.SetImage(picture);
  tiled.SetPosition(TBackgroundPosition::bpTiled);
  PaintSurface tiles(10, 10, clBlue);
  DrawBackground(tiles.Canvas(), Rect(0, 0, 10, 10), tiled);
  // Tiles start at (0, 0) every 4 pixels. (4, 3) and (8, 7) are each the left-out bottom-left
  // pixel of a tile, so white shows there.
  EXPECT_EQ(tiles.At(1, 1), clRed);
  EXPECT_EQ(tiles.At(9, 9), clRed);
  EXPECT_EQ(tiles.At(4, 3), clWhite);
  EXPECT_EQ(tiles.At(8, 7), clWhite);
}

TEST(MenuDrawing, GlyphsLeaveOutTheirCornerColourAndTakeTheInk) {
  QImage glyph(3, 3, QImage::Format_RGB32);
  glyph.fill(Qt::white);
  glyph.setPixelColor(1, 1, Qt::black);
  PaintSurface surface(5, 5, clYellow);
  DrawGlyph(surface.Canvas(), 1, 1, glyph, clRed);
  // The black pixel takes the ink, and the white pixels are not drawn.
  EXPECT_EQ(surface.At(2, 2), clRed);
  EXPECT_EQ(surface.At(1, 1), clYellow);
  EXPECT_EQ(surface.InkBox(clYellow), QRect(2, 2, 1, 1));

  QImage coloured = glyph;
  coloured.setPixelColor(1, 1, Qt::blue);
  PaintSurface keeps(5, 5, clYellow);
  DrawGlyph(keeps.Canvas(), 0, 0, coloured, clRed);
  // A pixel that is neither black nor the corner colour keeps its own colour.
  EXPECT_EQ(keeps.At(1, 1), clBlue);
}

TEST(MenuDrawing, CenterRectRoundsTowardsTheBottomRight) {
  // (24 − 16) / 2 = 4 and (22 − 16) / 2 = 3.
  EXPECT_EQ(CenterRect(Rect(0, 0, 24, 22), 16, 16), Rect(4, 3, 20, 19));
  // A 3 x 6 rectangle holding a 4 x 7 box puts its left and top at 9, one pixel before the
  // rectangle.
  EXPECT_EQ(CenterRect(Rect(10, 10, 13, 16), 4, 7), Rect(9, 9, 13, 16));
  // (5 − 2) / 2 = 1.5 places the box at 1.
  EXPECT_EQ(CenterRect(Rect(0, 0, 5, 5), 2, 2), Rect(1, 1, 3, 3));
}

}  // namespace
}  // namespace controls::styledmenus
