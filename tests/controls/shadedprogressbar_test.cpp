/*
 * Checks TQProgressBar's defaults, filled extent, blocks, orientation, colour gradients and
 * cylinder shading by rendering it and reading pixels, and checks the RGBToHLS and HLSToRGB
 * conversions on a 0 to 240 scale. The bar has a 2-pixel border, so the fill starts at column 3
 * and the usable length is width - 4. When the maximum equals that length, a position maps
 * straight to the last filled column, which the block tests use. Some setters clamp or normalise
 * their inputs, while position() still returns what was written.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "controls/hlscolor.h"
#include "controls/shadedprogressbar.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using namespace platform::ui;
using controlstest::At;
using controlstest::Render;

TEST(QProgressBar, StartsWithTheConstructorValues) {
  TQProgressBar bar;
  // The constructor gives a horizontal 64 by 16 bar; the vertical test below turns these
  // dimensions round.
  EXPECT_EQ(bar.size(), QSize(64, 16));
  EXPECT_EQ(bar.orientation(), TQBarOrientation::boHorizontal);
  EXPECT_EQ(bar.barKind(), TQBarKind::bkFlat);
  EXPECT_EQ(bar.barLook(), TQBarLook::blMetal);
  EXPECT_TRUE(bar.roundCorner());
  EXPECT_EQ(bar.backgroundColor(), clWhite);
  EXPECT_EQ(bar.startColor(), 0x00FF00u);
  EXPECT_EQ(bar.finalColor(), 0x00FF00u);
  EXPECT_FALSE(bar.showInactivePos());
  EXPECT_EQ(bar.inactivePosColor(), 0x808080u);
  EXPECT_FALSE(bar.invertInactPos());
  EXPECT_TRUE(bar.shaped());
  EXPECT_EQ(bar.shapeColor(), 0x743C00u);
  EXPECT_EQ(bar.blockSize(), 0);
  EXPECT_EQ(bar.spaceSize(), 0);
  EXPECT_FALSE(bar.showFullBlock());
  EXPECT_EQ(bar.maximum(), 100);
  EXPECT_EQ(bar.position(), 0);
  EXPECT_FALSE(bar.hideOnTerminate());
  EXPECT_EQ(bar.captionAlign(), TAlignment::taLeftJustify);
  EXPECT_FALSE(bar.AutoCaption());
  EXPECT_FALSE(bar.AutoHint());
  EXPECT_FALSE(bar.ShowPosAsPct());
  EXPECT_EQ(bar.focusPolicy(), Qt::NoFocus);
}

// The last filled column of a horizontal bar on its middle row; 0 when none.
int LastFilled(TQProgressBar& bar) {
  // Reads only the middle row and compares against startColor, so it suits single-coloured bars
  // like the default one.
  const QImage image = Render(bar);
  int last = 0;
  for (int x = 0; x < image.width(); ++x)
    if (At(image, x, image.height() / 2) == bar.startColor()) last = x;
  return last;
}

TEST(QProgressBar, TheFilledExtentFollowsPositionAndMaximum) {
  const struct {
    int width, maximum, position, last;
  } cases[] = {
      {280, 1023, 1023, 276},                                      // the whole usable length
      {280, 100, 2000, 276},                                       // beyond the maximum: full
      {104, 100, 50, 50},     {104, 100, 1, 5},                    // a little progress shows as more than the border
      {104, 200, 13, 6},                                           // 6.5 rounds to even
      {104, 200, 15, 8},                                           // 7.5 rounds to even
      {104, 100, 0, 0},       {104, 100, -5, 0}, {104, 0, 50, 0},  // maximum 0: the position shows nothing
  };
  // Apart from tiny progress, the last column is 100 * position / maximum, rounded half to even,
  // on the 104-wide bar: 50/100 gives 50, 13/200 gives 6.5 and so 6, 15/200 gives 7.5 and so 8; on
  // the 280-wide bar a full bar ends at 276.
  for (const auto& c : cases) {
    TQProgressBar bar;
    bar.resize(c.width, 16);
    bar.SetMaximum(c.maximum);
    bar.SetPosition(c.position);
    // The position is kept as written even outside 0..maximum; only the drawing limits it.
    EXPECT_EQ(bar.position(), c.position);
    const int last = LastFilled(bar);
    EXPECT_EQ(last, c.last) << c.maximum << "/" << c.position;
    if (c.last > 0) {
      EXPECT_EQ(At(Render(bar), 3, 8), bar.startColor()) << "the fill starts at 2 * border - 1";
    }
  }
  TQProgressBar negative;
  negative.SetMaximum(-3);
  // A negative maximum is stored as 0.
  EXPECT_EQ(negative.maximum(), 0);
}

TEST(QProgressBar, BlocksAndTheUnfilledPart) {
  const struct {
    int position;
    bool fullBlocks, inactive;
    int x;
    TColor shows;
  } cases[] = {
      {276, false, false, 3, clLime},
      {276, false, false, 12, clLime},
      {276, false, false, 13, clWhite},
      {276, false, false, 14, clWhite},
      {276, false, false, 15, clLime},
      {276, false, false, 24, clLime},
      {276, false, false, 26, clWhite},
      {276, false, false, 27, clLime},
      // Filled to 20: the block 15-24 is not complete.
      {20, false, false, 20, clLime},
      {20, false, false, 21, clWhite},
      {20, true, false, 15, clWhite},
      {20, true, false, 12, clLime},
      {20, true, true, 15, clGray},
      {20, true, true, 13, clWhite},
      {20, true, true, 30, clGray},
      {20, false, true, 21, clGray},
      {20, false, true, 26, clWhite},
  };
  for (const auto& c : cases) {
    TQProgressBar bar;
    bar.resize(280, 16);
    // Maximum 276 on a 280-wide bar makes position and column the same number; blocks of 10 and
    // spaces of 2 from column 3 cover 3-12, 15-24, 27-36 and so on, with background at 13-14 and
    // 25-26.
    bar.SetMaximum(276);
    bar.SetBlockSize(10);
    bar.SetSpaceSize(2);
    bar.SetShowFullBlock(c.fullBlocks);
    bar.SetShowInactivePos(c.inactive);
    // Worked case at position 20: without full blocks the fill stops at column 20; with them the
    // unfinished block 15-24 is left out, so 15 shows the background, or the inactive colour when
    // that is on, and 12 stays filled; spaces stay background in the inactive part too.
    bar.SetPosition(c.position);
    EXPECT_EQ(At(Render(bar), c.x, 8), c.shows)
        << "pos " << c.position << " full " << c.fullBlocks << " inactive " << c.inactive << " x " << c.x;
  }
  // Without blocks the inactive colour runs from just past the position to column 100, the last
  // usable column of a 104-wide bar; column 101 lies outside it.
  TQProgressBar plain;
  plain.resize(104, 16);
  plain.SetShowInactivePos(true);
  plain.SetPosition(20);
  EXPECT_EQ(At(Render(plain), 20, 8), clLime);
  EXPECT_EQ(At(Render(plain), 21, 8), clGray);
  EXPECT_EQ(At(Render(plain), 100, 8), clGray);
  EXPECT_EQ(At(Render(plain), 101, 8), clWhite);
}

TEST(QProgressBar, BlockAndSpaceSizesAreTakenAsMagnitudesWithinTheUsableLength) {
  TQProgressBar bar;  // 64 wide: 60 usable
  // Sizes are limited by the usable length, 64 - 4 = 60 here: a negative size is taken as its
  // magnitude, 61 is refused as 0, and 60 is kept.
  bar.SetBlockSize(-10);
  EXPECT_EQ(bar.blockSize(), 10);
  bar.SetSpaceSize(61);
  EXPECT_EQ(bar.spaceSize(), 0);
  bar.SetSpaceSize(60);
  EXPECT_EQ(bar.spaceSize(), 60);
}

TEST(QProgressBar, AVerticalBarFillsFromTheBottom) {
  TQProgressBar bar;
  bar.SetPosition(50);
  // Changing orientation swaps the width and height, in both directions.
  bar.SetOrientation(TQBarOrientation::boVertical);
  EXPECT_EQ(bar.size(), QSize(16, 64));  // turned to suit the direction
  const QImage image = Render(bar);
  EXPECT_EQ(At(image, 8, 60), clLime);
  EXPECT_EQ(At(image, 8, 33), clLime);  // 30 of the 60 usable rows
  EXPECT_EQ(At(image, 8, 32), clWhite);
  EXPECT_EQ(At(image, 8, 61), clWhite);
  bar.SetOrientation(TQBarOrientation::boHorizontal);
  EXPECT_EQ(bar.size(), QSize(64, 16));
  // The fill survives the turn: half of 60 usable columns ends at column 30.
  EXPECT_EQ(LastFilled(bar), 30);
}

TEST(QProgressBar, ColoursRunFromStartToFinalColumnByColumn) {
  TQProgressBar bar;
  bar.resize(280, 16);
  // SetBarColor sets both ends of the gradient at once.
  bar.SetBarColor(0x123456);
  EXPECT_EQ(bar.startColor(), 0x123456u);
  EXPECT_EQ(bar.finalColor(), 0x123456u);
  bar.SetStartColor(clBlack);
  bar.SetFinalColor(clWhite);
  bar.SetPosition(100);
  // The gradient steps across the whole 276-column usable length, one colour per column, with each
  // channel truncated.
  QImage image = Render(bar);
  EXPECT_EQ(At(image, 3, 8), 0x020202u);    // 255 * 3 / 276, truncated
  EXPECT_EQ(At(image, 138, 8), 0x7F7F7Fu);  // 127.5 truncated
  EXPECT_EQ(At(image, 276, 8), clWhite);
  bar.SetStartColor(clWhite);
  bar.SetFinalColor(clBlack);
  image = Render(bar);
  EXPECT_EQ(At(image, 3, 8), 0xFDFDFDu);  // 255 - 2
  EXPECT_EQ(At(image, 138, 8), 0x808080u);
}

TEST(HLSColor, ConvertsOnA240Scale) {
  const struct {
    TColor rgb;
    THLSColor hls;
  } cases[] = {
      {clRed, {0, 120, 240}}, {clLime, {80, 120, 240}},  {clBlue, {160, 120, 240}},  {clWhite, {160, 240, 0}},
      {clBlack, {160, 0, 0}}, {0x808080, {160, 120, 0}}, {clYellow, {40, 120, 240}}, {0x743C00, {139, 55, 240}},
  };
  for (const auto& c : cases) {
    // Greys come out with hue 160 and saturation 0, so only luminance carries them; the round trip
    // must restore the exact RGB.
    EXPECT_EQ(RGBToHLS(c.rgb), c.hls) << std::hex << c.rgb;
    if (c.rgb != 0x743C00) {  // hue 139 of 240 does not come back exactly
      EXPECT_EQ(HLSToRGB(c.hls), c.rgb) << std::hex << c.rgb;
    }
  }
}

TEST(QProgressBar, ACylinderShadesEachColumnAcrossTheBar) {
  const struct {
    TQBarLook look;
    int luminance;  // of the first row
  } cases[] = {
      {TQBarLook::blGlass, 165},              // round(164.6)
      {TQBarLook::blMetal, 120 - 212 + 164},  // the colour's own, shifted by trunc(164.6) - 212
  };
  for (const auto& c : cases) {
    TQProgressBar bar;
    bar.resize(104, 16);
    bar.SetBarKind(TQBarKind::bkCylinder);
    bar.SetBarLook(c.look);
    bar.SetShowInactivePos(true);
    // With the inactive part shown and inverted, the unfilled columns use 240 minus the shaded
    // luminance of the inactive colour.
    bar.SetInvertInactPos(true);
    bar.SetPosition(50);
    const QImage image = Render(bar);
    const THLSColor lime = RGBToHLS(clLime);
    // Row 3 is the first row inside the frame; the expected colour keeps the fill colour's hue and
    // saturation and changes only the luminance.
    EXPECT_EQ(At(image, 10, 3), HLSToRGB({lime.Hue, c.luminance, lime.Saturation})) << static_cast<int>(c.look);
    EXPECT_NE(At(image, 10, 3), At(image, 10, 8));  // the shade changes across the bar
    EXPECT_EQ(At(image, 10, 8), At(image, 40, 8));  // and not along it
    const THLSColor grey = RGBToHLS(clGray);
    // Glass gives the same fixed luminance for any colour, while metal shifts the grey's own
    // luminance by the same amount as the lime's.
    const int greyLuminance = c.look == TQBarLook::blGlass ? 165 : grey.Luminance - 212 + 164;
    EXPECT_EQ(At(image, 80, 3), HLSToRGB({grey.Hue, 240 - greyLuminance, grey.Saturation}))
        << "inverted unfilled shade";
  }
}

TEST(QProgressBar, HintAndCaptionShowThePositionOrPercentage) {
  TQProgressBar bar;
  bar.resize(200, 20);
  bar.SetMaximum(3);
  bar.SetAutoHint(true);
  bar.SetPosition(1);
  // With AutoHint the tooltip follows each position change: the plain position first, then a
  // percentage once ShowPosAsPct is on, printed with 15 significant digits (1 / 3 gives
  // 33.3333333333333).
  EXPECT_EQ(bar.toolTip(), "1");
  bar.SetShowPosAsPct(true);
  EXPECT_EQ(bar.toolTip(), "33.3333333333333 %");
  bar.SetPosition(3);
  EXPECT_EQ(bar.toolTip(), "100 %");

  bar.SetAutoCaption(true);
  bar.SetShaped(false);
  bar.SetPosition(0);
  TFont font;
  font.Color = clBlack;
  bar.SetFont(font);
  const QImage left = Render(bar);
  // The caption has no space before the percent sign, unlike the hint.
  EXPECT_EQ(bar.caption(), "0%");
  bar.SetCaptionAlign(TAlignment::taRightJustify);
  const QImage right = Render(bar);
  const TColor background = At(left, 100, 0);  // an unshaped bar leaves its window's background
  // Ink finds the box of pixels that differ from the background: left-aligned text stays within
  // the first 40 columns, and right-aligned text starts past column 160 of 200.
  EXPECT_LT(controlstest::Ink(left, background).right(), 40);
  EXPECT_GT(controlstest::Ink(right, background).left(), 160);
  EXPECT_LE(controlstest::Ink(right, background).right(), 198);  // width - text width - 1
}

TEST(QProgressBar, HideOnTerminateHidesALittleLaterWithoutBlocking) {
  QWidget form;
  auto* bar = new TQProgressBar(&form);
  bar->SetHideOnTerminate(true);
  form.show();
  bar->SetMaximum(10);
  bar->SetPosition(9);
  // Reaching the maximum starts the hide without blocking, so the bar is still visible right after
  // the call and hides within two seconds of event processing.
  bar->SetPosition(10);
  EXPECT_TRUE(bar->isVisible());  // returned at once
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isHidden(); }, 2000));
}

TEST(QProgressBar, TinyAndEmptyBarsDrawSafely) {
  // Sizes from nothing up to just past the 4 pixels of frame, each in both orientations, with
  // every drawing option on, so each small-size case of the painting runs.
  for (const QSize& size : {QSize(0, 0), QSize(1, 1), QSize(3, 3), QSize(4, 4), QSize(5, 12), QSize(12, 5)}) {
    for (TQBarOrientation orientation : {TQBarOrientation::boHorizontal, TQBarOrientation::boVertical}) {
      TQProgressBar bar;
      bar.resize(size);
      bar.SetOrientation(orientation);
      bar.SetBarKind(TQBarKind::bkCylinder);
      bar.SetShowInactivePos(true);
      bar.SetBlockSize(1);
      bar.SetSpaceSize(1);
      bar.SetShowFullBlock(true);
      bar.SetStartColor(clRed);
      bar.SetPosition(1);
      bar.SetPosition(100);
      // An empty widget gives no image to render, so only sizes with area are painted, while
      // resize and the setters still run for every size.
      if (!bar.size().isEmpty()) Render(bar);
    }
  }
}

}  // namespace
}  // namespace controls
