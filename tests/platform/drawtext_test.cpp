/*
 * Checks that DrawText places, measures, wraps, shortens and underlines text inside a rectangle
 * the way its DT_ flags ask, and that it hands the painter back unchanged. Pixel checks go through
 * a PaintSurface, whose InkBox is the box around what was painted. The last test draws many
 * captions once without a TPaintMemo and then three times through one. Every picture drawn through
 * the memo must match the one drawn without it, pixel for pixel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "platform/ui/drawtext.h"
#include "platform/ui/paintmemo.h"
#include "tests/support/paintsurface.h"

namespace platform::ui {
namespace {

using testsupport::PaintSurface;

// Draws the text in black at size 10 on a fresh 200 by 60 surface and returns the box of what got
// painted.
QRect InkOf(const QString& text, TRect rect, unsigned flags) {
  PaintSurface surface(200, 60);
  surface.Canvas().Font.Color = clBlack;
  surface.Canvas().Font.Size = 10;
  DrawText(surface.Canvas(), text, rect, flags);
  return surface.InkBox();
}

// Rect takes left, top, right and bottom, with right and bottom outside the rectangle. So this box
// spans x 10 to 189 and y 5 to 54. Its centres are x 100 and y 30. The tolerances of 2 or 3 pixels
// leave room for the blank sides of the glyphs.
TEST(DrawText, AlignsTheInkInsideTheRectangle) {
  const TRect box = Rect(10, 5, 190, 55);
  const QRect left = InkOf("Mm", box, DT_SINGLELINE | DT_VCENTER);
  const QRect centre = InkOf("Mm", box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  const QRect right = InkOf("Mm", box, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  const QRect top = InkOf("Mm", box, DT_SINGLELINE);
  const QRect bottom = InkOf("Mm", box, DT_SINGLELINE | DT_BOTTOM);
  EXPECT_LE(std::abs(left.left() - 10), 2);
  EXPECT_LE(std::abs(right.right() - 189), 2);
  EXPECT_LE(std::abs(centre.center().x() - 100), 2);
  EXPECT_LE(std::abs(left.center().y() - 30), 3);
  // Without DT_VCENTER or DT_BOTTOM the text sits at the top, so its ink starts higher than the
  // centred ink.
  EXPECT_LT(top.bottom(), left.top() + left.height());
  EXPECT_LT(top.top(), left.top());
  EXPECT_GT(bottom.top(), left.top());
  // Bottom-aligned ink must not pass row 54, the last row inside the box.
  EXPECT_LE(bottom.bottom(), 54);
}

// With DT_CALCRECT the left and top stay at 3 and 4. The right and bottom shrink to the text's
// size: two lines high and as wide as the wider line. Nothing is painted.
TEST(DrawText, CalcRectMeasuresWithoutDrawing) {
  PaintSurface surface(200, 60);
  TRect rect = Rect(3, 4, 200, 60);
  const int height = DrawText(surface.Canvas(), "one\ntwo", rect, DT_CALCRECT);
  EXPECT_EQ(rect.Left, 3);
  EXPECT_EQ(rect.Top, 4);
  EXPECT_EQ(rect.Height(), height);
  EXPECT_EQ(height, 2 * surface.Canvas().TextHeight("x"));
  EXPECT_EQ(rect.Width(), std::max(surface.Canvas().TextWidth("one"), surface.Canvas().TextWidth("two")));
  EXPECT_EQ(surface.InkBox(), QRect());
}

// In a 60-pixel-wide box the four words cannot share a line, so the measured height exceeds one
// line.
TEST(DrawText, WordBreakEllipsisAndPrefixes) {
  PaintSurface surface(60, 60);
  TCanvas& c = surface.Canvas();
  TRect narrow = Rect(0, 0, 60, 60);
  const int wrapped = DrawText(c, "alpha beta gamma delta", narrow, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_GT(wrapped, c.TextHeight("x"));  // broke into several lines

  TRect measured = Rect(0, 0, 300, 20);
  // The & marks the next letter and is taken out of the width, unless DT_NOPREFIX keeps it as
  // text.
  DrawText(c, "&File", measured, DT_CALCRECT);
  EXPECT_EQ(measured.Width(), c.TextWidth("File"));
  measured = Rect(0, 0, 300, 20);
  DrawText(c, "&File", measured, DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(measured.Width(), c.TextWidth("&File"));

  // A hidden prefix is taken out but not underlined.
  const QRect underlined = InkOf("&o", Rect(0, 0, 100, 30), DT_SINGLELINE);
  const QRect hidden = InkOf("&o", Rect(0, 0, 100, 30), DT_SINGLELINE | DT_HIDEPREFIX);
  EXPECT_EQ(hidden.top(), underlined.top());
  // The underline under the marked letter is the only ink that reaches lower, so without it the
  // bottom rises while the top stays.
  EXPECT_LT(hidden.bottom(), underlined.bottom());

  const QRect clipped = InkOf("A very long caption that cannot fit", Rect(0, 0, 50, 20), DT_SINGLELINE | DT_END_ELLIPSIS);
  // With DT_END_ELLIPSIS the long caption is cut to fit, and its ink ends by column 49, the box's
  // last.
  EXPECT_LE(clipped.right(), 49);
}

// Runs with and without a clip set beforehand, and with no flag, DT_NOCLIP or DT_RTLREADING. Each
// time the pen, composition mode, clipping and layout direction must come back as they were.
TEST(DrawText, LeavesThePainterAsItFoundIt) {
  for (const bool clippedBefore : {false, true}) {
    for (const unsigned flags : {0u, unsigned(DT_NOCLIP), unsigned(DT_RTLREADING)}) {
      PaintSurface surface(60, 40);
      QPainter& painter = surface.Painter();
      if (clippedBefore) painter.setClipRect(QRect(0, 0, 50, 40));
      const QPen pen(QColor(1, 2, 3), 3);
      painter.setPen(pen);
      painter.setCompositionMode(QPainter::CompositionMode_Xor);
      const Qt::LayoutDirection direction = painter.layoutDirection();
      TRect rect = Rect(5, 5, 20, 15);
      DrawText(surface.Canvas(), "Kanal", rect, DT_SINGLELINE | flags);
      EXPECT_EQ(painter.pen(), pen) << clippedBefore << " " << flags;
      EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_Xor) << clippedBefore << " " << flags;
      EXPECT_EQ(painter.hasClipping(), clippedBefore) << flags;
      EXPECT_EQ(painter.layoutDirection(), direction) << clippedBefore << " " << flags;
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      // The red strip shows the clip region itself is restored. Column 55 lies outside the earlier
      // 50-pixel clip, so it stays white only when that clip was set. Column 2 turns red in every
      // run.
      painter.fillRect(QRect(0, 30, 60, 10), Qt::red);
      EXPECT_EQ(surface.At(55, 35), clippedBefore ? clWhite : clRed) << flags;
      EXPECT_EQ(surface.At(2, 35), clRed) << clippedBefore << " " << flags;
    }
  }
}

// ---------------------------------------------------------------- drawing through a memo

struct MemoCase {
  const char* name;
  const char16_t* text;
  TRect rect;
  unsigned flags;
  TFont font;
  // The painter's layout direction while drawing. LayoutDirectionAuto lets the text's own first
  // letters decide.
  Qt::LayoutDirection direction = Qt::LeftToRight;
  QPoint origin = {};  // where the painter's coordinates start
};

// Builds a font of the given name, size and style in one fixed colour, so cases differ only where
// they mean to.
TFont FontOf(const char* name, int size, TFontStyles style = {}) {
  TFont font;
  font.Name = name;
  font.Size = size;
  font.Color = 0x203040;
  font.Style = style;
  return font;
}

// The case drawn into a picture, through `memo` if given.
QImage DrawnThrough(TPaintMemo* memo, const MemoCase& c) {
  // A tinted background, 160 by 40. The painter's direction and origin are set before drawing so
  // that DrawText meets them as it would in use.
  PaintSurface surface(160, 40, 0xE0F0FF);
  QPainter& painter = surface.Painter();
  painter.setLayoutDirection(c.direction);
  painter.translate(c.origin);
  TCanvas& canvas = surface.Canvas();
  // A null memo draws without one, which gives the picture the memo drawings are compared with.
  canvas.UseMemo(memo);
  canvas.Font = c.font;
  TRect rect = c.rect;
  DrawText(canvas, QString::fromUtf16(c.text), rect, c.flags);
  return surface.Image();
}

TEST(DrawTextMemo, DrawsEveryPixelAsDrawingAfresh) {
  // A 90 by 20 cell inside the 160 by 40 surface. The cases use it to overflow, align, shorten and
  // mix scripts.
  const TRect cell = Rect(6, 4, 96, 24);
  const unsigned single = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  const TFont sans = FontOf("DejaVu Sans", 8);
  const std::vector<MemoCase> cases = {
      {"plain", u"Kanal 3752", cell, single, sans},
      {"centred", u"Kanal 3752", cell, single | DT_CENTER, sans},
      {"right", u"12604 H", cell, single | DT_RIGHT, FontOf("Liberation Sans", 9)},
      {"cut at the edge", u"A caption far too long for its cell", cell, single, sans},
      {"cut on the left", u"A caption far too long for its cell", cell, single | DT_RIGHT, sans},
      {"shortened", u"A caption far too long for its cell", cell, single | DT_END_ELLIPSIS, sans},
      {"shortened in the middle", u"/a/long/path/to/a/list/file.dat", cell, single | DT_PATH_ELLIPSIS, sans},
      {"bold", u"Zażółć gęślą jaźń", cell, single, FontOf("DejaVu Sans", 8, {TFontStyle::fsBold})},
      {"italic", u"Grüße aus Köln", cell, single | DT_CENTER, FontOf("Liberation Serif", 10, {TFontStyle::fsItalic})},
      {"greek", u"Καλημέρα κόσμε", cell, single, sans},
      {"underlined", u"http://example.org", cell, single, FontOf("DejaVu Sans", 8, {TFontStyle::fsUnderline})},
      {"struck out", u"old name", cell, single, FontOf("DejaVu Sans", 8, {TFontStyle::fsStrikeOut})},
      {"ligatures and marks", u"office e\u0301te\u0301", cell, single, FontOf("DejaVu Serif", 11)},
      {"blanks at both ends", u"  spaced  ", cell, single | DT_RIGHT, sans},
      {"right to left within", u"abc \u05E9\u05DC\u05D5\u05DD 12", cell, single, sans},
      {"right to left first", u"\u05E9\u05DC\u05D5\u05DD abc!", cell, single, sans, Qt::LayoutDirectionAuto},
      {"arabic", u"\u0645\u0631\u062D\u0628\u0627 123", cell, single | DT_CENTER, FontOf("DejaVu Sans", 9),
       Qt::LayoutDirectionAuto},
      {"painter right to left", u"abc (1)", cell, single, sans, Qt::RightToLeft},
      {"reading right to left", u"abc (1)", cell, single | DT_RTLREADING, sans},
      {"from a fallback font", u"\u4E2D\u6587 CCTV", cell, single, sans},
      {"a tab", u"a\tb", cell, single | DT_EXPANDTABS, sans},
      {"lines", u"first line\nsecond line", Rect(2, 1, 150, 39), DT_NOPREFIX, sans},
      {"words broken", u"alpha beta gamma delta epsilon", Rect(2, 1, 70, 39), DT_WORDBREAK | DT_CENTER, sans},
      {"a prefix", u"&Channel", cell, DT_SINGLELINE | DT_VCENTER, sans},
      {"not clipped", u"overflowing text in a narrow box", Rect(4, 4, 30, 20), single | DT_NOCLIP, sans},
      {"a moved painter", u"Kanal 3752", cell, single | DT_CENTER, sans, Qt::LeftToRight, QPoint(7, -3)},
      {"big", u"Wg", Rect(0, 0, 160, 40), single, FontOf("DejaVu Serif", 24, {TFontStyle::fsItalic})},
  };
  for (const MemoCase& c : cases) {
    const QImage afresh = DrawnThrough(nullptr, c);
    // Each case gets a new memo, so nothing kept from one case can affect the next.
    TPaintMemo memo;
    // Kept, shaped and drawn from the glyphs, drawn from them again.
    for (const char* time : {"first", "second", "third"})
      EXPECT_EQ(DrawnThrough(&memo, c), afresh) << c.name << ": the " << time << " drawing";
  }
}

}  // namespace
}  // namespace platform::ui
