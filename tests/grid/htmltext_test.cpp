/*
 * Checks the HTML-like text renderer by drawing or measuring markup on an offscreen paint surface.
 * It compares the reported sizes, stripped text, hit-test results and painted pixels with values
 * taken from the same canvas. The W and H helpers measure plain text in a base font that a lambda
 * may change, so expected widths follow the font metrics of the machine rather than fixed numbers.
 * The HTMLText fixture keeps one settings object and one result object across calls, so a setting
 * a test changes stays in force for later draws until the test sets it back. HTMLTextPictures adds
 * an image list, a picture container, a picture cache and a temporary folder as picture sources.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "grid/htmltext.h"
#include "grid/picturecontainer.h"
#include "grid/themebinding.h"
#include "tests/grid/testpictures.h"
#include "tests/support/paintsurface.h"

namespace grid {
namespace {

using namespace platform::ui;
using testsupport::PaintSurface;

// Point size of the base font that every helper and every fixture draw starts from.
constexpr int kFontSize = 10;

// Both the helpers and DrawHTMLText start from this font, so widths measured here match the runs
// the renderer lays out.
TFont BaseFont() {
  TFont font;
  font.Size = kFontSize;
  font.Color = clBlack;
  return font;
}

// Width and height of `text` in `font`, as the renderer measures runs.
int W(const QString& text, const std::function<void(TFont&)>& change = {}) {
  // A one-pixel surface is enough, since only the canvas's font metrics are read and nothing is
  // drawn.
  PaintSurface surface(1, 1);
  surface.Canvas().Font = BaseFont();
  if (change) change(surface.Canvas().Font);
  return surface.Canvas().TextWidth(text);
}
// Line height of the font, taken from an empty string; the tests use it as the height of one
// rendered line of text.
int H(const std::function<void(TFont&)>& change = {}) {
  PaintSurface surface(1, 1);
  surface.Canvas().Font = BaseFont();
  if (change) change(surface.Canvas().Font);
  return surface.Canvas().TextHeight("");
}

// Reports whether any pixel in `area` exactly equals `color`. Matching is exact, so blended edge
// pixels do not count; only solid parts of strokes do.
bool HasPixel(const QImage& image, TColor color, QRect area = QRect()) {
  // A default QRect is null, so a call without an area searches the whole image.
  if (area.isNull()) area = image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (FromQColor(image.pixelColor(x, y)) == color) return true;
  return false;
}

class HTMLText : public ::testing::Test {
 protected:
  // Draws `html` into a fresh surface of `rect`'s size (or measures it).
  bool Draw(const QString& html, TRect rect = Rect(0, 0, 300, 120)) {
    // The surface is 10 pixels larger than the rect's right and bottom edges, so ink drawn past
    // the rect still lands on the image and shows up in Ink().
    surface_ = std::make_unique<PaintSurface>(rect.Right + 10, rect.Bottom + 10);
    TCanvas& canvas = surface_->Canvas();
    canvas.Font = BaseFont();
    // Background pixels that the tests check are expected to be this white.
    canvas.Brush.Color = clWhite;
    // DrawHTMLText fills `result` and returns whether the mouse point hit an anchor or a control,
    // as the hit-test test checks.
    return DrawHTMLText(canvas, html, rect, settings, result);
  }
  // MeasureOnly is on for this call only, so the next Draw paints again. The member `result` also
  // keeps the measurement, which is why some tests read `result` after calling Measure.
  THTMLDrawResult Measure(const QString& html, TRect rect = Rect(0, 0, 1000, 1000)) {
    settings.MeasureOnly = true;
    Draw(html, rect);
    settings.MeasureOnly = false;
    return result;
  }
  const QImage& Image() { return surface_->Image(); }
  // The tests treat an empty ink box as nothing painted.
  QRect Ink() { return surface_->InkBox(); }

  THTMLDrawSettings settings;
  THTMLDrawResult result;
  std::unique_ptr<PaintSurface> surface_;
};

auto Bold = [](TFont& f) { f.Style.Include(TFontStyle::fsBold); };

TEST_F(HTMLText, FontTagsChangeTheRunsThatFollow) {
  // Every bold case depends on bold being wider than plain, so this is asserted first to keep
  // those cases from passing by chance.
  ASSERT_NE(W("mmmm", Bold), W("mmmm"));
  // Expected widths are built from plain runs. Tag names match in either case, and underline and
  // strikeout keep the width. FONT SIZE 1, 3 and 5 are expected to give 8, 12 and 16 points, and a
  // quoted "9" gives 9. Closing a FONT restores the outer font, even across a BR. An unknown tag
  // such as Z hides everything up to its close, tags inside included. XSize is the widest line.
  const struct {
    const char* html;
    int width;
  } cases[] = {
      {"<B>mmmm</B>yy", W("mmmm", Bold) + W("yy")},
      {"<b>mmmm</b>yy", W("mmmm", Bold) + W("yy")},
      {"<I>mmmm</I>", W("mmmm", [](TFont& f) { f.Style.Include(TFontStyle::fsItalic); })},
      {"<U>mm</U><S>mm</S>", 2 * W("mm")},
      {"<FONT SIZE=3>mmmm</FONT>", W("mmmm", [](TFont& f) { f.Size = 12; })},
      {"<FONT SIZE=\"9\">mmmm</FONT>", W("mmmm", [](TFont& f) { f.Size = 9; })},
      {"<FONT SIZE=1>mm</FONT>mm", W("mm", [](TFont& f) { f.Size = 8; }) + W("mm")},
      {"<FONT FACE=\"Liberation Serif\">mmmm</FONT>", W("mmmm", [](TFont& f) { f.Name = "Liberation Serif"; })},
      {"<FONT SIZE=5><FONT SIZE=1>m</FONT>m</FONT>m",
       W("m", [](TFont& f) { f.Size = 8; }) + W("m", [](TFont& f) { f.Size = 16; }) + W("m")},
      {"<FONT SIZE=5>m<BR><FONT SIZE=1>m</FONT>m</FONT>m",  // a save outlives its line
       W("m", [](TFont& f) { f.Size = 8; }) + W("m", [](TFont& f) { f.Size = 16; }) + W("m")},
      {"a<Z>hidden<B>text</Z>b", W("a") + W("b")},
      {"<TABLE>mm</TABLE>", W("mm")},
  };
  // Each case is measured in a large rect and also drawn into a 300 by 200 rect, and both must
  // report the same XSize, so measuring and painting share one layout.
  for (const auto& c : cases) {
    EXPECT_EQ(Measure(c.html).XSize, c.width) << c.html;
    Draw(c.html, Rect(0, 0, 300, 200));
    EXPECT_EQ(result.XSize, c.width) << c.html;
  }
  // A line's YSize is the line height of the font on that line; SIZE=4 is expected to give 14
  // points.
  EXPECT_EQ(Measure("<FONT SIZE=4>m</FONT>").YSize, H([](TFont& f) { f.Size = 14; }));
}

TEST_F(HTMLText, EntitiesShowTheirCharactersAndNeverOpenATag) {
  const struct {
    const char* html;
    const char16_t* shown;
  } cases[] = {
      {"&LT;B&GT;mm", u"<B>mm"},
      {"&lt;b&gt;x&lt;/b&gt;", u"<b>x</b>"},
      {"a &amp; b", u"a & b"},
      {"&amp;lt;", u"&lt;"},
      {"&amp;amp;amp;", u"&amp;amp;"},
      {"&quot;&euro;&trade;&nbsp;", u"\"\u20AC\u2122 "},
      {"<#12>x", u"#12x"},
      {"a\r\nb", u"ab"},
  };
  // StripVal is the shown text without tags. Entities decode in either case, an escaped ampersand
  // is decoded only once, a tag starting with # shows its body, and CR LF is left out of the shown
  // text while still breaking the line.
  for (const auto& c : cases) {
    const QString shown = QString::fromUtf16(c.shown);
    Measure(c.html);
    EXPECT_EQ(result.StripVal, shown) << c.html;
  }
  // Decoded angle brackets are plain text, so the following run keeps the base font's width
  // instead of turning bold.
  EXPECT_EQ(Measure("&lt;B&gt;mmmm").XSize, W("<B>mmmm"));  // not bold
  EXPECT_EQ(Measure("a\r\nb").YSize, 2 * H());
}

TEST_F(HTMLText, ColoursComeByNumberOrByName) {
  // A #RRGGBB value is expected in the TColor byte order shown by the first case. Names starting
  // with cl are looked up, and an unknown name falls back to black.
  const struct {
    const char* color;
    TColor expected;
  } cases[] = {
      {"#FF0000", 0x0000FF},  // red on the screen
      {"#00FF00", clLime},
      {"clBlue", clBlue},
      {"clnosuchcolour", clBlack},
  };
  for (const auto& c : cases) {
    settings.BlinkOn = true;
    // Size 5 bold I's give wide, solid strokes, so exact colour pixels are sure to appear.
    Draw(QString("<FONT SIZE=5 COLOR=\"%1\"><B>IIIIII</B></FONT>").arg(c.color));
    EXPECT_TRUE(HasPixel(Image(), c.expected)) << c.color;
    // Each case must also paint none of the other expected colours, so a wrong parse cannot pass
    // by finding a colour it happens to share.
    const TColor others[] = {0x0000FF, clLime, clBlue};
    for (TColor other : others)
      if (other != c.expected) {
        EXPECT_FALSE(HasPixel(Image(), other)) << c.color;
      }
  }
}

TEST_F(HTMLText, DrawsOnlyTheLinesThatFitButMeasuresThemAll) {
  const QString html = "one<BR>two<BR>three";
  const int line = H();
  EXPECT_EQ(Measure(html).YSize, 3 * line);
  // The rect is two and a half lines tall. Only the two whole lines are drawn, and YSize reports
  // two lines, while Measure above reported all three.
  Draw(html, Rect(0, 0, 100, 2 * line + line / 2));
  EXPECT_EQ(result.YSize, 2 * line);
  EXPECT_FALSE(Ink().isEmpty());
  EXPECT_LT(Ink().bottom(), 2 * line);

  // Empty markup still measures one line high and zero wide.
  Measure("");
  EXPECT_EQ(result.YSize, line);
  EXPECT_EQ(result.XSize, 0);
  // LineSpacing adds 4 pixels to each line, so two lines give 2 * line + 8.
  settings.LineSpacing = 4;
  EXPECT_EQ(Measure("a<BR>b").YSize, 2 * line + 8);
}

TEST_F(HTMLText, HitTestsAnchorsAndControls) {
  const QString html =
      "<A HREF=\"one\">first</A> gap <A HREF=\"two\">second</A><BR>"
      "<CONTROL TYPE=\"BUTTON\" ID=\"b\" VALUE=\"Go\" WIDTH=\"50\">";
  const int line = H();
  // Text starts one pixel in from the left, so this point is three pixels inside the second
  // anchor.
  const int secondX = 1 + W("first") + W(" gap ") + 3;
  // A point in the gap between the links hits nothing. A point on the button, on the second line,
  // reports "ctrl" with no link index. A point past the button's 50-pixel width misses.
  const struct {
    TPoint mouse;
    bool hit;
    const char* anchor;
    int link;
  } cases[] = {
      {{3, line / 2}, true, "one", 0},
      {{secondX, line / 2}, true, "two", 1},
      {{1 + W("first") + 4, line / 2}, false, "", -1},
      {{10, line + 5}, true, "ctrl", -1},
      {{80, line + 5}, false, "", -1},
  };
  // Every case runs with and without HitTestOnly. Hit results must match, but only the full draw
  // paints anything.
  for (bool hitTestOnly : {true, false}) {
    settings.HitTestOnly = hitTestOnly;
    for (const auto& c : cases) {
      settings.Mouse = c.mouse;
      EXPECT_EQ(Draw(html), c.hit) << c.mouse.X << "," << c.mouse.Y;
      EXPECT_EQ(result.AnchorVal, c.anchor) << c.mouse.X << "," << c.mouse.Y;
      EXPECT_EQ(result.MouseLink, c.link);
      // HyperLinks counts both anchors wherever the mouse is.
      EXPECT_EQ(result.HyperLinks, 2);
      if (c.link >= 0) {
        EXPECT_TRUE(result.HoverRect.Contains(c.mouse));
      }
      EXPECT_EQ(Ink().isEmpty(), hitTestOnly);
    }
  }
  settings.HitTestOnly = false;
  settings.Mouse = cases[0].mouse;
  // Measuring does no hit-testing, so even with the mouse on the first anchor AnchorVal stays
  // empty, while the links are still counted.
  Measure(html);
  EXPECT_EQ(result.AnchorVal, "");
  EXPECT_EQ(result.HyperLinks, 2);

  // With no mouse position, FocusLink picks an anchor by index, so index 1 names the second HREF.
  settings.Mouse.reset();
  settings.FocusLink = 1;
  Draw(html);
  EXPECT_EQ(result.FocusAnchor, "two");
}

TEST_F(HTMLText, AnchorsTakeTheLinkAndHoverColours) {
  const QString html = "<FONT SIZE=5><B><A HREF=\"x\">IIIIII</A></B></FONT>";
  settings.URLColor = clRed;
  Draw(html);
  EXPECT_TRUE(HasPixel(Image(), clRed));

  // Drawing as selected, or with AnchorLook off, leaves the anchor without URLColor.
  settings.Selected = true;
  Draw(html);
  EXPECT_FALSE(HasPixel(Image(), clRed));
  settings.Selected = false;
  settings.AnchorLook = false;
  Draw(html);
  EXPECT_FALSE(HasPixel(Image(), clRed));
  settings.AnchorLook = true;

  // HoverLink 0 marks the first anchor as hovered. Both hover colours then appear, and URLColor
  // does not.
  settings.HoverLink = 0;
  settings.HoverColor = clYellow;
  settings.HoverFontColor = clGreen;
  Draw(html);
  EXPECT_TRUE(HasPixel(Image(), clYellow));
  EXPECT_TRUE(HasPixel(Image(), clGreen));
  EXPECT_FALSE(HasPixel(Image(), clRed));
}

TEST_F(HTMLText, LinesWrapAtBlanksOrAreCut) {
  const QString html = "aaaa bbbb cccc";
  // Room for the first two words plus the one-pixel start and two spare pixels, so the third word
  // cannot fit on the first line.
  const int width = 1 + W("aaaa bbbb ") + 2;
  settings.WordWrap = true;
  EXPECT_EQ(Measure(html, Rect(0, 0, width, 500)).YSize, 2 * H());
  settings.WordWrap = false;
  // Without WordWrap the line is cut: it stays one line high, and XSize is capped at the rect
  // width less the one-pixel start.
  Measure(html, Rect(0, 0, width, 500));
  EXPECT_EQ(result.YSize, H());
  EXPECT_EQ(result.XSize, width - 1);
  // A cut line drawn on the surface keeps its ink inside the rect.
  Draw(html, Rect(0, 0, width, 50));
  EXPECT_LT(Ink().right(), width);
  // A run that does not fit behind another starts the next line.
  EXPECT_EQ(Measure("aaaa<B>bbbb cccc</B>", Rect(0, 0, width, 500)).YSize, 2 * H());
}

TEST_F(HTMLText, ParagraphsAlignIndentAndFill) {
  // Right alignment puts the ink against the right edge of the 200-pixel rect; ALIGN works quoted
  // and unquoted.
  Draw("<P ALIGN=\"RIGHT\">mm</P>", Rect(0, 0, 200, 40));
  EXPECT_GE(Ink().right(), 195);
  Draw("<P ALIGN=center>mm</P>", Rect(0, 0, 200, 40));
  EXPECT_NEAR(Ink().center().x(), 100, 3);
  // INDENT=30 keeps the first 31 columns of the paragraph's line empty. The line after </P> starts
  // at the left again.
  Draw("<P INDENT=30>mm</P>mm", Rect(0, 0, 200, 40));
  EXPECT_FALSE(HasPixel(Image(), clBlack, QRect(0, 0, 31, H())));
  EXPECT_TRUE(HasPixel(Image(), clBlack, QRect(31, 0, 20, H())));
  EXPECT_TRUE(HasPixel(Image(), clBlack, QRect(0, H(), 10, H())));  // the next line starts at the left

  // BGCOLOR fills the paragraph's line across the rect: x 190, well right of the text, is yellow
  // on the first line and white on the second.
  Draw("<P BGCOLOR=\"clYellow\">x</P>y", Rect(0, 0, 200, 40));
  EXPECT_EQ(FromQColor(Image().pixelColor(190, 2)), clYellow);
  EXPECT_EQ(FromQColor(Image().pixelColor(190, H() + 2)), clWhite);
}

TEST_F(HTMLText, IndentsListsAndRules) {
  // IND X sets an absolute pen position. b starts at 80, and XSize counts from the one-pixel
  // start: 80 + W(b) - 1.
  EXPECT_EQ(Measure("a<IND X=\"80\">b").XSize, 80 + W("b") - 1);
  // When the text already reaches past X, the IND has no effect and b follows directly.
  EXPECT_EQ(Measure("aaaaaaaa<IND X=\"2\">b").XSize, W("aaaaaaaa") + W("b"));
  // One UL level puts the item 24 pixels in; a nested level adds 12 more.
  EXPECT_EQ(Measure("<UL><LI>a</UL>").XSize, 24 + W("a"));
  EXPECT_EQ(Measure("<UL><UL><LI>a</UL></UL>").XSize, 36 + W("a"));
  Draw("<UL><LI>item</UL>");
  EXPECT_TRUE(HasPixel(Image(), clBlack, QRect(0, 0, 12, H())));  // the bullet

  // The rule is black on row 1 through x 199, and row 2 is white. The text still takes only two
  // lines.
  Draw("a<HR>b", Rect(0, 0, 200, 60));
  EXPECT_EQ(FromQColor(Image().pixelColor(190, 1)), clBlack);
  EXPECT_EQ(FromQColor(Image().pixelColor(199, 1)), clBlack);
  EXPECT_EQ(FromQColor(Image().pixelColor(190, 2)), clWhite);
  EXPECT_EQ(result.YSize, 2 * H());
}

TEST_F(HTMLText, DecorationsAndScripts) {
  const int line = H();
  // SUB and SUP each add a quarter of a line height, by integer division.
  EXPECT_EQ(Measure("a<SUB>b</SUB>").YSize, line + line / 4);
  EXPECT_EQ(Measure("a<SUP>b</SUP>").YSize, line + line / 4);

  // BODY BGCOLOR fills the whole rect, checked near its bottom-right corner, away from the text.
  Draw("<BODY BGCOLOR=\"clAqua\">x", Rect(0, 0, 100, 40));
  EXPECT_EQ(FromQColor(Image().pixelColor(95, 35)), clAqua);
  // E is expected to paint the same colour that #FF0000 gave above.
  Draw("<E>mmmm</E>");
  EXPECT_TRUE(HasPixel(Image(), 0x0000FF));
  Draw("<HI>mmmm</HI>");
  EXPECT_TRUE(HasPixel(Image(), ColorToRGB(clHighlight)));
  settings.ShadowColor = clRed;
  settings.ShadowOffset = 2;
  Draw("<SHAD><FONT SIZE=5>IIII</FONT></SHAD>");
  EXPECT_TRUE(HasPixel(Image(), clRed));

  // With BlinkOn false, BLINK text is not painted at all; with it true the text shows.
  settings.BlinkOn = false;
  Draw("<BLINK>mmmm</BLINK>");
  EXPECT_TRUE(Ink().isEmpty());
  settings.BlinkOn = true;
  Draw("<BLINK>mmmm</BLINK>");
  EXPECT_FALSE(Ink().isEmpty());

  // A rotation of 90 turns a long run of size 5 text so its ink is taller than wide.
  Draw("<R A=\"90\"><FONT SIZE=5>mmmmmm</FONT></R>", Rect(10, 100, 300, 300));
  EXPECT_GT(Ink().height(), Ink().width());
  PaintSurface surface(10, 10);
  TCanvas& canvas = surface.Canvas();
  TFont saved;
  // SelectRotatedFont saves the font into `saved` and sets Orientation in tenths of a degree, here
  // 450. RestoreRotatedFont puts the saved font back, with Orientation 0.
  SelectRotatedFont(canvas, 45, saved);
  EXPECT_EQ(canvas.Font.Orientation, 450);
  RestoreRotatedFont(canvas, saved);
  EXPECT_EQ(canvas.Font.Orientation, 0);
}

class HTMLTextPictures : public HTMLText {
 protected:
  // Image index 0 is the 10 by 8 red image. The container and cache are hooked into settings so
  // IMG sources can reach them.
  void SetUp() override {
    images_.Add(RedImage());
    settings.Images = &images_;
    settings.PictureContainer = &container_;
    settings.PictureCache = &cache_;
    // An ASSERT in SetUp stops the test before any picture file is written into a missing folder.
    ASSERT_TRUE(dir_.isValid());
  }
  static QImage RedImage() {
    QImage image(10, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
  }
  // The file is closed when `file` goes out of scope, so its bytes are complete before the
  // renderer reads the returned path.
  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
  }

  // The list's image size matches RedImage's 10 by 8.
  TImageList images_{10, 8};
  TPictureContainer container_;
  THTMLPictureCache cache_;
  QTemporaryDir dir_;
};

TEST_F(HTMLTextPictures, PlacesPicturesFromEverySource) {
  // The item is named Logo, but the cases look up "logo", so name lookup ignores case.
  TPictureItem& item = container_.Items().Add();
  item.SetName("Logo");
  QBuffer gif;
  gif.setData(testpictures::MakeGif(6, 6, {QColor(0, 0, 255), QColor(0, 255, 0)}));
  gif.open(QIODevice::ReadOnly);
  item.Picture().LoadFromStream(gif);
  const QString file = WriteFile("Green.png", testpictures::MakePng(7, 9, QColor(0, 192, 0)));

  // Each case gives a width, a height and a colour that must show. Sizes apply only when both
  // WIDTH and HEIGHT are given. A missing index or name takes no width. FILE and res sources load,
  // and http or drive-letter sources load nothing.
  const struct {
    QString html;
    int width;
    int height;
    TColor color;
  } cases[] = {
      {"a<IMG SRC=\"IDX:0\">", W("a") + 10, H(), clRed},
      {"<img src=\"idx:0\" width=\"30\" height=\"20\">", 30, 20, clRed},
      {"<IMG SRC=\"IDX:0\" WIDTH=\"30\">", 10, H(), clRed},  // both sizes or none
      {"a<IMG SRC=\"IDX:1\">", W("a"), H(), clNone},
      {"<IMG SRC=\"logo\">", 6, H(), clBlue},
      {"<IMG SRC=\"nologo\">", 0, H(), clNone},
      {"<IMG SRC=\"FILE://" + file + "\">", 7, 9, 0x00C000},
      {"<IMG SRC=\"res://htmltestdot\">", 5, H(), 0x00C000},
      {"<IMG SRC=\"http://example.com/a.png\">", 0, H(), clNone},
      {"<IMG SRC=\"C:picture\">", 0, H(), clNone},
      {"<IMG SRC=\"IDX:0\" HEIGHT=\"40\" WIDTH=\"10\" ALIGN=\"MIDDLE\">", 10, 40, clRed},
  };
  for (const auto& c : cases) {
    const THTMLDrawResult measured = Measure(c.html);
    EXPECT_EQ(measured.XSize, c.width) << c.html.toStdString();
    // A picture shorter than a line leaves the line height; a taller one sets YSize.
    EXPECT_EQ(measured.YSize, std::max(H(), c.height)) << c.html.toStdString();
    Draw(c.html);
    // When nothing should appear, the draw must be empty or at least contain no red from image 0.
    if (c.color != clNone) EXPECT_TRUE(HasPixel(Image(), c.color)) << c.html.toStdString();
    else EXPECT_TRUE(Ink().isEmpty() || !HasPixel(Image(), clRed)) << c.html.toStdString();
  }
  // The pixel checked is in column 1 on the bottom row of the logo's ink.
  Draw("<IMG SRC=\"logo\">");
  EXPECT_EQ(FromQColor(Image().pixelColor(1, Ink().bottom())), clBlack);  // animated: framed

  // Without a container or an image list, both sources measure zero width.
  settings.PictureContainer = nullptr;
  settings.Images = nullptr;
  EXPECT_EQ(Measure("<IMG SRC=\"logo\"><IMG SRC=\"IDX:0\">").XSize, 0);
}

TEST_F(HTMLTextPictures, TheCacheLoadsALocationOnceAndABrokenPictureDrawsNothing) {
  const QString good = "FILE://" + WriteFile("Good.PNG", testpictures::MakePng(4, 4, Qt::red));
  const QString broken = "FILE://" + WriteFile("Broken.png", QByteArray("not a picture at all"));
  // One good file, one that is not a picture and one that does not exist; only the 4 by 4 good one
  // takes width.
  const QString html = QString("<IMG SRC=\"%1\"><IMG SRC=\"%2\"><IMG SRC=\"FILE:///no/such.png\">").arg(good, broken);
  // Three repaints must give the same result and never throw. Afterwards the cache holds three
  // entries, one per location, not one per draw.
  for (int repaint = 0; repaint < 3; ++repaint) {
    EXPECT_NO_THROW(Draw(html));
    EXPECT_EQ(result.XSize, 4);
    // The good picture sits at the bottom of the line, 4 pixels tall, starting at the one-pixel
    // left start.
    EXPECT_EQ(Ink(), QRect(1, H() - 4, 4, 4));
  }
  EXPECT_EQ(cache_.Count(), 3);
  ASSERT_NE(cache_.FindPicture(good), nullptr);
  // The entry for a local file is reported as not asynchronous.
  EXPECT_FALSE(cache_.FindPicture(good)->Asynch());
}

TEST_F(HTMLText, ControlsTakeTheirWidthAndAreOnlyDrawn) {
  // Text-like controls are one line plus 6 high, a combo is 25, and check and radio are at least
  // 13. Type names match in either case.
  const int line = H();
  const struct {
    const char* type;
    int height;
  } cases[] = {
      {"EDIT", line + 6}, {"COMBO", 25}, {"CHECK", std::max(13, line)}, {"RADIO", std::max(13, line)},
      {"BUTTON", line + 6}, {"edit", line + 6},
  };
  // Each case runs with and without the theme library counted as loaded. The binding is made only
  // when it counts as loaded, and it is released at the end so the flag is left false.
  for (bool themed : {false, true}) {
    platform::theme::SetThemeLibraryLoaded(themed);
    if (themed) ThemeLibraryBinding();
    for (const auto& c : cases) {
      const QString html = QString("<CONTROL TYPE=\"%1\" ID=\"x\" VALUE=\"TRUE\" WIDTH=\"60\">").arg(c.type);
      // Measuring takes the WIDTH attribute and paints nothing. Drawing paints within that width
      // plus the one-pixel start.
      EXPECT_EQ(Measure(html).XSize, 60) << c.type;
      EXPECT_EQ(result.YSize, c.height) << c.type;
      EXPECT_TRUE(Ink().isEmpty()) << c.type;
      Draw(html);
      EXPECT_FALSE(Ink().isEmpty()) << c.type;
      EXPECT_LE(Ink().right(), 61) << c.type;
    }
  }
  ThemeLibraryRelease();
  platform::theme::SetThemeLibraryLoaded(false);
}

TEST_F(HTMLText, MalformedMarkupIsDrawnAsFarAsItCanBeRead) {
  // StripVal holds what was read before giving up. An unclosed tag ends the text, stray closing
  // tags and bad attribute values are skipped, an unknown tag hides the rest, out-of-range numbers
  // are tolerated, and a lone ampersand stays as it is.
  const struct {
    const char* html;
    const char* shown;
  } cases[] = {
      {"<B", ""},
      {"ab<B", "ab"},
      {"ab<FONT COLOR=\"clRed", "ab"},
      {"<FONT SIZE=abc>x", "x"},
      {"</FONT></B></A></UL></HI></P>x", "x"},
      {"<A HREF=>x</A>", "x"},
      {"<IMG>x<IMG SRC=\"IDX:zz\">", "x"},
      {"<CONTROL>x", "x"},
      {"<Z>hidden", ""},
      {"<P ALIGN>x", "x"},
      {"<<<>>>", ">>"},
      {"<LI>x", "x"},
      {"<IND X=-5>x<IND X=99999999999>y", "xy"},
      {"<FONT SIZE=0>x</FONT><FONT SIZE=-3>y", "xy"},
      {"<R A=abc>x</R>", "x"},
      {"x&", "x&"},
  };
  for (const auto& c : cases) {
    // None of the malformed inputs may throw out of the draw.
    EXPECT_NO_THROW(Draw(c.html)) << c.html;
    EXPECT_EQ(result.StripVal, c.shown) << c.html;
  }
}

}  // namespace
}  // namespace grid
