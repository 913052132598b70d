/*
 * Renders a white grid into images and checks where the ink of each kind of cell content lands:
 * aligned, cut, hidden, linked, rich and literal text, bitmaps and other graphic kinds, check
 * boxes, radio groups, the header sort mark, and the measured size of such cells. Most tests use
 * the CellContent fixture. It builds the grid with PrepareWhiteGrid, shows it at a fixed size and
 * grabs the client area with RenderClient. InkBox then searches a rectangle for pixels a predicate
 * accepts, so expected values are pixel coordinates derived from the 120 x 40 cell at (120, 40).
 * Glyph tests paint on a bare PaintSurface instead.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <functional>
#include <vector>

#include "grid/prostringgrid.h"
#include "grid/themebinding.h"
#include "platform/theme/theme.h"
#include "platform/ui/drawtext.h"
#include "platform/ui/imagelist.h"
#include "progridprobe.h"
#include "tests/grid/gridrender.h"
#include "tests/support/paintsurface.h"

namespace grid {
namespace {

using gridtest::At;
using gridtest::Dark;
using gridtest::Exactly;
using gridtest::InkBox;
using gridtest::ProbeGrid;
using gridtest::RenderClient;
using gridtest::Show;
using platform::ui::TGridOption;
using testsupport::PaintSurface;
using enum platform::ui::TAlignment;

// TColor keeps red in the low byte. Exactly(kRed) therefore matches the pixels of a bitmap filled
// with Qt::red, and kBlue matches Qt::blue.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x00FF00;

// A white standard grid of count x count cells, colWidth x 40 pixels each,
// black 10-point text, with the current cell in the far corner so that it
// paints no other cell.
void PrepareWhiteGrid(TProStringGrid& grid, int count, int colWidth) {
  grid.SetColCount(count);
  grid.SetRowCount(count);
  grid.SetDefaultColWidth(colWidth);
  grid.SetDefaultRowHeight(40);
  grid.SetColor(0xFFFFFF);
  TFont font = grid.Font();
  font.Color = 0;
  font.Size = 10;
  grid.SetFont(font);
  grid.SetLook(TGridLook::glStandard);
  // With count 4 the current cell is (3, 3), two columns and rows away from the cell under test.
  grid.SetCol(count - 1);
  grid.SetRow(count - 1);
}

QImage Solid(int w, int h, QColor color) {
  // RGB32 has no alpha channel, so the picture is fully opaque and its pixels keep exactly the
  // fill colour once drawn.
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// Cell (1, 1) of a white grid is the cell under test: 120 x 40 pixels at
// (120, 40), its inside (121, 41) - (238, 78) between the silver lines.
class CellContent : public testing::Test {
 protected:
  // With four 120-pixel columns and 40-pixel rows, column 1 spans x 120..239 and row 1 spans y
  // 40..79.
  void SetUp() override { PrepareWhiteGrid(grid, 4, 120); }
  QImage Render() {
    // 520 x 200 is larger than the 480 x 160 of the whole grid, so no cell is clipped or scrolled
    // away.
    Show(grid, 520, 200);
    return RenderClient(grid);
  }
  static QRect Inside() { return QRect(121, 41, 118, 38); }
  QRect TextInk() { return InkBox(Render(), Inside(), Dark); }
  // This searches the whole cell, grid lines included, so a graphic that reaches past the inside
  // would still be found.
  QRect RedInk() { return InkBox(Render(), QRect(120, 40, 120, 40), Exactly(kRed)); }
  TCellGraphic* Picture(TCellHAlign h, TCellVAlign v) {
    // The cell graphic's rectangle is compared exactly, so the tests rely on each call leaving
    // only one picture on the cell. Stale red from an earlier call would widen the box.
    return grid.AddBitmap(1, 1, Solid(8, 8, Qt::red), false, h, v);
  }

  ProbeGrid grid;
};

// ---------------------------------------------------------------- text

TEST_F(CellContent, TextFollowsEveryHorizontalAndVerticalAlignment) {
  // "Mg" has both a tall capital and a descender, so its ink spans nearly the full text height and
  // the vertical checks see both edges.
  grid.SetCells(1, 1, "Mg");
  for (TAlignment h : {taLeftJustify, taRightJustify, taCenter}) {
    for (TVAlignment v : {TVAlignment::vtaTop, TVAlignment::vtaCenter, TVAlignment::vtaBottom}) {
      grid.SetCellAlignments(1, 1, h);
      grid.SetVAlignment(v);
      const QRect ink = TextInk();
      const std::string name = std::to_string(static_cast<int>(h)) + "/" + std::to_string(static_cast<int>(v));
      ASSERT_FALSE(ink.isEmpty()) << name;
      // The arrays are indexed by the enum's integer value, so their order must match TAlignment
      // (left, right, centre) here and TVAlignment (top, centre, bottom) below. The centre entry
      // compares the ink's midpoint with 180, the middle of the inside x 121..238.
      const int expectedLeft[] = {ink.left() - 121, 238 - ink.right(), std::abs((ink.left() + ink.right()) / 2 - 180)};
      const int leftLimit[] = {4, 4, 2};
      EXPECT_LE(expectedLeft[static_cast<int>(h)], leftLimit[static_cast<int>(h)]) << name;
      const int offset[] = {ink.top() - 43, std::abs((ink.top() + ink.bottom()) / 2 - 61), 78 - ink.bottom()};
      const int offsetLimit[] = {6, 3, 3};
      EXPECT_LE(offset[static_cast<int>(v)], offsetLimit[static_cast<int>(v)]) << name;
    }
  }
  // The event runs for every cell it is asked about and overrides both the cell's own alignment
  // and the grid's vertical alignment. Setting left and top afterwards shows that the event still
  // wins.
  grid.OnGetAlignment = [](QObject*, int, int, TAlignment& h, TVAlignment& v) {
    h = taRightJustify;
    v = TVAlignment::vtaBottom;
  };
  grid.SetCellAlignments(1, 1, taLeftJustify);
  grid.SetVAlignment(TVAlignment::vtaTop);
  const QRect asked = TextInk();
  EXPECT_LE(238 - asked.right(), 4) << "the alignment event has the last word";
  EXPECT_LE(78 - asked.bottom(), 3);
}

TEST_F(CellContent, TextTooLongForOneLineIsCutWithAnEllipsisOnlyWithEnhTextSize) {
  // Thirty capital Ms are far wider than the 118-pixel inside, so the text always overflows the
  // cell.
  grid.SetCells(1, 1, QString(30, 'M'));
  // The last pixels before the right margin: whole letters, or the dots of an ellipsis.
  const QRect end(226, 41, 10, 38);
  // Without EnhTextSize the letters keep running into this strip, so their ink is taller than 5
  // pixels.
  QRect ink = InkBox(Render(), end, Dark);
  EXPECT_GT(ink.height(), 5) << "letters run to the edge";
  grid.SetEnhTextSize(true);
  // With EnhTextSize the strip holds only the ellipsis. Dots are at most 3 pixels high, so a
  // taller box would mean letters still reach the edge.
  ink = InkBox(Render(), end, Dark);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.height(), 3) << "only the dots of the ellipsis";
}

TEST_F(CellContent, PasswordCellsShowStars) {
  grid.SetCells(1, 1, "abc");
  // The neighbouring cell holds three literal stars, so a masked "abc" must leave exactly the same
  // ink, shifted one 120-pixel column.
  grid.SetCells(2, 1, "***");
  grid.OnIsPasswordCell = [](QObject*, int row, int col, bool& password) { password = col == 1 && row == 1; };
  const QImage image = Render();
  const QRect hidden = InkBox(image, Inside(), Dark);
  const QRect stars = InkBox(image, Inside().translated(120, 0), Dark);
  EXPECT_EQ(hidden.translated(120, 0), stars);
}

TEST_F(CellContent, LinksInTheLinkColourWithoutTheirProtocol) {
  grid.SetCells(1, 1, "http://x.org");
  grid.SetURLShow(true);
  // Accepts strongly blue pixels with little red or green, the link colour, and rejects black text
  // and the white ground.
  auto linkInk = [](TColor c) {
    return platform::ui::GetBValue(c) > 150 && platform::ui::GetRValue(c) < 100 && platform::ui::GetGValue(c) < 100;
  };
  const QRect shortLink = InkBox(Render(), Inside(), linkInk);
  ASSERT_FALSE(shortLink.isEmpty());
  grid.SetURLFull(true);
  const QRect fullLink = InkBox(Render(), Inside(), linkInk);
  EXPECT_GT(fullLink.width(), shortLink.width() + 10) << "the protocol is shown";
  grid.SetURLShow(false);
  // With URLShow off the text is drawn as plain black, so no link-coloured pixel is left.
  EXPECT_TRUE(InkBox(Render(), Inside(), linkInk).isEmpty());
}

TEST_F(CellContent, RichTextAndUnicodeCellsShowTheirText) {
  grid.SetCells(2, 1, "AB");
  // The cell holds the "|\" marker followed by the characters of "AB", each preceded by a NUL
  // character. Its ink must match the plain "AB" next to it in size.
  grid.SetCells(1, 1, QString("|\\") + QChar(0) + 'A' + QChar(0) + 'B');
  QImage image = Render();
  EXPECT_EQ(InkBox(image, Inside(), Dark).size(), InkBox(image, Inside().translated(120, 0), Dark).size());

  grid.SetCells(1, 1, R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 AB\par})");
  image = Render();
  const QRect rich = InkBox(image, Inside(), Dark);
  ASSERT_FALSE(rich.isEmpty());
  // The two letters are well under 40 pixels wide. The RTF header painted as text would be far
  // wider.
  EXPECT_LT(rich.width(), 40) << "the text, not the markup";
  grid.SetCells(1, 1, R"({\rtf1 {\b AB}\par})");
  EXPECT_GT(InkBox(Render(), Inside(), Dark).width(), 0);
}

// A grid whose formulas have a value, as a spreadsheet-like user of the
// grid gives them.
class FormulaGrid : public ProbeGrid {
 protected:
  QString GetStoredCell(int col, int row) override {
    // Any text starting with '=' is shown as "2". The Formula case below therefore reads
    // differently from its literal characters.
    return Cells(col, row).startsWith('=') ? QStringLiteral("2") : ProbeGrid::GetStoredCell(col, row);
  }
};

struct LiteralCase {
  const char* name;
  QString text;
};

// Makes gtest print a parameter by its case name in failure messages instead of as raw bytes.
void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.name; }

class LiteralCellText : public testing::TestWithParam<LiteralCase> {};

// With LiteralCellText a cell shows the characters it holds, whatever
// marker they start with: as wide as the plain text, measured and painted,
// where the grid otherwise reads the marker.
TEST_P(LiteralCellText, ShowsTheTextAsItIsHeld) {
  const QString& text = GetParam().text;
  FormulaGrid grid;
  // Three 200-pixel columns put cell (1, 1) at x 200..399, with its inside at x 201..398 as set
  // just below.
  PrepareWhiteGrid(grid, 3, 200);
  grid.SetCells(1, 1, text);
  const QRect inside(201, 41, 198, 38);
  auto inkWidth = [&] {
    Show(grid, 700, 200);
    return InkBox(RenderClient(grid), inside, Dark).width();
  };
  PaintSurface surface(1, 1);
  TCanvas& canvas = surface.Canvas();
  canvas.Font = grid.Font();
  // The one-pixel surface is only used to measure text with the grid's font, the same way
  // CellTextSize measures it.
  const int plainWidth = canvas.TextWidth(text);
  // The ink of the same characters drawn as plain text.
  PaintSurface plain(400, 40);
  plain.Canvas().Font = grid.Font();
  TRect line = platform::ui::Rect(0, 0, 400, 40);
  // DT_NOPREFIX keeps '&' from being read as an accelerator, so every character is drawn as it
  // stands on one line.
  platform::ui::DrawText(plain.Canvas(), text, line, platform::ui::DT_SINGLELINE | platform::ui::DT_NOPREFIX);
  const int plainInk = InkBox(plain.Image(), QRect(0, 0, 400, 40), Dark).width();

  // Measured before LiteralCellText is switched on, while the grid still reads the marker.
  const int readWidth = inkWidth();
  grid.SetLiteralCellText(true);
  EXPECT_TRUE(grid.LiteralCellText());
  // The reported width is the text width plus 4 pixels of margin. For example, 60 pixels of text
  // gives 64.
  EXPECT_EQ(grid.CellTextSize(canvas, 1, 1, false).X, plainWidth + 4);
  const int literalWidth = inkWidth();
  EXPECT_NEAR(literalWidth, plainInk, 1);
  // Each marker must change the ink by more than 3 pixels; otherwise this case would not show that
  // literal mode does anything.
  EXPECT_GT(std::abs(readWidth - plainInk), 3) << "the grid reads this text unless told not to";
}

INSTANTIATE_TEST_SUITE_P(
    Markers, LiteralCellText,
    testing::Values(LiteralCase{"RichText", R"({\rtf1 AB\par})"}, LiteralCase{"UnicodeText", R"(|\TV Polonia)"},
                    LiteralCase{"MiniHtml", "<B>AB</B> 1"}, LiteralCase{"Formula", "=1+1 wynik"}),
    [](const testing::TestParamInfo<LiteralCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- graphics

TEST_F(CellContent, GraphicsArePlacedByTheirAlignment) {
  struct Case {
    TCellHAlign h;
    TCellVAlign v;
    QRect red;
  };
  // Worked positions for an 8 x 8 picture inside x 121..238 and y 41..78. Left/top sits one pixel
  // in at (122, 42). Right/bottom ends at 237, 77, so it starts at (230, 70). Centred gives 121 +
  // (118 - 8) / 2 = 176 and 41 + (38 - 8) / 2 = 56. Full width stretches over all 118 inside
  // pixels. Full height stretches over all 38 rows. Under the text in an empty cell drops to the
  // bottom at 71.
  const std::vector<Case> cases = {
      {TCellHAlign::haLeft, TCellVAlign::vaTop, QRect(122, 42, 8, 8)},
      {TCellHAlign::haRight, TCellVAlign::vaBottom, QRect(230, 70, 8, 8)},
      {TCellHAlign::haCenter, TCellVAlign::vaCenter, QRect(176, 56, 8, 8)},
      {TCellHAlign::haFull, TCellVAlign::vaTop, QRect(121, 42, 118, 8)},
      {TCellHAlign::haLeft, TCellVAlign::vaFull, QRect(122, 41, 8, 38)},
      {TCellHAlign::haCenter, TCellVAlign::vaUnderText, QRect(176, 71, 8, 8)},
  };
  for (const Case& c : cases) {
    Picture(c.h, c.v);
    EXPECT_EQ(RedInk(), c.red) << static_cast<int>(c.h) << "/" << static_cast<int>(c.v);
    // The graphic's rectangle is where it was drawn, full-width and
    // full-height ones taking the whole cell.
    QRect expected = c.red;
    // The reported rectangle of a full-width or full-height graphic covers the whole cell, x
    // 120..239 or y 40..79, grid lines included, although the drawn pixels stay inside them.
    if (c.h == TCellHAlign::haFull) expected.setLeft(120), expected.setRight(239);
    if (c.v == TCellVAlign::vaFull) expected.setTop(40), expected.setBottom(79);
    EXPECT_EQ(grid.GetCellGraphicRect(1, 1).ToQRect(), expected);
  }
}

TEST_F(CellContent, GraphicsBeforeAfterAboveAndUnderTheText) {
  grid.SetCells(1, 1, "Text");
  struct Case {
    const char* name;
    TAlignment text;
    TCellHAlign h;
    TCellVAlign v;
    std::function<bool(const QRect& red, const QRect& ink)> holds;
  };
  // Each predicate pins the picture to the margin on the side the alignment names and requires the
  // text to lie wholly on the other side of it.
  const std::vector<Case> cases = {
      {"before left text", taLeftJustify, TCellHAlign::haBeforeText, TCellVAlign::vaTop,
       [](const QRect& red, const QRect& ink) { return red.left() == 122 && red.right() < ink.left(); }},
      {"after left text", taLeftJustify, TCellHAlign::haAfterText, TCellVAlign::vaTop,
       [](const QRect& red, const QRect& ink) { return red.left() > ink.right(); }},
      {"after right text", taRightJustify, TCellHAlign::haAfterText, TCellVAlign::vaTop,
       [](const QRect& red, const QRect& ink) { return red.right() == 237 && ink.right() < red.left(); }},
      {"before right text", taRightJustify, TCellHAlign::haBeforeText, TCellVAlign::vaTop,
       [](const QRect& red, const QRect& ink) { return red.left() < ink.left() && red.right() < ink.right(); }},
      {"above the text", taLeftJustify, TCellHAlign::haLeft, TCellVAlign::vaAboveText,
       [](const QRect& red, const QRect& ink) { return red.top() == 42 && ink.top() > red.bottom(); }},
      {"under the text", taLeftJustify, TCellHAlign::haLeft, TCellVAlign::vaUnderText,
       [](const QRect& red, const QRect& ink) { return red.bottom() == 78 && ink.bottom() < red.top(); }},
  };
  for (const Case& c : cases) {
    grid.SetCellAlignments(1, 1, c.text);
    Picture(c.h, c.v);
    const QImage image = Render();
    const QRect red = InkBox(image, QRect(120, 40, 120, 40), Exactly(kRed));
    // Red pixels may count as dark, so they are excluded here. This keeps the picture from joining
    // the text's box.
    const QRect ink = InkBox(image, Inside(), [](TColor c) { return Dark(c) && c != kRed; });
    ASSERT_FALSE(red.isEmpty() || ink.isEmpty()) << c.name;
    EXPECT_TRUE(c.holds(red, ink)) << c.name << ": picture " << red.left() << ".." << red.right() << ","
                                   << red.top() << ".." << red.bottom() << " text " << ink.left() << ".."
                                   << ink.right() << "," << ink.top() << ".." << ink.bottom();
  }
}

TEST_F(CellContent, KindsDrawWhereTheyBelong) {
  // The list is 8 x 8 with index 0 red and index 1 blue. The image checks below read these two
  // colours back.
  platform::ui::TImageList images(8, 8);
  images.Add(Solid(8, 8, Qt::red));
  images.Add(Solid(8, 8, Qt::blue));
  grid.SetGridImages(&images);
  struct Case {
    const char* name;
    std::function<void(TCellGraphic&)> setup;
    QString text;
    std::function<void(const QImage&)> check;
  };
  // Pictures of the list start near (122, 42), so (124, 44) falls inside the first one drawn. A
  // white pixel there means nothing was drawn.
  const std::vector<Case> cases = {
      {"comment mark in the top-right corner", [](TCellGraphic& g) { g.CellType = TCellType::ctComment; }, "",
       [](const QImage& i) {
         EXPECT_EQ(At(i, 237, 41), kRed);
         EXPECT_NE(At(i, 125, 41), kRed);
       }},
      {"image list picture", [](TCellGraphic& g) {
         g.CellType = TCellType::ctImageList;
         g.CellIndex = 1;
       },
       "", [](const QImage& i) { EXPECT_EQ(At(i, 124, 44), kBlue); }},
      {"an index outside the list draws nothing", [](TCellGraphic& g) {
         g.CellType = TCellType::ctImageList;
         g.CellIndex = 7;
       },
       "", [](const QImage& i) { EXPECT_EQ(At(i, 124, 44), 0xFFFFFFu); }},
      {"data image from the cell's number", [](TCellGraphic& g) { g.CellType = TCellType::ctDataImage; }, "1",
       [](const QImage& i) { EXPECT_EQ(At(i, 124, 44), kBlue); }},
      {"data image beyond the list", [](TCellGraphic& g) { g.CellType = TCellType::ctDataImage; }, "5",
       [](const QImage& i) { EXPECT_EQ(At(i, 124, 44), 0xFFFFFFu); }},
      {"images stacked downwards", [](TCellGraphic& g) {
         g.CellType = TCellType::ctImages;
         g.Images.Add(0);
         g.Images.Add(1);
         // With CellBoolean set, the images stack downwards 8 pixels apart, so the second one
         // covers y 52. Unset, they go side by side, with the second at x 132.
         g.CellBoolean = true;
       },
       "", [](const QImage& i) {
         EXPECT_EQ(At(i, 124, 44), kRed);
         EXPECT_EQ(At(i, 124, 52), kBlue);
       }},
      {"images side by side", [](TCellGraphic& g) {
         g.CellType = TCellType::ctImages;
         g.Images.Add(1);
         g.Images.Add(0);
       },
       "", [](const QImage& i) {
         EXPECT_EQ(At(i, 124, 44), kBlue);
         EXPECT_EQ(At(i, 132, 44), kRed);
       }},
      {"progress bar in two colours", [](TCellGraphic& g) {
         g.CellType = TCellType::ctProgress;
         // The two colours are passed as integers in CellIndex and CellAngle. The cell text "25"
         // is the value, so the filled colour appears near the left and the other colour near the
         // right end.
         g.CellIndex = static_cast<int>(kGreen);
         g.CellAngle = static_cast<int>(kBlue);
       },
       "25", [](const QImage& i) {
         EXPECT_EQ(At(i, 126, 45), kGreen);
         EXPECT_EQ(At(i, 230, 45), kBlue);
         EXPECT_EQ(At(i, 123, 45), kGreen) << "the frame";
       }},
      {"flat node box with a plus when contracted", [](TCellGraphic& g) {
         g.CellType = TCellType::ctNode;
         g.CellBoolean = true;
       },
       "", [](const QImage& i) {
         EXPECT_EQ(At(i, 125, 59), 0xC0C0C0u) << "the box";
         EXPECT_EQ(At(i, 129, 60), 0u) << "the bar";
         EXPECT_EQ(At(i, 129, 58), 0u) << "the upright of the plus";
       }},
      {"flat node box with a minus when expanded", [](TCellGraphic& g) { g.CellType = TCellType::ctNode; }, "",
       [](const QImage& i) {
         EXPECT_EQ(At(i, 129, 60), 0u);
         EXPECT_NE(At(i, 129, 58), 0u);
       }},
      {"push button of the stored size", [](TCellGraphic& g) {
         g.CellType = TCellType::ctButton;
         // The button size is packed into CellIndex, with the width in the low 16 bits and the
         // height in the high bits, here 60 x 20. Centred in the inside, it would span about x
         // 150..209 and y 50..69.
         g.CellIndex = 60 | (20 << 16);
         g.CellHAlign = TCellHAlign::haCenter;
         g.CellVAlign = TCellVAlign::vaCenter;
       },
       "", [](const QImage& i) {
         EXPECT_EQ(At(i, 155, 55), platform::ui::ColorToRGB(platform::ui::clBtnFace));
         EXPECT_EQ(At(i, 140, 55), 0xFFFFFFu) << "outside the button";
       }},
      {"rotated text stands upright", [](TCellGraphic& g) {
         g.CellType = TCellType::ctRotated;
         g.CellAngle = 90;
       },
       "Rotated", [](const QImage& i) {
         const QRect ink = InkBox(i, QRect(121, 41, 118, 38), Dark);
         // At 90 degrees the ink of a word is taller than it is wide, the reverse of horizontal
         // text.
         EXPECT_GT(ink.height(), ink.width());
       }},
      {"progress pie", [](TCellGraphic& g) {
         g.CellType = TCellType::ctProgressPie;
         g.CellIndex = static_cast<int>(kGreen);
         g.CellValue = 50;
       },
       "", [](const QImage& i) { EXPECT_FALSE(InkBox(i, QRect(121, 41, 20, 20), Exactly(kGreen)).isEmpty()); }},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE labels every failure with the case name, since all cases share one grid and one
    // loop.
    SCOPED_TRACE(c.name);
    grid.SetCells(1, 1, c.text);
    c.setup(*grid.CreateCellGraphic(1, 1));
    c.check(Render());
  }
}

// ---------------------------------------------------------------- check boxes and radio buttons

TEST(CheckGlyph, EachStyleDrawsItsOwnBox) {
  const TColor xpBorder = 0x80511C, xpTick = 0x21A121, xpOffBorder = 0xBBC8CA;
  const TColor quarnBorder = 0xD2966E, quarnTick = 0x963C00;
  const TColor text = platform::ui::ColorToRGB(platform::ui::clWindowText);
  struct Case {
    const char* name;
    TControlStyle style;
    bool checked, enabled;
    std::function<void(PaintSurface&)> check;
  };
  // The first condition requires the surface to have some ink at all before looking for the exact
  // colour in the 24 x 24 image.
  auto has = [](PaintSurface& s, TColor color) { return !s.InkBox(0).isNull() && !InkBox(s.Image(), QRect(0, 0, 24, 24), Exactly(color)).isEmpty(); };
  // The box is drawn in the rectangle (2, 2)..(22, 22). Styles with a centred box start it at (4,
  // 4), so (10, 4) lies on its top border and (3, 3) lies outside.
  const std::vector<Case> cases = {
      {"classic checked", TControlStyle::csClassic, true, true, [&](PaintSurface& s) { EXPECT_TRUE(has(s, text)); }},
      {"classic unchecked", TControlStyle::csClassic, false, true,
       [&](PaintSurface& s) { EXPECT_EQ(s.At(11, 11), platform::ui::ColorToRGB(platform::ui::clWindow)); }},
      {"classic disabled", TControlStyle::csClassic, true, false, [&](PaintSurface& s) {
         EXPECT_EQ(s.At(7, 15), platform::ui::ColorToRGB(platform::ui::clBtnFace));
         EXPECT_TRUE(has(s, platform::ui::ColorToRGB(platform::ui::clBtnShadow)));
       }},
      {"flat: a one-line border", TControlStyle::csFlat, false, true, [&](PaintSurface& s) {
         EXPECT_EQ(s.At(4, 10), platform::ui::ColorToRGB(platform::ui::clBtnShadow));
         EXPECT_EQ(s.At(5, 10), platform::ui::ColorToRGB(platform::ui::clWindow));
       }},
      {"XP checked", TControlStyle::csWinXP, true, true, [&](PaintSurface& s) {
         EXPECT_EQ(s.At(10, 4), xpBorder) << "centred: the box starts at (4, 4)";
         EXPECT_EQ(s.At(3, 3), 0xFFFFFFu) << "see-through around it";
         EXPECT_TRUE(has(s, xpTick));
       }},
      {"XP unchecked", TControlStyle::csWinXP, false, true, [&](PaintSurface& s) {
         EXPECT_EQ(s.At(10, 4), xpBorder);
         EXPECT_FALSE(has(s, xpTick));
       }},
      {"XP disabled", TControlStyle::csWinXP, true, false, [&](PaintSurface& s) { EXPECT_EQ(s.At(10, 4), xpOffBorder); }},
      {"Quarn checked", TControlStyle::csQuarn, true, true, [&](PaintSurface& s) {
         EXPECT_EQ(s.At(10, 4), quarnBorder);
         EXPECT_TRUE(has(s, quarnTick));
       }},
      {"Quarn unchecked", TControlStyle::csQuarn, false, true, [&](PaintSurface& s) { EXPECT_FALSE(has(s, quarnTick)); }},
      {"Velsk checked in the look's colour", TControlStyle::csVelsk, true, true, [&](PaintSurface& s) {
         EXPECT_EQ(s.At(6, 6), platform::ui::ColorToRGB(platform::ui::clBtnFace));
         EXPECT_TRUE(has(s, kRed));
       }},
      {"Velsk disabled in grey", TControlStyle::csVelsk, true, false, [&](PaintSurface& s) {
         EXPECT_EQ(s.At(6, 6), platform::ui::ColorToRGB(platform::ui::clBtnShadow));
         EXPECT_TRUE(has(s, 0x808080));
         EXPECT_FALSE(has(s, kRed));
       }},
      {"glyph at the rectangle's corner", TControlStyle::csGlyph, true, true,
       [&](PaintSurface& s) { EXPECT_EQ(s.At(2, 2), kBlue); }},
      {"no unchecked glyph, nothing drawn", TControlStyle::csGlyph, false, true,
       [&](PaintSurface& s) { EXPECT_TRUE(s.InkBox().isEmpty()); }},
      {"themed style without a theme draws nothing", TControlStyle::csTheme, true, true,
       [&](PaintSurface& s) { EXPECT_TRUE(s.InkBox().isEmpty()); }},
  };
  ProbeGrid grid;
  // Velsk draws its checked mark in the control look's colour. Red makes it easy to tell from the
  // grey used when disabled.
  grid.ControlLook().SetColor(kRed);
  QImage glyph = Solid(6, 6, Qt::blue);
  // The magenta corner pixel is the see-through colour. The check at (2, 2) still expects blue
  // there, so only the transparent pixel is left out.
  glyph.setPixelColor(0, 5, Qt::magenta);  // the see-through corner
  grid.ControlLook().SetCheckedGlyph(glyph);
  for (const Case& c : cases) {
    PaintSurface surface(24, 24);
    // Every case paints on its own fresh surface, so no ink from another case can satisfy a check.
    grid.DrawCheckGlyph(surface.Canvas(), platform::ui::Rect(2, 2, 22, 22), c.checked, c.enabled, c.style);
    SCOPED_TRACE(c.name);
    c.check(surface);
  }
}

TEST(CheckGlyph, ThemedStyleDrawsOnlyInAThemedGrid) {
  // The theme library is marked loaded and bound before the grid is created, so the grid reports
  // itself themed from the start.
  platform::theme::SetThemeLibraryLoaded(true);
  ThemeLibraryBinding();
  ProbeGrid themed;
  ASSERT_TRUE(themed.GridThemed());
  PaintSurface surface(24, 24);
  themed.DrawCheckGlyph(surface.Canvas(), platform::ui::Rect(2, 2, 22, 22), true, true, TControlStyle::csTheme);
  // Theme loading is undone before the expectation is checked, so later tests see it unloaded
  // again.
  platform::theme::SetThemeLibraryLoaded(false);
  ThemeLibraryRelease();
  EXPECT_FALSE(surface.InkBox().isEmpty());
}

TEST_F(CellContent, DataCheckBoxesFollowTheTextAndTheEditRights) {
  grid.ControlLook().SetControlStyle(TControlStyle::csWinXP);
  TCellGraphic* box = grid.CreateCellGraphic(1, 1);
  box->CellType = TCellType::ctDataCheckBox;
  const TColor xpBorder = 0x80511C, xpTick = 0x21A121, xpOffBorder = 0xBBC8CA;
  const QRect cell(120, 40, 120, 40);
  // "Y" is read as a true value and checks the box. The box then replaces the text, so no black
  // text pixel may appear.
  grid.SetCells(1, 1, "Y");
  QImage image = Render();
  EXPECT_FALSE(InkBox(image, cell, Exactly(xpTick)).isEmpty()) << "the check-true text checks it";
  EXPECT_TRUE(InkBox(image, Inside(), [](TColor c) { return c == 0; }).isEmpty()) << "the text is not drawn";
  grid.SetCells(1, 1, "N");
  image = Render();
  EXPECT_TRUE(InkBox(image, cell, Exactly(xpTick)).isEmpty());
  EXPECT_FALSE(InkBox(image, cell, Exactly(xpBorder)).isEmpty());
  // A cell the handler refuses to edit draws its box disabled: the XP border colour gives way to
  // the disabled border colour.
  grid.OnCanEditCell = [](QObject*, int, int, bool& canEdit) { canEdit = false; };
  image = Render();
  EXPECT_TRUE(InkBox(image, cell, Exactly(xpBorder)).isEmpty());
  EXPECT_FALSE(InkBox(image, cell, Exactly(xpOffBorder)).isEmpty()) << "a read-only cell shows it disabled";
  // Left-aligned text puts the box at the left, centred text in the middle.
  EXPECT_EQ(InkBox(image, cell, Exactly(xpOffBorder)).top(), 41 + 1) << "vaTop";
  EXPECT_EQ(InkBox(image, cell, Exactly(xpOffBorder)).left(), 122);
  grid.SetCellAlignments(1, 1, taCenter);
  // A 15-pixel box centred in the 118-pixel inside starts at 121 + (118 - 15) / 2 = 172.
  EXPECT_EQ(InkBox(Render(), cell, Exactly(xpOffBorder)).left(), 121 + (118 - 15) / 2);
}

TEST(RadioGroup, ButtonsStackedOrSideBySideWithTheChosenOneOn) {
  const TColor dot = 0x21A121;
  ProbeGrid grid;
  const QStringList items = {"one", "two", "three"};
  PaintSurface stacked(120, 80);
  stacked.Canvas().Font = grid.Font();
  // The stacked items are one text line apart below a 2-pixel top margin. Item 1, the chosen one,
  // lies between 2 + line and 2 + 2 * line.
  const int line = stacked.Canvas().TextHeight("gh");
  grid.DrawRadioGroup(stacked.Canvas(), platform::ui::Rect(0, 0, 120, 80), items, 1, false, true,
                      TControlStyle::csWinXP);
  const QRect on = InkBox(stacked.Image(), QRect(0, 0, 120, 80), Exactly(dot));
  ASSERT_FALSE(on.isEmpty());
  EXPECT_GE(on.top(), 2 + line) << "the second item, one line down";
  EXPECT_LT(on.bottom(), 2 + 2 * line);
  EXPECT_LT(on.right(), 16);

  PaintSurface row(240, 30);
  row.Canvas().Font = grid.Font();
  // Each earlier item takes a 16-pixel button, a 2-pixel gap, its text and 2 pixels of spacing.
  // The third button's dot is expected about 5 pixels past that sum.
  const int expected = 2 * (16 + 2) + row.Canvas().TextWidth("one") + row.Canvas().TextWidth("two") + 2 * 2;
  grid.DrawRadioGroup(row.Canvas(), platform::ui::Rect(0, 0, 240, 30), items, 2, true, true, TControlStyle::csWinXP);
  const QRect third = InkBox(row.Image(), QRect(0, 0, 240, 30), Exactly(dot));
  ASSERT_FALSE(third.isEmpty());
  EXPECT_NEAR(third.left(), expected + 5, 2) << "after two buttons and their texts";
}

// ---------------------------------------------------------------- the sort mark

class SortGlyph : public CellContent {
 protected:
  void SetUp() override {
    CellContent::SetUp();
    grid.SetFixedColor(0xE0E0E0);
    TFont header = grid.FixedFont();
    // Header text in the fixed colour is invisible on the fixed ground, so the only grey pixels in
    // the header are the sort mark's.
    header.Color = 0xE0E0E0;  // the header text does not show, only the mark
    grid.SetFixedFont(header);
    grid.SetCells(1, 0, "Header");
    grid.SortSettings().Show = true;
    grid.SortSettings().Column = 1;
  }
  // This is the inside of header cell (1, 0). Column 1 is the sort column set above.
  QRect Grey() { return InkBox(Render(), QRect(121, 1, 116, 36), Exactly(0x808080)); }
};

TEST_F(SortGlyph, DrawnAfterTheHeaderTextOfTheSortColumn) {
  const QRect ascending = Grey();
  ASSERT_FALSE(ascending.isEmpty());
  PaintSurface measure(1, 1);
  measure.Canvas().Font = grid.FixedFont();
  // The header text starts 2 pixels inside the cell. The mark's centre is expected 8 pixels after
  // the text's end, within 3.
  const int textEnd = 121 + 2 + measure.Canvas().TextWidth("Header");
  EXPECT_NEAR((ascending.left() + ascending.right()) / 2, textEnd + 10 - 2, 3) << "10 pixels after the text";
  EXPECT_NEAR((ascending.top() + ascending.bottom()) / 2, 1 + 8, 3) << "8 pixels from the top";
  grid.SortSettings().Direction = TSortDirection::sdDescending;
  const QRect descending = Grey();
  EXPECT_FALSE(descending.isEmpty());
  EXPECT_NE(descending, ascending);
}

TEST_F(SortGlyph, NotDrawnWithTwoColumnsWithoutFixedRowsOrInAFixedColumn) {
  // With two columns the mark is not drawn even on the sort column.
  grid.SetColCount(2);
  EXPECT_TRUE(Grey().isEmpty()) << "two columns";
  grid.SetColCount(4);
  grid.SetFixedRows(0);
  EXPECT_TRUE(Grey().isEmpty()) << "no fixed row";
  grid.SetFixedRows(1);
  grid.SortSettings().Show = false;
  EXPECT_TRUE(Grey().isEmpty()) << "Show off";
  grid.SortSettings().Show = true;
  grid.SortSettings().Column = 0;
  grid.SetCells(0, 0, "Header");
  EXPECT_TRUE(InkBox(Render(), QRect(1, 1, 116, 36), Exactly(0x808080)).isEmpty()) << "the fixed column";
  // FixedCols lets the sort mark appear on a fixed column as well.
  grid.SortSettings().FixedCols = true;
  EXPECT_FALSE(InkBox(Render(), QRect(1, 1, 116, 36), Exactly(0x808080)).isEmpty());
}

TEST_F(SortGlyph, IndexedSortShowsNumberedMarksInTheIndexColour) {
  grid.SortIndexes().AddIndex(1, true);
  grid.SortIndexes().AddIndex(2, false);
  grid.SetCells(2, 0, "Second");
  // Once columns are in the index list, the plain grey mark is not drawn, and nothing shows until
  // IndexShow is set.
  EXPECT_TRUE(Grey().isEmpty()) << "a column of the index list waits for IndexShow";
  grid.SortSettings().IndexShow = true;
  const QImage image = Render();
  EXPECT_FALSE(InkBox(image, QRect(121, 1, 116, 36), Exactly(0x00FFFF)).isEmpty());
  // Both indexed columns, 1 and 2, show a mark in the index colour.
  EXPECT_FALSE(InkBox(image, QRect(241, 1, 116, 36), Exactly(0x00FFFF)).isEmpty()) << "every column of the list";
}

// ---------------------------------------------------------------- extents

TEST_F(CellContent, ExtentsOfRichTextUnicodeRotatedAndButtonCells) {
  PaintSurface surface(1, 1);
  TCanvas& canvas = surface.Canvas();
  canvas.Font = grid.Font();
  const int plainWidth = canvas.TextWidth("Wide text");
  grid.SetCells(1, 1, R"({\rtf1 Wide text\par})");
  const TPoint rich = grid.CellTextSize(canvas, 1, 1, false);
  // Rich text is measured by its visible text, "Wide text", plus the 4-pixel margin. The tolerance
  // of 3 allows for the RTF layout.
  EXPECT_NEAR(rich.X, plainWidth + 4, 3);
  grid.SetCells(1, 1, QString("|\\") + QChar(0) + 'W' + QChar(0) + 'W');
  EXPECT_EQ(grid.CellTextSize(canvas, 1, 1, false).X, canvas.TextWidth("WW") + 4);

  grid.SetCells(1, 1, "Turned");
  TCellGraphic* graphic = grid.CreateCellGraphic(1, 1);
  graphic->CellType = TCellType::ctRotated;
  graphic->CellAngle = 90;
  const TPoint turned = grid.CellTextSize(canvas, 1, 1, false);
  // At 90 degrees width and height swap: the width is the text height plus 4, and the height is
  // the text width plus 4.
  EXPECT_EQ(turned.X, canvas.TextHeight("Turned") + 4);
  EXPECT_EQ(turned.Y, canvas.TextWidth("Turned") + 4);

  grid.SetCells(1, 1, "");
  graphic->CellType = TCellType::ctButton;
  graphic->CellIndex = 70 | (30 << 16);
  // The packed size is 70 x 30. The reported height is the button's 30 plus 4, and the width is at
  // least the button's 70.
  EXPECT_EQ(grid.CellTextSize(canvas, 1, 1, false).Y, 34) << "the button's height";
  EXPECT_GE(grid.CellTextSize(canvas, 1, 1, false).X, 70);
}

}  // namespace
}  // namespace grid
