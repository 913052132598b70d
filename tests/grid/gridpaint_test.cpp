/*
 * Checks how the string grid chooses colours and paints its cells: the order in which grid, band,
 * cell, event and selection colours override one another in PrepareCellCanvas, pixels of rendered
 * grids in each look, hidden columns, focus frames, borders, background pictures, tree lines and
 * markers, and that painting through the paint memo matches painting afresh. Colour gives a grid
 * distinct colours, so a sampled pixel shows which rule chose it. Prepare calls PrepareCellCanvas
 * directly and keeps its brush colour, font colour and draw state; the rendered tests show the
 * grid and read pixels with At from RenderClient's image. TColor values compare as 0x00BBGGRR: a
 * picture filled with QColor(0, 0, 255) reads back as 0xFF0000.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <array>
#include <functional>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "grid/griddraw.h"
#include "grid/prostringgrid.h"
#include "platform/ui/inplaceedit.h"
#include "progridprobe.h"
#include "tests/grid/gridrender.h"
#include "tests/support/paintsurface.h"

namespace grid {
namespace {

using gridtest::At;
using gridtest::Fill;
using gridtest::ProbeGrid;
using gridtest::RenderClient;
using gridtest::Show;
using platform::ui::TGridDrawStateItem;
using platform::ui::TGridOption;
using testsupport::PaintSurface;

constexpr TColor kGridColor = 0xF0F8FF;
constexpr TColor kFixed = 0xD0D0D0;
constexpr TColor kText = 0x101010;
constexpr TColor kFixedText = 0x000080;
constexpr TColor kCellColor = 0x00FF00;
constexpr TColor kEventColor = 0xFF00FF;
constexpr TColor kSelection = 0x0080FF;
constexpr TColor kSelectionText = 0xFFFF00;
constexpr TColor kPrimary = 0x0000FF;
constexpr TColor kSecondary = 0x00FFFF;

// A 5 x 7 grid of 60 x 24 cells with fixed colours that no palette has.
void Colour(TProStringGrid& grid) {
  // With 60 x 24 cells, cell (col, row) spans x col * 60 to col * 60 + 60 and y row * 24 to row *
  // 24 + 24; the pixel positions in the rendered tests below come from this.
  Fill(grid, 5, 7);
  grid.SetDefaultColWidth(60);
  grid.SetDefaultRowHeight(24);
  grid.SetColor(kGridColor);
  grid.SetFixedColor(kFixed);
  TFont font = grid.Font();
  font.Color = kText;
  grid.SetFont(font);
  TFont fixedFont = grid.FixedFont();
  fixedFont.Color = kFixedText;
  grid.SetFixedFont(fixedFont);
  grid.SetSelectionColor(kSelection);
  grid.SetSelectionTextColor(kSelectionText);
}

// The three outputs of PrepareCellCanvas that the colour tests compare.
struct Prepared {
  TColor brush;
  TColor font;
  TGridDrawState state;
};

// Starts from an empty draw state, left and top alignment and a default font and brush; print
// chooses the printing path. The alignments the call may set are dropped.
Prepared Prepare(ProbeGrid& grid, int col, int row, bool print = false) {
  TGridDrawState state;
  TAlignment hAlign = TAlignment::taLeftJustify;
  TVAlignment vAlign = TVAlignment::vtaTop;
  TFont font;
  TBrush brush;
  grid.PrepareCellCanvas(col, row, state, hAlign, vAlign, font, brush, print);
  return {brush.Color, font.Color, state};
}

// ---------------------------------------------------------------- colour precedence

TEST(GridColours, EachStepOfThePrecedenceWinsOverTheOnesBefore) {
  struct Case {
    const char* name;
    std::function<void(ProbeGrid&)> setup;
    int col, row;
    TColor brush, font;
    bool selected;
  };
  // Only the secondary length is set. The cases below expect data row 1 primary, rows 2 and 3
  // secondary and row 4 primary again, so the bands start at the first data row with a period of
  // 3.
  auto bands = [](ProbeGrid& g) {
    g.Bands().SetPrimaryColor(kPrimary);
    g.Bands().SetSecondaryColor(kSecondary);
    g.Bands().SetSecondaryLength(2);
    g.Bands().SetActive(true);
  };
  auto select = [](ProbeGrid& g) { g.SetSelection({2, 2, 3, 2}); };
  // Only the brush is set, so the font colour in the event cases stays the one chosen before the
  // event.
  auto event = [](ProbeGrid& g) {
    g.OnGetCellColor = [](QObject*, int, int, TGridDrawState, TBrush& brush, TFont&) { brush.Color = kEventColor; };
  };
  // Each case starts from a grid prepared by Colour and applies its setup; later cases combine
  // earlier setups to show which rule wins when both apply.
  const std::vector<Case> cases = {
      {"the grid colour", {}, 2, 3, kGridColor, kText, false},
      {"the cell's own colour", [](ProbeGrid& g) { g.SetCellColors(2, 3, kCellColor); }, 2, 3, kCellColor, kText, false},
      {"the cell's font colour",
       [](ProbeGrid& g) { g.CellProperties(2, 3)->FontColor = 0x123456; }, 2, 3, kGridColor, 0x123456, false},
      {"first band row", bands, 2, 1, kPrimary, kText, false},
      {"bands count from the first data row", bands, 2, 2, kSecondary, kText, false},
      {"second band, second row", bands, 2, 3, kSecondary, kText, false},
      {"the period starts again", bands, 2, 4, kPrimary, kText, false},
      {"no band in the fixed column", bands, 0, 2, kFixed, kFixedText, false},
      {"a coloured cell keeps its colour among bands",
       [&](ProbeGrid& g) {
         bands(g);
         g.SetCellColors(2, 1, kCellColor);
       },
       2, 1, kCellColor, kText, false},
      {"bands of zero length are not applied",
       [&](ProbeGrid& g) {
         bands(g);
         g.Bands().SetPrimaryLength(0);
         g.Bands().SetSecondaryLength(0);
       },
       2, 1, kGridColor, kText, false},
      {"no band in a footer row",
       [&](ProbeGrid& g) {
         bands(g);
         g.SetFixedFooters(1);
       },
       2, 6, kFixed, kFixedText, false},
      {"fixed row", {}, 2, 0, kFixed, kFixedText, false},
      {"a fixed cell's own colour comes back through the colour ask", [](ProbeGrid& g) { g.SetCellColors(0, 2, kCellColor); }, 0, 2,
       kCellColor, kFixedText, false},
      {"right fixed column", [](ProbeGrid& g) { g.SetFixedRightCols(1); }, 4, 2, kFixed, kFixedText, false},
      {"the colour event over everything before", [&](ProbeGrid& g) {
         bands(g);
         g.SetCellColors(2, 3, kCellColor);
         event(g);
       },
       2, 3, kEventColor, kText, false},
      {"selection", select, 3, 2, kSelection, kSelectionText, true},
      {"selection over the event", [&](ProbeGrid& g) {
         select(g);
         event(g);
       },
       2, 2, kSelection, kSelectionText, true},
      {"no selection colours without ShowSelection",
       [&](ProbeGrid& g) {
         select(g);
         g.SetShowSelection(false);
       },
       2, 2, kGridColor, kText, false},
      {"a selection colour of none keeps the cell's colours",
       [&](ProbeGrid& g) {
         select(g);
         g.SetSelectionColor(platform::ui::clNone);
       },
       2, 2, kGridColor, kSelectionText, true},
      {"disjunct rows: a flagged row", [](ProbeGrid& g) {
         g.MouseActions().DisjunctRowSelect = true;
         g.SetRowSelect(4, true);
       },
       1, 4, kSelection, kSelectionText, true},
      {"disjunct rows: the selection alone does not count", [&](ProbeGrid& g) {
         g.MouseActions().DisjunctRowSelect = true;
         select(g);
       },
       2, 2, kGridColor, kText, false},
      {"disjunct columns: a flagged column", [](ProbeGrid& g) {
         g.MouseActions().DisjunctColSelect = true;
         g.SetColSelect(3, true);
       },
       3, 5, kSelection, kSelectionText, true},
  };
  // A fresh grid per case, so no setup leaks into the next case.
  for (const Case& c : cases) {
    ProbeGrid grid;
    Colour(grid);
    if (c.setup) c.setup(grid);
    const Prepared p = Prepare(grid, c.col, c.row);
    EXPECT_EQ(p.brush, c.brush) << c.name;
    EXPECT_EQ(p.font, c.font) << c.name;
    EXPECT_EQ(p.state.Contains(TGridDrawStateItem::gdSelected), c.selected) << c.name;
  }
}

// Column 0 is marked fixed and column 1 is not. Printing must then ignore both the selection and
// OnGetCellColor, take the brush from OnGetCellPrintColor and the font colour from the print
// settings, and mark no cell fixed.
TEST(GridColours, FixedCellsAreMarkedFixedAndPrintingSkipsScreenColours) {
  ProbeGrid grid;
  Colour(grid);
  EXPECT_TRUE(Prepare(grid, 0, 3).state.Contains(TGridDrawStateItem::gdFixed));
  EXPECT_FALSE(Prepare(grid, 1, 3).state.Contains(TGridDrawStateItem::gdFixed));

  grid.SetSelection({1, 1, 3, 3});
  grid.PrintSettings().Font.Color = 0x0000AA;
  bool screenAsked = false;
  grid.OnGetCellColor = [&](QObject*, int, int, TGridDrawState, TBrush&, TFont&) { screenAsked = true; };
  grid.OnGetCellPrintColor = [](QObject*, int, int, TGridDrawState, TBrush& brush, TFont&) { brush.Color = 0x336699; };
  const Prepared printed = Prepare(grid, 2, 2, true);
  EXPECT_EQ(printed.brush, 0x336699u) << "the print event, no selection";
  EXPECT_EQ(printed.font, 0x0000AAu) << "the print font";
  EXPECT_FALSE(screenAsked);
  const Prepared fixedPrinted = Prepare(grid, 0, 2, true);
  EXPECT_FALSE(fixedPrinted.state.Contains(TGridDrawStateItem::gdFixed)) << "no fixed colours on paper";

  // With the print colour handler cleared, active bands still leave the grid colour on paper until
  // Bands().Print is set.
  grid.Bands().SetActive(true);
  grid.OnGetCellPrintColor = nullptr;
  EXPECT_EQ(Prepare(grid, 2, 1, true).brush, kGridColor) << "bands print only with Bands.Print";
  grid.Bands().Print = true;
  EXPECT_EQ(Prepare(grid, 2, 1, true).brush, grid.Bands().PrimaryColor());
}

// ---------------------------------------------------------------- painted cells

class GridPaint : public testing::Test {
 protected:
  // Empty texts keep glyphs away from sampled pixels, and the current cell is moved to the bottom
  // right corner (4, 6) so neither it nor the selection covers the cells under test.
  void SetUp() override {
    Colour(grid);
    grid.SetLook(TGridLook::glStandard);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col) grid.SetCells(col, row, "");
    // The current cell (and so the selection) out of the way.
    grid.SetCol(4);
    grid.SetRow(6);
  }
  // Shows the grid at 400 x 240, wider and taller than its 300 x 168 pixels of cells, and returns
  // the image of its client area.
  QImage Render() {
    Show(grid, 400, 240);
    return RenderClient(grid);
  }
  // A point of the cell away from its text and lines.
  static QPoint Inside(int col, int row) { return {col * 60 + 45, row * 24 + 12}; }

  ProbeGrid grid;
};

TEST_F(GridPaint, FillColoursAwayFromTheText) {
  grid.SetCells(2, 2, "Text");
  grid.SetCellColors(2, 2, kCellColor);
  grid.Bands().SetPrimaryColor(kPrimary);
  grid.Bands().SetActive(true);
  // The handlers in these tests take the row before the column; the hidden-column test below shows
  // it, as its set of columns heard comes out as the real columns.
  grid.OnGetCellColor = [](QObject*, int row, int col, TGridDrawState, TBrush& brush, TFont&) {
    if (col == 3 && row == 3) brush.Color = kEventColor;
  };
  const QImage image = Render();
  // Band colours fill (1, 1) and (1, 2); the cell colour at (2, 2) wins over its band and the
  // event colour at (3, 3) over its band, while the fixed column keeps its own colour.
  EXPECT_EQ(At(image, Inside(2, 2).x(), Inside(2, 2).y()), kCellColor);
  EXPECT_EQ(At(image, Inside(1, 1).x(), Inside(1, 1).y()), kPrimary);
  EXPECT_EQ(At(image, Inside(1, 2).x(), Inside(1, 2).y()), platform::ui::ColorToRGB(grid.Bands().SecondaryColor()));
  EXPECT_EQ(At(image, Inside(3, 3).x(), Inside(3, 3).y()), kEventColor);
  EXPECT_EQ(At(image, Inside(0, 3).x(), Inside(0, 3).y()), kFixed);
  // (350, 220) lies right of the last column at x 300 and below the last row at y 168.
  EXPECT_EQ(At(image, 350, 220), kGridColor) << "beyond the cells";
}

TEST_F(GridPaint, NeverColouredCellsShowTheGridColours) {
  EXPECT_EQ(grid.CellColors(2, 3), platform::ui::clNone);
  const QImage image = Render();
  EXPECT_EQ(At(image, Inside(2, 3).x(), Inside(2, 3).y()), kGridColor);
}

// Both selected cells sample the selection colour away from the current cell (4, 6).
TEST_F(GridPaint, SelectedCellsAndTheUnfocusedHighlight) {
  grid.SetSelection({1, 1, 2, 1});
  QImage image = Render();
  EXPECT_EQ(At(image, Inside(1, 1).x(), Inside(1, 1).y()), kSelection);
  EXPECT_EQ(At(image, Inside(2, 1).x(), Inside(2, 1).y()), kSelection);

  // (1, 1) is selected but not the current cell, so it is unfocused.
  grid.SetSelectionColor(platform::ui::clNone);
  image = Render();
  const TColor highlight = platform::ui::ColorToRGB(platform::ui::clHighlight);
  EXPECT_EQ(At(image, Inside(1, 1).x(), Inside(1, 1).y()), highlight);
}

// In the Quarn look the header cell's inside, y 1 to 21, must run from FixedGradientFrom to the
// last band in ten distinct colours, with a white line above and half the fixed colour below; a
// flat grid fills it plainly and loses the white line.
TEST_F(GridPaint, QuarnFixedCellsShowTheTenStepGradientUnlessFlat) {
  grid.SetLook(TGridLook::glQuarn);
  QImage image = Render();
  // Column 2 of the header row: rows 1..22 inside the lines.
  const int x = Inside(2, 0).x();
  EXPECT_EQ(At(image, x, 1), grid.FixedGradientFrom());
  const TColor last = platform::ui::RGB(191 + 39, 223 + 19, 255);  // nine tenths of the way, halves to even
  EXPECT_EQ(At(image, x, 21), last);
  std::set<TColor> bands;
  for (int y = 1; y <= 21; ++y) bands.insert(At(image, x, y));
  EXPECT_EQ(bands.size(), 10u);
  EXPECT_EQ(At(image, x, 0), 0xFFFFFFu) << "light line along the top";
  EXPECT_EQ(At(image, x, 23), HalfColor(kFixed)) << "dark line along the bottom";
  EXPECT_EQ(At(image, Inside(2, 2).x(), Inside(2, 2).y()), kGridColor) << "data cells have no gradient";

  grid.SetFlat(true);
  image = Render();
  EXPECT_EQ(At(image, x, 1), kFixed);
  EXPECT_EQ(At(image, x, 21), kFixed);
  EXPECT_NE(At(image, x, 0), 0xFFFFFFu) << "no edges on a flat grid";
}

// The soft look puts white along the top and half the fixed colour along the bottom and inside the
// right edge; without horizontal fixed lines the white top line goes, the standard look uses a
// plain grey line, and the classic look raises the edges.
TEST_F(GridPaint, SoftAndClassicFixedEdges) {
  grid.SetLook(TGridLook::glSoft);
  QImage image = Render();
  const int x = Inside(2, 0).x();
  EXPECT_EQ(At(image, x, 0), 0xFFFFFFu);
  EXPECT_EQ(At(image, x, 23), HalfColor(kFixed));
  EXPECT_EQ(At(image, 2 * 60 + 59, 10), HalfColor(kFixed)) << "dark line inside the right edge";
  EXPECT_EQ(At(image, x, 12), kFixed);

  grid.SetOptions(grid.Options().With(TGridOption::goFixedHorzLine, false));
  image = Render();
  EXPECT_EQ(At(image, x, 0), kFixed) << "no soft top line without horizontal fixed lines";

  grid.SetLook(TGridLook::glStandard);
  image = Render();
  EXPECT_EQ(At(image, x, 0), kFixed);
  EXPECT_EQ(At(image, 2 * 60 + 59, 10), 0x808080u) << "the plain fixed line";

  grid.SetLook(TGridLook::glClassic);
  image = Render();
  EXPECT_NE(At(image, x, 0), kFixed) << "raised edge";
  EXPECT_NE(At(image, x, 23), kFixed);
}

// The right fixed column starts at x 240 (column 4 of 60 pixels); a flat grid draws half the fixed
// colour there, the classic look does not.
TEST_F(GridPaint, FlatGridsSeparateTheirRightFixedColumns) {
  grid.SetFixedRightCols(1);
  grid.SetFlat(true);
  const QImage image = Render();
  EXPECT_EQ(At(image, 240, 60), HalfColor(kFixed)) << "a line on the left edge";
  grid.SetLook(TGridLook::glClassic);
  EXPECT_EQ(At(Render(), 240, 60), kFixed) << "not for the classic look";
}

// For cell (1, 1), which spans 60 to 120 and 24 to 48, OnDrawCell must get the rectangle inside
// the lines and OnCustomCellDraw the whole cell, with printing off.
TEST_F(GridPaint, TheOwnersPaintingEventsGetTheCellsRectangles) {
  std::vector<TRect> drawn, custom;
  grid.OnDrawCell = [&](QObject*, TCanvas&, int col, int row, const TRect& r, TGridDrawState) {
    if (col == 1 && row == 1) drawn.push_back(r);
  };
  grid.OnCustomCellDraw = [&](QObject*, TCanvas&, int col, int row, TGridDrawState, const TRect& r, bool printing) {
    EXPECT_FALSE(printing);
    if (col == 1 && row == 1) custom.push_back(r);
  };
  Render();
  ASSERT_FALSE(drawn.empty());
  ASSERT_FALSE(custom.empty());
  EXPECT_EQ(drawn.back(), platform::ui::Rect(61, 25, 119, 47)) << "inside the lines";
  EXPECT_EQ(custom.back(), platform::ui::Rect(60, 24, 120, 48)) << "the whole cell";
}

// ---------------------------------------------------------------- hidden columns

// Real column 1 is hidden: display columns 1, 2 and 3 show real columns 2, 3 and 4.
class GridPaintHiddenColumn : public GridPaint {
 protected:
  // Hides real column 1 and renders, so display column n shows real column n + 1 from column 1 on.
  QImage RenderHidden() {
    grid.HideColumn(1);
    return Render();
  }
  // Pixels of the (near black) text inside a cell, its lines left out.
  QRect Ink(const QImage& image, int col, int row) {
    using platform::ui::GetBValue, platform::ui::GetGValue, platform::ui::GetRValue;
    // Looks 2 pixels in from each side of the display cell, so the grid lines fall outside the box
    // and only dark text or marks count.
    return gridtest::InkBox(image, QRect(col * 60 + 2, row * 24 + 2, 56, 20), [](TColor c) {
      return GetRValue(c) < 0x60 && GetGValue(c) < 0x60 && GetBValue(c) < 0x60;
    });
  }
};

// Real column 1 holds a coloured, checked cell with text that must leave no trace; real column 2's
// colour shows in display column 1, real column 3's picture (blue, read as 0xFF0000) in display
// column 2, and real column 4 in display column 3 with the grid colour.
TEST_F(GridPaintHiddenColumn, TextsColoursAndGraphicsShowInTheirDisplayColumns) {
  grid.SetCells(1, 1, "WWWW");
  grid.SetCellColors(1, 1, kEventColor);
  grid.CreateCellGraphic(1, 1)->CellType = TCellType::ctCheckBox;
  grid.SetCellColors(2, 1, kCellColor);
  QImage square(10, 10, QImage::Format_RGB32);
  square.fill(QColor(0, 0, 255));
  grid.AddBitmap(3, 1, square, false, TCellHAlign::haLeft, TCellVAlign::vaTop);
  grid.SetCells(1, 2, "WWWW");
  grid.SetCells(3, 2, "WWWW");
  std::set<int> colourCols, borderCols;
  grid.OnGetCellColor = [&](QObject*, int row, int col, TGridDrawState, TBrush&, TFont&) {
    if (row == 2) colourCols.insert(col);
  };
  grid.OnGetCellBorder = [&](QObject*, int row, int, TPen&, TCellBorders& borders) {
    if (row == 2) borders = {TCellBorder::cbTop};
  };
  grid.OnGetCellBorderProp = [&](QObject*, int row, int col, TPen&, TPen&, TPen&, TPen&) {
    if (row == 2) borderCols.insert(col);
  };

  const QImage image = RenderHidden();
  EXPECT_EQ(At(image, Inside(1, 1).x(), Inside(1, 1).y()), kCellColor) << "real column 2's colour";
  EXPECT_EQ(At(image, 3 * 60 + 6, 24 + 6), kGridColor) << "display column 3 is real column 4";
  EXPECT_EQ(At(image, 2 * 60 + 6, 24 + 6), 0xFF0000u) << "real column 3's picture";
  EXPECT_TRUE(gridtest::InkBox(image, image.rect(), gridtest::Exactly(kEventColor)).isEmpty())
      << "nothing of the hidden column";
  EXPECT_TRUE(Ink(image, 1, 1).isEmpty()) << "no check box, no text";
  EXPECT_TRUE(Ink(image, 1, 2).isEmpty());
  EXPECT_FALSE(Ink(image, 2, 2).isEmpty()) << "real column 3's text";
  // Both asks, for row 2, must hear the real columns 0, 2, 3 and 4 and never the hidden one.
  EXPECT_EQ(colourCols, (std::set<int>{0, 2, 3, 4})) << "the asks hear real columns";
  EXPECT_EQ(borderCols, (std::set<int>{0, 2, 3, 4}));
}

// The block spans real columns 2 and 3, shown in display columns 1 and 2; it must paint as one
// cell with its colour, no line at x 119, and its text starting in display column 1, while real
// column 4 keeps its own colour in display column 3.
TEST_F(GridPaintHiddenColumn, AMergedBlockBesideTheHiddenColumnCoversItsOwnColumns) {
  grid.MergeCells(2, 1, 2, 1);
  grid.SetCells(2, 1, "W");
  grid.SetCellColors(2, 1, kCellColor);
  grid.SetCellColors(4, 1, kPrimary);
  grid.SetCells(4, 2, "W");
  const QImage image = RenderHidden();
  EXPECT_EQ(At(image, Inside(1, 1).x(), Inside(1, 1).y()), kCellColor);
  EXPECT_EQ(At(image, Inside(2, 1).x(), Inside(2, 1).y()), kCellColor);
  EXPECT_EQ(At(image, 2 * 60 - 1, 30), kCellColor) << "one block: no line between its columns";
  EXPECT_EQ(At(image, Inside(3, 1).x(), Inside(3, 1).y()), kPrimary) << "real column 4 beside the block";
  const QRect text = Ink(image, 1, 1);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_LT(text.right(), 2 * 60) << "the block's text from its left edge";
  EXPECT_FALSE(Ink(image, 3, 2).isEmpty());
}

// The block spans real columns 1 and 2 and its base column 1 is hidden; the block must still show
// its text in display column 1, where real column 2 stands, while display column 2 shows real
// column 3 with its own colour and no text.
TEST_F(GridPaintHiddenColumn, ABlockWhoseBaseColumnIsHiddenShowsOnItsOtherColumn) {
  grid.MergeCells(1, 1, 2, 1);
  grid.SetCells(1, 1, "WWWW");
  grid.SetCellColors(3, 1, kPrimary);
  const QImage image = RenderHidden();
  EXPECT_FALSE(Ink(image, 1, 1).isEmpty()) << "the block's text where the block shows";
  EXPECT_EQ(At(image, Inside(2, 1).x(), Inside(2, 1).y()), kPrimary) << "the next column is its own";
  EXPECT_TRUE(Ink(image, 2, 1).isEmpty());
}

// The selection covers real columns 1 and 2; with the grid lines off, no frame edge may stand at x
// 118, and the right edge must come at x 178, the end of display column 2.
TEST_F(GridPaintHiddenColumn, TheSelectionRectangleFollowsTheBlockOnTheScreen) {
  grid.MergeCells(1, 1, 2, 1);
  grid.HideColumn(1);  // the block shows in display column 1 alone
  grid.SetSelection({1, 1, 2, 1});
  grid.SetSelectionColor(kGridColor);
  grid.SetSelectionRectangle(true);
  grid.SetGridLineColor(0x0000AA);
  grid.SetOptions(grid.Options().With(TGridOption::goHorzLine, false).With(TGridOption::goVertLine, false));
  const QImage image = Render();
  EXPECT_EQ(At(image, 2 * 60 - 2, 36), kGridColor) << "the selection goes on past the block";
  EXPECT_EQ(At(image, 3 * 60 - 2, 36), 0x0000AAu) << "its right edge";
}

TEST_F(GridPaintHiddenColumn, TheSortMarkStaysOutOfTheFixedColumn) {
  grid.SortSettings().Show = true;
  // The sort mark is sought as 0x808080 pixels in the header cell of a display column.
  auto marked = [&](const QImage& image, int col) {
    return !gridtest::InkBox(image, QRect(col * 60 + 2, 2, 50, 18), gridtest::Exactly(0x808080)).isEmpty();
  };
  // With real column 1 hidden, real column 2 shows in display column 1, which must carry the mark.
  grid.SortSettings().Column = 2;  // display column 1
  QImage image = RenderHidden();
  EXPECT_TRUE(marked(image, 1));
  grid.SortSettings().Column = 0;
  // Hiding real column 0 as well moves real column 2 into the fixed column 0, where no mark may be
  // drawn, and display column 1 no longer shows the sorted column.
  grid.HideColumn(0);  // real 2 now shows in the fixed column
  grid.SortSettings().Column = 2;
  image = Render();
  EXPECT_FALSE(marked(image, 0)) << "a fixed column has no sort mark";
  EXPECT_FALSE(marked(image, 1));
}

// The grid keeps its default sizes; the two pixels side by side on the top edge of the current
// cell (2, 2) differ only while the focus rectangle's dots are drawn.
TEST(GridPaintFocus, TheFocusRectangleOnTheCurrentCellOfAFocusedGrid) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  grid.SetCells(2, 2, "");
  ASSERT_TRUE(gridtest::ShowFocused(grid));
  grid.SetCol(2);
  grid.SetRow(2);
  QCoreApplication::processEvents();
  // Dotted: every other pixel along the top edge inside the lines is inverted.
  auto dotted = [&] {
    const QImage image = RenderClient(grid);
    return At(image, 101, 41) != At(image, 102, 41);
  };
  EXPECT_TRUE(dotted());
  grid.SetHideFocusRect(true);
  EXPECT_FALSE(dotted());
  grid.SetHideFocusRect(false);
  grid.SetOptions(grid.Options().With(TGridOption::goRowSelect, true));
  EXPECT_FALSE(dotted()) << "row selection shows no focus rectangle";
}

// A grid as the main window lays its grids out (21-pixel rows, teal lines,
// the channel grids' background) in a window beside a control that can
// take the focus from it.
class GridFocusLook : public testing::Test {
 protected:
  // The channel grids' background and the main window's selection colour, used as the main window
  // sets them.
  static constexpr TColor kChannelBackground = 0xFFF4EA;
  static constexpr TColor kMainSelection = 0xAAD5FF;

  // Both controls belong to one window so that the focus can be moved between them; the text box
  // sits at y 210, below the grid's rows, and the window must be active for setFocus to take
  // effect.
  void SetUp() override {
    grid = new ProbeGrid(&window);
    other = new QLineEdit(&window);
    Fill(*grid, 4, 8);
    grid->SetDefaultRowHeight(21);
    grid->SetColor(kChannelBackground);
    grid->SetSelectionColor(kMainSelection);
    grid->SetSelectionTextColor(0xFD5955);
    grid->SetGridLineColor(platform::ui::clTeal);
    grid->SetRow(2);
    other->setGeometry(0, 210, 100, 24);
    window.resize(320, 240);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The client area with the focus in the grid, or in the other control.
  QImage Rendered(bool focused) {
    (focused ? static_cast<QWidget*>(grid) : other)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->hasFocus(), focused);
    return RenderClient(*grid);
  }

  QWidget window;
  ProbeGrid* grid = nullptr;
  QLineEdit* other = nullptr;
};

// Sampled away from the texts, which stand at the left of their cells.
TEST_F(GridFocusLook, TheFocusedGridFramesItsCurrentRowInEveryLookSizeAndSelectionColour) {
  struct Case {
    const char* name;
    TGridLook look;
    int width, height;
    TColor selection;
  };
  const Case cases[] = {
      {"standard", TGridLook::glStandard, 300, 200, kMainSelection},
      {"soft", TGridLook::glSoft, 300, 200, kMainSelection},
      {"classic", TGridLook::glClassic, 300, 200, kMainSelection},
      {"quarn", TGridLook::glQuarn, 300, 200, kMainSelection},
      {"quarn, cut short", TGridLook::glQuarn, 130, 90, kMainSelection},
      {"system highlight", TGridLook::glQuarn, 300, 200, platform::ui::clHighlight},
      {"dark selection", TGridLook::glQuarn, 300, 200, 0x402000},
  };
  // Each case sets the look, the selection colour and the grid size, and compares the grid focused
  // and unfocused with the current row 2 selected whole.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid->SetLook(c.look);
    grid->SetSelectionColor(c.selection);
    grid->setGeometry(0, 0, c.width, c.height);
    grid->SetOptions(grid->Options().With(TGridOption::goRowSelect, true));
    const QImage focused = Rendered(true), unfocused = Rendered(false);
    // The frame is sampled on the top and left edges of data cell (1, 2), 35 pixels in so the
    // texts at the left of the cells are clear.
    const TRect first = grid->CellRect(1, 2), last = grid->CellRect(3, 2);
    const int middle = (first.Top + first.Bottom) / 2;
    const TColor selection = platform::ui::ColorToRGB(c.selection);

    // The frame's top and left edges, and its right edge where the row is on screen.
    for (const QPoint at : {QPoint(first.Left + 35, first.Top), QPoint(first.Left, middle)}) {
      // Unfocused, these edge pixels are just the selection colour; focused, the frame there must
      // differ from it by a contrast ratio of at least 3.
      EXPECT_EQ(At(unfocused, at.x(), at.y()), selection) << "no frame without the focus";
      const TColor frame = At(focused, at.x(), at.y());
      EXPECT_GE(ContrastRatio(frame, selection), 3.0) << std::hex << frame;
      // In the main window the frame stands out of the rows and lines around it too.
      if (c.selection != kMainSelection) continue;
      EXPECT_GE(ContrastRatio(frame, kChannelBackground), 3.0) << std::hex << frame;
      EXPECT_GE(ContrastRatio(frame, platform::ui::clTeal), 3.0) << std::hex << frame;
    }
    // If the last column's right edge lies on screen the frame's right edge must show there; in
    // the cut-short case it does not, and the top edge must run on to the client area's edge
    // instead.
    if (!last.IsEmpty() && last.Right <= grid->ClientWidth() - 2) {
      EXPECT_NE(At(focused, last.Right - 2, middle), selection) << "the right edge";
    } else {
      EXPECT_NE(At(focused, grid->ClientWidth() - 5, first.Top), selection) << "the top edge runs to the cut";
    }
    // Inside the frame the row keeps the selection colour; other rows do not change.
    EXPECT_EQ(At(focused, first.Left + 35, middle), selection);
    // Row 3 must look the same focused and unfocused, so the focus changes only the current row.
    const TRect below = grid->CellRect(1, 3);
    EXPECT_EQ(At(focused, below.Left + 35, below.Top), At(unfocused, below.Left + 35, below.Top));

    // A grid that selects cells shows its focus rectangle on the current cell.
    grid->SetOptions(grid->Options().With(TGridOption::goRowSelect, false));
    grid->SetCol(2);
    const QImage cellFocused = Rendered(true), cellUnfocused = Rendered(false);
    const TRect cell = grid->CellRect(2, 2);
    // Counts the pixels along the current cell's top line, inside its lines, that differ between
    // focused and unfocused; a quarter of the cell's width is needed.
    int changed = 0;
    for (int x = cell.Left + 1; x < cell.Right - 2; ++x)
      if (At(cellFocused, x, cell.Top + 1) != At(cellUnfocused, x, cell.Top + 1)) ++changed;
    EXPECT_GT(changed, (cell.Right - cell.Left) / 4) << "the focus rectangle along the top";
    // Column 1 is made current again so the next case starts from the same current cell.
    grid->SetCol(1);
  }
}

// Each focus change must repaint exactly the three data cells of row 2, the current row; the fixed
// cell (0, 2) and every other row stay untouched.
TEST_F(GridFocusLook, FocusComingAndGoingRepaintsTheCurrentRowAlone) {
  grid->setGeometry(0, 0, 300, 200);
  grid->SetOptions(grid->Options().With(TGridOption::goRowSelect, true));
  other->setFocus();
  for (const bool focused : {true, false}) {
    SCOPED_TRACE(focused);
    QCoreApplication::processEvents();
    grid->drawn.clear();
    (focused ? static_cast<QWidget*>(grid) : other)->setFocus();
    QCoreApplication::processEvents();
    std::set<std::pair<int, int>> cells;
    for (const auto& [cell, count] : grid->drawn) cells.insert(cell);
    EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}}));
  }
}

// ContrastRatio gives 21 for black against white and 1 for a colour against itself;
// FocusFrameColor must reach at least 3 against each background, from white through grey to black.
TEST(GridFocusColours, TheFrameStandsOutOfLightAndDarkCells) {
  EXPECT_NEAR(ContrastRatio(platform::ui::clBlack, platform::ui::clWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x123456, 0x123456), 1.0, 1e-9);
  for (const TColor background : {0xFFFFFFu, 0xAAD5FFu, 0x808080u, 0x402000u, 0x000000u})
    EXPECT_GE(ContrastRatio(FocusFrameColor(background), background), 3.0) << std::hex << background;
}

// Cell (2, 2) spans 120 to 180 and 48 to 72; the ask gives it top, bottom and left borders in
// 0x0000FF, and OnGetCellBorderProp's last pen colours the bottom border separately.
TEST_F(GridPaint, BordersFromTheAskAndTheirPens) {
  grid.OnGetCellBorder = [](QObject*, int row, int col, TPen& pen, TCellBorders& borders) {
    if (col != 2 || row != 2) return;
    pen.Color = 0x0000FF;
    borders = {TCellBorder::cbTop, TCellBorder::cbBottom, TCellBorder::cbLeft};
  };
  grid.OnGetCellBorderProp = [](QObject*, int, int, TPen&, TPen&, TPen&, TPen& bottom) { bottom.Color = 0x00AA00; };
  const QImage image = Render();
  EXPECT_EQ(At(image, 150, 48), 0x0000FFu) << "top";
  EXPECT_EQ(At(image, 120, 58), 0x0000FFu) << "left";
  EXPECT_EQ(At(image, 150, 71), 0x00AA00u) << "bottom, its own pen";
  EXPECT_NE(At(image, 179, 58), 0x0000FFu) << "no right border";
}

// The selection (1, 1) to (2, 2) spans 60 to 180 and 24 to 72; with lines off, its frame must run
// on its four sides in the line colour, with the resizer square at the bottom right corner.
TEST_F(GridPaint, SelectionRectangleAndResizer) {
  grid.SetSelection({1, 1, 2, 2});
  grid.SetSelectionColor(kGridColor);
  grid.SetSelectionRectangle(true);
  grid.SetSelectionResizer(true);
  grid.SetGridLineColor(0x0000AA);
  grid.SetOptions(grid.Options().With(TGridOption::goHorzLine, false).With(TGridOption::goVertLine, false));
  const QImage image = Render();
  EXPECT_EQ(At(image, 61, 30), 0x0000AAu) << "left edge of the selection";
  EXPECT_EQ(At(image, 100, 25), 0x0000AAu) << "top edge";
  EXPECT_EQ(At(image, 178, 60), 0x0000AAu) << "right edge";
  EXPECT_EQ(At(image, 100, 70), 0x0000AAu) << "bottom edge";
  EXPECT_EQ(At(image, 119, 30), kGridColor) << "no line between the selected cells";
  EXPECT_EQ(At(image, 176, 68), 0x0000AAu) << "the resizer square";
  EXPECT_EQ(At(image, 171, 63), kGridColor);
}

// The 8-pixel tile has blue in its left half and white in its right half.
TEST_F(GridPaint, BackgroundPictureTiledFromTheGridOrigin) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) picture.setPixelColor(x, y, QColor(0, 0, 255));
  grid.BackGround().SetBitmap(picture);
  QImage image = Render();
  // Column 1 starts at 60: 60 mod 8 = 4, so the tile's right half comes first.
  EXPECT_EQ(At(image, 61, 54), 0xFFFFFFu);
  EXPECT_EQ(At(image, 65, 54), 0xFF0000u);
  EXPECT_EQ(At(image, Inside(0, 2).x(), Inside(0, 2).y()), kFixed) << "bcNormal leaves fixed cells";

  // bdFixed draws the picture once from (100, 50): the blue half first, and at (150, 100) the grid
  // colour.
  grid.BackGround().SetDisplay(TBackGroundDisplay::bdFixed);
  grid.BackGround().SetLeft(100);
  grid.BackGround().SetTop(50);
  image = Render();
  EXPECT_EQ(At(image, 101, 51), 0xFF0000u);
  EXPECT_EQ(At(image, 105, 51), 0xFFFFFFu);
  EXPECT_EQ(At(image, 150, 100), kGridColor) << "drawn once";
}

// The indicator is drawn in the fixed column in front of row 3; its red reads back as 0x0000FF at
// x 3.
TEST_F(GridPaint, RowIndicatorInFrontOfTheCurrentRow) {
  QImage indicator(6, 6, QImage::Format_RGB32);
  indicator.fill(QColor(255, 0, 0));
  indicator.setPixelColor(0, 5, Qt::white);  // the see-through colour
  grid.SetRowIndicator(indicator);
  grid.SetRow(3);
  const QImage image = Render();
  EXPECT_EQ(At(image, 3, 3 * 24 + 12), 0x0000FFu);
}

// ---------------------------------------------------------------- the paint memo

// A grid that paints with or without the memo of what it drew before.
class MemoGrid : public ProbeGrid {
 public:
  // When false, Paint drops the canvas memo before painting, so every cell is drawn afresh.
  bool withMemo = true;

 protected:
  void Paint(grid::TCanvas& canvas) override {
    if (!withMemo) canvas.UseMemo(nullptr);
    ProbeGrid::Paint(canvas);
  }
};

// Many paint features are set on one grid: texts in several scripts, alignments by column and row,
// cell fonts and colours, low rows with a larger serif font, links, pictures, the row indicator
// and a selection with the current cell. Three paints through the memo must each equal a paint
// without it, once for each EnhTextSize setting.
TEST(GridPaintMemo, CellsDrawnFromTheMemoMatchCellsDrawnAfresh) {
  MemoGrid grid;
  Colour(grid);
  grid.SetLook(TGridLook::glQuarn);  // the fixed cells' gradients
  grid.SetColCount(6);
  grid.SetRowCount(9);
  const char16_t* texts[] = {u"Kanal 3752", u"A caption far too long for its cell", u"Zażółć gęślą jaźń",
                             u"Καλημέρα", u"Grüße", u"\u05E9\u05DC\u05D5\u05DD 12", u"  spaced  ", u"12604 H",
                             u"\u4E2D\u6587 CCTV", u"http://example.org"};
  int next = 0;
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 6; ++col) grid.SetCells(col, row, QString::fromUtf16(texts[next++ % std::size(texts)]));
  // Alignments by column and row, colours and fonts of single cells.
  grid.OnGetAlignment = [](QObject*, int row, int col, TAlignment& hAlign, TVAlignment& vAlign) {
    // Column modulo 3 picks left, centre or right; row modulo 3 picks top, centre or bottom.
    hAlign = std::array{TAlignment::taLeftJustify, TAlignment::taCenter, TAlignment::taRightJustify}[col % 3];
    vAlign = std::array{TVAlignment::vtaTop, TVAlignment::vtaCenter, TVAlignment::vtaBottom}[row % 3];
  };
  grid.SetCellColors(2, 2, kCellColor);
  grid.CellProperties(3, 2)->FontStyle = {platform::ui::TFontStyle::fsBold};
  grid.CellProperties(3, 3)->FontStyle = {platform::ui::TFontStyle::fsItalic, platform::ui::TFontStyle::fsUnderline};
  grid.CellProperties(4, 3)->FontColor = kEventColor;
  grid.CellProperties(4, 4)->FontSize = 12;
  // Rows too low for the tails of a 12-point serif font below the top margin.
  for (int row = 6; row < 9; ++row) {
    grid.SetRowHeights(row, 21);
    for (int col = 1; col < 4; ++col) {
      grid.CellProperties(col, row)->FontName = "Times New Roman";
      grid.CellProperties(col, row)->FontSize = 12;
    }
  }
  grid.SetURLShow(true);
  // Pictures, with and without a see-through colour, and the row indicator.
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(QColor(0, 255, 0));
  for (int i = 0; i < 10; ++i) picture.setPixelColor(i, i, QColor(200, 0, 50));
  grid.AddBitmap(1, 3, picture, true, TCellHAlign::haBeforeText, TCellVAlign::vaCenter);
  grid.AddBitmap(2, 4, picture, true, TCellHAlign::haRight, TCellVAlign::vaTop);
  grid.AddBitmap(4, 5, picture, false, TCellHAlign::haLeft, TCellVAlign::vaBottom);
  grid.SetRowIndicator(picture);
  // The selection, and the current cell in it.
  grid.SetSelection({1, 5, 3, 6});
  grid.SetRow(5);
  grid.SetCol(2);

  const auto rendered = [&](bool withMemo) {
    grid.withMemo = withMemo;
    Show(grid, 400, 240);
    return RenderClient(grid);
  };
  for (const bool shortened : {false, true}) {
    grid.SetEnhTextSize(shortened);
    const QImage afresh = rendered(false);
    for (const char* time : {"first", "second", "third"})
      EXPECT_EQ(rendered(true), afresh) << shortened << ": the " << time << " paint through the memo";
  }
}

TEST(GridPaintMarks, AFrameInTheLineColourAroundTheOpenEditor) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  grid.SetGridLineColor(0x0000AA);
  grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
  ASSERT_TRUE(gridtest::ShowFocused(grid));
  grid.SetCol(2);
  grid.SetRow(2);
  grid.ShowEditor();
  QCoreApplication::processEvents();
  ASSERT_TRUE(grid.InplaceEditor() && grid.InplaceEditor()->isVisible());
  // The client area without the editor over it.
  QImage image(grid.viewport()->size(), QImage::Format_RGB32);
  grid.viewport()->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  // With the editor open, the grid must draw a frame in the line colour around cell (2, 2);
  // without lines, the same pixel must show the grid colour.
  EXPECT_EQ(At(image, 100, 50), 0x0000AAu) << "left edge of cell (2, 2)";
  EXPECT_EQ(At(image, 125, 40), 0x0000AAu) << "top edge";
  grid.SetOptions(grid.Options().With(TGridOption::goHorzLine, false).With(TGridOption::goVertLine, false));
  grid.ShowEditor();
  QCoreApplication::processEvents();
  grid.viewport()->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  EXPECT_EQ(At(image, 100, 50), platform::ui::ColorToRGB(grid.Color())) << "without lines the grid colour";
}

// A shown 3 x 7 grid with red tree lines and a node (row, CellIndex) per pair.
void ShowTree(ProbeGrid& grid, std::initializer_list<std::pair<int, int>> nodes) {
  // Fills 3 x 7, sets red tree lines and makes column 0 of each listed row a node whose CellIndex
  // is the second number of its pair; column 2 is made current so the selection stays clear of
  // column 0.
  Fill(grid, 3, 7);
  grid.SetLook(TGridLook::glStandard);
  grid.CellNode().Color = 0x0000FF;
  grid.CellNode().SetShowTree(true);
  for (const auto& [row, rows] : nodes) {
    TCellGraphic* g = grid.CreateCellGraphic(0, row);
    g->CellType = TCellType::ctNode;
    g->CellIndex = rows;
  }
  grid.SetCol(2);
  Show(grid, 300, 200);
}

// Rows here are 20 pixels high and the tree line runs at x 9; the node at row 1 covers rows 1 to
// 3, and the node at row 4 with a CellIndex of 0 runs on to the end of the grid.
TEST(GridPaintMarks, TreeLinesRunDownTheRowsOfANode) {
  ProbeGrid grid;
  ShowTree(grid, {{1, 3}, {4, 0}});  // rows 1..3; rows 4 up to the next node, or the end
  const QImage image = RenderClient(grid);
  const int x = 1 + 8;
  auto line = [&](int row, int y) { return At(image, x, row * 20 + y) == 0x0000FFu; };
  // Node rows carry no line; a row with more of its node below has the line top to bottom, the
  // node's last row ends at the middle with a stub to the right, and the fixed row has none.
  EXPECT_FALSE(line(1, 3) || line(1, 17)) << "a node row has none";
  EXPECT_TRUE(line(2, 1) && line(2, 18)) << "more rows of the node below";
  EXPECT_TRUE(line(3, 1) && !line(3, 18)) << "the node's last row ends in the middle";
  EXPECT_TRUE(At(image, x + 4, 3 * 20 + 10) == 0x0000FFu) << "the stub to the right";
  EXPECT_FALSE(line(4, 3)) << "the next node";
  EXPECT_TRUE(line(5, 1) && line(5, 18));
  EXPECT_TRUE(line(6, 1) && !line(6, 18)) << "the last row";
  EXPECT_FALSE(line(0, 10)) << "no line in the fixed row";

  grid.CellNode().SetShowTree(false);
  EXPECT_NE(At(RenderClient(grid), x, 2 * 20 + 5), 0x0000FFu);
}

// The node at row 1 has a CellIndex of 2, the node at row 5 one of 0; a black pixel at (9, 28) is
// the upright of the plus in row 1's node box.
TEST(GridPaintMarks, AContractedNodeAndItsTreeLinesAgree) {
  ProbeGrid grid;
  ShowTree(grid, {{1, 2}, {5, 0}});
  const int x = 1 + 8;
  auto through = [&](const QImage& image, int row) { return At(image, x, row * 20 + 18) == 0x0000FFu; };
  // The upright of the plus in the node box of row 1.
  auto plus = [&](const QImage& image) { return At(image, 9, 28) == 0u; };

  // Contracting hides row 2, so the next shown row holds text "1,3"; the line below the contracted
  // node's row then runs on through that row.
  grid.ContractNode(1);
  QImage image = RenderClient(grid);
  EXPECT_TRUE(plus(image)) << "contracted";
  EXPECT_EQ(grid.Cells(1, 2), "1,3") << "row 2 is hidden";
  EXPECT_TRUE(through(image, 2)) << "under a contracted node the line runs on";

  // Expanded, row 2 is the node's last row and its line ends in the middle, while row 3 lies
  // outside the node's span and before the next node, so its line runs through.
  grid.ExpandNode(1);
  image = RenderClient(grid);
  EXPECT_FALSE(plus(image)) << "expanded";
  EXPECT_FALSE(through(image, 2)) << "the node's last row";
  EXPECT_TRUE(through(image, 3)) << "below the node's span, before the next node";
}

// With no fixed column and no node, column 0 shows its row line at y 39; once any cell is a node,
// column 0 loses its row lines, the other columns keep theirs, and the level-1 text moves 16
// pixels right.
TEST(GridPaintMarks, OnceAGridHasNodesColumnZeroLosesItsRowLinesAndIndentsByLevel) {
  ProbeGrid grid;
  Fill(grid, 3, 5);
  grid.SetFixedCols(0);
  grid.SetLook(TGridLook::glStandard);
  grid.SetCells(0, 2, "WW");
  grid.CellProperties(0, 2)->NodeLevel = 1;
  grid.SetCol(2);
  Show(grid, 300, 200);
  auto textLeft = [](const QImage& image) {
    return gridtest::InkBox(image, QRect(1, 41, 48, 18), gridtest::Dark).left();
  };
  QImage image = RenderClient(grid);
  EXPECT_EQ(At(image, 25, 39), 0xC0C0C0u) << "no nodes: the row line";
  const int plainLeft = textLeft(image);

  grid.CreateCellGraphic(0, 4)->CellType = TCellType::ctNode;
  image = RenderClient(grid);
  EXPECT_NE(At(image, 25, 39), 0xC0C0C0u) << "no row line in the nodes' column";
  EXPECT_NE(At(image, 25, 59), 0xC0C0C0u);
  EXPECT_EQ(At(image, 75, 39), 0xC0C0C0u) << "the other columns keep theirs";
  EXPECT_EQ(textLeft(image), plainLeft + 16) << "one level, 16 pixels";
}

// The marker is drawn on a white surface at x 10: black at y 0, white at y 4 between the dots, and
// white at y 62, below the last row; drawn twice on one surface it cancels out, as it inverts the
// pixels.
TEST(GridPaintMarks, ColumnMoveMarkerIsAnInvertedDottedLineToTheLastRow) {
  ProbeGrid grid;
  Fill(grid, 3, 3);
  Show(grid, 300, 200);
  PaintSurface surface(200, 120);
  grid.DrawColumnMoveMarker(surface.Canvas(), 10);
  const QImage& once = surface.Image();
  EXPECT_EQ(platform::ui::FromQColor(once.pixelColor(10, 0)), 0u);
  EXPECT_EQ(platform::ui::FromQColor(once.pixelColor(10, 4)), 0xFFFFFFu) << "dotted";
  EXPECT_EQ(platform::ui::FromQColor(once.pixelColor(10, 55)), 0u);
  EXPECT_EQ(platform::ui::FromQColor(once.pixelColor(10, 62)), 0xFFFFFFu) << "ends at the last row";

  PaintSurface twice(200, 120);
  grid.DrawColumnMoveMarker(twice.Canvas(), 10);
  grid.DrawColumnMoveMarker(twice.Canvas(), 10);
  EXPECT_TRUE(twice.InkBox().isEmpty()) << "drawn again it is gone";
}

TEST(GridGradient, BandsStartAndColourByTheirShare) {
  PaintSurface surface(40, 10);
  DrawGradient(surface.Canvas(), 0x000000, 0x0000FF, 4, true, platform::ui::Rect(0, 0, 40, 10));
  const int reds[] = {0, 64, 128, 191};  // 127.5 rounds to even
  for (int band = 0; band < 4; ++band) EXPECT_EQ(surface.At(band * 10 + 5, 5), platform::ui::RGB(reds[band], 0, 0)) << band;
  PaintSurface one(10, 10);
  // 0 steps gives a single band in the first colour.
  DrawGradient(one.Canvas(), 0x00FF00, 0xFF0000, 0, false, platform::ui::Rect(0, 0, 10, 10));
  EXPECT_EQ(one.At(5, 9), 0x00FF00u) << "0 steps is one band in the first colour";
  PaintSurface cut(20, 20);
  // Only the top 10 rows of the 20-pixel surface are painted; row 10 keeps the surface's white.
  DrawGradient(cut.Canvas(), 0x000000, 0x000000, 3, false, platform::ui::Rect(0, 0, 20, 10));
  EXPECT_EQ(cut.At(5, 10), 0xFFFFFFu) << "nothing below the rectangle";
}

// ---------------------------------------------------------------- the frame around the grid

TEST(GridFrame, SoftLooksDrawASilverLineInsideTheEdge) {
  // The form's window colour (0x12, 0x34, 0x56) reads back as 0x563412 on the grid's outer edge;
  // the default soft look draws silver 0xC0C0C0 one pixel inside the edge, on the left at x 1 and
  // along the bottom at y 98.
  QWidget form;
  QPalette palette = form.palette();
  palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
  form.setPalette(palette);
  auto* grid = new ProbeGrid(&form);
  Fill(*grid, 3, 3);
  grid->resize(200, 100);
  form.resize(300, 200);
  form.show();
  QCoreApplication::processEvents();
  QImage image = gridtest::RenderFrame(*grid);
  EXPECT_EQ(At(image, 1, 50), 0xC0C0C0u);
  EXPECT_EQ(At(image, 100, 98), 0xC0C0C0u);
  EXPECT_EQ(At(image, 0, 50), 0x563412u) << "the parent's colour on the edge";

  // The standard look, a flat Quarn grid and a grid with updates locked draw no silver line.
  grid->SetLook(TGridLook::glStandard);
  image = gridtest::RenderFrame(*grid);
  EXPECT_NE(At(image, 1, 50), 0xC0C0C0u);
  grid->SetLook(TGridLook::glQuarn);
  grid->SetFlat(true);
  image = gridtest::RenderFrame(*grid);
  EXPECT_NE(At(image, 1, 50), 0xC0C0C0u) << "a flat grid keeps its plain border";
  grid->SetFlat(false);
  grid->BeginUpdate();
  image = gridtest::RenderFrame(*grid);
  EXPECT_NE(At(image, 1, 50), 0xC0C0C0u) << "nothing while updates are locked";
  grid->EndUpdate();
}

// ---------------------------------------------------------------- the editor's grids

// Lays `grid` out as the editor's channel grids are: `rows` rows of 21
// pixels under the number, name and icon columns, 12-point Times New Roman,
// teal lines, row selection. Answers the font.
TFont LookLikeAChannelGrid(ProbeGrid& grid, int rows) {
  // Columns of 45, 150 and 42 pixels put column 1 at x 45 to 195 and column 2 at 195 to 237; the
  // tests below sample pixels from these.
  grid.SetColCount(3);
  grid.SetRowCount(rows);
  grid.SetColWidths(0, 45);
  grid.SetColWidths(1, 150);
  grid.SetColWidths(2, 42);
  grid.SetDefaultRowHeight(21);
  grid.SetLook(TGridLook::glQuarn);
  TFont font = grid.Font();
  font.Name = "Times New Roman";
  font.Size = 12;
  grid.SetFont(font);
  grid.SetGridLineColor(platform::ui::clTeal);
  grid.SetOptions(grid.Options().With(TGridOption::goRowSelect, true));
  return font;
}

// With rows of 21 pixels, row 2 is selected at x 185, row 1 keeps its own cell colour, a cell with
// no colour and the space below the last row show the channel background, and the teal lines fall
// at y 83 and x 194.
TEST(EditorLook, RowSelectionTealLinesAndTheChannelBackground) {
  ProbeGrid grid;
  const TFont font = LookLikeAChannelGrid(grid, 6);
  grid.SetSelectionColor(0xAAD5FF);
  grid.SetSelectionTextColor(0xFD5955);
  grid.SetColor(0xFFF4EA);
  grid.SetColumnHeaders({"Nr", "Nazwa kanalu", "FTA"});
  for (int row = 1; row < 4; ++row) {
    grid.SetCells(0, row, QString::number(row));
    grid.SetCells(1, row, "Kanal");
    grid.SetCellColors(1, row, 0xF4FFFF);
  }
  grid.SetRow(2);
  Show(grid, 300, 200);
  const QImage image = RenderClient(grid);

  // The family the font resolves to must be the one the expected metrics come from.
  EXPECT_EQ(QFontInfo(font.ToQFont()).family(), "Liberation Serif") << "a metric twin of the font";
  EXPECT_EQ(At(image, 45 + 140, 21 * 2 + 10), 0xAAD5FFu) << "the selected row";
  EXPECT_EQ(At(image, 45 + 140, 21 * 1 + 10), 0xF4FFFFu) << "a coloured cell of another row";
  EXPECT_EQ(At(image, 195 + 30, 21 * 3 + 10), 0xFFF4EAu) << "a cell without a colour of its own";
  EXPECT_EQ(At(image, 100, 21 * 5 + 10), 0xFFF4EAu) << "the background below the rows";
  EXPECT_EQ(At(image, 45 + 140, 21 * 3 + 20), platform::ui::ColorToRGB(platform::ui::clTeal)) << "row line";
  EXPECT_EQ(At(image, 194, 21 * 3 + 10), platform::ui::ColorToRGB(platform::ui::clTeal)) << "column line";
  EXPECT_EQ(At(image, 100, 1), grid.FixedGradientFrom()) << "the header's gradient";

  // The selected row's text in the selection text colour (its darkest pixels).
  const QRect text = gridtest::InkBox(image, QRect(47, 21 * 2 + 1, 140, 19), [](TColor c) {
    return std::abs(int(platform::ui::GetRValue(c)) - 0x55) < 40 && std::abs(int(platform::ui::GetGValue(c)) - 0x59) < 40 &&
           platform::ui::GetBValue(c) > 0xE0;
  });
  EXPECT_FALSE(text.isEmpty());
  EXPECT_GT(text.height(), 8) << "12 points";
}

// A name with tails and accents in a row of the editor's grids: 21 pixels in
// 12-point Times New Roman. Every letter shows whole between the row's lines,
// whatever the vertical alignment, in plain and in Unicode cell text.
TEST(EditorLook, ANamesTailsAndAccentsShowWholeInItsRow) {
  // Each case writes the name with letters reaching above and below the line into cell (1, 2)
  // under one vertical alignment, or as Unicode cell text, and compares its ink with the font's
  // bounding box.
  struct Case {
    const char* name;
    TVAlignment vAlign;
    bool unicode;
  };
  const Case cases[] = {
      {"top", TVAlignment::vtaTop, false},
      {"centre", TVAlignment::vtaCenter, false},
      {"bottom", TVAlignment::vtaBottom, false},
      {"Unicode cell text", TVAlignment::vtaTop, true},
  };
  const QString name = QString::fromUtf8("ąęgjpyŁŚŻ");
  constexpr TColor kBackground = 0xFFF4EA;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeGrid grid;
    const TFont font = LookLikeAChannelGrid(grid, 4);
    grid.SetColor(kBackground);
    if (c.unicode) grid.SetUnicodeCellText(1, 2, name);
    else grid.SetCells(1, 2, name);
    grid.OnGetAlignment = [&c](QObject*, int, int, TAlignment&, TVAlignment& vAlign) { vAlign = c.vAlign; };
    Show(grid, 300, 150);
    const QImage image = RenderClient(grid);

    // Row 2 spans y 42 to 62, its line the last of them; inside the lines
    // the cell keeps one pixel free at the top.
    ASSERT_EQ(At(image, 100, 62), platform::ui::ColorToRGB(platform::ui::clTeal));
    // Every pixel of the cell that is not the background counts, so any cut-off tail or accent
    // would show as a shorter box.
    const QRect ink = gridtest::InkBox(image, QRect(46, 42, 148, 20), [](TColor t) { return t != kBackground; });
    const QRect glyphs = QFontMetrics(font.ToQFont()).boundingRect(name);
    EXPECT_EQ(ink.height(), glyphs.height()) << "nothing cut off above or below";
    EXPECT_EQ(ink.top(), 43);
    EXPECT_EQ(ink.bottom(), 61) << "the tails end above the row's line";
  }
}

// A grid whose count leaves it no data row keeps its header row a header:
// drawn in the header's look and font, never as the selected row. Only rows
// that were fixed count as headers; a one-row grid that never had a header
// shows its row as data.
TEST(EditorLook, AGridEmptiedToItsHeaderDrawsItAsAHeader) {
  // Each case fixes some rows, then drops the row count, and in one case grows it again; row 0
  // must get the header's gradient and font and no selection only when it was fixed and nothing
  // grew the count afterwards.
  struct Case {
    const char* name;
    int fixedRows;      // before the count drops
    int rowsAfter;      // the count it drops to, then the count it grows to (0: none)
    int rowsGrown;
    bool rowSelect;
    bool headerLook;    // row 0 drawn as a header
  };
  const Case cases[] = {
      {"emptied, row selection", 1, 1, 0, true, true},
      {"emptied, cell selection", 1, 1, 0, false, true},
      {"two header rows emptied to one", 2, 1, 0, true, true},
      {"never had a header", 0, 1, 0, true, false},
      {"rows came back without the header being fixed again", 1, 1, 3, true, false},
  };
  constexpr TColor kSelected = 0xAAD5FF;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeGrid grid;
    Fill(grid, 4, 5);
    grid.SetFixedCols(1);
    grid.SetFixedRows(c.fixedRows);
    grid.SetLook(TGridLook::glQuarn);
    grid.SetSelectionColor(kSelected);
    TFont dataFont = grid.Font();
    dataFont.Name = "Times New Roman";
    grid.SetFont(dataFont);
    grid.SetOptions(grid.Options().With(TGridOption::goRowSelect, c.rowSelect));
    grid.SetRowCount(c.rowsAfter);
    if (c.rowsGrown > 0) grid.SetRowCount(c.rowsGrown);
    Show(grid, 300, 150);
    const QImage image = RenderClient(grid);
    // Column 1 of row 0, clear of its text: the gradient starts at the top
    // of the cell; the selection shows in the middle, clear of the focus
    // frame along the edges of the shown (focused) grid's current row.
    const TColor top = At(image, 50 + 45, 1), middle = At(image, 50 + 45, 10);
    EXPECT_EQ(top == grid.FixedGradientFrom(), c.headerLook) << std::hex << top;
    EXPECT_EQ(middle == kSelected, !c.headerLook) << "the current row is drawn selected only as data";
    // gdSelected is passed in as the selection would set it; for a header row PrepareCellCanvas
    // must clear it and set gdFixed, for a data row keep it.
    TGridDrawState state{TGridDrawStateItem::gdSelected};  // as the selection covers it
    TAlignment hAlign = TAlignment::taLeftJustify;
    TVAlignment vAlign = TVAlignment::vtaTop;
    TFont font;
    TBrush brush;
    grid.PrepareCellCanvas(1, 0, state, hAlign, vAlign, font, brush, false);
    EXPECT_EQ(font.Name, c.headerLook ? grid.FixedFont().Name : dataFont.Name) << "a header in the header font";
    EXPECT_EQ(state.Contains(TGridDrawStateItem::gdFixed), c.headerLook);
    EXPECT_EQ(state.Contains(TGridDrawStateItem::gdSelected), !c.headerLook);
  }
}

}  // namespace
}  // namespace grid
