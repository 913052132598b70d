/*
 * Checks how built-in pictures and cursors are looked up by name, with the case of the name
 * ignored. It covers decoded images, their stored PNG bytes, cursors with their hot spot, and the
 * numbered screen cursors. A name that is not found gives a null image, empty bytes or the arrow
 * cursor.
 */
#include <gtest/gtest.h>

#include "platform/ui/cursors.h"
#include "platform/ui/resources.h"

namespace platform::ui {
namespace {

TEST(Resources, FoundByNameWhateverTheCase) {
  for (const char* name : {"TestGlyph", "TESTGLYPH", "testglyph"}) {
    const QImage image = LoadBitmapResource(name);
    ASSERT_FALSE(image.isNull()) << name;
    EXPECT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
  }
  EXPECT_TRUE(LoadBitmapResource("NoSuchPicture").isNull());
  EXPECT_TRUE(FindResource("NoSuchPicture").isEmpty());
}

TEST(Resources, StoredBytesForPicturesThatDecodeThemselves) {
  const QByteArray bytes = LoadResourceData("testGLYPH");
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_TRUE(bytes.startsWith("\x89PNG"));
  // The stored bytes decode to the same image that LoadBitmapResource returns.
  EXPECT_EQ(QImage::fromData(bytes), LoadBitmapResource("TestGlyph"));
  EXPECT_TRUE(LoadResourceData("NoSuchPicture").isEmpty());
}

TEST(Resources, CursorsKeepTheirHotSpot) {
  const QCursor cursor = LoadCursorResource("testcursor");
  EXPECT_EQ(cursor.hotSpot(), QPoint(3, 1));
  EXPECT_EQ(LoadCursorResource("missing").shape(), Qt::ArrowCursor);
}

// Scroll views and cell editors ask for their cursors each time one is made:
// every ask gets the cursor of the name asked for, with its own picture and
// hot spot.
TEST(Resources, EachAskForACursorGetsTheOneNamed) {
  const QImage cursorPicture = LoadBitmapResource("TestCursor");
  const QImage glyphPicture = LoadBitmapResource("TestGlyph");
  for (int ask = 0; ask < 2; ++ask) {
    SCOPED_TRACE(ask);
    // The second ask spells the same name in another case, and both must give the same cursor.
    const QCursor cursor = LoadCursorResource(ask ? "TESTCURSOR" : "TestCursor");
    EXPECT_EQ(cursor.hotSpot(), QPoint(3, 1));
    // Both sides are converted to one format so that pixels are compared, not the formats the
    // pixmap and the image happen to hold.
    EXPECT_EQ(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              cursorPicture.convertToFormat(QImage::Format_ARGB32));
    const QCursor glyph = LoadCursorResource("testglyph");
    // A plain picture loaded as a cursor has its hot spot at (0, 0).
    EXPECT_EQ(glyph.hotSpot(), QPoint(0, 0));
    EXPECT_EQ(glyph.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              glyphPicture.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(LoadCursorResource("missing").shape(), Qt::ArrowCursor);
  }
}

TEST(ScreenCursors, NumberedCursorsAndStandardShapes) {
  EXPECT_EQ(ScreenCursor(crHandPoint).shape(), Qt::PointingHandCursor);
  EXPECT_EQ(ScreenCursor(crSizeWE).shape(), Qt::SizeHorCursor);
  // An unused number gives the arrow until SetScreenCursor stores a cursor under it.
  EXPECT_EQ(ScreenCursor(4242).shape(), Qt::ArrowCursor);
  SetScreenCursor(4242, LoadCursorResource("TestCursor"));
  EXPECT_EQ(ScreenCursor(4242).shape(), Qt::BitmapCursor);
  EXPECT_EQ(ScreenCursor(4242).hotSpot(), QPoint(3, 1));
}

}  // namespace
}  // namespace platform::ui
