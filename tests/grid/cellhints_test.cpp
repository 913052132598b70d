// The hint of an anchor in an HTML cell and where a comment cell's hint
// shows; a grid's hint shows in its own colour and goes as a tooltip goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "grid/htmlhintwindow.h"
#include "grid/prostringgrid.h"
#include "progridprobe.h"
#include "tests/grid/gridrender.h"

namespace grid {
namespace {

TEST(CellHints, AnAnchorGivesItsHintThroughOnAnchorHintAndACommentShowsAtItsCorner) {
  gridtest::ProbeGrid grid;
  gridtest::Fill(grid, 4, 8);
  grid.setFrameShape(QFrame::NoFrame);
  grid.SetColWidths(1, 150);
  gridtest::Show(grid, 300, 200);
  grid.SetCells(1, 2, "<A HREF=\"doc://one\">linklinklink</A> and more text");
  // Asks for the hint at dx pixels from the cell's left edge and 10 pixels down. It also hands
  // back where the grid would show the hint.
  auto hintAt = [&](int col, int row, int dx, TPoint* where = nullptr) {
    const TRect r = grid.CellRect(col, row);
    TPoint at;
    const QString hint = grid.CellHintAt({col, row}, r.Left + dx, r.Top + 10, at);
    if (where) *where = at;
    return hint;
  };
  std::vector<QString> asked;
  // The handler gets the anchor's href and may rewrite it into the hint text. Every call is
  // recorded, so the test can check the handler runs only over the anchor.
  grid.OnAnchorHint = [&](QObject*, int row, int col, QString& anchor) {
    asked.push_back(anchor);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 1);
    anchor = "Open " + anchor;
  };
  // With AnchorHint off the grid neither shows a hint nor asks the handler.
  EXPECT_EQ(hintAt(1, 2, 10), "") << "no anchor hint unless AnchorHint";
  EXPECT_TRUE(asked.empty());
  grid.SetAnchorHint(true);
  EXPECT_EQ(hintAt(1, 2, 10), "Open doc://one");
  // Column 1 is 150 pixels wide, so 140 pixels in lies on "and more text", past the anchor. There
  // the handler is not asked, and the record still holds a single call.
  EXPECT_EQ(hintAt(1, 2, 140), "") << "beside the anchor there is none";
  EXPECT_EQ(asked, std::vector<QString>{"doc://one"});

  grid.CreateCellGraphic(2, 4)->CellType = TCellType::ctComment;
  // The handler returns "note" for any cell, so only the place where the hint shows distinguishes
  // the comment cell.
  grid.OnGridHint = [](QObject*, int, int, QString& hint) { hint = "note"; };
  TPoint where;
  EXPECT_EQ(hintAt(2, 4, 5, &where), "note");
  const TRect r = grid.CellRect(2, 4);
  EXPECT_EQ(where, (TPoint{r.Right, r.Top})) << "a comment's hint shows at the cell's top-right corner";
}


// Asks `grid` for the hint of cell (col, row) as the application does when
// the mouse rests there.
void RestOn(TProStringGrid& grid, int col, int row) {
  // The mouse is first moved to the cell's centre so the grid knows which cell it rests on. The
  // help event then carries that point in grid coordinates and in screen coordinates, as a real
  // tooltip request would.
  const QPoint at = grid.CellRect(col, row).ToQRect().center();
  QTest::mouseMove(grid.viewport(), at);
  QHelpEvent rest(QEvent::ToolTip, grid.viewport()->mapTo(&grid, at), grid.viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(&grid, &rest);
}

TEST(CellHints, AGridsHintColourIsItsOwn) {
  const QColor tooltips = QToolTip::palette().color(QPalette::ToolTipBase);
  constexpr TColor kRed = 0x0000FF;
  gridtest::ProbeGrid red, plain;
  for (gridtest::ProbeGrid* g : {&red, &plain}) {
    gridtest::Fill(*g, 4, 5);
    g->SetHintShowCells(true);
    gridtest::Show(*g, 300, 150);
  }
  // Only this grid gets its own hint colour. The other grid shows what a grid does by default.
  red.SetHintColor(kRed);

  RestOn(red, 1, 2);
  TCellHintWindow* hint = red.CellHintWindow();
  ASSERT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->Caption(), "1,2");
  const QImage shown = hint->grab().toImage();
  // The pixel at (2, 2) lies inside the window's frame and clear of the text, so it shows the
  // background colour.
  EXPECT_EQ(gridtest::At(shown, 2, 2), kRed) << "inside the frame, clear of the text";
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), tooltips) << "other tooltips keep their colour";

  RestOn(plain, 2, 3);
  EXPECT_TRUE(plain.CellHintWindow()->isVisible());
  // A grid with no hint colour set uses the system's info background.
  EXPECT_EQ(plain.CellHintWindow()->Color(), platform::ui::clInfoBk);
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), tooltips);
}

TEST(CellHints, TheHintGoesAsATooltipGoes) {
  struct Case {
    const char* name;
    std::function<void(TProStringGrid&)> act;
    bool gone;
  };
  // Keys other than Shift, a click, moving to another cell, leaving the viewport and resting on an
  // empty cell all hide the hint. Shift alone and moving within the same cell keep it.
  const Case cases[] = {
      {"a key", [](TProStringGrid& g) { QTest::keyClick(&g, Qt::Key_A); }, true},
      {"Shift alone", [](TProStringGrid& g) { QTest::keyPress(&g, Qt::Key_Shift); }, false},
      {"a click", [](TProStringGrid& g) { QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(5, 5)); }, true},
      {"another cell", [](TProStringGrid& g) { QTest::mouseMove(g.viewport(), g.CellRect(3, 4).ToQRect().center()); },
       true},
      {"the same cell", [](TProStringGrid& g) { QTest::mouseMove(g.viewport(), g.CellRect(1, 2).ToQRect().topLeft() + QPoint(2, 2)); },
       false},
      {"leaving the grid",
       [](TProStringGrid& g) {
         QEvent leave(QEvent::Leave);
         QCoreApplication::sendEvent(g.viewport(), &leave);
       },
       true},
      {"a cell without a hint", [](TProStringGrid& g) { RestOn(g, 3, 4); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gridtest::ProbeGrid grid;
    gridtest::Fill(grid, 4, 5);
    grid.SetHintShowCells(true);
    // Cell (3, 4) is emptied, so resting on it asks for a hint the grid does not have, and the
    // window must close.
    grid.SetCells(3, 4, "");  // a cell without text has no hint
    // The grid needs focus so the key presses of the first two cases reach it.
    ASSERT_TRUE(gridtest::ShowFocused(grid));
    RestOn(grid, 1, 2);
    ASSERT_TRUE(grid.CellHintWindow()->isVisible());
    c.act(grid);
    EXPECT_EQ(grid.CellHintWindow()->isVisible(), !c.gone);
  }
}

}  // namespace
}  // namespace grid
