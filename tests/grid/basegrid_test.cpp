/*
 * Tests of the base grid's merged blocks, cell text, geometry, painting, footer row, key and wheel
 * moves, and ownership of the objects cells hold. ProbeGrid subclasses the grid under test: it
 * exposes DeleteRow, counts and records each call of the content painter, forces chosen cell
 * colours, answers IsFixedArea for column 2 and counts footer hook calls. Fill gives every test a
 * shown grid whose cells read "col,row", so a read shows which slot it came from. Render clears
 * the paint counts and paints the viewport into an image, and At reads one pixel of it as a
 * TColor.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "grid/basegrid.h"
#include "platform/exception/exception.h"

namespace grid {
namespace {

using platform::ui::FromQColor;
using platform::ui::TGridDrawStateItem;
using platform::ui::TGridOption;
using platform::ui::TGridOptions;

// An object that counts its own destruction.
class Tracked : public TObject {
 public:
  // The counter is held by reference, so it must outlive the object; each destruction adds one,
  // which is how the ownership tests count frees.
  explicit Tracked(int& freed) : freed_(freed) {}
  ~Tracked() override { ++freed_; }

 private:
  int& freed_;
};

// A base grid that opens its protected operations to the tests, records its
// content painter's calls and colours chosen cells.
class ProbeGrid : public TBaseGrid {
 public:
  using TBaseGrid::DeleteRow;

  // Render clears this map before each paint, so a count of 1 means one draw in that paint;
  // paintedRect is not cleared and keeps the last rectangle drawn.
  std::map<std::pair<int, int>, int> painted;  // content painter calls per cell
  std::map<std::pair<int, int>, TRect> paintedRect;
  std::map<std::pair<int, int>, TColor> brushes;  // cell colours chosen by PrepareCellCanvas
  // Only column 2 is answered, on every row, so one whole column can be drawn as fixed without
  // changing FixedCols.
  bool fixedArea = false;                         // IsFixedArea answers this for column 2
  int footerHooks = 0;

 protected:
  // The call is recorded and then passed on unchanged, so the pixels the tests read are the base
  // grid's own.
  void DrawCellText(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) override {
    ++painted[{col, row}];
    paintedRect[{col, row}] = rect;
    TBaseGrid::DrawCellText(canvas, col, row, rect, state);
  }
  void PrepareCellCanvas(int col, int row, TGridDrawState& state, platform::ui::TAlignment& hAlign,
                         TVAlignment& vAlign, platform::ui::TFont& font, platform::ui::TBrush& brush,
                         bool print) override {
    // The colour is set before the base call so the base receives it; the red pixels checked in
    // the block painting test depend on the base keeping it.
    if (auto it = brushes.find({col, row}); it != brushes.end()) brush.Color = it->second;
    TBaseGrid::PrepareCellCanvas(col, row, state, hAlign, vAlign, font, brush, print);
  }
  bool IsFixedArea(int col, int) override { return fixedArea && col == 2; }
  void FooterRowHook() override { ++footerHooks; }
};

// A shown grid with "c,r" texts and 50 x 20 pixel cells, one fixed row and column.
void Fill(ProbeGrid& grid, int cols, int rows, int width = 400, int height = 200) {
  // The dimensions are set before the texts so that every SetCellsRaw falls inside the grid; cell
  // (2,3) then holds "2,3".
  grid.SetColCount(cols);
  grid.SetRowCount(rows);
  grid.SetDefaultColWidth(50);
  grid.SetDefaultRowHeight(20);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) grid.SetCellsRaw(c, r, QString("%1,%2").arg(c).arg(r));
  grid.resize(width, height);
  grid.show();
  // Processing events lets show and resize take effect before the tests read geometry or paint.
  QCoreApplication::processEvents();
}

QImage Render(ProbeGrid& grid) {
  grid.painted.clear();
  QImage image(grid.viewport()->size(), QImage::Format_RGB32);
  // Black is a colour no test expects to be painted, so a pixel left unpainted cannot pass as a
  // line or fill colour.
  image.fill(Qt::black);
  grid.viewport()->render(&image);
  return image;
}

// Converting to TColor lets pixels be compared with both named colours and raw values such as
// 0xC0C0C0.
TColor At(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

TEST(BaseGridMerge, MergeSetsTheBlockFieldsAndSplitRestoresThem) {
  ProbeGrid grid;
  Fill(grid, 5, 6);
  // The last two arguments are a block of 2 columns by 3 rows (columns 1-2, rows 1-3); the stored
  // spans are one less, 1 and 2, on the base and on every other cell.
  grid.MergeCells(1, 1, 2, 3);
  const TCellProperties* base = grid.CellProperties(1, 1);
  EXPECT_TRUE(base->IsBaseCell);
  EXPECT_EQ(base->CellSpanX, 1);
  EXPECT_EQ(base->CellSpanY, 2);
  const TCellProperties* corner = grid.CellProperties(2, 3);
  EXPECT_FALSE(corner->IsBaseCell);
  EXPECT_EQ(corner->CellSpanX, 1);
  EXPECT_EQ(corner->CellSpanY, 2);
  EXPECT_EQ(grid.BaseCell(2, 3), (TPoint{1, 1}));
  EXPECT_EQ(grid.CellSpan(2, 3), (TPoint{1, 2}));
  // RemainingSpan counts from the given cell to the block's far corner: from (1,2) to (2,3) is one
  // column and one row.
  EXPECT_EQ(grid.RemainingSpan(1, 2), (TPoint{1, 1}));
  EXPECT_TRUE(grid.IsMergedCell(2, 1));
  EXPECT_TRUE(grid.IsXMergedCell(1, 3));
  EXPECT_TRUE(grid.IsYMergedCell(2, 2));
  int col = -1, row = -1;
  // GetBaseCell returns false for a cell that is not the base, yet still writes the base's
  // position into col and row.
  EXPECT_FALSE(grid.GetBaseCell(2, 2, col, row));
  EXPECT_EQ((TPoint{col, row}), (TPoint{1, 1}));
  // With 50 x 20 cells and one fixed row and column: left 50, top 20, width 2 x 50 = 100, height 3
  // x 20 = 60.
  EXPECT_EQ(grid.MergedCellRect(2, 2), platform::ui::Bounds(50, 20, 100, 60));
  EXPECT_EQ(grid.MergedCellSize(1, 1), (TPoint{100, 60}));

  // Splitting from the corner cell undoes the whole block; stored spans go back to -1 while
  // CellSpan reports 0,0 for a cell in no block.
  grid.SplitCells(2, 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 2; ++c) {
      const TCellProperties* props = grid.CellProperties(c, r);
      EXPECT_TRUE(props->IsBaseCell) << c << "," << r;
      EXPECT_EQ(props->CellSpanX, -1);
      EXPECT_EQ(props->CellSpanY, -1);
    }
  EXPECT_EQ(grid.CellSpan(2, 3), (TPoint{0, 0}));
  EXPECT_FALSE(grid.IsMergedCell(2, 3));
}

// A cell with no properties record is treated as a one-cell block, and no query here creates a
// record for it.
TEST(BaseGridMerge, ACellWithoutPropertiesIsItsOwnBlock) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  EXPECT_FALSE(grid.HasCellProperties(2, 2));
  EXPECT_EQ(grid.BaseCell(2, 2), (TPoint{2, 2}));
  EXPECT_EQ(grid.CellSpan(2, 2), (TPoint{0, 0}));
  EXPECT_EQ(grid.RemainingSpan(2, 2), (TPoint{0, 0}));
  EXPECT_TRUE(grid.IsBaseCellAt(2, 2));
  EXPECT_FALSE(grid.IsXMergedCell(2, 2));
  EXPECT_EQ(grid.MergedCellRect(2, 2), grid.CellRectNoMerge(2, 2));
  grid.SplitCells(2, 2);
  EXPECT_FALSE(grid.HasCellProperties(2, 2)) << "splitting a plain cell touches nothing";
}

TEST(BaseGridCells, EveryCellOfABlockReadsAndWritesTheBaseText) {
  ProbeGrid grid;
  Fill(grid, 5, 6);
  grid.MergeCells(1, 1, 2, 3);
  EXPECT_EQ(grid.Cells(2, 3), "1,1");
  grid.SetCells(2, 3, "block");
  EXPECT_EQ(grid.Cells(1, 1), "block");
  EXPECT_EQ(grid.Cells(1, 2), "block");
  // The text written through the block went to the base's slot only; the corner's own slot still
  // holds what Fill put there.
  EXPECT_EQ(grid.GetCellsRaw(2, 3), "2,3") << "the other cells keep their own slot";
  EXPECT_EQ(grid.Cells(3, 3), "3,3");
}

// The view write stores like SetCells: into the block's base, a text the
// cell holds already as well as a new one, the footer hook on the last row.
TEST(BaseGridCells, ATextGivenAsAViewIsWrittenAsSetCellsWritesIt) {
  ProbeGrid grid;
  Fill(grid, 5, 6);
  grid.MergeCells(1, 1, 2, 3);
  grid.SetCellText(2, 3, u"block");
  EXPECT_EQ(grid.Cells(1, 1), "block");
  EXPECT_EQ(grid.GetCellsRaw(2, 3), "2,3");
  grid.SetCellText(1, 1, u"block");
  EXPECT_EQ(grid.Cells(1, 2), "block");
  grid.SetCellText(4, 4, u"4,4");
  EXPECT_EQ(grid.Cells(4, 4), "4,4");
  grid.SetCellText(4, 4, u"");
  EXPECT_EQ(grid.Cells(4, 4), "");
  // Row 9 lies outside the six-row grid, so the write is dropped and nothing reads back.
  grid.SetCellText(4, 9, u"outside");
  EXPECT_EQ(grid.Cells(4, 9), "");

  // The footer hook fires only when the last row is the footer and the written cell lies in that
  // last row, which is row 5 here.
  grid.SetLastRowFooter(true);
  grid.SetCellText(1, 4, u"data");
  EXPECT_EQ(grid.footerHooks, 0);
  grid.SetCellText(1, 5, u"sum");
  EXPECT_EQ(grid.footerHooks, 1);
  EXPECT_EQ(grid.Cells(1, 5), "sum");
}

TEST(BaseGridCells, DisplayTextPassesThroughTheEventBelowTheRowLimit) {
  ProbeGrid grid;
  Fill(grid, 4, 6);
  grid.MergeCells(1, 1, 1, 3);
  // The event can replace the text shown for a cell; each read checks that the sender is the grid
  // itself.
  grid.OnGetDisplText = [&](QObject* sender, int col, int row, QString& value) {
    EXPECT_EQ(sender, &grid);
    value = QString("<%1:%2>").arg(col).arg(row);
  };
  EXPECT_EQ(grid.Cells(1, 3), "1,1") << "no row passes while the limit is 0";
  grid.SetDisplTextRowLimit(3);
  // The block's base row 1 is below the limit of 3, so the event runs and is given the base
  // position 1,1; row 3 is not below it, so (2,3) reads its stored text.
  EXPECT_EQ(grid.Cells(1, 3), "<1:1>") << "the base row decides and is reported";
  EXPECT_EQ(grid.Cells(2, 2), "<2:2>");
  EXPECT_EQ(grid.Cells(2, 3), "2,3");
  EXPECT_EQ(grid.GetCellsRaw(1, 1), "1,1");
}

TEST(BaseGridCells, RowsMergeMatchWhenTheirVerticalBlocksAgree) {
  ProbeGrid grid;
  Fill(grid, 4, 8);
  grid.MergeCells(1, 1, 1, 3);  // column 1: rows 1-3
  grid.MergeCells(1, 4, 1, 2);  // column 1: rows 4-5
  grid.MergeCells(2, 1, 1, 5);  // column 2: rows 1-5
  // Two rows match when, in every column, both are in the same vertical block; a row in no block
  // matches nothing, not even another such row.
  const struct {
    int row1, row2;
    bool match;
  } cases[] = {
      {1, 2, true},   // inside both blocks
      {3, 4, false},  // column 1 changes block between them
      {5, 6, false},  // row 6 is in no block
      {6, 7, false},  // neither row is in a block
  };
  for (const auto& c : cases) EXPECT_EQ(grid.RowsMergeMatch(c.row1, c.row2), c.match) << c.row1 << "," << c.row2;
}

TEST(BaseGridGeometry, CellRectNoMergeCountsFromTheFirstCellOnScreen) {
  ProbeGrid grid;
  Fill(grid, 10, 40, 300, 200);
  grid.SetColWidths(0, 30);
  grid.SetRowHeights(0, 25);
  // Scrolling to top row 10 and left column 3 moves every non-fixed cell's origin; fixed cells
  // keep theirs.
  grid.SetTopRow(10);
  grid.SetLeftCol(3);
  EXPECT_EQ(grid.FixedColsWidth(), 30);
  EXPECT_EQ(grid.FixedRowsHeight(), 25);
  EXPECT_EQ(grid.CellRectNoMerge(0, 0), platform::ui::Bounds(0, 0, 30, 25));
  // x = 30 (fixed column) + (4 - 3) x 50 = 80; y = 25 (fixed row) + (12 - 10) x 20 = 65.
  EXPECT_EQ(grid.CellRectNoMerge(4, 12), platform::ui::Bounds(80, 65, 50, 20));
  // Column 2 is one left of LeftCol: 30 - 50 = -20; row 8 is two above TopRow: 25 - 2 x 20 = -15.
  EXPECT_EQ(grid.CellRectNoMerge(2, 8), platform::ui::Bounds(-20, -15, 50, 20)) << "scrolled out still has a rectangle";
  EXPECT_EQ(grid.CellRectNoMerge(0, 11), platform::ui::Bounds(0, 45, 30, 20));
}

TEST(BaseGridPainting, NormalLinesUseTheGridLineColourAndFixedLinesAreGreyAndThin) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  grid.SetColor(platform::ui::clWhite);
  grid.SetFixedColor(platform::ui::clYellow);
  const TRect normal = grid.CellRectNoMerge(2, 2);
  const TRect fixed = grid.CellRectNoMerge(0, 2);
  QImage image = Render(grid);
  // Each line is drawn on the last pixel column and last pixel row inside a cell's rectangle,
  // which is why Right - 1 and Bottom - 1 are sampled.
  EXPECT_EQ(At(image, normal.Right - 1, normal.Top + 3), 0xC0C0C0u) << "right line";
  EXPECT_EQ(At(image, normal.Left + 3, normal.Bottom - 1), 0xC0C0C0u) << "bottom line";
  EXPECT_EQ(At(image, normal.Left + 3, normal.Top + 3), platform::ui::clWhite);
  EXPECT_EQ(At(image, fixed.Right - 1, fixed.Top + 3), 0x808080u);
  EXPECT_EQ(At(image, fixed.Left + 3, fixed.Bottom - 1), 0x808080u);

  grid.SetGridLineWidth(3);
  grid.SetGridLineColor(platform::ui::clRed);
  image = Render(grid);
  EXPECT_EQ(At(image, normal.Right - 2, normal.Top + 5), platform::ui::clRed) << "three pixels wide";
  EXPECT_EQ(At(image, fixed.Right - 1, fixed.Top + 5), 0x808080u);
  EXPECT_EQ(At(image, fixed.Right - 2, fixed.Top + 5), platform::ui::clYellow) << "fixed lines stay one pixel";

  // Removing goVertLine drops the normal vertical lines, and goFixedHorzLine the fixed horizontal
  // ones; the other two line kinds stay.
  grid.SetOptions(grid.Options() - TGridOptions{TGridOption::goVertLine, TGridOption::goFixedHorzLine});
  image = Render(grid);
  EXPECT_EQ(At(image, normal.Right - 2, normal.Top + 5), platform::ui::clWhite);
  EXPECT_EQ(At(image, normal.Left + 5, normal.Bottom - 2), platform::ui::clRed);
  EXPECT_EQ(At(image, fixed.Left + 5, fixed.Bottom - 1), platform::ui::clYellow);
}

TEST(BaseGridPainting, AFixedAreaCellIsDrawnAsFixed) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  grid.fixedArea = true;
  const TRect cell = grid.CellRectNoMerge(2, 2);
  const QImage image = Render(grid);
  EXPECT_EQ(At(image, cell.Right - 1, cell.Top + 3), 0x808080u);
  // The content rectangle is inset one pixel on every side, so the text never covers the grid
  // lines.
  EXPECT_EQ((grid.paintedRect[{2, 2}]), platform::ui::Rect(cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1));
}

TEST(BaseGridPainting, ABlockIsDrawnExactlyOncePerPaint) {
  ProbeGrid grid;
  Fill(grid, 6, 10);
  // The block spans columns 1-3 and rows 1-2; only its base may reach the content painter, and the
  // count is checked again on each of three paints.
  grid.MergeCells(1, 1, 3, 2);
  for (int paint = 0; paint < 3; ++paint) {
    Render(grid);
    EXPECT_EQ((grid.painted[{1, 1}]), 1) << "paint " << paint;
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 3; ++c)
        if (c != 1 || r != 1) {
          EXPECT_EQ(grid.painted.count({c, r}), 0u) << c << "," << r;
        }
    EXPECT_EQ((grid.painted[{4, 1}]), 1);
  }
  // The whole block runs from 50,20 to 200,60; inset by one pixel on every side that gives 51,21
  // to 199,59.
  EXPECT_EQ((grid.paintedRect[{1, 1}]), platform::ui::Rect(51, 21, 199, 59)) << "the whole block inside its lines";
}

TEST(BaseGridPainting, ABlockWhoseBaseIsScrolledOutIsDrawnWholeOnceAndCutAtTheFixedCells) {
  ProbeGrid grid;
  Fill(grid, 6, 40, 300, 200);
  // The block spans columns 1-2 and rows 3-6; TopRow 5 leaves its base row two rows above the
  // first row on screen.
  grid.MergeCells(1, 3, 2, 4);  // rows 3-6
  grid.brushes[{1, 3}] = platform::ui::clRed;
  grid.SetFixedColor(platform::ui::clYellow);
  grid.SetTopRow(5);
  const QImage image = Render(grid);
  EXPECT_EQ((grid.painted[{1, 3}]), 1);
  // The block's top is the fixed row's bottom, 20, less two rows, -40, plus the one-pixel inset,
  // which gives -19.
  EXPECT_EQ((grid.paintedRect[{1, 3}].Top), 20 - 2 * 20 + 1) << "the block keeps its full extent";
  EXPECT_EQ(At(image, 60, 25), platform::ui::clRed) << "its visible part";
  EXPECT_EQ(At(image, 60, 10), platform::ui::clYellow) << "the fixed row stays";
  // Rows 5 and 6 take y 20-60, so y 65 falls in row 7.
  EXPECT_NE(At(image, 60, 65), platform::ui::clRed) << "row 7 is past the block";
}

TEST(BaseGridPainting, AHeaderBlockScrolledPartlyUnderTheFixedColumnStaysVisible) {
  ProbeGrid grid;
  Fill(grid, 8, 6, 300, 200);
  grid.MergeCells(2, 0, 3, 1);  // fixed row, columns 2-4
  grid.brushes[{2, 0}] = platform::ui::clRed;
  grid.SetFixedColor(platform::ui::clYellow);
  // With LeftCol 3, column 2, the block's base, lies under the fixed column, while columns 3-4 of
  // the same block are still on screen.
  grid.SetLeftCol(3);
  const QImage image = Render(grid);
  EXPECT_EQ((grid.painted[{2, 0}]), 1);
  EXPECT_EQ(At(image, 60, 10), platform::ui::clRed) << "the rest of the block shows in the fixed row";
  EXPECT_EQ(At(image, 25, 10), platform::ui::clYellow) << "the fixed corner cell is not painted over";
}

TEST(BaseGridFooter, TheLastRowIsAPlainFillThatPageDownSkipsAndWritesReport) {
  ProbeGrid grid;
  Fill(grid, 4, 6, 300, 300);
  grid.SetColor(platform::ui::clAqua);
  grid.SetLastRowFooter(true);
  const TRect footer = grid.CellRectNoMerge(2, 5);
  const QImage image = Render(grid);
  // The footer row never reaches the content painter and is filled in the grid colour with no
  // lines.
  EXPECT_EQ(grid.painted.count({2, 5}), 0u);
  EXPECT_EQ(At(image, footer.Right - 1, footer.Top + 3), platform::ui::clAqua) << "no lines";
  EXPECT_EQ(At(image, footer.Left + 3, footer.Bottom - 1), platform::ui::clAqua);

  // With all six rows on screen, Page Down moves to row 4 and no further, since row 5 is the
  // footer.
  QTest::keyClick(&grid, Qt::Key_PageDown);
  EXPECT_EQ(grid.Row(), 4);
  QTest::keyClick(&grid, Qt::Key_PageDown);
  EXPECT_EQ(grid.Row(), 4) << "Page Down stops above the footer";

  grid.SetCells(1, 4, "data");
  EXPECT_EQ(grid.footerHooks, 0);
  grid.SetCells(1, 5, "sum");
  EXPECT_EQ(grid.footerHooks, 1);
}

TEST(BaseGridKeys, ArrowsStepOverWholeBlocksAndLandOnTheirBase) {
  const struct {
    int col, row;  // start
    int key;
    int endCol, endRow;
  } cases[] = {
      {2, 2, Qt::Key_Right, 5, 2},  // from the base past the block (columns 2-4)
      {3, 3, Qt::Key_Right, 5, 3},  // from inside the block
      {5, 3, Qt::Key_Left, 2, 2},   // into the block: on its base
      {4, 3, Qt::Key_Left, 1, 3},   // from inside: the column left of the block
      {3, 3, Qt::Key_Up, 3, 1},     // from inside: the row above the block
      {2, 2, Qt::Key_Down, 2, 4},   // from the base past the block (rows 2-3)
      {3, 1, Qt::Key_Down, 2, 2},   // into the block from above
      {3, 4, Qt::Key_Up, 2, 2},     // into the block from below
  };
  for (const auto& c : cases) {
    ProbeGrid grid;
    Fill(grid, 8, 8);
    // The block spans columns 2-4 and rows 2-3; every case builds a fresh grid, so no move carries
    // over into the next.
    grid.MergeCells(2, 2, 3, 2);
    grid.SetCol(c.col);
    grid.SetRow(c.row);
    QTest::keyClick(&grid, static_cast<Qt::Key>(c.key));
    EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{c.endCol, c.endRow}))
        << "from " << c.col << "," << c.row << " key " << c.key;
  }
}

TEST(BaseGridWheel, TheWheelLandsOnTheBaseOfABlock) {
  ProbeGrid grid;
  Fill(grid, 5, 8);
  grid.MergeCells(1, 2, 3, 3);  // rows 2-4, columns 1-3
  grid.SetCol(2);
  // A delta of -120 is one notch downwards; Col is inside the block's columns, so the row it
  // reaches lies within the block.
  QWheelEvent down(QPointF(20, 40), grid.viewport()->mapToGlobal(QPointF(20, 40)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(grid.viewport(), &down);
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{1, 2})) << "inside the block: its base";
  QWheelEvent up(QPointF(20, 40), grid.viewport()->mapToGlobal(QPointF(20, 40)), QPoint(), QPoint(0, 120),
                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(grid.viewport(), &up);
  EXPECT_EQ(grid.Row(), 1);
}

TEST(BaseGridOwnership, TheGridFreesWhatItOwnsAndNeverWhatItDoesNot) {
  int freed = 0;
  Tracked mine(freed);
  {
    ProbeGrid grid;
    Fill(grid, 4, 5);
    grid.SetCellPropsObject(1, 1, std::make_unique<Tracked>(freed));
    // Setting an object where one is already stored frees the old one, so freed goes to 1.
    grid.SetCellPropsObject(1, 1, std::make_unique<Tracked>(freed));
    EXPECT_EQ(freed, 1) << "a replaced object is freed";
    grid.SetCellPropsObject(2, 2, std::make_unique<Tracked>(freed));
    // The region 0,0 to 3,4 holds the objects at (1,1) and (2,2), which brings the count to 3.
    grid.FreeCellProperties(0, 0, 3, 4);
    EXPECT_EQ(freed, 3);
    EXPECT_EQ(grid.GetObjectsRaw(2, 2), nullptr);

    // The raw setter stores a pointer the grid does not free; if the grid freed it, freed would
    // rise and the stack object would be destroyed twice.
    grid.SetObjectsRaw(3, 3, &mine);  // the test's own object
    grid.SetCellObject(1, 2, std::make_unique<Tracked>(freed));
    EXPECT_TRUE(grid.HasCellProperties(1, 2));
    EXPECT_NE(grid.GetCellObject(1, 2), nullptr);
    // Clearing the graphic frees it, bringing the count to 4; the one set at (1,3) next is kept
    // until the grid goes.
    grid.SetCellObject(1, 2, nullptr);
    EXPECT_EQ(freed, 4) << "a cell's graphic belongs to its properties";
    grid.SetCellObject(1, 3, std::make_unique<Tracked>(freed));

    grid.SetCellPropsObject(2, 1, std::make_unique<Tracked>(freed));
    grid.ClearCellAt(2, 1);  // dropped, not freed
    grid.SetCellPropsObject(1, 4, std::make_unique<Tracked>(freed));
    grid.DeleteRow(4);  // dropped with the row
    EXPECT_EQ(freed, 4);
    grid.MergeCells(0, 0, 2, 2);
  }
  // The object dropped by ClearCellAt, the one dropped with row 4 and the graphic at (1,3) make 4
  // + 3 = 7.
  EXPECT_EQ(freed, 7) << "dropped objects and the graphic go with the grid";
}

// Rows hold cells of different lengths and a hidden column lives beyond
// ColCount; a block's edges may fall before, on or past a row's last cell.
TEST(BaseGridOwnership, FreeingABlockFreesExactlyTheObjectsInsideIt) {
  // Column 6 lies beyond ColCount 4 and row 4 is the last row, so some blocks end before, on or
  // past a row's last stored cell.
  const TPoint places[] = {{0, 0}, {2, 1}, {3, 2}, {6, 2}, {1, 4}};
  const struct {
    const char* what;
    int col1, row1, col2, row2;
    std::vector<bool> freed;  // per place
  } cases[] = {
      {"inside", 1, 1, 3, 2, {false, true, true, false, false}},
      {"up to a row's last cell", 6, 0, 6, 4, {false, false, false, true, false}},
      {"one short of it", 0, 2, 5, 2, {false, false, true, false, false}},
      {"past every row's end", 0, 0, 1000, 4, {true, true, true, true, true}},
      {"rows past the grid", 0, 3, 1000, 1000, {false, false, false, false, true}},
      {"from past a row's end", 4, 0, 5, 4, {false, false, false, false, false}},
      {"before the grid", -5, -5, 0, 0, {true, false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The vector is sized once, before any object is made, so the references the objects hold into
    // it stay valid.
    std::vector<int> freed(std::size(places), 0);
    ProbeGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(5);
    for (std::size_t i = 0; i < std::size(places); ++i)
      grid.SetCellPropsObject(places[i].X, places[i].Y, std::make_unique<Tracked>(freed[i]));
    grid.FreeCellProperties(c.col1, c.row1, c.col2, c.row2);
    for (std::size_t i = 0; i < std::size(places); ++i) {
      EXPECT_EQ(freed[i], c.freed[i] ? 1 : 0) << places[i].X << "," << places[i].Y;
      EXPECT_EQ(grid.GetObjectsRaw(places[i].X, places[i].Y) == nullptr, c.freed[i])
          << places[i].X << "," << places[i].Y;
    }
  }
}

TEST(BaseGridOwnership, CellPropertiesOutsideTheStoreRaise) {
  ProbeGrid grid;
  EXPECT_THROW(grid.CellProperties(1, grid.RowCount()), platform::Exception);
  EXPECT_THROW(grid.CellProperties(-1, 0), platform::Exception);
  // Rows are checked against RowCount, but a column beyond ColCount still returns a record.
  EXPECT_NE(grid.CellProperties(9, 0), nullptr) << "columns beyond ColCount are stored";
}

TEST(BaseGridMerge, ABlockCutShortByTheLastRowsSplits) {
  ProbeGrid grid;
  Fill(grid, 4, 5);
  // The block spans columns 1-2 and rows 2-4; shrinking to three rows leaves only its base row in
  // the grid.
  grid.MergeCells(1, 2, 2, 3);  // rows 2-4
  grid.SetRowCount(3);          // rows 3 and 4 go
  EXPECT_NO_THROW(grid.SplitCells(1, 2));
  EXPECT_FALSE(grid.IsMergedCell(1, 2));
  EXPECT_FALSE(grid.IsMergedCell(2, 2));
}

TEST(BaseGridMerge, ACellWhoseBlockLostItsBaseRowStandsAlone) {
  ProbeGrid grid;
  Fill(grid, 4, 5);
  grid.MergeCells(1, 0, 1, 2);  // rows 0-1
  // The cell that was row 1 moves up to row 0 and still belongs to a block whose base row is gone;
  // it is then treated as its own base.
  grid.DeleteRow(0);            // the base row goes; the other cell is now row 0
  EXPECT_EQ(grid.BaseCell(1, 0), (TPoint{1, 0}));
  EXPECT_EQ(grid.Cells(1, 0), "1,1") << "its own text";
  grid.SetCol(1);
  grid.SetRow(0);
  // Moving to the base of such a cell leaves the selection where it is.
  EXPECT_NO_THROW(grid.MoveToBaseCell());
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{1, 0}));
}

TEST(BaseGridMerge, ABlockTheGridCannotHoldIsRefusedWhole) {
  const struct {
    int col, row, spanX, spanY;
    bool raises;
  } cases[] = {
      {2, 3, 2, 2, true},   // its last row is beyond the grid
      {-1, 1, 2, 2, true},  // it starts left of the grid
      {1, 1, 0, 2, false},  // no columns: no block
      {1, 1, 2, -1, false}, // no rows: no block
  };
  for (const auto& c : cases) {
    ProbeGrid grid;
    Fill(grid, 5, 4);
    if (c.raises) EXPECT_THROW(grid.MergeCells(c.col, c.row, c.spanX, c.spanY), platform::Exception) << c.col;
    else EXPECT_NO_THROW(grid.MergeCells(c.col, c.row, c.spanX, c.spanY)) << c.spanX << "," << c.spanY;
    for (int row = 0; row < grid.RowCount(); ++row)
      for (int col = 0; col < grid.ColCount(); ++col)
        EXPECT_FALSE(grid.HasCellProperties(col, row)) << "cell " << col << "," << row << " left as it was";
  }
}

TEST(BaseGridProperties, WritingBrushColourRepaintsAndAssignCopiesTheSettings) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  grid.SetColor(platform::ui::clWhite);
  TCellProperties* props = grid.CellProperties(2, 2);
  props->SetBrushColor(platform::ui::clLime);
  props->Alignment = platform::ui::TAlignment::taCenter;
  props->SetWordWrap(true);
  props->FontName = "Tahoma";
  props->SetGraphicObject(std::make_unique<TObject>());
  // The copy is created for cell 0,0; OwnerCol 2 afterwards shows that Assign takes the owner
  // column from its source.
  TCellProperties copy(&grid, 0, 0);
  copy.Assign(*props);
  EXPECT_EQ(copy.BrushColor(), platform::ui::clLime);
  EXPECT_EQ(copy.Alignment, platform::ui::TAlignment::taCenter);
  EXPECT_TRUE(copy.WordWrap());
  EXPECT_EQ(copy.FontName, "Tahoma");
  EXPECT_EQ(copy.OwnerCol, 2);
  // Assign copies the settings but not the graphic, which stays owned by the cell it was set on.
  EXPECT_EQ(copy.GraphicObject(), nullptr) << "the graphic stays with its cell";
  EXPECT_EQ(copy.Editor, TEditorType::edNormal);
}

}  // namespace
}  // namespace grid
