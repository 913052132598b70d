/*
 * Checks that a TImageList scales each added picture to its own size and draws it by index, and
 * that an index it does not hold yields nothing.
 */
#include <gtest/gtest.h>

#include "platform/ui/imagelist.h"
#include "tests/support/paintsurface.h"

namespace platform::ui {
namespace {

// The 12 by 8 picture is kept at 6 by 4. Drawing index 7 paints nothing, so the ink is just the 6
// by 4 block at 3, 5.
TEST(ImageList, KeepsPicturesAtItsSizeAndDrawsThemByIndex) {
  TImageList list(6, 4);
  QImage big(12, 8, QImage::Format_RGB32);
  big.fill(Qt::red);
  EXPECT_EQ(list.Add(big), 0);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Image(0).size(), QSize(6, 4));
  EXPECT_TRUE(list.Image(1).isNull());
  EXPECT_TRUE(list.Image(-1).isNull());

  testsupport::PaintSurface surface(20, 20);
  list.Draw(surface.Canvas(), 3, 5, 0);
  list.Draw(surface.Canvas(), 10, 10, 7);
  EXPECT_EQ(surface.InkBox(), QRect(3, 5, 6, 4));
  EXPECT_EQ(surface.At(4, 6), clRed);
}

}  // namespace
}  // namespace platform::ui
