// Keyboard, mouse buttons, wheel and mouse moves on a real grid, driven the
// way a user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <tuple>
#include <vector>

#include "grid/gridfooter.h"
#include "grid/htmlhintwindow.h"
#include "grid/prostringgrid.h"
#include "platform/ui/popupmenu.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::Show;
using platform::ui::TGridOption;
using platform::ui::TShiftStateItem;

// 4 columns x 40 rows of 50 x 20 pixel cells, one fixed row and column,
// shown 300 x 200 without a frame: cell (c, r) starts at (50c, 20r) while
// nothing is scrolled.
class GridInput : public testing::Test {
 protected:
  // The frame is taken off before the grid is shown, so viewport pixels and the cell pixels that
  // the tests compute line up from the first event on.
  void SetUp() override {
    Fill(grid, 4, 40);
    grid.setFrameShape(QFrame::NoFrame);
    Show(grid, 300, 200);
  }
  // Integer midpoint of the cell's rectangle; for cell (2, 3) in the unscrolled grid this is about
  // (125, 70), well away from any border that could start a sizing or moving drag.
  QPoint CellCentre(int col, int row) {
    const TRect r = grid.CellRect(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // Builds the wheel event by hand because QTest has no wheel helper; an angle delta of 120 is one
  // notch in Qt's units, and a negative count turns the wheel towards the user, which moves down.
  void Wheel(int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Aims at column 1 of the top visible row, so the event always lands on a data cell of the
    // current page however far the grid is scrolled.
    const QPoint at = CellCentre(1, grid.TopRow());
    QWheelEvent e(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously to the viewport, so the grid's row and zoom can be checked
    // as soon as this returns.
    QApplication::sendEvent(grid.viewport(), &e);
  }
  // gtest builds a new fixture for each test, so each test starts from the grid SetUp leaves.
  TProStringGrid grid;
};

TEST_F(GridInput, ClicksReachTheirEventsOnDataAndHeaderCells) {
  // The grid's cell events report (row, col), while CellCentre takes (col, row); the expected
  // pairs below are therefore written row first.
  std::vector<std::pair<int, int>> clicks, doubles, rights;
  grid.OnDblClickCell = [&](QObject*, int row, int col) { doubles.emplace_back(row, col); };
  grid.OnRightClickCell = [&](QObject*, int row, int col) { rights.emplace_back(row, col); };
  int rowWhenClicked = -1;
  // Recording Row() inside the handler shows whether the selection had already moved when the
  // event fired.
  grid.OnClickCell = [&](QObject*, int row, int col) {
    clicks.emplace_back(row, col);
    rowWhenClicked = grid.Row();
  };

  // A click at cell (2, 3) is expected as (3, 2) in row-first order; the header click after it
  // leaves Row() at 3.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 3));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 0));
  // The right click goes only to OnRightClickCell, which is why clicks still holds exactly two
  // entries afterwards.
  QTest::mouseClick(grid.viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(1, 5));
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0], std::make_pair(3, 2));
  EXPECT_EQ(clicks[1], std::make_pair(0, 2)) << "the header row reports its clicks too";
  EXPECT_EQ(rowWhenClicked, 3) << "the click selects before the handler runs; a header click selects nothing";
  ASSERT_EQ(rights.size(), 1u);
  EXPECT_EQ(rights[0], std::make_pair(5, 1));

  // Double clicks are checked on a data cell and on the header row, in that order.
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 4));
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 0));
  ASSERT_EQ(doubles.size(), 2u);
  EXPECT_EQ(doubles[0], std::make_pair(4, 1));
  EXPECT_EQ(doubles[1], std::make_pair(0, 1));
}

TEST_F(GridInput, ARightClickOpensThePopupMenuAtTheMouse) {
  // The menu records where Popup was asked to open instead of showing anything, so the position
  // can be compared.
  struct Menu : platform::ui::TPopupMenu {
    std::vector<QPoint> opened;
    void Popup(int X, int Y) override { opened.emplace_back(X, Y); }
  } menu;
  grid.SetPopupMenu(&menu);
  const QPoint at = CellCentre(2, 6);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_TRUE(menu.opened.empty()) << "a left click opens no menu";
  QTest::mouseClick(grid.viewport(), Qt::RightButton, Qt::NoModifier, at);
  ASSERT_EQ(menu.opened.size(), 1u);
  // The popup position is the mouse position mapped to global screen coordinates, not the viewport
  // position.
  EXPECT_EQ(menu.opened[0], grid.viewport()->mapToGlobal(at));
  // MouseCoord maps the same point back to row 6, so the menu was opened over the row that was
  // clicked.
  EXPECT_EQ(grid.MouseCoord(at.x(), at.y()).Y, 6);
}

TEST_F(GridInput, ARowDraggedByItsFixedCellMovesOnceAfterItsCells) {
  // Range selection is switched off so that a drag starting in the fixed column can only mean a
  // row move.
  grid.SetOptions(grid.Options().With(TGridOption::goRowMoving, true).With(TGridOption::goRangeSelect, false));
  std::vector<std::pair<int, int>> moves;
  QString movedText;
  grid.OnRowMoved = [&](QObject*, int from, int to) {
    moves.emplace_back(from, to);
    // Fill writes "col,row" into each cell, so the text read here shows which original row now
    // sits at the target.
    movedText = grid.Cells(1, to);
  };
  // The drag passes rows 4 and 5 before release, yet only one move, from 2 to 5, may be reported.
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 2));
  QTest::mouseMove(grid.viewport(), CellCentre(0, 4));
  QTest::mouseMove(grid.viewport(), CellCentre(0, 5));
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 5));
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], std::make_pair(2, 5));
  // Row 2's cells arrive at row 5 and rows 3 to 5 shift up by one, so row 2 now holds "1,3".
  EXPECT_EQ(movedText, "1,2") << "the handler sees the cells already moved";
  EXPECT_EQ(grid.Cells(1, 2), "1,3");
}

// Alt with Up, Down, Home or End moves a row exactly where a drag by its
// fixed cell would, and the owner hears of it once, as of a drag; Home and
// End are the row's move there, not the grid's own first and last row or
// column.
TEST(GridRowMoveKeys, TheKeysMoveARowWhereADragMovesOne) {
  // Each case names a setup tweak, applied before the grid is shown, and says whether the Alt keys
  // and the drag should move rows under it.
  struct Case {
    const char* name;
    std::function<void(TProStringGrid&)> set;
    bool moves;
  };
  // Only the first case keeps row moving working; the others turn it off, make the fixed column
  // select rows, or put a tree node into it.
  const Case cases[] = {
      {"row moving", [](TProStringGrid&) {}, true},
      {"row moving off", [](TProStringGrid& g) { g.SetOptions(g.Options().With(TGridOption::goRowMoving, false)); },
       false},
      {"the fixed column selects rows", [](TProStringGrid& g) { g.MouseActions().RowSelect = true; }, false},
      {"the fixed column holds a tree's nodes",
       [](TProStringGrid& g) { g.CreateCellGraphic(0, 1)->CellType = TCellType::ctNode; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh grid for each case keeps one case's options out of the next.
    TProStringGrid grid;
    Fill(grid, 4, 12);
    grid.setFrameShape(QFrame::NoFrame);
    grid.SetOptions(grid.Options()
                        .With(TGridOption::goRowMoving, true)
                        .With(TGridOption::goRangeSelect, false)
                        .With(TGridOption::goRowSelect, true));
    // Plain Home and End are set to go to the first and last row, so the non-moving cases can show
    // that Alt with them does not fall back to that.
    grid.Navigation().HomeEndKey = THomeEndAction::heFirstLastRow;
    c.set(grid);
    Show(grid, 300, 200);
    std::vector<std::pair<int, int>> moves;
    QString movedText;
    grid.OnRowMoved = [&](QObject*, int from, int to) {
      moves.emplace_back(from, to);
      movedText = grid.Cells(1, to);
    };
    // Traced: Alt+Down moves 5 to 6, Alt+Up moves 6 to 5, and Alt+Up again moves 5 to 4; row 5's
    // original text "1,5" ends in row 4, and the current row ends at 4.
    grid.SetRow(5);

    QTest::keyClick(&grid, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(&grid, Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(&grid, Qt::Key_Up, Qt::AltModifier);
    if (c.moves) {
      EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{5, 6}, {6, 5}, {5, 4}}));
      EXPECT_EQ(movedText, "1,5") << "the owner sees the cells already moved";
      EXPECT_EQ(grid.Row(), 4) << "the moved row stays current";
    } else {
      EXPECT_TRUE(moves.empty());
      EXPECT_EQ(grid.Row(), 5) << "the keys do not stand in for Up and Down";
    }
    moves.clear();
    // From row 4, Alt+End moves the row to 11, the last of 12 rows; Alt+Home then moves it to 1,
    // the first row below the fixed row, so "1,5" ends up in row 1.
    QTest::keyClick(&grid, Qt::Key_End, Qt::AltModifier);
    QTest::keyClick(&grid, Qt::Key_Home, Qt::AltModifier);
    if (c.moves) {
      EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{4, 11}, {11, 1}}));
      EXPECT_EQ(grid.Cells(1, 1), "1,5");
      EXPECT_EQ(grid.Row(), 1);
    } else {
      EXPECT_TRUE(moves.empty());
      EXPECT_EQ(grid.Row(), 5) << "the keys do not stand in for Home and End";
    }

    // The mouse agrees.
    moves.clear();
    // The press and the release are 5 pixels inside the top-left corner of the fixed cells of rows
    // 3 and 7, clear of the cell borders.
    const TRect from = grid.CellRect(0, 3), to = grid.CellRect(0, 7);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, {from.Left + 5, from.Top + 5});
    QTest::mouseMove(grid.viewport(), {to.Left + 5, to.Top + 5});
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, {to.Left + 5, to.Top + 5});
    EXPECT_EQ(moves.empty(), !c.moves) << "a drag moves a row exactly where the keys do";
  }
}

TEST_F(GridInput, WithRangeSelectionInsteadTheSameDragSelectsRows) {
  // Row moving off and range selection on, so the same kind of drag, this time over column 1, only
  // selects.
  grid.SetOptions(grid.Options().With(TGridOption::goRowMoving, false).With(TGridOption::goRangeSelect, true)
                      .With(TGridOption::goRowSelect, true));
  int moves = 0;
  grid.OnRowMoved = [&](QObject*, int, int) { ++moves; };
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 2));
  QTest::mouseMove(grid.viewport(), CellCentre(1, 4));
  QTest::mouseMove(grid.viewport(), CellCentre(1, 5));
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 5));
  EXPECT_EQ(moves, 0);
  // The drag from row 2 to row 5 selects rows 2 through 5 and leaves the text in place.
  EXPECT_EQ(grid.Selection().Top, 2);
  EXPECT_EQ(grid.Selection().Bottom, 5);
  EXPECT_EQ(grid.Cells(1, 2), "1,2");
}

TEST_F(GridInput, TheWheelMovesByTheLinesPerNotchWithinTheDataRows) {
  // One fixed footer turns the last row, 39, into a footer, which the wheel must not reach.
  grid.SetFixedFooters(1);
  // The test takes the grid's own lines-per-notch value instead of fixing a number, and only
  // requires it to be positive.
  const int lines = grid.WheelScrollLines();
  ASSERT_GT(lines, 0);
  // One notch towards the user from row 1 lands on row 1 + lines.
  Wheel(-1);
  EXPECT_EQ(grid.Row(), 1 + lines);
  // Two notches up from 1 + lines would pass row 1, so the row stops at 1.
  Wheel(2);
  EXPECT_EQ(grid.Row(), 1) << "clamped to the first data row";
  // A hundred notches down stop at 38, the last row above the footer.
  Wheel(-100);
  EXPECT_EQ(grid.Row(), 38) << "clamped above the footer row";

  grid.SetEnableWheel(false);
  Wheel(1);
  EXPECT_EQ(grid.Row(), 38) << "the wheel switched off moves nothing";
}

TEST_F(GridInput, CtrlWheelZoomsWithinTenSteps) {
  // IntelliZoom is on unless switched off, so Ctrl+wheel zooms here.
  const int lines = grid.WheelScrollLines();
  // One notch down zooms in by lines: each width and height grows by that much, e.g. 50 to 50 +
  // lines, and the current row stays 1.
  Wheel(-1, Qt::ControlModifier);
  EXPECT_EQ(grid.ZoomDelta(), lines);
  EXPECT_EQ(grid.ColWidths(1), 50 + lines);
  EXPECT_EQ(grid.RowHeights(1), 20 + lines);
  EXPECT_EQ(grid.Row(), 1) << "zooming moves no row";

  // With IntelliZoom off, the same Ctrl+wheel is taken as a plain scroll and the zoom keeps its
  // value.
  grid.SetIntelliZoom(false);
  Wheel(-1, Qt::ControlModifier);
  EXPECT_EQ(grid.ZoomDelta(), lines) << "without IntelliZoom Ctrl+wheel scrolls";
  EXPECT_EQ(grid.Row(), 1 + lines);
}

TEST_F(GridInput, ZoomStopsAtTen) {
  // Eleven steps of +1 stop at 10, so column 1 grows from 50 to 60.
  for (int i = 0; i < 11; ++i) grid.Zoom(1);
  EXPECT_EQ(grid.ZoomDelta(), 10);
  EXPECT_EQ(grid.ColWidths(1), 60);
  // From 10, a step of -25 would reach -15, past the -10 limit, so nothing of it is applied.
  grid.Zoom(-25);
  EXPECT_EQ(grid.ZoomDelta(), 10) << "a zoom past -10 is refused whole";
  grid.SetColWidths(2, 3);
  // The zoom drops from 10 to 5, so column 1 goes from 60 to 55, while column 2's width of 3 would
  // go negative and is left as it is.
  grid.Zoom(-5);
  EXPECT_EQ(grid.ColWidths(2), 3) << "a width that would reach 0 stays";
  EXPECT_EQ(grid.ColWidths(1), 55);
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int startRow;
  int expectedRow;
  // gtest prints the case name in failure messages instead of the raw bytes of the struct.
  friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

// The fixture combines GridInput's shown grid with a KeyCase parameter.
class RowSelectKeys : public GridInput, public testing::WithParamInterface<KeyCase> {};

// In a row-select grid (as every list of the editor is) the keys move rows.
TEST_P(RowSelectKeys, MoveTheCurrentRow) {
  const KeyCase& c = GetParam();
  grid.SetOptions(grid.Options().With(TGridOption::goRowSelect, true));
  grid.SetRow(c.startRow);
  QTest::keyClick(&grid, c.key, c.modifiers);
  EXPECT_EQ(grid.Row(), c.expectedRow);
  // The current row must lie between TopRow and TopRow + VisibleRowCount - 1 after the key.
  EXPECT_GE(grid.Row(), grid.TopRow()) << "the current row is on screen";
  EXPECT_LT(grid.Row(), grid.TopRow() + grid.VisibleRowCount());
}

// With 20-pixel rows in a 200-pixel view, PageDown goes from 1 to 9 and PageUp from 20 to 12, a
// move of 8 rows each; Ctrl+End reaches 39, the last row.
INSTANTIATE_TEST_SUITE_P(
    Keys, RowSelectKeys,
    testing::Values(KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, 5, 6}, KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, 5, 4},
                    KeyCase{"RightIsDown", Qt::Key_Right, Qt::NoModifier, 5, 6},
                    KeyCase{"LeftIsUp", Qt::Key_Left, Qt::NoModifier, 5, 4},
                    KeyCase{"UpStopsAtFirstDataRow", Qt::Key_Up, Qt::NoModifier, 1, 1},
                    KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, 1, 9},
                    KeyCase{"PageUp", Qt::Key_PageUp, Qt::NoModifier, 20, 12},
                    KeyCase{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, 20, 1},
                    KeyCase{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, 3, 39},
                    KeyCase{"HomeKeepsTheRow", Qt::Key_Home, Qt::NoModifier, 7, 7}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(GridInput, HomeAndEndFollowHomeEndKey) {
  grid.Navigation().HomeEndKey = THomeEndAction::heFirstLastRow;
  grid.SetRow(10);
  QTest::keyClick(&grid, Qt::Key_End);
  EXPECT_EQ(grid.Row(), 39);
  // Home also scrolls back to the top: TopRow returns to 1.
  QTest::keyClick(&grid, Qt::Key_Home);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.TopRow(), 1);
  // Adding a footer after the fact makes End stop at 38 instead of 39.
  grid.SetFixedFooters(1);
  QTest::keyClick(&grid, Qt::Key_End);
  EXPECT_EQ(grid.Row(), 38) << "the footer row is not a data row";
}

TEST_F(GridInput, EndWithAVisibleFloatingFooterStopsAboveIt) {
  // Rows 0 to 4; with the floating footer visible, End is expected to stop at 3, one above the
  // last row.
  grid.SetRowCount(5);
  grid.FloatingFooter().SetVisible(true);
  grid.Navigation().HomeEndKey = THomeEndAction::heFirstLastRow;
  QTest::keyClick(&grid, Qt::Key_End);
  EXPECT_EQ(grid.Row(), 3);
}

// Scrolled away with the scroll bar, the first cell is off screen while it
// is still current; the keys that go there bring it back.
TEST_F(GridInput, NavigationKeysShowTheirCellAlsoWhenItIsCurrentAlready) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool rowSelect;
  };
  // Ctrl+Home is tried with and without row select, Up with row select, and PageUp without it.
  for (const Case c : {Case{Qt::Key_Home, Qt::ControlModifier, false}, Case{Qt::Key_Home, Qt::ControlModifier, true},
                       Case{Qt::Key_Up, Qt::NoModifier, true}, Case{Qt::Key_PageUp, Qt::NoModifier, false}}) {
    grid.SetOptions(grid.Options().With(TGridOption::goRowSelect, c.rowSelect));
    grid.SetRow(1);
    // Moving the scroll bar scrolls the view without moving the current row, which the assertion
    // on TopRow checks before the key is sent.
    grid.verticalScrollBar()->setValue(20);
    ASSERT_GT(grid.TopRow(), 1);
    // Row 1 is already current, so each key leaves the row alone and is expected only to scroll it
    // back into view.
    QTest::keyClick(&grid, c.key, c.modifiers);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.TopRow(), 1) << "key " << c.key << " row select " << c.rowSelect;
  }
}

TEST_F(GridInput, MouseMovesReachOnMouseMoveWithShiftAndPosition) {
  std::vector<std::pair<QPoint, bool>> moves;
  // The handler records the viewport position and whether Shift was down.
  grid.OnMouseMove = [&](QObject*, TShiftState shift, int x, int y) {
    moves.emplace_back(QPoint(x, y), shift.Contains(TShiftStateItem::ssShift));
  };
  QTest::mouseMove(grid.viewport(), QPoint(70, 45));
  // QTest::mouseMove takes no modifiers, so the Shift move is built as a QMouseEvent and sent
  // directly.
  QMouseEvent shifted(QEvent::MouseMove, QPointF(80, 50), grid.viewport()->mapToGlobal(QPointF(80, 50)),
                      Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
  QApplication::sendEvent(grid.viewport(), &shifted);
  // QTest may deliver more than one move for a single call, so only the last two recorded moves
  // are checked.
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(moves[moves.size() - 2].first, QPoint(70, 45));
  EXPECT_FALSE(moves[moves.size() - 2].second);
  EXPECT_EQ(moves.back().first, QPoint(80, 50));
  EXPECT_TRUE(moves.back().second);
}

TEST_F(GridInput, CtrlClickingADisjunctCellTwiceTakesItOutAgain) {
  // With disjunct cell selection, a plain click starts a list of cells and Ctrl+click adds to it
  // or takes from it.
  grid.MouseActions().DisjunctCellSelect = true;
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(2, 3));
  ASSERT_EQ(grid.DisjunctCells().Count(), 2);
  // PackCell takes (col, row); Ctrl+clicking (2, 3) puts it at index 1, after the plainly clicked
  // (1, 1).
  EXPECT_EQ(grid.DisjunctCells().Items(1), PackCell(2, 3));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(2, 3));
  ASSERT_EQ(grid.DisjunctCells().Count(), 1);
  EXPECT_EQ(grid.DisjunctCells().Items(0), PackCell(1, 1));
  // A plain click throws the list away and starts a new one with (3, 2) alone.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(3, 2));
  ASSERT_EQ(grid.DisjunctCells().Count(), 1) << "a plain click starts the list again";
  EXPECT_EQ(grid.DisjunctCells().Items(0), PackCell(3, 2));
}

TEST_F(GridInput, DoubleClickOnAHeaderBorderSizesTheDataColumnOnly) {
  grid.SetOptions(grid.Options().With(TGridOption::goColSizing, true));
  // The long text in column 1 makes a sizing double click widen that column past 50.
  grid.SetCells(1, 5, "a much longer text than fits");
  std::vector<int> asked, sized;
  grid.OnColumnSize = [&](QObject*, int col, bool&) { asked.push_back(col); };
  grid.OnEndColumnSize = [&](QObject*, int col) { sized.push_back(col); };
  int doubles = 0;
  grid.OnDblClickCell = [&](QObject*, int, int) { ++doubles; };
  // The left border of the first data column is the fixed column's border.
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(51, 10));
  EXPECT_TRUE(sized.empty());
  EXPECT_EQ(grid.ColWidths(0), 50);
  // The right border of column 1.
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(98, 10));
  ASSERT_EQ(sized.size(), 1u);
  EXPECT_EQ(sized[0], 1);
  EXPECT_GT(grid.ColWidths(1), 50);
  EXPECT_EQ(doubles, 1) << "the double click that sized nothing is the cell's";
}


TEST_F(GridInput, AnchorsShowTheHandAndReportEnteringAndLeaving) {
  // Column 1 is widened to 150 so the link text has room and x = Left + 8 falls on it.
  grid.SetColWidths(1, 150);
  grid.SetCells(1, 2, "<A HREF=\"target\">link text</A>");
  std::vector<QString> entered, left;
  grid.OnAnchorEnter = [&](QObject*, int, int, const QString& anchor) { entered.push_back(anchor); };
  grid.OnAnchorExit = [&](QObject*, int, int, const QString& anchor) { left.push_back(anchor); };
  const TRect r = grid.CellRect(1, 2);
  QTest::mouseMove(grid.viewport(), QPoint(r.Left + 8, (r.Top + r.Bottom) / 2));
  // The enter event reports the anchor's HREF value, not its text.
  ASSERT_EQ(entered, std::vector<QString>{"target"});
  EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(grid.viewport(), QPoint(r.Left + 10, (r.Top + r.Bottom) / 2));
  EXPECT_EQ(entered.size(), 1u) << "moving within the anchor enters it once";
  // Moving into another cell reports leaving the anchor and sets the cursor back from the hand.
  QTest::mouseMove(grid.viewport(), CellCentre(2, 5));
  EXPECT_EQ(left, std::vector<QString>{"target"});
  EXPECT_NE(grid.viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(GridInput, ARefusedColumnSizeLeavesTheWidth) {
  grid.SetOptions(grid.Options().With(TGridOption::goColSizing, true));
  // Sizing is refused for column 1 only.
  grid.OnColumnSize = [](QObject*, int col, bool& allow) { allow = col != 1; };
  // Presses on a border, drags 20 pixels to the right and lets go.
  auto drag = [&](int border) {
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border, 10));
    QTest::mouseMove(grid.viewport(), QPoint(border + 20, 10));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border + 20, 10));
  };
  // x = 100 is column 1's right border, and the refusal keeps its width at 50.
  drag(100);
  EXPECT_EQ(grid.ColWidths(1), 50);
  // Column 1 stayed 50 wide, so x = 150 is column 2's right border, and the drag widens it from 50
  // to 70.
  drag(150);
  EXPECT_EQ(grid.ColWidths(2), 70);
}

TEST(GridHints, ShowTheCellTextWhenAskedFor) {
  gridtest::ProbeGrid grid;
  Fill(grid, 4, 8);
  grid.setFrameShape(QFrame::NoFrame);
  Show(grid, 300, 200);
  grid.SetCells(1, 2, "<B>short</B>");
  // Asks for the hint 2 pixels inside the cell's top-left corner and optionally returns where the
  // hint would be placed.
  auto hintAt = [&](int col, int row, TPoint* where = nullptr) {
    const TRect r = grid.CellRect(col, row);
    TPoint at;
    const QString hint = grid.CellHintAt({col, row}, r.Left + 2, r.Top + 2, at);
    if (where) *where = at;
    return hint;
  };
  // Cell hints are off by default, so no hint is given.
  EXPECT_EQ(hintAt(1, 2), "");
  grid.SetHintShowCells(true);
  TPoint where;
  EXPECT_EQ(hintAt(1, 2, &where), "short") << "tags stripped without HTMLHint";
  // Cell (1, 2) spans x from 50 and y from 40 to 60, so the hint is placed at (50, 66).
  EXPECT_EQ(where, (TPoint{50, 60 + 6})) << "6 pixels below the cell";
  grid.SetHTMLHint(true);
  EXPECT_EQ(hintAt(1, 2), "<B>short</B>");
  EXPECT_EQ(hintAt(1, 0), "") << "fixed cells show no cell hint";
  grid.SetHintShowCells(false);
  // With only large-text hints on, a cell gets a hint only when its text does not fit its column:
  // "short" fits, the long text in (2, 3) does not.
  grid.SetHintShowLargeText(true);
  grid.SetCells(2, 3, "a text much wider than its fifty pixel column");
  EXPECT_EQ(hintAt(1, 2), "");
  EXPECT_EQ(hintAt(2, 3), "a text much wider than its fifty pixel column");
  // The handler's text replaces whatever hint the grid worked out.
  grid.OnGridHint = [](QObject*, int, int, QString& hint) { hint = "own"; };
  EXPECT_EQ(hintAt(1, 2), "own") << "the owner has the last word";
}

// Makes MoveColumn public so the tests can call it directly.
class ColumnMoves : public gridtest::ProbeGrid {
 public:
  using ProbeGrid::MoveColumn;
};

TEST(GridColumnMove, TheSortColumnFollowsItsColumn) {
  struct Case {
    int from, to, sortColumn, expected;
  };
  // Moving 1 to 3 shifts columns 2 and 3 left by one, so sort column 2 becomes 1 and 3 becomes 2;
  // moving 3 to 1 shifts 1 and 2 right; column 4, outside the range 1 to 2, stays.
  for (const Case c : {Case{1, 3, 1, 3}, Case{1, 3, 2, 1}, Case{1, 3, 3, 2}, Case{3, 1, 3, 1}, Case{3, 1, 1, 2},
                       Case{3, 1, 2, 3}, Case{1, 2, 4, 4}}) {
    ColumnMoves grid;
    grid.SetColCount(6);
    grid.SortSettings().Column = c.sortColumn;
    // The sort column is set both in the settings and as the first index entry, and both must
    // follow the move.
    grid.SortIndexes().AddIndex(c.sortColumn, false);
    grid.MoveColumn(c.from, c.to);
    EXPECT_EQ(grid.SortSettings().Column, c.expected) << c.from << "->" << c.to << " sort " << c.sortColumn;
    EXPECT_EQ(TSortIndexList::Column(grid.SortIndexes().Items(0)), c.expected);
    EXPECT_TRUE(TSortIndexList::Descending(grid.SortIndexes().Items(0))) << "the direction stays";
  }
}

// The column selection flags follow their columns, also when the flags
// were never grown as far as the moved columns.
TEST(GridColumnMove, TheSelectionFlagsFollowTheirColumns) {
  struct Case {
    int from, to;
    std::vector<int> flagged, expected;
  };
  // Traced: moving 4 to 1 sends flagged column 4 to 1 and pushes flagged column 1 to 2; moving 5
  // to 1 pushes flagged column 2 to 3; moving 4 to 5 leaves column 1 alone; no flags stay none.
  const std::vector<Case> cases = {
      {1, 3, {1}, {3}},         {1, 3, {2, 3}, {1, 2}}, {4, 1, {1, 4}, {1, 2}},
      {1, 4, {1}, {4}},         {5, 1, {2}, {3}},       {4, 5, {1}, {1}},
      {1, 3, {}, {}},
  };
  for (const Case& c : cases) {
    ColumnMoves grid;
    grid.SetColCount(6);
    for (int col : c.flagged) grid.SetColSelect(col, true);
    grid.MoveColumn(c.from, c.to);
    std::vector<int> flagged;
    // Scans every column so that stray flags would also show up in the result.
    for (int col = 0; col < grid.ColCount(); ++col)
      if (grid.ColSelect(col)) flagged.push_back(col);
    EXPECT_EQ(flagged, c.expected) << c.from << "->" << c.to;
  }
}

TEST_F(GridInput, AColumnMovedWithTheMouseTakesItsSelectionFlag) {
  grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goColMoving, true));
  grid.SetColSelect(1, true);
  // Drags in the header row from 10 pixels inside column 1 to 10 pixels inside column 3.
  const TRect from = grid.CellRect(1, 0);
  const TRect to = grid.CellRect(3, 0);
  const int y = (from.Top + from.Bottom) / 2;
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(from.Left + 10, y));
  QTest::mouseMove(grid.viewport(), QPoint(to.Left + 10, y));
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(to.Left + 10, y));
  // Column 1's original text "1,1" now sits in column 3, so the move happened before the flags are
  // checked.
  ASSERT_EQ(grid.Cells(3, 1), "1,1") << "the column moved";
  EXPECT_FALSE(grid.ColSelect(1));
  EXPECT_TRUE(grid.ColSelect(3));
}


TEST_F(GridInput, ACellAnchorMovesTheCursorInEitherCase) {
  grid.SetColWidths(1, 150);
  // The same cell anchor in upper and in lower case; R gives the row and C the column, as the
  // expected cursor positions show.
  for (const char* anchor : {"CELL://R3C2", "cell://r6c3"}) {
    grid.SetCells(1, 1, QString("<A HREF=\"%1\">go there</A>").arg(anchor));
    std::vector<QString> clicked;
    grid.OnAnchorClick = [&](QObject*, int, int, const QString& a, bool&) { clicked.push_back(a); };
    // The previous anchor may have scrolled the grid, so the left column is reset to bring cell
    // (1, 1) back on screen before its rectangle is read.
    grid.SetLeftCol(1);
    const TRect r = grid.CellRect(1, 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 8, (r.Top + r.Bottom) / 2));
    EXPECT_EQ(clicked, std::vector<QString>{anchor});
    const bool upper = QString(anchor).startsWith("CELL");
    EXPECT_EQ(grid.Row(), upper ? 3 : 6) << anchor;
    EXPECT_EQ(grid.Col(), upper ? 2 : 3) << anchor;
  }
  // Setting autoHandle to false leaves the anchor to the handler, so the click only selects cell
  // (1, 1).
  grid.OnAnchorClick = [](QObject*, int, int, const QString&, bool& autoHandle) { autoHandle = false; };
  grid.SetLeftCol(1);
  const TRect r = grid.CellRect(1, 1);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 8, (r.Top + r.Bottom) / 2));
  EXPECT_EQ(grid.Row(), 1) << "without auto handling the click only selects";
}


// 4 x 5 cells, one fixed row and column: data cells (1..3, 1..4).
class Advance : public testing::Test {
 protected:
  // This grid is never shown; AdvanceToNextCell is called directly instead of through keys.
  void SetUp() override {
    Fill(grid, 4, 5);
    grid.Navigation().AdvanceOnEnter = true;
  }
  // Puts the cursor on (col, row), advances with the editor off and without forcing, and returns
  // the cursor as (col, row).
  TGridCoord AdvanceFrom(int col, int row, bool forward = true) {
    grid.SetRow(row);
    grid.SetCol(col);
    grid.AdvanceToNextCell(col, row, forward, false, false);
    return {grid.Col(), grid.Row()};
  }
  TProStringGrid grid;
};

TEST_F(Advance, MovesAlongTheDirectionAndWrapsAtTheEnd) {
  struct Case {
    const char* name;
    TAdvanceDirection direction;
    bool forward;
    TGridCoord from, to;
  };
  // Left to right, the last data column moves to the next row's first column and (3, 4) wraps to
  // (1, 1); top to bottom, row 4 moves to the next column's row 1, and backwards from (2, 1)
  // reaches (1, 4).
  for (const Case c : {Case{"next column", TAdvanceDirection::adLeftRight, true, {1, 2}, {2, 2}},
                       Case{"next row's first column", TAdvanceDirection::adLeftRight, true, {3, 2}, {1, 3}},
                       Case{"last cell wraps", TAdvanceDirection::adLeftRight, true, {3, 4}, {1, 1}},
                       Case{"back to the previous row", TAdvanceDirection::adLeftRight, false, {1, 3}, {3, 2}},
                       Case{"back from the first cell", TAdvanceDirection::adLeftRight, false, {1, 1}, {3, 4}},
                       Case{"down", TAdvanceDirection::adTopBottom, true, {2, 2}, {2, 3}},
                       Case{"bottom to the next column", TAdvanceDirection::adTopBottom, true, {2, 4}, {3, 1}},
                       Case{"last cell wraps down", TAdvanceDirection::adTopBottom, true, {3, 4}, {1, 1}},
                       Case{"up from the top", TAdvanceDirection::adTopBottom, false, {2, 1}, {1, 4}}}) {
    grid.Navigation().AdvanceDirection = c.direction;
    EXPECT_EQ(AdvanceFrom(c.from.X, c.from.Y, c.forward), c.to) << c.name;
  }
}

TEST_F(Advance, AtTheEndAddsARowWhenAllowed) {
  // With AdvanceInsert, advancing past the last cell (3, 4) adds row 5 and moves there, making the
  // count 6.
  grid.Navigation().AdvanceInsert = true;
  int added = -1;
  grid.OnAutoAddRow = [&](QObject*, int row) { added = row; };
  EXPECT_EQ(AdvanceFrom(3, 4), (TGridCoord{1, 5}));
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(added, 5);
  // Once OnCanAddRow refuses, advancing past the new last cell (3, 5) wraps to (1, 1) and the
  // count stays 6.
  grid.OnCanAddRow = [](QObject*, bool& canAdd) { canAdd = false; };
  EXPECT_EQ(AdvanceFrom(3, 5), (TGridCoord{1, 1}));
  EXPECT_EQ(grid.RowCount(), 6);
}

TEST_F(Advance, PassesAMergedBlockWhole) {
  // The block covers (1, 2) and (2, 2), as the expected move from column 1 straight to column 3
  // shows.
  grid.MergeCells(1, 2, 2, 1);
  EXPECT_EQ(AdvanceFrom(1, 2), (TGridCoord{3, 2}));
}

TEST_F(Advance, OnCellChangingMayKeepTheCursor) {
  grid.SetRow(2);
  grid.SetCol(1);
  // Asked for every move, so set only once the cursor is in place.
  grid.OnCellChanging = [](QObject*, int, int, int, int, bool& allow) { allow = false; };
  grid.AdvanceToNextCell(1, 2, true, false, false);
  EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), (TGridCoord{1, 2}));
}

TEST_F(Advance, OnCellChangingIsAskedOnceForTheCellTheCursorGoesTo) {
  grid.SetRow(2);
  grid.SetCol(1);
  std::vector<TGridCoord> asked;
  // The handler's target arrives as toRow then toCol and is stored as (col, row) to compare with
  // the cursor.
  grid.OnCellChanging = [&](QObject*, int, int, int toRow, int toCol, bool&) { asked.push_back({toCol, toRow}); };
  grid.AdvanceToNextCell(1, 2, true, false, false);
  // Exactly one query, and it names the cell the cursor ends on.
  EXPECT_EQ(asked, std::vector<TGridCoord>{(TGridCoord{grid.Col(), grid.Row()})});
}

TEST_F(Advance, NothingWithoutAdvanceOnEnterUnlessForced) {
  grid.Navigation().AdvanceOnEnter = false;
  EXPECT_EQ(AdvanceFrom(1, 2), (TGridCoord{1, 2}));
  // The last argument forces the advance even though AdvanceOnEnter is off.
  grid.AdvanceToNextCell(1, 2, true, false, true);
  EXPECT_EQ(grid.Col(), 2);
}


TEST_F(GridInput, FixedCellsSelectWholeColumnsRowsOrEverything) {
  // With these three options, the header row, the fixed column and the corner cell each select a
  // whole range.
  grid.MouseActions().ColSelect = true;
  grid.MouseActions().RowSelect = true;
  grid.MouseActions().AllSelect = true;
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 0));
  // TGridRect is {Left, Top, Right, Bottom}: column 2 over data rows 1 to 39.
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 2, 39}));
  QTest::mouseMove(grid.viewport(), CellCentre(3, 0));
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(3, 0));
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 3, 39})) << "the drag extends to the column under the mouse";
  // The fixed cell of row 4 selects that row across data columns 1 to 3.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 4));
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 4, 3, 4}));
  // The corner cell selects every data cell.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 0));
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 3, 39}));
}


TEST_F(GridInput, ACellButtonClicksWhenLetGoOfOverIt) {
  grid.SetRowHeights(2, 30);
  TCellGraphic* button = grid.CreateCellGraphic(1, 2);
  button->CellType = TCellType::ctButton;
  button->CellIndex = (20 << 16) | 40;
  button->CellText = "Go";
  // Painting places the button, so the grid is repainted and events are processed before its
  // rectangle is read and asserted non-empty.
  grid.repaint();
  QCoreApplication::processEvents();
  const TRect placed = grid.GetCellGraphicRect(1, 2);
  ASSERT_FALSE(placed.IsEmpty());
  std::vector<std::pair<int, int>> clicks;
  grid.OnButtonClick = [&](QObject*, int col, int row) { clicks.emplace_back(col, row); };
  const QPoint inside((placed.Left + placed.Right) / 2, (placed.Top + placed.Bottom) / 2);
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
  EXPECT_TRUE(button->CellBoolean) << "drawn pressed while the button is held";
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
  EXPECT_FALSE(button->CellBoolean);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 2}}));
  // Waiting past the double-click interval keeps the next press from counting as a double click.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
  // Releasing over (3, 6) instead of the button clears the pressed state without a click.
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(3, 6));
  EXPECT_FALSE(button->CellBoolean);
  EXPECT_EQ(clicks.size(), 1u) << "let go of elsewhere, nothing is clicked";
}

TEST_F(GridInput, AClickOnARadioOptionChoosesIt) {
  // The wider column and the 60-pixel row give the three options room, one per line.
  grid.SetColWidths(1, 120);
  grid.SetRowHeights(2, 60);
  TCellGraphic* radio = grid.CreateCellGraphic(1, 2);
  radio->CellType = TCellType::ctRadio;
  radio->RadioItems = {"one", "two", "three"};
  radio->CellIndex = 0;
  const TRect placed = grid.CellRect(1, 2);
  std::vector<int> picked;
  grid.OnRadioClick = [&](QObject*, int, int, int index) { picked.push_back(index); };
  // One line of the grid's font is the height taken for each option.
  const int line = QFontMetrics(grid.Font().ToQFont()).height();
  // The y is 2 pixels below the cell's top plus one and a half lines, the middle of the second
  // option; with a 16-pixel line and the cell at y = 40 it is 66.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(placed.Left + 5, placed.Top + 2 + line + line / 2));
  EXPECT_EQ(picked, std::vector<int>{1});
  EXPECT_EQ(radio->CellIndex, 1);
  // Choosing an option also writes its text into the cell.
  EXPECT_EQ(grid.Cells(1, 2), "two");
}


TEST_F(GridInput, AClickTogglesEveryKindOfCheckBoxAndReportsTheNewState) {
  // The same grid and cell serve all three kinds, so the text is reset to "N" and the graphic set
  // up again on each pass.
  for (const TCellType kind : {TCellType::ctCheckBox, TCellType::ctDataCheckBox, TCellType::ctVirtCheckBox}) {
    SCOPED_TRACE(static_cast<int>(kind));
    grid.SetCells(2, 3, "N");
    TCellGraphic* box = grid.CreateCellGraphic(2, 3);
    box->CellType = kind;
    box->CellBoolean = false;
    std::vector<std::tuple<int, int, bool>> clicks, ups;
    grid.OnCheckBoxClick = [&](QObject*, int col, int row, bool state) { clicks.emplace_back(col, row, state); };
    grid.OnCheckBoxMouseUp = [&](QObject*, int col, int row, bool state) { ups.emplace_back(col, row, state); };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 3));
    bool state = false;
    // CheckState returns whether the cell holds a box and writes its state into the out parameter.
    ASSERT_TRUE(grid.CheckState(2, 3, state));
    EXPECT_TRUE(state);
    EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), (TGridCoord{2, 3})) << "the click still selects the cell";
    // Far enough apart not to count as a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 3));
    grid.CheckState(2, 3, state);
    EXPECT_FALSE(state);
    const std::vector<std::tuple<int, int, bool>> expected{{2, 3, true}, {2, 3, false}};
    EXPECT_EQ(clicks, expected);
    EXPECT_EQ(ups, expected);
    // Also waiting at the end keeps the next kind's first click from counting as a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
  }
}

TEST_F(GridInput, ACheckBoxTheCellMayNotBeEditedIgnoresClicks) {
  grid.CreateCellGraphic(2, 3)->CellType = TCellType::ctCheckBox;
  // Refusing the edit makes the box ignore clicks: its state stays false and no click is reported.
  grid.OnCanEditCell = [](QObject*, int, int, bool& canEdit) { canEdit = false; };
  bool clicked = false;
  grid.OnCheckBoxClick = [&](QObject*, int, int, bool) { clicked = true; };
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 3));
  EXPECT_FALSE(grid.GetCellGraphic(2, 3)->CellBoolean);
  EXPECT_FALSE(clicked);
}

// Enter moves along row 2 from the text cell (1, 2) onto (2, 2) and (3, 2).
class AdvanceOntoCheckBoxes : public testing::Test {
 protected:
  void SetUp() override {
    Fill(grid, 4, 5);
    grid.setFrameShape(QFrame::NoFrame);
    Show(grid, 300, 200);
    grid.Navigation().AdvanceOnEnter = true;
    grid.SetRow(2);
    grid.SetCol(1);
    // Every box click during a test is collected here as (col, row, new state).
    grid.OnCheckBoxClick = [this](QObject*, int col, int row, bool state) { clicks.emplace_back(col, row, state); };
  }
  // Adds a graphic of the given kind to the cell, a check box unless told otherwise.
  TCellGraphic* Box(int col, int row, TCellType kind = TCellType::ctCheckBox) {
    TCellGraphic* box = grid.CreateCellGraphic(col, row);
    box->CellType = kind;
    return box;
  }
  TProStringGrid grid;
  std::vector<std::tuple<int, int, bool>> clicks;
};

TEST_F(AdvanceOntoCheckBoxes, ArrivingFromATextCellTogglesTheBoxOnlyThen) {
  TCellGraphic* first = Box(2, 2);
  TCellGraphic* second = Box(3, 2);
  // Advancing is tried with and without the editor shown; the boxes and the cursor are reset on
  // each pass.
  for (const bool showEditor : {false, true}) {
    SCOPED_TRACE(showEditor);
    first->CellBoolean = second->CellBoolean = false;
    clicks.clear();
    grid.SetCol(1);
    // Leaving the text cell (1, 2) for the box (2, 2) toggles that box on.
    grid.AdvanceToNextCell(1, 2, true, showEditor, false);
    EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), (TGridCoord{2, 2}));
    EXPECT_TRUE(first->CellBoolean);
    grid.AdvanceToNextCell(2, 2, true, showEditor, false);
    EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), (TGridCoord{3, 2}));
    EXPECT_FALSE(second->CellBoolean) << "from one box to the next nothing is clicked";
    EXPECT_EQ(clicks, (std::vector<std::tuple<int, int, bool>>{{2, 2, true}}));
    // Waiting keeps the second pass's toggle from being taken as a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
  }
}

TEST_F(AdvanceOntoCheckBoxes, EnterOnABoxMovesOnAndKeepsTheRadioChoiceOfTheNextCell) {
  // The current cell (1, 2) is itself a check box, so Return starts from a box and goes to the
  // radio cell.
  Box(1, 2);
  TCellGraphic* radio = Box(2, 2, TCellType::ctRadio);
  radio->RadioItems = {"one", "two"};
  radio->CellIndex = 1;
  grid.SetCells(2, 2, "two");
  QTest::keyClick(&grid, Qt::Key_Return);
  EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), (TGridCoord{2, 2}));
  // Arriving leaves the radio's choice and the cell's text as they were, and no box click is
  // reported.
  EXPECT_EQ(radio->CellIndex, 1);
  EXPECT_EQ(grid.Cells(2, 2), "two");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Advance, KeysHandedBackByTheEditorMoveTheGrid) {
  grid.SetRow(2);
  grid.SetCol(1);
  // The editor hands keys back to the grid: Down moves the row, and Return, with AdvanceOnEnter
  // on, moves to the next column.
  grid.EditorKeyHandBack(Qt::Key_Down, {});
  EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), (TGridCoord{1, 3}));
  grid.EditorKeyHandBack(Qt::Key_Return, {});
  EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), (TGridCoord{2, 3}));
  grid.EditorKeyHandBack(Qt::Key_A, {});
  EXPECT_EQ((TGridCoord{grid.Col(), grid.Row()}), (TGridCoord{2, 3})) << "other keys move nothing";
}


class Panning : public testing::Test {
 protected:
  void SetUp() override {
    // Six columns and 30 rows give room to scroll in both directions; the cursor starts at (2, 5).
    Fill(grid, 6, 30);
    grid.setFrameShape(QFrame::NoFrame);
    Show(grid, 300, 200);
    grid.SetRow(5);
    grid.SetCol(2);
  }
  gridtest::ProbeGrid grid;
  // The point where the middle button starts panning; PanTick positions are measured from it.
  const QPoint origin{120, 90};
};

TEST_F(Panning, TheMiddleButtonScrollsTowardsTheMouseUntilAnyPress) {
  // A middle press and release turns panning on; PanTick then steps it as if for the mouse at the
  // given point.
  QTest::mousePress(grid.viewport(), Qt::MiddleButton, Qt::NoModifier, origin);
  QTest::mouseRelease(grid.viewport(), Qt::MiddleButton, Qt::NoModifier, origin);
  ASSERT_TRUE(grid.Panning());
  grid.PanTick({origin.x() + 3, origin.y() - 4});
  EXPECT_EQ(grid.Row(), 5) << "within 5 pixels of the origin nothing moves";
  grid.PanTick({origin.x() + 40, origin.y() + 30});
  // Two ticks 30 pixels below the origin move from row 5 to 7.
  grid.PanTick({origin.x() + 40, origin.y() + 30});
  EXPECT_EQ(grid.Row(), 7);
  EXPECT_EQ(grid.Col(), 2) << "vertical panning ignores the mouse's x";
  // A left press at (10, 10), over the corner cell, only ends panning.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_FALSE(grid.Panning());
  EXPECT_EQ(grid.Row(), 7) << "the press that ends panning selects nothing";
}

TEST_F(Panning, BothDirectionsAndAKeyEndsIt) {
  // Panning in both directions also follows the mouse's x.
  grid.SetIntelliPan(TIntelliPan::ipBoth);
  QTest::mouseClick(grid.viewport(), Qt::MiddleButton, Qt::NoModifier, origin);
  // Up and left of the origin, one tick moves from (2, 5) to (1, 4).
  grid.PanTick({origin.x() - 30, origin.y() - 30});
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.Col(), 1);
  grid.PanTick({origin.x() - 30, origin.y()});
  EXPECT_EQ(grid.Col(), 1) << "never into the fixed column";
  // A key press also ends panning without moving the row.
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_FALSE(grid.Panning());
  EXPECT_EQ(grid.Row(), 4) << "the key only ends panning";
}

TEST_F(Panning, WithIpNoneTheMiddleButtonDoesNothingSpecial) {
  grid.SetIntelliPan(TIntelliPan::ipNone);
  QTest::mouseClick(grid.viewport(), Qt::MiddleButton, Qt::NoModifier, origin);
  EXPECT_FALSE(grid.Panning());
}


TEST(HTMLHintWindow, StaysOnTheScreen) {
  const QRect screen(0, 0, 800, 600);
  struct Case {
    QPoint at, expected;
  };
  // A 100 x 20 window is kept 2 pixels inside an 800 x 600 screen: x 760 becomes 698 (800 - 100 -
  // 2), y 590 becomes 578 (600 - 20 - 2), and a point that fits stays.
  for (const Case c : {Case{{100, 100}, {100, 100}}, Case{{760, 100}, {698, 100}}, Case{{100, 590}, {100, 578}},
                       Case{{790, 595}, {698, 578}}})
    EXPECT_EQ(PlaceHintWindow(c.at, QSize(100, 20), screen), c.expected) << c.at.x() << "," << c.at.y();
}

TEST_F(GridInput, DraggingABorderShowsTheSizeInBold) {
  grid.SetOptions(grid.Options().With(TGridOption::goColSizing, true));
  grid.SetHintShowSizing(true);
  // The press is on column 1's right border at x = 100; dragging 30 to the right makes the width
  // 80.
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  QTest::mouseMove(grid.viewport(), QPoint(130, 10));
  EXPECT_TRUE(grid.SizingHintWindow()->isVisible());
  // The hint shows the new width with the number in HTML bold.
  EXPECT_EQ(grid.SizingHintWindow()->Caption(), "cw=<b>80</b>");
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(130, 10));
  // The hint goes away on release and the width is kept.
  EXPECT_FALSE(grid.SizingHintWindow()->isVisible());
  EXPECT_EQ(grid.ColWidths(1), 80);
}

}  // namespace
}  // namespace grid
