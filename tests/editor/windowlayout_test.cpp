// The main window's columns at its least, design and a large size: at the
// least size every grid shows every column, the names narrower, and nothing
// is cut; the design size shows every column whole; extra width is shared
// in proportion; the splitters still move the columns and the group pane.
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <vector>

#include "controls/gradientsplitter.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/pagecontrol/tabsheet.h"
#include "controls/panels/gradientpanel.h"
#include "editor/pagecolumns.h"
#include "tests/editor/mainwindowfixture.h"

namespace editor::testing {
namespace {

constexpr QSize kDesignSize(1000, 680);

// The width that shows the first `columns` columns of `g` beside its vertical scroll bar.
int WidthOfColumns(grid::TProStringGrid* g, int columns) {
  int width = 2 * g->frameWidth() + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int c = 0; c < columns; ++c) width += g->ColWidths(c);
  return width;
}

// The height of the header and `rows` data rows.
int HeightOfRows(grid::TProStringGrid* g, int rows) {
  return g->RowHeights(0) + rows * g->DefaultRowHeight() + 2 * g->frameWidth();
}

class WindowLayoutTest : public MainWindowTest {
 protected:
  WindowLayoutTest() {
    Open(WriteList("list.bin", listbuilder::SampleList(300)));
    form->show();
  }

  void ResizeTo(QSize size) {
    form->resize(size);
    QCoreApplication::processEvents();
  }

  // The columns of the page on top, left to right: what a splitter moves.
  std::vector<QWidget*> Columns(int page) {
    ui->pagecontrol1->SetActivePageIndex(page);
    shownPage = page == 0 ? ui->TabSheet1 : ui->TabSheet2;
    QCoreApplication::processEvents();
    if (page == 0)
      return {ui->kan->parentWidget(), ui->rad->parentWidget(), ui->tp->parentWidget(), ui->sate->parentWidget()};
    return {ui->kantt->parentWidget(), ui->radtt->parentWidget(), ui->tpt, ui->ulu1};
  }
  std::vector<int> Widths(int page) {
    std::vector<int> widths;
    for (QWidget* column : Columns(page)) widths.push_back(column->width());
    return widths;
  }
  // The grids of each page with the columns each must show at least.
  std::vector<std::pair<grid::TProStringGrid*, int>> Grids(int page) {
    if (page == 0) return {{ui->kan, 2}, {ui->rad, 2}, {ui->tp, 2}, {ui->sate, 2}, {ui->ulu, 2}};
    return {{ui->kantt, 2}, {ui->radtt, 2}, {ui->tpt, 2}, {ui->ulu1, 2}};
  }

  // Everything of `w` lies inside the page Columns() last put on top.
  void ExpectInsidePage(QWidget* w, const char* what) {
    ASSERT_TRUE(shownPage->isAncestorOf(w)) << what;
    const QRect inPage(w->mapTo(shownPage, QPoint(0, 0)), w->size());
    EXPECT_TRUE(shownPage->rect().contains(inPage))
        << what << " at " << inPage.x() << "," << inPage.y() << " " << inPage.width() << "x" << inPage.height()
        << " in " << shownPage->width() << "x" << shownPage->height();
  }

  QWidget* shownPage = nullptr;
};

// The width a cell's text needs to show whole: the text in the cell's font
// with the grid's margins on either side.
int TextWidthNeeded(grid::TProStringGrid* g, int col, int row) {
  const bool fixed = col < g->FixedCols() || row < g->FixedRows();
  const QFontMetrics metrics((fixed ? g->FixedFont() : g->Font()).ToQFont());
  return metrics.horizontalAdvance(g->Cells(col, row)) + 2 * g->TextMargin().X;
}

// What the user sees of a grid at the least size: every column side by
// side with no horizontal scroll bar, each header whole, and in the columns
// that do not give way (all but the names) every cell on screen whole, at
// the width they were designed for.
void ExpectEveryColumnWhole(grid::TProStringGrid* g, const std::vector<int>& design, int nameCol) {
  SCOPED_TRACE(g->Cells(1, 0).toStdString());
  EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
  EXPECT_EQ(g->LeftCol(), g->FixedCols());
  ASSERT_EQ(g->ColCount(), static_cast<int>(design.size()));
  int columns = 0;
  for (int col = 0; col < g->ColCount(); ++col) {
    columns += g->ColWidths(col);
    EXPECT_GE(g->ColWidths(col), TextWidthNeeded(g, col, 0)) << "header of column " << col;
    if (col == nameCol) {
      EXPECT_LE(g->ColWidths(col), design[static_cast<std::size_t>(col)]);
      continue;
    }
    EXPECT_EQ(g->ColWidths(col), design[static_cast<std::size_t>(col)]) << "column " << col;
    for (int row = g->TopRow(); row < std::min(g->RowCount(), g->TopRow() + g->VisibleRowCount() + 1); ++row)
      EXPECT_GE(g->ColWidths(col), TextWidthNeeded(g, col, row)) << "column " << col << " row " << row;
  }
  EXPECT_LE(columns, g->viewport()->width());
}

TEST_F(WindowLayoutTest, AtTheLeastSizeEveryGridShowsEveryColumnTheNamesGiveWayAndNothingIsCut) {
  EXPECT_EQ(form->minimumSize(), QSize(900, 480));
  const struct {
    grid::TProStringGrid* grid;
    std::vector<int> design;
    int nameCol;  // -1: none
  } grids[2][5] = {
      {{ui->kan, {45, 150, 42}, 1},
       {ui->rad, {45, 150, 42}, 1},
       {ui->tp, {40, 50, 33, 49, 39}, -1},
       {ui->sate, {35, 123, 44}, 1},
       {ui->ulu, {40, 170}, 1}},
      {{ui->kantt, {45, 149, 42}, 1},
       {ui->radtt, {45, 150, 42}, 1},
       {ui->tpt, {70, 130}, -1},
       {ui->ulu1, {40, 170}, 1}},
  };
  for (int channels : {0, 300, 4000}) {
    SCOPED_TRACE(channels);
    // Channels in both lists, and the terrestrial transponders.
    Open(Write("sample.bin", listbuilder::SampleFile(channels).file));
    for (void (TForm1::*language)() :
         {&TForm1::Polski1Click, &TForm1::Angielski1Click, &TForm1::Grecki1Click, &TForm1::Niemiecki1Click}) {
      (form.get()->*language)();
      SCOPED_TRACE(model.UILanguage);
      for (bool searching : {false, true}) {
        SCOPED_TRACE(searching ? "search panel shown" : "search panel put away");
        if (searching != ui->Szukaj1->Checked()) form->Szukaj1Click();
        ResizeTo(form->minimumSize());
        ASSERT_EQ(form->size(), form->minimumSize());
        for (int page : {0, 1}) {
          SCOPED_TRACE(page);
          for (QWidget* column : Columns(page)) ExpectInsidePage(column, "column");
          for (const auto& g : grids[page]) {
            if (!g.grid) continue;
            ExpectEveryColumnWhole(g.grid, g.design, g.nameCol);
            ExpectInsidePage(g.grid, "grid");
          }
        }
        // The satellites and the groups share their column's height; each
        // shows its header and rows, and the memo shows its whole height.
        Columns(0);
        EXPECT_GE(ui->sate->height(), HeightOfRows(ui->sate, 3));
        EXPECT_GE(ui->ulu->height(), HeightOfRows(ui->ulu, 3));
        EXPECT_GE(ui->ulu->mapTo(form.get(), QPoint()).y(),
                  ui->MMJPanel3->mapTo(form.get(), QPoint()).y() + ui->MMJPanel3->height());
        EXPECT_EQ(ui->inf->height(), 150);
        ExpectInsidePage(ui->inf, "memo");
        ExpectInsidePage(ui->MMJPanel3, "group caption");
      }
    }
  }
}

// A filtered view's headers ask the most of the name columns: they too show
// whole at the least size.
TEST_F(WindowLayoutTest, AtTheLeastSizeTheFilteredViewsHeadersShowWhole) {
  for (void (TForm1::*language)() :
       {&TForm1::Polski1Click, &TForm1::Angielski1Click, &TForm1::Grecki1Click, &TForm1::Niemiecki1Click}) {
    (form.get()->*language)();
    SCOPED_TRACE(model.UILanguage);
    ResizeTo(form->minimumSize());
    Columns(0);
    form->sateClickCell(ui->sate, 2, 1);
    EXPECT_GE(ui->sate->ColWidths(1), TextWidthNeeded(ui->sate, 1, 0));
    form->uluClickCell(ui->ulu, 1, 1);
    EXPECT_GE(ui->ulu->ColWidths(1), TextWidthNeeded(ui->ulu, 1, 0));
    form->uluClickCell(ui->ulu, 0, 1);  // back to every channel
  }
}

TEST_F(WindowLayoutTest, TheDesignSizeShowsEveryColumnOfTheListsWhole) {
  ResizeTo(kDesignSize);
  Columns(0);
  EXPECT_EQ(ui->kan->width(), WidthOfColumns(ui->kan, 3) + 2);
  EXPECT_EQ(ui->rad->width(), WidthOfColumns(ui->rad, 3) + 2);
  EXPECT_EQ(ui->tp->width(), WidthOfColumns(ui->tp, 5) + 2);
  // The satellites' column takes the rest; the groups show all 16 rows.
  EXPECT_GE(ui->sate->width(), WidthOfColumns(ui->sate, 3));
  EXPECT_EQ(ui->ulu->height(), HeightOfRows(ui->ulu, 16));
  EXPECT_EQ(ui->inf->height(), 150);
  Columns(1);
  EXPECT_EQ(ui->kantt->width(), WidthOfColumns(ui->kantt, 3) + 2);
  EXPECT_EQ(ui->radtt->width(), WidthOfColumns(ui->radtt, 3) + 2);
  EXPECT_EQ(ui->tpt->width(), WidthOfColumns(ui->tpt, 2) + 2);
}

TEST_F(WindowLayoutTest, ExtraWidthIsSharedInProportionToTheDesignWidths) {
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    ResizeTo(kDesignSize);
    const std::vector<int> design = Widths(page);
    ResizeTo(QSize(1920, 1080));
    const std::vector<int> large = Widths(page);
    int designSum = 0, largeSum = 0;
    for (std::size_t i = 0; i < design.size(); ++i) {
      designSum += design[i];
      largeSum += large[i];
    }
    EXPECT_EQ(largeSum - designSum, 920);
    for (std::size_t i = 0; i < design.size(); ++i)
      EXPECT_NEAR(large[i], design[i] * double(largeSum) / designSum, 1.0) << "column " << i;
  }
}

TEST_F(WindowLayoutTest, TheSplittersMoveTheColumnsAndTheGroupPane) {
  ResizeTo(kDesignSize);
  const std::vector<int> before = Widths(0);
  // The splitter right of the TV column, dragged 20 pixels left: the
  // satellites' column at the right end takes the width.
  controls::TViewSplit* split = ui->ViewSplits[0];
  QTest::mousePress(split, Qt::LeftButton, {}, QPoint(3, 100));
  QTest::mouseRelease(split, Qt::LeftButton, {}, QPoint(-17, 100));
  const std::vector<int> dragged = Widths(0);
  EXPECT_EQ(dragged[0], before[0] - 20);
  EXPECT_EQ(dragged[1], before[1]);
  EXPECT_EQ(dragged[2], before[2]);
  EXPECT_EQ(dragged[3], before[3] + 20);
  // A larger window keeps the dragged proportions.
  ResizeTo(QSize(1920, 1080));
  const std::vector<int> large = Widths(0);
  EXPECT_NEAR(double(large[0]) / large[1], double(dragged[0]) / dragged[1], 0.01);

  // The splitter between the satellites and the groups, dragged 60 pixels
  // up, gives the groups' grid the room; their caption keeps its height.
  ResizeTo(kDesignSize);
  controls::TViewSplit* groupSplit = ui->ViewSplits[4];
  const int groups = ui->ulu->height(), caption = ui->MMJPanel3->height(), satellites = ui->sate->height();
  QTest::mousePress(groupSplit, Qt::LeftButton, {}, QPoint(100, 3));
  QTest::mouseRelease(groupSplit, Qt::LeftButton, {}, QPoint(100, -57));
  EXPECT_EQ(ui->ulu->height(), groups + 60);
  EXPECT_EQ(ui->MMJPanel3->height(), caption);
  EXPECT_EQ(ui->sate->height(), satellites - 60);
  // The pane keeps that height in a taller window.
  ResizeTo(QSize(1000, 900));
  EXPECT_EQ(ui->ulu->height(), groups + 60);
}

// The widths of the grids' columns, as designed.
struct DesignedColumns {
  grid::TProStringGrid* grid;
  std::vector<int> widths;
};

// How far the grid's columns leave its client area empty on the right.
int EmptyBand(grid::TProStringGrid* g) {
  int band = g->viewport()->width();
  for (int c = 0; c < g->ColCount(); ++c) band -= g->ColWidths(c);
  return band;
}

class GridWidthTest : public WindowLayoutTest {
 protected:
  std::vector<DesignedColumns> Designed(int page) {
    if (page == 0)
      return {{ui->kan, {45, 150, 42}},
              {ui->rad, {45, 150, 42}},
              {ui->tp, {40, 50, 33, 49, 39}},
              {ui->sate, {35, 123, 44}},
              {ui->ulu, {40, 170}}};
    return {{ui->kantt, {45, 149, 42}}, {ui->radtt, {45, 150, 42}}, {ui->tpt, {70, 130}}, {ui->ulu1, {40, 170}}};
  }
  static std::vector<int> WidthsOf(grid::TProStringGrid* g) {
    std::vector<int> widths;
    for (int c = 0; c < g->ColCount(); ++c) widths.push_back(g->ColWidths(c));
    return widths;
  }
  // No grid of the page leaves an empty band right of its columns, and none
  // of its columns is narrower than designed.
  void ExpectFilled(int page) {
    Columns(page);
    for (const DesignedColumns& d : Designed(page)) {
      SCOPED_TRACE(d.grid->Cells(1, 0).toStdString());
      EXPECT_GE(EmptyBand(d.grid), 0);
      EXPECT_LE(EmptyBand(d.grid), 2);
      const std::vector<int> widths = WidthsOf(d.grid);
      ASSERT_EQ(widths.size(), d.widths.size());
      for (std::size_t c = 0; c < widths.size(); ++c) EXPECT_GE(widths[c], d.widths[c]) << "column " << c;
    }
  }
  void ExpectDesigned(int page) {
    Columns(page);
    for (const DesignedColumns& d : Designed(page))
      EXPECT_EQ(WidthsOf(d.grid), d.widths) << d.grid->Cells(1, 0).toStdString();
  }
};

// In a window larger than designed the names take each grid's extra width
// (the transponders share it among their data): no grid shows an empty
// band, also after a filter has taken most rows and the scroll bar away.
// Back at the design size the columns have their design widths again.
TEST_F(GridWidthTest, LargerThanDesignedTheNamesFillTheGridsAndComeBackWhenSmaller) {
  for (QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.width());
    ResizeTo(size);
    for (int page : {0, 1}) ExpectFilled(page);
    form->tpClickCell(ui->tp, 1, 1);
    ExpectFilled(0);
    form->sateClickCell(ui->sate, 0, 1);
    ExpectFilled(0);
    // The transponders share their extra in proportion to their design.
    EXPECT_NEAR(double(ui->tp->ColWidths(3)) / ui->tp->ColWidths(4), 49.0 / 39, 0.05);
  }
  ResizeTo(kDesignSize);
  for (int page : {0, 1}) ExpectDesigned(page);
}

// A splitter dragged makes the column left of it narrower and the last one
// wider: the narrower grid's name gives way, with no scroll bar across it;
// the grids of the last column fill it; the others keep their design widths.
TEST_F(GridWidthTest, ASplitterDragFitsTheGridsAgain) {
  ResizeTo(kDesignSize);
  controls::TViewSplit* split = ui->ViewSplits[0];
  QTest::mousePress(split, Qt::LeftButton, {}, QPoint(3, 100));
  QTest::mouseRelease(split, Qt::LeftButton, {}, QPoint(-37, 100));
  Columns(0);
  EXPECT_EQ(ui->kan->ColWidths(0), 45);
  EXPECT_LT(ui->kan->ColWidths(1), 150);
  EXPECT_EQ(ui->kan->ColWidths(2), 42);
  EXPECT_EQ(EmptyBand(ui->kan), 0);
  EXPECT_FALSE(ui->kan->horizontalScrollBar()->isVisible());
  EXPECT_EQ(WidthsOf(ui->rad), (std::vector<int>{45, 150, 42}));
  for (grid::TProStringGrid* g : {ui->sate, ui->ulu}) {
    EXPECT_GE(EmptyBand(g), 0);
    EXPECT_LE(EmptyBand(g), 2);
  }
}

TEST(ShareWidths, ColumnsTooNarrowForTheirShareKeepTheirLeastAndTheOthersShareTheRest) {
  const struct {
    int room;
    std::vector<double> shares;
    std::vector<int> least;
    std::vector<int> widths;
  } cases[] = {
      {400, {100, 100, 200}, {10, 10, 10}, {100, 100, 200}},  // as designed
      {800, {100, 100, 200}, {10, 10, 10}, {200, 200, 400}},  // in proportion
      {200, {100, 100, 200}, {80, 10, 10}, {80, 40, 80}},     // the first at its least
      {100, {100, 100, 200}, {80, 10, 40}, {80, 10, 40}},     // too narrow for all: each at its least
      {300, {0, 100, 200}, {50, 10, 10}, {50, 83, 167}},      // no share of its own
  };
  for (const auto& c : cases) EXPECT_EQ(ShareWidths(c.room, c.shares, c.least), c.widths) << c.room;
}

}  // namespace
}  // namespace editor::testing
