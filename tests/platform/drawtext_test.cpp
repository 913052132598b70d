#include <gtest/gtest.h>

#include "platform/ui/drawtext.h"
#include "tests/support/paintsurface.h"

namespace platform::ui {
namespace {

using testsupport::PaintSurface;

QRect InkOf(const QString& text, TRect rect, unsigned flags) {
  PaintSurface surface(200, 60);
  surface.Canvas().Font.Color = clBlack;
  surface.Canvas().Font.Size = 10;
  DrawText(surface.Canvas(), text, rect, flags);
  return surface.InkBox();
}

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
  EXPECT_LT(top.bottom(), left.top() + left.height());
  EXPECT_LT(top.top(), left.top());
  EXPECT_GT(bottom.top(), left.top());
  EXPECT_LE(bottom.bottom(), 54);
}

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

TEST(DrawText, WordBreakEllipsisAndPrefixes) {
  PaintSurface surface(60, 60);
  TCanvas& c = surface.Canvas();
  TRect narrow = Rect(0, 0, 60, 60);
  const int wrapped = DrawText(c, "alpha beta gamma delta", narrow, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_GT(wrapped, c.TextHeight("x"));  // broke into several lines

  TRect measured = Rect(0, 0, 300, 20);
  DrawText(c, "&File", measured, DT_CALCRECT);
  EXPECT_EQ(measured.Width(), c.TextWidth("File"));
  measured = Rect(0, 0, 300, 20);
  DrawText(c, "&File", measured, DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(measured.Width(), c.TextWidth("&File"));

  // A hidden prefix is taken out but not underlined.
  const QRect underlined = InkOf("&o", Rect(0, 0, 100, 30), DT_SINGLELINE);
  const QRect hidden = InkOf("&o", Rect(0, 0, 100, 30), DT_SINGLELINE | DT_HIDEPREFIX);
  EXPECT_EQ(hidden.top(), underlined.top());
  EXPECT_LT(hidden.bottom(), underlined.bottom());

  const QRect clipped = InkOf("A very long caption that cannot fit", Rect(0, 0, 50, 20), DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_LE(clipped.right(), 49);
}

}  // namespace
}  // namespace platform::ui
