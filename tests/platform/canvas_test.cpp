/*
 * Checks the drawing rules of TCanvas on PaintSurface bitmaps: lines that stop one pixel short of
 * their end point, rectangles whose right and bottom edges lie outside, inverting pens and focus
 * rectangles that undo themselves, text boxes, clipping, rotated text, colour-keyed pictures drawn
 * with and without a TPaintMemo, and rounded rectangles. Each case draws on a fresh surface, whose
 * untouched pixels read white unless another colour is given. It then reads pixels back with At or
 * Pixel, or compares the box InkBox returns, so no case sees another's ink.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/paintmemo.h"
#include "tests/support/paintsurface.h"

namespace platform::ui {
namespace {

using testsupport::PaintSurface;

// Each line ends one pixel short of its target, whatever the direction: 2,5 to 8,5 inks x 2..7,
// six pixels, while 8,5 to 2,5 inks x 8 down to 3, the same width shifted right by one. The pen
// still moves onto the target, and a line to its own start inks nothing.
TEST(Canvas, LinesLeaveOutTheirEndPoint) {
  const struct {
    TPoint from, to;
    QRect ink;
  } cases[] = {
      {{2, 5}, {8, 5}, QRect(2, 5, 6, 1)},   // left to right
      {{8, 5}, {2, 5}, QRect(3, 5, 6, 1)},   // right to left
      {{4, 1}, {4, 9}, QRect(4, 1, 1, 8)},   // down
      {{4, 9}, {4, 1}, QRect(4, 2, 1, 8)},   // up
      {{1, 1}, {6, 6}, QRect(1, 1, 5, 5)},   // diagonal
      {{3, 3}, {3, 3}, QRect()},             // nothing at all
  };
  for (const auto& c : cases) {
    // A fresh 12 by 12 surface per case keeps one line's ink out of the next case's box.
    PaintSurface surface(12, 12);
    surface.Canvas().Pen.Color = clBlack;
    surface.Canvas().MoveTo(c.from.X, c.from.Y);
    surface.Canvas().LineTo(c.to.X, c.to.Y);
    EXPECT_EQ(surface.Canvas().PenPos(), c.to);
    EXPECT_EQ(surface.InkBox(), c.ink) << c.from.X << "," << c.from.Y << " -> " << c.to.X << "," << c.to.Y;
  }
}

TEST(Canvas, RectangleFillAndFrameStayLeftOfTheRightAndAboveTheBottomEdge) {
  PaintSurface surface(20, 20);
  TCanvas& c = surface.Canvas();
  c.Pen.Color = clRed;
  c.Brush.Color = clBlue;
  // Rect(2,2,10,8) covers x 2..9 and y 2..7; the red pen outlines it and the blue brush fills what
  // lies inside the outline.
  c.Rectangle(Rect(2, 2, 10, 8));
  c.Brush.Color = clLime;
  // FillRect(12,12,15,14) paints only x 12..14 and y 12..13, which the checks at 15,13 and 14,14
  // pin down.
  c.FillRect(Rect(12, 12, 15, 14));
  c.Brush.Color = clBlack;
  // FrameRect draws only the border, in the brush colour, so its bottom-right pixel 17,5 is black
  // while 14,4 inside stays white.
  c.FrameRect(Rect(12, 2, 18, 6));
  EXPECT_EQ(surface.At(2, 2), clRed);
  EXPECT_EQ(surface.At(9, 7), clRed);     // last pixel of the outline
  EXPECT_EQ(surface.At(10, 7), clWhite);  // the right edge itself is outside
  EXPECT_EQ(surface.At(5, 5), clBlue);
  EXPECT_EQ(surface.At(14, 13), clLime);
  EXPECT_EQ(surface.At(15, 13), clWhite);
  EXPECT_EQ(surface.At(14, 14), clWhite);
  EXPECT_EQ(surface.At(17, 5), clBlack);
  EXPECT_EQ(surface.At(14, 4), clWhite);  // a frame leaves its inside alone
}

TEST(Canvas, RectangleWithoutPenFillsOnePixelLess) {
  PaintSurface surface(12, 12);
  surface.Canvas().Pen.Style = TPenStyle::psClear;
  surface.Canvas().Brush.Color = clBlack;
  // With a clear pen the fill covers Rect(1,1,6,6) less one more column and row: x and y 1..4, a 4
  // by 4 box rather than the 5 by 5 a pen would outline.
  surface.Canvas().Rectangle(Rect(1, 1, 6, 6));
  EXPECT_EQ(surface.InkBox(), QRect(1, 1, 4, 4));
}

TEST(Canvas, InvertingPenAndFocusRectUndoThemselves) {
  // The surface starts at 0x336699 so inversion shows: pmNot flips every colour bit, giving
  // 0xCC9966, and a second line over the same pixels flips them back.
  PaintSurface surface(16, 16, 0x00336699);
  TCanvas& c = surface.Canvas();
  c.Pen.Mode = TPenMode::pmNot;
  c.MoveTo(0, 3);
  c.LineTo(10, 3);
  EXPECT_EQ(c.Pixel(4, 3), 0x00CC9966u);
  c.MoveTo(0, 3);
  c.LineTo(10, 3);
  // A focus rectangle is dotted, so its corner pixel changes while the next one along the top edge
  // keeps the background; a second identical call must restore every pixel.
  c.DrawFocusRect(Rect(2, 6, 12, 12));
  EXPECT_NE(c.Pixel(2, 6), 0x00336699u);
  EXPECT_EQ(c.Pixel(3, 6), 0x00336699u);  // dotted
  c.DrawFocusRect(Rect(2, 6, 12, 12));
  // An empty ink box measured against the starting colour means the two lines and the two focus
  // rectangles left no pixel changed.
  EXPECT_EQ(surface.InkBox(0x00336699), QRect());
}

TEST(Canvas, TextOutFillsItsBoxUnlessTheBrushIsClear) {
  PaintSurface surface(120, 40);
  TCanvas& c = surface.Canvas();
  c.Font.Color = clBlack;
  c.Brush.Color = clYellow;
  // With a solid brush TextOut paints the whole TextWidth by TextHeight box, corner to corner, and
  // leaves the pen just after the text on the same row.
  c.TextOut(5, 4, "Kanal");
  const int width = c.TextWidth("Kanal");
  const int height = c.TextHeight("Kanal");
  EXPECT_GT(width, 10);
  EXPECT_EQ(c.PenPos(), Point(5 + width, 4));
  EXPECT_EQ(c.Pixel(5, 4), clYellow);                       // top-left of the text box
  EXPECT_EQ(c.Pixel(5 + width - 1, 4 + height - 1), clYellow);
  EXPECT_EQ(c.Pixel(5 + width + 1, 4), clWhite);
  // With a clear brush only the glyphs are drawn, so the corner of the second box keeps the white
  // of the surface.
  c.Brush.Style = TBrushStyle::bsClear;
  c.TextOut(5, 22, "Kanal");
  EXPECT_EQ(c.Pixel(5, 22), clWhite);
}

TEST(Canvas, ClipLimitsDrawingUntilReset) {
  PaintSurface surface(20, 20);
  TCanvas& c = surface.Canvas();
  c.Brush.Color = clBlack;
  // The clip Rect(5,5,10,10) lets the full-surface fill reach only x and y 5..9; after ResetClip
  // the red fill at the origin lands, which shows the clip is gone.
  c.IntersectClipRect(Rect(5, 5, 10, 10));
  c.FillRect(Rect(0, 0, 20, 20));
  c.ResetClip();
  c.Brush.Color = clRed;
  c.FillRect(Rect(0, 0, 2, 2));
  EXPECT_EQ(surface.At(4, 4), clWhite);
  EXPECT_EQ(surface.At(5, 5), clBlack);
  EXPECT_EQ(surface.At(10, 10), clWhite);
  EXPECT_EQ(surface.At(0, 0), clRed);
}

TEST(Canvas, TextTurnsAboutItsTopLeftCornerByTheFontOrientation) {
  PaintSurface level(80, 80);
  level.Canvas().Font.Size = 14;
  level.Canvas().Brush.Style = TBrushStyle::bsClear;
  level.Canvas().TextOut(40, 40, "MMMM");
  // Level text runs rightward from 40,40 and stays at or below row 40.
  const QRect flat = level.InkBox();
  EXPECT_GT(flat.width(), flat.height());
  EXPECT_GE(flat.top(), 40);

  PaintSurface turned(80, 80);
  TCanvas& c = turned.Canvas();
  c.Font.Size = 14;
  c.Font.Orientation = 900;  // base line pointing up
  c.Brush.Style = TBrushStyle::bsClear;
  c.TextOut(40, 40, "MMMM");
  EXPECT_EQ(c.Font.Orientation, 900);
  // Turned about its top-left corner, the text rises from 40,40: its ink ends at or above row 40,
  // lies at or right of column 40, and is taller than wide. Drawing leaves Orientation as it was
  // set.
  const QRect up = turned.InkBox();
  EXPECT_GT(up.height(), up.width());
  EXPECT_LE(up.bottom(), 40);
  EXPECT_GE(up.left(), 40);
}

}  // namespace
}  // namespace platform::ui

namespace platform::ui {
namespace {

TEST(Canvas, DrawTransparentLeavesTheKeyColourOut) {
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(QColor(0, 255, 0));
  picture.setPixelColor(1, 0, QColor(255, 0, 0));
  PaintSurface surface(6, 6, clBlue);
  // A 3 by 2 green picture with one red pixel at 1,0, drawn at 2,2 with lime as key: the green,
  // which must equal clLime, is left out, so only the red pixel reaches the blue surface, at 3,2.
  surface.Canvas().DrawTransparent(2, 2, picture, clLime);
  EXPECT_EQ(surface.At(3, 2), clRed);
  EXPECT_EQ(surface.At(2, 2), clBlue);
  EXPECT_EQ(surface.At(4, 3), clBlue);
  EXPECT_EQ(surface.InkBox(clBlue), QRect(3, 2, 1, 1));
  picture.setPixelColor(0, 1, QColor(255, 0, 0));  // now red is the see-through colour
  PaintSurface byCorner(6, 6, clBlue);
  // Without a key the corner pixel 0,1, the bottom-left of this 3 by 2 picture, gives the
  // see-through colour; now red is left out and the green pixels are drawn as lime.
  byCorner.Canvas().DrawTransparent(2, 2, picture);
  EXPECT_EQ(byCorner.At(2, 2), clLime);
  EXPECT_EQ(byCorner.At(3, 2), clBlue);
}

TEST(Canvas, DrawTransparentThroughAMemoDrawsAsWithout) {
  // Colours and see-through levels of every kind, the key colours among them.
  QImage picture(16, 16, QImage::Format_ARGB32);
  // A fixed-seed linear congruential sequence writes every pixel, alpha included, so the picture
  // mixes colours and see-through levels yet is the same on every run.
  quint32 seed = 12345;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      seed = seed * 1103515245 + 12345;
      picture.setPixel(x, y, seed);
    }
  picture.setPixelColor(1, 0, QColor(255, 0, 0));
  picture.setPixelColor(2, 1, QColor(0, 255, 0, 64));  // the key colour at another alpha
  picture.setPixelColor(3, 2, QColor(255, 0, 0));
  // 0,15 is the bottom-left pixel, the one that keys the second DrawTransparent call, which passes
  // no colour.
  picture.setPixelColor(0, 15, QColor(0, 255, 0));
  // Paints the picture twice on a fresh surface of one colour, once with the given key and once
  // keyed by its corner, and returns the whole image for an exact comparison.
  const auto drawn = [&](TPaintMemo* memo, TColor transparent) {
    PaintSurface surface(24, 24, 0x804020);
    surface.Canvas().UseMemo(memo);
    surface.Canvas().DrawTransparent(2, 2, picture, transparent);
    surface.Canvas().DrawTransparent(3, 4, picture);
    return surface.Image();
  };
  TPaintMemo memo;
  // Each key is drawn twice through the same memo, and both results must equal the draw without
  // one; clBtnFace adds a system colour as key.
  for (const TColor transparent : {clLime, clRed, clBtnFace}) {
    const QImage without = drawn(nullptr, transparent);
    EXPECT_EQ(drawn(&memo, transparent), without) << transparent << ": the first time";
    EXPECT_EQ(drawn(&memo, transparent), without) << transparent << ": from the memo";
  }
  // The picture changed after the memo kept it: the change shows.
  picture.setPixelColor(0, 0, QColor(255, 255, 0));
  picture.setPixelColor(0, 2, QColor(255, 0, 0));
  // After two pixels change, one of them red, drawing through the memo must still match a draw
  // without it, so the memo does not give back the picture as it kept it.
  EXPECT_EQ(drawn(&memo, clLime), drawn(nullptr, clLime));
}

TEST(Canvas, RoundRectRoundsOnlyItsCorners) {
  PaintSurface surface(30, 20);
  TCanvas& c = surface.Canvas();
  c.Pen.Color = clRed;
  c.Brush.Color = clBlue;
  // With 10 by 10 corners the outline runs along row 0 and column 29, inside the exclusive right
  // bound 30, while the corner pixel 0,0 falls outside the curve.
  c.RoundRect(Rect(0, 0, 30, 20), 10, 10);
  EXPECT_EQ(surface.At(15, 0), clRed);   // middle of the top edge
  EXPECT_EQ(surface.At(29, 10), clRed);  // middle of the right edge, inside the right bound
  EXPECT_EQ(surface.At(15, 10), clBlue);
  EXPECT_EQ(surface.At(0, 0), clWhite);  // the corner is cut off
  PaintSurface square(30, 20);
  square.Canvas().Pen.Color = clRed;
  // With zero corner sizes the outline is a plain rectangle whose ink covers the full 30 by 20
  // box, corner included.
  square.Canvas().RoundRect(Rect(0, 0, 30, 20), 0, 0);
  EXPECT_EQ(square.At(0, 0), clRed);
  EXPECT_EQ(square.InkBox(), QRect(0, 0, 30, 20));
}

}  // namespace
}  // namespace platform::ui
