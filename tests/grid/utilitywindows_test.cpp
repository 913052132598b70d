/*
 * Tests two small windows the grid uses. An arrow window is cut by a mask to the arrow of its
 * direction and painted navy. A popup button is a top-most, disabled window that draws a frame,
 * its fill colour and a caption, and loses the frame's light side when set flat.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "grid/arrowwindow.h"
#include "grid/popupbutton.h"

namespace grid {
namespace {

using platform::ui::FromQColor;
using platform::ui::TColor;

TEST(ArrowWindow, IsCutToTheArrowOfItsDirection) {
  // For each direction 0 to 3, two points that must fall inside the mask and two that must fall
  // outside it.
  const struct {
    int direction;
    QPoint inside[2];
    QPoint outside[2];
  } cases[] = {
      {0, {{5, 2}, {5, 8}}, {{1, 1}, {9, 8}}},  // up: head at the top, shaft below
      {1, {{5, 1}, {5, 6}}, {{1, 1}, {9, 1}}},  // down
      {2, {{2, 5}, {7, 5}}, {{1, 1}, {1, 9}}},  // right
      {3, {{1, 5}, {7, 5}}, {{1, 1}, {7, 1}}},  // left
  };
  QWidget owner;
  for (const auto& c : cases) {
    TArrowWindow arrow(&owner, c.direction);
    // An arrow starts hidden; its mask is already set before it is ever shown.
    EXPECT_FALSE(arrow.isVisible());
    EXPECT_EQ(arrow.Color(), platform::ui::clNavy);
    const QRegion shape = arrow.mask();
    for (const QPoint& p : c.inside) EXPECT_TRUE(shape.contains(p)) << c.direction << " " << p.x() << "," << p.y();
    for (const QPoint& p : c.outside) EXPECT_FALSE(shape.contains(p)) << c.direction << " " << p.x() << "," << p.y();
  }
  // Pins one vertex of the right-pointing polygon, the fifth, to (8, 5).
  EXPECT_EQ(TArrowWindow(&owner, 2).Points()[4], (platform::ui::TPoint{8, 5}));
}

TEST(ArrowWindow, PaintsItsColour) {
  QWidget owner;
  TArrowWindow arrow(&owner, 0);
  arrow.resize(11, 10);
  QImage image(11, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Point (5, 5) lies on the up arrow's shaft, between the inside points (5, 2) and (5, 8) of
  // direction 0.
  arrow.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(FromQColor(image.pixelColor(5, 5)), platform::ui::clNavy);
}

class PopupButtonTest : public ::testing::Test {
 protected:
  QImage Render(TPopupButton& button) {
    button.resize(80, 20);
    QImage image(80, 20, QImage::Format_RGB32);
    // Magenta is a colour the button never draws, so any pixel left unpainted shows up.
    image.fill(Qt::magenta);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }
  static TColor At(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }
};

TEST_F(PopupButtonTest, IsATopMostBoxThatTakesNoInput) {
  TPopupButton button;
  EXPECT_TRUE(button.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(button.windowFlags() & Qt::WindowTransparentForInput);
  // Disabled and transparent for input, the button never takes clicks or focus from the window
  // below it.
  EXPECT_FALSE(button.isEnabled());
  EXPECT_EQ(button.Color(), 0xFFF4EAu);
}

TEST_F(PopupButtonTest, DrawsBorderFrameAndCaption) {
  TPopupButton button;
  button.SetCaption("Column");
  const QImage raised = Render(button);
  // Column 0 is the outer frame; column 1 is the light edge, white only while raised; column 78 is
  // the button-face inner edge.
  EXPECT_EQ(At(raised, 0, 10), platform::ui::ColorToRGB(platform::ui::clWindowFrame));
  EXPECT_EQ(At(raised, 1, 10), platform::ui::clWhite);  // light side of the frame
  EXPECT_EQ(At(raised, 78, 10), platform::ui::ColorToRGB(platform::ui::clBtnFace));
  EXPECT_EQ(At(raised, 3, 17), 0xFFF4EAu);
  bool caption = false;
  // Scans the middle 40 x 16 pixels for any colour other than the fill, so the check does not
  // depend on the font that draws the caption.
  for (int x = 20; x < 60; ++x)
    for (int y = 2; y < 18; ++y) caption |= At(raised, x, y) != 0xFFF4EAu;
  EXPECT_TRUE(caption);

  button.SetFlat(true);
  const QImage flat = Render(button);
  // Flat drops the light edge, so column 1 shows the fill colour instead.
  EXPECT_EQ(At(flat, 1, 10), 0xFFF4EAu);
}

}  // namespace
}  // namespace grid
