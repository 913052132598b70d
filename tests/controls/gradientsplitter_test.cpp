/*
 * Tests the gradient splitter bar as laid out in a small form: the classic and themed colours it
 * paints, where its grip sits, which cursor it shows and that dragging moves it. The SplitForm
 * fixture builds a fresh layout for each test. The splitter is stretched along the form's side and
 * keeps its 7-pixel thickness, so expected pixels follow from 7 and the form's 200 x 100 size.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "controls/controldrawing.h"
#include "controls/gradientsplitter.h"
#include "platform/theme/theme.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using namespace platform::ui;
using controlstest::At;
using controlstest::Render;

constexpr TColor kStart = 0xF5E7C5;
constexpr TColor kClassicEnd = 0x800000;
constexpr TColor kGripLight = clWhite;
constexpr TColor kGripShadow = 0x808080;

// A window with a panel, a 7-pixel splitter beside it and a client area.
struct SplitForm {
  explicit SplitForm(TAlign side) {
    form.resize(200, 100);
    layout = new TAlignLayout(&form);
    auto* panel = new QWidget;
    panel->resize(50, 30);
    split = new TViewSplit;
    split->resize(7, 7);
    split->SetMinSize(1);
    layout->AddControl(panel, side);
    layout->AddControl(split, side);
    layout->AddControl(new QWidget, TAlign::alClient);
    // Realign places and sizes every control, so tests see the final geometry.
    layout->Realign();
  }
  QWidget form;
  TAlignLayout* layout;
  TViewSplit* split;
};

TEST(ViewSplit, AVerticalBarRunsItsGradientAcrossSevenColumns) {
  SplitForm f(TAlign::alLeft);
  ASSERT_EQ(f.split->size(), QSize(7, 100));
  const QImage image = Render(*f.split);
  for (int x = 0; x < 7; ++x)
    EXPECT_EQ(At(image, x, 5), TGraphicsProvider::BlendColorsByFactor(kStart, kClassicEnd, x / 7.0)) << x;
  EXPECT_EQ(At(image, 6, 99), TGraphicsProvider::BlendColorsByFactor(kStart, kClassicEnd, 6 / 7.0));
  // The 3 x 35 grip at (7/2 - 3/2 - 1, 100/2 - 35/2) = (1, 33): one left of centre.
  EXPECT_EQ(At(image, 2, 34), kGripLight);
  EXPECT_EQ(At(image, 3, 34), kGripShadow);
  EXPECT_EQ(At(image, 2, 67), kGripLight);
  // Row 70 is past the grip's 35 rows starting at row 33, so it shows the gradient.
  EXPECT_EQ(At(image, 2, 70), TGraphicsProvider::BlendColorsByFactor(kStart, kClassicEnd, 2 / 7.0));
  EXPECT_EQ(At(image, 1, 34), TGraphicsProvider::BlendColorsByFactor(kStart, kClassicEnd, 1 / 7.0));  // see-through
}

TEST(ViewSplit, AHorizontalBarRunsItsGradientDownAndLiftsItsGripOnePixel) {
  SplitForm f(TAlign::alTop);
  ASSERT_EQ(f.split->size(), QSize(200, 7));
  const QImage image = Render(*f.split);
  for (int y = 0; y < 7; ++y)
    EXPECT_EQ(At(image, 5, y), TGraphicsProvider::BlendColorsByFactor(kStart, kClassicEnd, y / 7.0)) << y;
  // The 35 x 3 grip at (200/2 - 35/2, 7/2 - 3/2 - 1) = (83, 1).
  EXPECT_EQ(At(image, 84, 1), kGripLight);
  // The grip's lower row is shadow.
  EXPECT_EQ(At(image, 84, 2), kGripShadow);
  EXPECT_EQ(At(image, 84, 3), TGraphicsProvider::BlendColorsByFactor(kStart, kClassicEnd, 3 / 7.0));
  EXPECT_EQ(At(image, 83, 1), TGraphicsProvider::BlendColorsByFactor(kStart, kClassicEnd, 1 / 7.0));

  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(f.split, &enter);
  // A horizontal bar shows the vertical-resize cursor once the pointer enters.
  EXPECT_EQ(f.split->cursor().shape(), Qt::SplitVCursor);
}

TEST(ViewSplit, WithThemesTheColoursComeFromTheDesktop) {
  struct ThemeOn {
    // ThemeOn sets the theme flag for this test only and clears it in its destructor, so other
    // tests keep the classic colours.
    ThemeOn() { platform::theme::SetThemeLibraryLoaded(true); }
    ~ThemeOn() { platform::theme::SetThemeLibraryLoaded(false); }
  } on;
  SplitForm f(TAlign::alRight);
  const QImage image = Render(*f.split);
  const TColor start = TGraphicsProvider::BlendColors(kStart, 0xFCEBE0, 159);
  EXPECT_EQ(At(image, 0, 5), start);
  // With themes, the end colour comes from clHotLight and the start colour is a blend of the
  // classic start.
  EXPECT_EQ(At(image, 6, 5), TGraphicsProvider::BlendColorsByFactor(start, ColorToRGB(clHotLight), 6 / 7.0));
}

TEST(ViewSplit, DragsLikeAnySplitter) {
  SplitForm f(TAlign::alLeft);
  f.form.show();
  QTest::mousePress(f.split, Qt::LeftButton, {}, QPoint(3, 50));
  QTest::mouseRelease(f.split, Qt::LeftButton, {}, QPoint(13, 50));
  // Dragging 10 pixels right, from x = 3 to 13, widens the 50-pixel panel to 60, and the bar
  // follows it.
  EXPECT_EQ(f.split->x(), 60);
}

}  // namespace
}  // namespace controls
