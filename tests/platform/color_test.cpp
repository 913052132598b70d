/*
 * Checks the colour and rectangle helpers: the byte order of plain colour values and their mapping
 * to QColor, system colours that follow the application palette, MulDiv rounding, and rectangles
 * whose right and bottom edges lie outside them.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace platform::ui {
namespace {

TEST(Color, PlainValuesKeepTheirBytesAndSystemColoursFollowThePalette) {
  EXPECT_EQ(ColorToRGB(0x00AABBCC), 0x00AABBCCu);
  EXPECT_EQ(ToQColor(0x00AABBCC), QColor(0xCC, 0xBB, 0xAA));  // red in the low byte
  EXPECT_EQ(FromQColor(QColor(0xCC, 0xBB, 0xAA)), 0x00AABBCCu);
  // clNone maps to a fully transparent QColor.
  EXPECT_EQ(ToQColor(clNone).alpha(), 0);
  EXPECT_TRUE(IsSystemColor(clBtnFace));
  EXPECT_FALSE(IsSystemColor(clNone));
  // The exact values are pinned, so a change to either constant fails here.
  EXPECT_EQ(clBtnFace, 0xFF00000Fu);
  EXPECT_EQ(clBtnHighlight, 0xFF000014u);

  // The active Button and Highlight colours are set to marker values, and the palette saved
  // beforehand is put back afterwards for later tests.
  QPalette palette = QGuiApplication::palette();
  palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
  palette.setColor(QPalette::Active, QPalette::Highlight, QColor(4, 5, 6));
  const QPalette saved = QGuiApplication::palette();
  QGuiApplication::setPalette(palette);
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(1, 2, 3));
  EXPECT_EQ(ToQColor(clHighlight), QColor(4, 5, 6));
  QGuiApplication::setPalette(saved);
}

TEST(Geometry, MulDivRoundsHalvesAwayFromZero) {
  const struct {
    int a, b, c, expected;
  } cases[] = {{10, 1, 3, 3}, {20, 1, 3, 7}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {7, 255, 256, 7},
               {255, 256, 255, 256}, {1, 1, 0, -1}, {100000, 100000, 100000, 100000}, {3, -1, 2, -2}};
  // Traced: 20*1/3 is 6.67, giving 7; 5/2 gives 3 and -5/2 gives -3, halves away from zero; 3*-1/2
  // is -1.5, giving -2; 100000*100000 would overflow 32 bits, yet the quotient comes back exact; a
  // zero divisor gives -1.
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Geometry, RectanglesExcludeTheirRightAndBottomEdge) {
  // Rect(2,3,10,7) spans x 2..9 and y 3..6, hence width 8 and QRect(2,3,8,4); Rect(10,3,12,7) only
  // touches it at x 10 and shares no pixel.
  const TRect r = Rect(2, 3, 10, 7);
  EXPECT_EQ(r.Width(), 8);
  EXPECT_TRUE(r.Contains({9, 6}));
  EXPECT_FALSE(r.Contains({10, 6}));
  EXPECT_EQ(r.ToQRect(), QRect(2, 3, 8, 4));
  EXPECT_EQ(TRect::FromQRect(r.ToQRect()), r);
  EXPECT_EQ(IntersectRect(r, Rect(8, 0, 20, 4)), Rect(8, 3, 10, 4));
  EXPECT_TRUE(IntersectRect(r, Rect(10, 3, 12, 7)).IsEmpty());
  EXPECT_EQ(UnionRect(r, TRect{}), r);
  TRect grown = r;
  // Each side moves out: 2,3,10,7 grown by 1 and 2 gives 1,1,11,9.
  InflateRect(grown, 1, 2);
  EXPECT_EQ(grown, Rect(1, 1, 11, 9));
}

}  // namespace
}  // namespace platform::ui
