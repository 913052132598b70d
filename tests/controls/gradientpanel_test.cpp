/*
 * Tests the shaped, gradient-filled panel and the parts it is built from. These are the free
 * functions that turn a shape type, a picture or a frame depth into a QRegion, the background
 * object that paints fills and tiled pictures, and the panel that combines them. Regions are
 * compared by coverage through a symmetric difference. Painted output is read back from images
 * filled with fuchsia first, so a pixel still fuchsia was not painted. Panel tests change
 * properties through the silhouette and shape objects returned by reference, then check that the
 * window mask and size have already followed.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <string>

#include "controls/panels/gradientpanel.h"
#include "controls/panels/shaperegion.h"
#include "tests/controls/widgettest.h"
#include "tests/support/paintsurface.h"

namespace controls {
namespace {

using namespace platform::ui;
using controlstest::At;
using controlstest::Render;

// Two regions may split the same pixels into different rectangles. XOR keeps only the pixels in
// one region but not the other, so an empty result means equal coverage.
bool SameRegion(const QRegion& a, const QRegion& b) { return (a ^ b).isEmpty(); }

QRegion EllipseRegion(const TRect& r) { return QRegion(r.ToQRect(), QRegion::Ellipse); }

// What a shaped panel shows, each pixel where it is on the panel (rendering
// starts at the corner of the shape's bounding box).
QImage RenderShaped(QWidget& panel) {
  QImage image(panel.size(), QImage::Format_RGB32);
  // Fuchsia marks the pixels that render leaves alone.
  image.fill(ToQColor(clFuchsia));
  panel.render(&image, panel.mask().boundingRect().topLeft());
  return image;
}

// ----------------------------------------------------------------- shapes

TEST(ShapeRegion, TheCircleIsAsWideAsTheShorterSideAndCentredAlongTheOther) {
  const struct {
    int width, height;
    TRect bounds;
  } cases[] = {
      {100, 50, Rect(25, 0, 75, 50)}, {50, 100, Rect(0, 25, 50, 75)},
      {40, 40, Rect(0, 0, 40, 40)},   {101, 50, Rect(25, 0, 75, 50)},  // halves truncated
      {51, 100, Rect(0, 25, 51, 75)},
  };
  // Worked example: for 51 x 100 the centre along the height is 100 / 2 = 50 and half the shorter
  // side is 51 / 2 = 25. The bounds therefore run from row 25 to row 75 while keeping all 51
  // columns. 101 x 50 gives 50 − 25 = 25 to 75 across in the same way.
  for (const auto& c : cases) {
    EXPECT_EQ(CircleBounds(c.width, c.height), c.bounds) << c.width << " x " << c.height;
    EXPECT_TRUE(SameRegion(GeometricShapeRegion(TShapeType::stCircle, c.width, c.height), EllipseRegion(c.bounds)));
  }
}

TEST(ShapeRegion, GeometricShapesCoverWhatTheirOutlinesEnclose) {
  const int w = 100, h = 60;
  EXPECT_TRUE(SameRegion(GeometricShapeRegion(TShapeType::stRectangle, w, h), QRegion(0, 0, w, h)));
  EXPECT_TRUE(SameRegion(GeometricShapeRegion(TShapeType::stEllipse, w, h), EllipseRegion(Rect(0, 0, w, h))));

  // The triangle's base runs along the top, its apex at the bottom centre.
  const QRegion triangle = GeometricShapeRegion(TShapeType::stTriangle, w, h);
  // The top corners sit a few pixels in from (0, 0) and (99, 0), and (50, 57) lies just above the
  // apex on the bottom edge.
  EXPECT_TRUE(triangle.contains(QPoint(2, 0)));
  EXPECT_TRUE(triangle.contains(QPoint(97, 0)));
  EXPECT_TRUE(triangle.contains(QPoint(50, 57)));
  // At mid-height, y = 30, the sloping sides are near x = 25 and x = 75, so points 5 pixels in
  // from either edge are outside.
  EXPECT_FALSE(triangle.contains(QPoint(5, 30)));
  EXPECT_FALSE(triangle.contains(QPoint(95, 30)));
  EXPECT_LE(triangle.boundingRect().bottom(), h);

  // The rounded rectangle loses its corners to quarters of a 32 x 32 ellipse.
  const QRegion rounded = GeometricShapeRegion(TShapeType::stRoundRectangle, w, h);
  EXPECT_EQ(rounded.boundingRect(), QRect(0, 0, w, h));
  // The corner arcs have radius 16 and are centred at (16, 16). (3, 3) is about 18.4 from that
  // centre and falls outside; (8, 8) is about 11.3 and falls inside.
  for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(3, 3)})
    EXPECT_FALSE(rounded.contains(corner)) << corner.x() << "," << corner.y();
  for (const QPoint inside : {QPoint(16, 0), QPoint(0, 16), QPoint(w - 1, 30), QPoint(50, h - 1), QPoint(8, 8)})
    EXPECT_TRUE(rounded.contains(inside)) << inside.x() << "," << inside.y();

  // A panel smaller than the corner ellipse is an ellipse.
  EXPECT_TRUE(
      SameRegion(GeometricShapeRegion(TShapeType::stRoundRectangle, 20, 10), EllipseRegion(Rect(0, 0, 20, 10))));
  // A zero width gives an empty region.
  EXPECT_TRUE(GeometricShapeRegion(TShapeType::stEllipse, 0, 10).isEmpty());
}

// A `width` x `height` picture in `paper` with the given pixels in `ink`.
QImage Picture(int width, int height, TColor paper, std::initializer_list<QPoint> inked, TColor ink = clBlack) {
  // Format_RGB32 carries no alpha, so transparency comes only from the colour passed to
  // CreateRegionFromBitmap.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ToQColor(paper));
  for (const QPoint p : inked) image.setPixelColor(p, ToQColor(ink));
  return image;
}

TEST(ShapeRegion, TheOpaquePixelsOfAPictureMakeItsRegion) {
  // The middle of three pixels is transparent: two 1 x 1 rectangles.
  const QImage gap = Picture(3, 1, clBlack, {QPoint(1, 0)}, clFuchsia);
  const QRegion twoPixels = CreateRegionFromBitmap(gap, clFuchsia);
  // The two opaque pixels are not adjacent, so they cannot merge into one rectangle.
  EXPECT_EQ(twoPixels.rectCount(), 2);
  EXPECT_TRUE(SameRegion(twoPixels, QRegion(0, 0, 1, 1) | QRegion(2, 0, 1, 1)));

  // A picture entirely in the transparent colour, and a null image, both give no region.
  EXPECT_TRUE(CreateRegionFromBitmap(Picture(5, 4, clFuchsia, {}), clFuchsia).isEmpty());
  EXPECT_TRUE(CreateRegionFromBitmap(QImage(), clFuchsia).isEmpty());
  // Only red, green and blue count: a system colour is resolved first.
  EXPECT_TRUE(CreateRegionFromBitmap(Picture(2, 2, ColorToRGB(clBtnFace), {}), clBtnFace).isEmpty());
}

TEST(ShapeRegion, ManyRunsMakeTheSameRegionAsFewLargeBlocks) {
  // Every other pixel opaque on 100 rows of 60: 3000 runs, covering the
  // same pixels as 30 one-pixel-wide columns.
  QImage stripes(60, 100, QImage::Format_RGB32);
  stripes.fill(Qt::white);
  QRegion columns;
  for (int x = 0; x < 60; x += 2) {
    columns |= QRegion(x, 0, 1, 100);
    for (int y = 0; y < 100; ++y) stripes.setPixelColor(x, y, Qt::black);
  }
  // White is transparent here, so the region keeps the black columns at even x.
  const QRegion region = CreateRegionFromBitmap(stripes, clWhite);
  EXPECT_TRUE(SameRegion(region, columns));
  // The last black column is x = 58, so the box is 59 wide rather than 60.
  EXPECT_EQ(region.boundingRect(), QRect(0, 0, 59, 100));
}

TEST(ShapeRegion, TheFrameBandFollowsTheEdgeInside) {
  const QRegion square(0, 0, 10, 10);
  // The two numbers are the band's horizontal and vertical depth. With 2 and 3, the cut-out middle
  // is 10 − 2·2 = 6 wide and 10 − 2·3 = 4 high, starting at (2, 3).
  EXPECT_TRUE(SameRegion(FrameBand(square, 1, 1), square - QRegion(1, 1, 8, 8)));
  EXPECT_TRUE(SameRegion(FrameBand(square, 2, 3), square - QRegion(2, 3, 6, 4)));
  // A region thinner than the frame is frame all through.
  EXPECT_TRUE(SameRegion(FrameBand(QRegion(0, 0, 3, 20), 2, 2), QRegion(0, 0, 3, 20)));
}

// ------------------------------------------------------------- backgrounds

// What a TMMJBackground with `fill` from black to white paints on a
// width x height surface over fuchsia.
QImage PaintedFill(TFillType fill, int width, int height, int surfaceWidth = 120, int surfaceHeight = 120) {
  // The background takes a change callback; none is needed here.
  TMMJBackground background([] {});
  background.SetFillType(fill);
  background.SetStartColor(clBlack);
  background.SetEndColor(clWhite);
  // The surface is usually larger than the painted size, so pixels beyond the fill area can be
  // checked for staying fuchsia.
  testsupport::PaintSurface surface(surfaceWidth, surfaceHeight, clFuchsia);
  background.Paint(surface.Canvas(), width, height);
  return surface.Image();
}

TColor Grey(int level) { return RGB(level, level, level); }

TEST(MMJBackground, EachGradientRunsItsOwnWay) {
  // Up-down: 256 bands, band i in StartColor + i * (End - Start) / 255.
  const QImage upDown = PaintedFill(TFillType::GradUpDown, 100, 256, 100, 256);
  // With a height of 256, each row is its own band, so row y from black to white reads Grey(y).
  for (const int y : {0, 10, 128, 255}) EXPECT_EQ(At(upDown, 50, y), Grey(y)) << y;
  // Left-right: column x in Start + (End - Start) * x / W, truncated.
  const QImage leftRight = PaintedFill(TFillType::GradLeftRight, 100, 50);
  // For example, column 99 gives 255 · 99 / 100 = 252.
  for (const int x : {0, 1, 50, 99}) EXPECT_EQ(At(leftRight, x, 25), Grey(255 * x / 100)) << x;
  // Row 60 is below the 50-row fill, so nothing is painted there.
  EXPECT_EQ(At(leftRight, 50, 60), clFuchsia);
  // Diagonals: line i over x + y = i, or over y - x = H - i.
  const QImage diagonal1 = PaintedFill(TFillType::GradDiagonal1, 100, 100);
  EXPECT_EQ(At(diagonal1, 30, 20), Grey(255 * 50 / 200));
  EXPECT_EQ(At(diagonal1, 99, 99), Grey(255 * 198 / 200));
  const QImage diagonal2 = PaintedFill(TFillType::GradDiagonal2, 100, 100);
  // For the second diagonal, i = H − (y − x). (30, 20) gives 100 − (20 − 30) = 110 and (10, 99)
  // gives 100 − 89 = 11.
  EXPECT_EQ(At(diagonal2, 30, 20), Grey(255 * 110 / 200));
  EXPECT_EQ(At(diagonal2, 10, 99), Grey(255 * 11 / 200));
}

TEST(MMJBackground, APanelWithoutWidthOrHeightPaintsWithoutDividingByZero) {
  for (const TFillType fill :
       {TFillType::GradUpDown, TFillType::GradLeftRight, TFillType::GradDiagonal1, TFillType::GradDiagonal2}) {
    for (const QSize size : {QSize(0, 0), QSize(0, 30), QSize(30, 0)}) {
      const QImage image = PaintedFill(fill, size.width(), size.height());
      // Nothing reaches beyond the panel's own rows and columns.
      EXPECT_EQ(At(image, 60, 60), clFuchsia) << static_cast<int>(fill) << " " << size.width() << "x" << size.height();
    }
  }
  // With no columns, even the first column stays unpainted.
  EXPECT_EQ(At(PaintedFill(TFillType::GradLeftRight, 0, 30), 0, 10), clFuchsia);
}

TEST(MMJBackground, APictureIsTiledAndAMissingOneTurnsIntoAFill) {
  int changes = 0;
  TMMJBackground background([&] { ++changes; });
  // A 3 x 2 red tile whose pixel (0, 0) is blue, so every tile origin shows blue.
  background.SetPicture(Picture(3, 2, clRed, {QPoint(0, 0)}, clBlue));
  background.SetBackgroundType(TBackgroundType::btPicture);
  testsupport::PaintSurface surface(10, 7, clFuchsia);
  background.Paint(surface.Canvas(), 10, 7);
  const QImage tiled = surface.Image();
  // Tile origins fall on multiples of 3 across and 2 down, so (3, 2), (6, 0) and (9, 6) are
  // origins. (4, 3) is pixel (1, 1) of a tile and therefore red.
  for (const QPoint corner : {QPoint(0, 0), QPoint(3, 2), QPoint(9, 6), QPoint(6, 0)})
    EXPECT_EQ(At(tiled, corner.x(), corner.y()), clBlue) << corner.x() << "," << corner.y();
  EXPECT_EQ(At(tiled, 4, 3), clRed);
  // Each of the two setters has reported one change.
  EXPECT_EQ(changes, 2);

  background.SetPicture(QImage());
  testsupport::PaintSurface again(10, 7, clFuchsia);
  background.Paint(again.Canvas(), 10, 7);
  EXPECT_EQ(background.BackgroundType(), TBackgroundType::btFill);
  // After the empty picture and a paint, the type reads btFill and two more changes have been
  // reported.
  EXPECT_EQ(changes, 4);
  // The fill painted over the area where the tiles were.
  EXPECT_NE(again.At(5, 5), clFuchsia);
}

// -------------------------------------------------------------------- panel

TEST(MMJPanel, StartsWithTheConstructorValues) {
  TMMJPanel panel;
  EXPECT_EQ(panel.size(), QSize(185, 41));
  EXPECT_EQ(panel.Alignment(), TAlignment::taCenter);
  EXPECT_EQ(panel.BevelOuter(), TBevelCut::bvRaised);
  EXPECT_EQ(panel.BevelInner(), TBevelCut::bvNone);
  EXPECT_EQ(panel.Background().BackgroundType(), TBackgroundType::btFill);
  EXPECT_EQ(panel.Background().FillType(), TFillType::GradUpDown);
  // The defaults are compared as raw colour values, without ColorToRGB.
  EXPECT_EQ(panel.Background().StartColor(), 0xC0C0C0u);
  EXPECT_EQ(panel.Background().EndColor(), 0x008000u);
  EXPECT_EQ(panel.Silhuette().SilhuetteType(), TMMJSilhuetteType::sitDefault);
  EXPECT_EQ(panel.Silhuette().Shape().ShapeType(), TShapeType::stRoundRectangle);
  EXPECT_EQ(panel.Silhuette().Shape().ShapeText(), "Shape text");
  EXPECT_TRUE(panel.Silhuette().PictureShape().DisplayPicture());
  EXPECT_FALSE(panel.Silhuette().Frame());
  EXPECT_EQ(panel.Silhuette().FrameDepth(), 1);
}

TEST(MMJPanel, TheGradientLiesUnderTheBevelsAndTheCaption) {
  TMMJPanel panel;
  // 256 rows make the up-down gradient one grey level per row.
  panel.resize(120, 256);
  panel.Background().SetStartColor(clBlack);
  panel.Background().SetEndColor(clWhite);
  panel.SetBevelOuter(TBevelCut::bvLowered);
  panel.SetBorderWidth(2);
  panel.SetCaption(QStringLiteral("Caption"));
  const QImage image = Render(panel);
  // The lowered outer bevel puts the shadow colour on the left edge and the highlight on the
  // right.
  EXPECT_EQ(At(image, 0, 100), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(image, 119, 100), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(At(image, 2, 100), ColorToRGB(clBtnFace));  // the border, in the panel colour
  // The gradient spans the whole panel height, not only the area inside bevel and border, so row
  // 20 still reads Grey(20).
  EXPECT_EQ(At(image, 60, 20), Grey(20));
  EXPECT_EQ(At(image, 5, 128), Grey(128));  // the caption leaves its background as it is
  // One bevel pixel plus a border of 2 makes the margin 3 on every side.
  EXPECT_EQ(panel.contentsMargins(), QMargins(3, 3, 3, 3));

  panel.Background().SetBackgroundType(TBackgroundType::btDefault);
  // With btDefault the gradient is gone and the panel colour fills the middle.
  EXPECT_EQ(At(Render(panel), 60, 20), ColorToRGB(clBtnFace));
}

TEST(MMJPanel, AShapedSilhouetteMasksTheWindowAndFramesItsEdge) {
  TMMJPanel panel;
  panel.resize(100, 50);
  TMMJSilhuette& silhuette = panel.Silhuette();
  silhuette.Shape().SetShapeType(TShapeType::stCircle);
  silhuette.SetSilhuetteType(TMMJSilhuetteType::sitShape);
  // On 100 x 50 the circle bounds are (25, 0)–(75, 50), as in the first test.
  EXPECT_TRUE(SameRegion(panel.mask(), EllipseRegion(Rect(25, 0, 75, 50))));

  silhuette.SetFrame(true);
  silhuette.SetFrameColor(clRed);
  silhuette.SetFrameDepth(2);
  const QImage framed = RenderShaped(panel);
  int top = 0;
  while (!panel.mask().contains(QPoint(50, top))) ++top;
  // A frame depth of 2 colours exactly the two outermost masked rows.
  EXPECT_EQ(At(framed, 50, top), clRed);
  EXPECT_EQ(At(framed, 50, top + 1), clRed);
  EXPECT_NE(At(framed, 50, top + 2), clRed);
  // (26, 25) is one pixel inside the circle's left edge at x = 25; the centre (50, 25) is not
  // frame.
  EXPECT_EQ(At(framed, 26, 25), clRed);
  EXPECT_NE(At(framed, 50, 25), clRed);

  // A new shape is applied at once.
  silhuette.Shape().SetShapeType(TShapeType::stEllipse);
  EXPECT_TRUE(SameRegion(panel.mask(), EllipseRegion(Rect(0, 0, 100, 50))));
  silhuette.SetSilhuetteType(TMMJSilhuetteType::sitDefault);
  // Back at sitDefault, the mask is cleared.
  EXPECT_TRUE(panel.mask().isEmpty());
}

TEST(MMJPanel, APictureSilhouetteSizesThePanelAndKeepsItsOpaquePixels) {
  TMMJPanel panel;
  TMMJSilhuette& silhuette = panel.Silhuette();
  // The colour of pixel (0, 0) is the transparent one.
  silhuette.PictureShape().SetPicture(Picture(30, 20, clWhite, {QPoint(10, 5), QPoint(11, 5), QPoint(20, 15)}));
  // Setting the picture alone resizes the panel, before the silhouette type is switched.
  EXPECT_EQ(panel.size(), QSize(30, 20));
  silhuette.SetSilhuetteType(TMMJSilhuetteType::sitPicture);
  // Only the three black pixels survive. The two at (10, 5) and (11, 5) form one 2 x 1 rectangle.
  EXPECT_TRUE(SameRegion(panel.mask(), QRegion(10, 5, 2, 1) | QRegion(20, 15, 1, 1)));
  const QImage shown = RenderShaped(panel);
  EXPECT_EQ(At(shown, 10, 5), clBlack);  // the picture is drawn as well

  // The paper is black now, so black is transparent and the single white pixel is what remains.
  // Mask and size follow without setting the type again.
  silhuette.PictureShape().SetPicture(Picture(40, 10, clBlack, {QPoint(0, 9)}, clWhite));
  EXPECT_EQ(panel.size(), QSize(40, 10));
  EXPECT_TRUE(SameRegion(panel.mask(), QRegion(0, 9, 1, 1)));
}

// A font without outlines: one letter of an 8-pixel bitmap font.
QString BitmapFontFamily() {
  // The font data is registered once per run. An empty family means registration failed.
  static const QString family = [] {
    const QByteArray bdf =
        "STARTFONT 2.1\nFONT -misc-bitmapled-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
        "FONTBOUNDINGBOX 8 8 0 -1\nSTARTPROPERTIES 3\nFAMILY_NAME \"BitmapLed\"\nFONT_ASCENT 7\nFONT_DESCENT 1\n"
        "ENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 1000 0\nDWIDTH 8 0\nBBX 8 8 0 -1\nBITMAP\n"
        "18\n24\n42\n7E\n42\n42\n42\n00\nENDCHAR\nENDFONT\n";
    const int id = QFontDatabase::addApplicationFontFromData(bdf);
    // A negative id means the data was rejected; otherwise the first family registered under that
    // id is used.
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
  }();
  return family;
}

TEST(MMJPanel, ATextShapeNeedsAFontWithOutlines) {
  // The rest of the test depends on the bitmap font being available.
  ASSERT_FALSE(BitmapFontFamily().isEmpty());
  TMMJPanel panel;
  TFont bitmapFont;
  bitmapFont.Name = BitmapFontFamily();
  bitmapFont.Size = 6;
  panel.SetFont(bitmapFont);
  TMMJShape& shape = panel.Silhuette().Shape();
  try {
    shape.SetShapeType(TShapeType::stText);
    // Reached only if the setter did not throw.
    ADD_FAILURE() << "no exception";
  } catch (const EMMJShapeError& error) {
    EXPECT_EQ(error.Message(),
              "Please select a TrueTypefont for the TWinControl when setting ShapeType as stText or stNotText!");
  }
  // After the throw, the shape type is stRectangle and the panel keeps its default 185 x 41 size.
  EXPECT_EQ(shape.ShapeType(), TShapeType::stRectangle);
  EXPECT_EQ(panel.size(), QSize(185, 41));
}

TEST(MMJPanel, ATextShapeSizesThePanelToTheTextAndTracesItsLetters) {
  TMMJPanel panel;
  TFont font;
  font.Size = 24;
  font.Style = {TFontStyle::fsBold};
  panel.SetFont(font);
  TMMJShape& shape = panel.Silhuette().Shape();
  shape.SetShapeType(TShapeType::stNotText);  // kept as stText
  EXPECT_EQ(shape.ShapeType(), TShapeType::stText);
  shape.SetShapeText(QStringLiteral("HI"));
  const QFontMetrics metrics(font.ToQFont());
  // The panel becomes as wide as the advance of "HI" and as tall as the font's line height.
  EXPECT_EQ(panel.size(), QSize(metrics.horizontalAdvance("HI"), metrics.height()));

  panel.Silhuette().SetSilhuetteType(TMMJSilhuetteType::sitShape);
  const QRegion letters = panel.mask();
  EXPECT_FALSE(letters.isEmpty());
  EXPECT_TRUE(QRect(QPoint(0, 0), panel.size()).contains(letters.boundingRect()));
  // The gap between the strokes of the H is not part of it.
  const QRect box = letters.boundingRect();
  // Half the advance of H along, two rows below the top of the letters, lies between its strokes.
  EXPECT_FALSE(letters.contains(QPoint(box.left() + metrics.horizontalAdvance("H") / 2, box.top() + 2)));

  // Letters cut out of their box, for the inverse shape.
  const QRegion cutOut = panel.CreateShapeRegion(shape, TShapeType::stNotText);
  // Together the two regions cover the panel, and they share no pixel.
  EXPECT_TRUE(SameRegion(cutOut | letters, QRegion(0, 0, panel.width(), panel.height())));
  EXPECT_TRUE((cutOut & letters).isEmpty());

  shape.SetShapeText(QString());
  // An empty text is replaced by "ShapeText".
  EXPECT_EQ(shape.ShapeText(), "ShapeText");
  shape.SetMultiShape(true);
  // MultiShape stays false after being set to true here.
  EXPECT_FALSE(shape.MultiShape());
}

}  // namespace
}  // namespace controls
