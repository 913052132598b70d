/*
 * Checks the shared drawing helpers against pixels painted on a PaintSurface: the two colour
 * blends, the gradients, the focus frames, text placement, per-pixel alpha drawing and the
 * themed-part fallback. Colour expectations are TColor values with red in the low byte, so clRed
 * and clBlue sit at opposite ends of the word. Most drawing checks compare InkBox results, where
 * an empty QRect is read as nothing painted. The theme test switches a process-wide flag and
 * clears it again on leaving its scope.
 */
#include <gtest/gtest.h>

#include "controls/controldrawing.h"
#include "controls/themessupport.h"
#include "platform/theme/theme.h"
#include "tests/support/paintsurface.h"

namespace controls {
namespace {

using namespace platform::ui;
using testsupport::PaintSurface;

// The expectations fit colour1 weighted by alpha and colour2 by 255 - alpha, summed per channel
// and shifted right by 8. Full weight therefore loses one step: 255 * 255 >> 8 = 254 (0xFE). For
// red over blue at 128, the red channel is 255 * 128 >> 8 = 127 and the blue is 255 * 127 >> 8 =
// 126, giving 0x7E007F.
TEST(SharedCommon, BlendColorsWeighsByAlphaAndLosesOneStepInTheShift) {
  const struct {
    TColor colour1, colour2;
    int alpha;
    TColor blended;
  } cases[] = {
      {clWhite, clBlack, 255, 0xFEFEFE},  // full weight still shifts by 8
      {clBlack, clWhite, 0, 0xFEFEFE},     {0x123456, clBlack, 0, 0x000000}, {clBlack, 0x808080, 0, 0x7F7F7F},
      {clRed, clBlue, 128, 0x7E007F},  // red and blue share one product without mixing
      {0xF5E7C5, 0xFCEBE0, 159, 0xF6E7CE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TGraphicsProvider::BlendColors(c.colour1, c.colour2, c.alpha), c.blended) << std::hex << c.colour1;
    // Both providers must give the same result in every case, so mask drawing and graphics drawing
    // blend alike.
    EXPECT_EQ(TMaskProvider::BlendColors(c.colour1, c.colour2, c.alpha), c.blended) << std::hex << c.colour1;
  }
  const TColor face = ColorToRGB(clBtnFace);
  // clBtnFace is a system colour, so the blend has to turn it into RGB before weighing the
  // channels; the expected value is built the same way.
  EXPECT_EQ(TGraphicsProvider::BlendColors(clBtnFace, clBlack, 255),
            RGB(GetRValue(face) * 255 >> 8, GetGValue(face) * 255 >> 8, GetBValue(face) * 255 >> 8));
}

TEST(SharedCommon, BlendColorsByFactorRoundsHalvesToEven) {
  const struct {
    TColor colour1, colour2;
    double factor;
    TColor blended;
  } cases[] = {
      {clBlack, clRed, 0.5, 0x000080},      // 127.5
      {0x000001, 0x000002, 0.5, 0x000002},  // 1.5
      {0x000002, 0x000003, 0.5, 0x000002},  // 2.5
      {0x102030, 0x405060, 0.0, 0x102030}, {0x102030, 0x405060, 1.0, 0x405060},
      {clBlack, 0x00FF00, 0.25, 0x004000},  // 63.75
  };
  for (const auto& c : cases)
    EXPECT_EQ(TGraphicsProvider::BlendColorsByFactor(c.colour1, c.colour2, c.factor), c.blended) << c.factor;
}

// Rect takes Left, Top, Right and Bottom, with Right and Bottom exclusive: Rect(2, 1, 8, 5) paints
// columns 2 to 7 and rows 1 to 4.
TEST(SharedCommon, GradientsDrawOneLinePerRowOrColumnAndNothingWhenEmpty) {
  PaintSurface vertical(10, 8);
  TGraphicsProvider::DrawVerticalGradient(vertical.Canvas(), Rect(2, 1, 8, 5), clBlack, 0x808080);
  EXPECT_EQ(vertical.InkBox(), QRect(2, 1, 6, 4));
  for (int y = 1; y < 5; ++y) {
    // Row y gets factor (y - 1) / 4. The first of the four rows is colour1 and the last is 0.75 of
    // the way, never colour2 itself.
    const TColor expected = TGraphicsProvider::BlendColorsByFactor(clBlack, 0x808080, (y - 1) / 4.0);
    EXPECT_EQ(vertical.At(2, y), expected) << y;
    EXPECT_EQ(vertical.At(7, y), expected) << y;
  }
  PaintSurface horizontal(10, 8);
  TGraphicsProvider::DrawHorizontalGradient(horizontal.Canvas(), Rect(1, 2, 5, 6), clRed, clBlue);
  EXPECT_EQ(horizontal.InkBox(), QRect(1, 2, 4, 4));
  EXPECT_EQ(horizontal.At(1, 3), clRed);
  EXPECT_EQ(horizontal.At(4, 3), TGraphicsProvider::BlendColorsByFactor(clRed, clBlue, 0.75));

  // These are a zero height, a zero width, and a rectangle whose Right and Bottom lie before its
  // Left and Top; none of them may paint even one line.
  const TRect empties[] = {Rect(2, 4, 8, 4), Rect(3, 1, 3, 6), Rect(5, 5, 2, 2)};
  for (const TRect& r : empties) {
    PaintSurface surface(10, 8);
    TGraphicsProvider::DrawVerticalGradient(surface.Canvas(), r, clBlack, clBlack);
    TGraphicsProvider::DrawHorizontalGradient(surface.Canvas(), r, clBlack, clBlack);
    EXPECT_EQ(surface.InkBox(), QRect()) << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
  }
}

// true draws a solid highlight border. false draws a dotted one that alternates black with the
// white background, seen at two neighbouring pixels. The inside is left untouched either way.
TEST(SharedCommon, FocusFrameIsSolidHighlightOrDotted) {
  PaintSurface solid(12, 12);
  TGraphicsProvider::DrawFocusFrame(solid.Canvas(), Rect(1, 1, 11, 11), true);
  EXPECT_EQ(solid.At(1, 1), ColorToRGB(clHighlight));
  EXPECT_EQ(solid.At(2, 1), ColorToRGB(clHighlight));
  EXPECT_EQ(solid.At(5, 5), clWhite);
  PaintSurface dotted(12, 12);
  TGraphicsProvider::DrawFocusFrame(dotted.Canvas(), Rect(1, 1, 11, 11), false);
  EXPECT_EQ(dotted.At(1, 1), clBlack);
  EXPECT_EQ(dotted.At(2, 1), clWhite);
}

TEST(SharedCommon, TextRoutinesPlaceTheTextAndLeaveASolidBrush) {
  PaintSurface surface(200, 60);
  TCanvas& c = surface.Canvas();
  c.Font.Color = clBlack;
  c.Font.Size = 10;
  const int lineHeight = c.TextHeight("X");
  TGraphicsProvider::DrawText(c, Rect(100, 0, 200, 60), false, "Kanal", TAlignment::taRightJustify);
  // The brush has to come back solid, so later fills on the same canvas still paint.
  EXPECT_EQ(c.Brush.Style, TBrushStyle::bsSolid);
  TGraphicsProvider::DrawTextEx(c, Rect(0, 0, 40, 60), "jeden dwa trzy", true, TVerticalAlignment::vaTop,
                                TAlignment::taLeftJustify);
  const QImage& image = surface.Image();
  // Returns the box of every non-white pixel inside area; the surface starts white. Both texts
  // share one image, so each one is read from its own half.
  auto inkIn = [&](const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixelColor(x, y) != Qt::white) box |= QRect(x, y, 1, 1);
    return box;
  };
  const QRect single = inkIn(QRect(100, 0, 100, 60));
  EXPECT_GT(single.left(), 150);             // right-aligned
  // Centred in a 60-pixel-high rectangle, the ink must stay within one line height of y = 30.
  EXPECT_GT(single.top(), 30 - lineHeight);  // centred vertically
  EXPECT_LT(single.bottom(), 30 + lineHeight);
  const QRect wrapped = inkIn(QRect(0, 0, 100, 60));
  EXPECT_LE(wrapped.right(), 40);
  // Wrapping in 40 pixels puts each of the three words on a line of its own, so the ink is taller
  // than two lines.
  EXPECT_GT(wrapped.height(), lineHeight * 2);  // three words, three lines

  PaintSurface cut(60, 20);
  cut.Canvas().Font.Color = clBlack;
  TGraphicsProvider::DrawText(cut.Canvas(), Rect(0, 0, 30, 20), false, "Bardzo dluga nazwa kanalu",
                              TAlignment::taLeftJustify);
  EXPECT_LE(cut.InkBox().right(), 29);  // cut short with an ellipsis
  PaintSurface bottom(60, 40);
  bottom.Canvas().Font.Color = clBlack;
  TGraphicsProvider::DrawTextEx(bottom.Canvas(), Rect(0, 0, 60, 40), "Dol", false, TVerticalAlignment::vaBottom,
                                TAlignment::taCenter);
  // Bottom alignment puts the top of the ink within one line height, plus two pixels of slack, of
  // the rectangle's bottom at 40.
  EXPECT_GT(bottom.InkBox().top(), 40 - lineHeight - 2);
}

// An RGB32 image has no alpha, so its pixels replace the blue background unchanged. An ARGB32
// image is blended pixel by pixel with TMaskProvider::BlendColors at each pixel's alpha.
TEST(SharedCommon, AlphaBitmapBlendsPerPixelAndOtherPicturesAreDrawnAsTheyAre) {
  QImage plain(2, 1, QImage::Format_RGB32);
  plain.setPixelColor(0, 0, QColor(10, 20, 30));
  plain.setPixelColor(1, 0, QColor(255, 255, 255));
  PaintSurface drawn(4, 4, clBlue);
  TDrawProvider::DrawAlphaBitmap(drawn.Canvas(), 1, 1, plain);
  EXPECT_EQ(drawn.At(1, 1), RGB(10, 20, 30));
  EXPECT_EQ(drawn.At(2, 1), clWhite);

  QImage alpha(3, 1, QImage::Format_ARGB32);
  alpha.setPixel(0, 0, qRgba(255, 0, 0, 128));
  alpha.setPixel(1, 0, qRgba(255, 255, 255, 255));
  alpha.setPixel(2, 0, qRgba(0, 255, 0, 0));
  PaintSurface blended(4, 4, clBlue);
  TDrawProvider::DrawAlphaBitmap(blended.Canvas(), 1, 2, alpha);
  EXPECT_EQ(blended.At(1, 2), TMaskProvider::BlendColors(clRed, clBlue, 128));
  // A fully opaque white pixel still comes out as 0xFEFEFE, the step lost in the shift. A fully
  // transparent pixel is not skipped; it is blended at weight 0.
  EXPECT_EQ(blended.At(2, 2), 0xFEFEFEu);
  EXPECT_EQ(blended.At(3, 2), TMaskProvider::BlendColors(clLime, clBlue, 0));
  // Column 0 lies left of the drawing position x = 1, so it keeps the background.
  EXPECT_EQ(blended.At(0, 2), clBlue);
}

// Themes are off in the test process at the start. With a null window, the classic path paints
// nothing over the background colour.
TEST(ThemesSupport, ClassicUnlessTheLibraryIsThere) {
  EXPECT_FALSE(ThemesAvailable());
  PaintSurface classic(24, 24, 0x00123456);
  DrawThemedPart(nullptr, classic.Canvas(), Rect(2, 2, 22, 22), platform::theme::BP_PUSHBUTTON,
                 platform::theme::PBS_NORMAL, "button");
  EXPECT_EQ(classic.InkBox(0x00123456), QRect());

  // Sets the theme library flag for this scope only and clears it in the destructor, also when an
  // assertion leaves early, so later tests see themes off.
  struct ThemeOn {
    ThemeOn() { platform::theme::SetThemeLibraryLoaded(true); }
    ~ThemeOn() { platform::theme::SetThemeLibraryLoaded(false); }
  } on;
  EXPECT_TRUE(ThemesAvailable());
  PaintSurface themed(24, 24, 0x00123456);
  DrawThemedPart(nullptr, themed.Canvas(), Rect(2, 2, 22, 22), platform::theme::BP_PUSHBUTTON,
                 platform::theme::PBS_NORMAL, "button");
  EXPECT_FALSE(themed.InkBox(0x00123456).isEmpty());
}

}  // namespace
}  // namespace controls
