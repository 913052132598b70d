/*
 * Exercises TStringGrid through ProbeGrid, a subclass that makes its protected row, column and
 * store operations callable. ProbeGrid also records what its hooks see: row and column moves,
 * drawn cells and column width changes, and its SelectCell refuses chosen cells. Fill builds and
 * shows a grid of "col,row" texts, so every test can tell where each cell's data went. SendMouse
 * and Drag send mouse events to the viewport, and Render paints it into an image. The tests cover
 * the count limits, the cell store, moves made by code, mouse and keys, navigation, wheel,
 * scrolling, geometry, painting, the in-place editor, and the order of the lifecycle and focus
 * hooks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/exception/exception.h"
#include "platform/ui/inplaceedit.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/stringgrid.h"

namespace platform::ui {
namespace {

using enum TGridOption;

// A string grid that opens its protected operations to the tests and
// records what its hooks see.
class ProbeGrid : public TStringGrid {
 public:
  using TCustomGrid::DeleteColumn;
  using TCustomGrid::DeleteRow;
  using TCustomGrid::InplaceEditor;
  using TCustomGrid::MoveColumn;
  using TCustomGrid::MoveRow;
  using TStringGrid::CopyRowCells;
  using TStringGrid::ExchangeCell;
  using TStringGrid::ExchangeRowCells;
  using TStringGrid::MoveColumnCells;
  using TStringGrid::MoveRowCells;
  using TStringGrid::ReorderRowCells;

  // One call of RowMoved or ColumnMoved, with the count and the target's text read inside the
  // hook, so a test can tell whether the data had moved and the count changed before the hook ran.
  struct Move {
    int from, to;
    int rowCount;
    QString textAtTo;  // column 1 of the target row when the hook ran
  };
  std::vector<Move> rowMoves;
  std::vector<Move> columnMoves;
  // Each (col, row) that DrawCell ran for; as a set, a cell drawn twice counts once.
  std::set<std::pair<int, int>> drawn;
  std::set<std::pair<int, int>> refused;  // SelectCell says no to these
  int colWidthsChanged = 0;
  int clicks = 0;

 protected:
  void DrawCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) override {
    drawn.insert({col, row});
    TStringGrid::DrawCell(canvas, col, row, rect, state);
  }
  // A refused cell cannot become current, which SelectCellVetoesAMove relies on.
  bool SelectCell(int col, int row) override { return !refused.contains({col, row}); }
  void RowMoved(int from, int to) override { rowMoves.push_back({from, to, RowCount(), Cells(1, to)}); }
  void ColumnMoved(int from, int to) override { columnMoves.push_back({from, to, ColCount(), Cells(to, 1)}); }
  void ColWidthsChanged() override { ++colWidthsChanged; }
  void Click() override { ++clicks; }
};

// A shown grid of `rows` x `cols` with "c,r" texts, 60 x 20 pixel cells.
void Fill(ProbeGrid& grid, int cols, int rows, int width = 400, int height = 200) {
  // The row count is set before the texts are written, because the store drops any text written
  // beyond RowCount, as KeepsColumnsBeyondColCountAndNothingBeyondRowCount shows.
  grid.SetColCount(cols);
  grid.SetRowCount(rows);
  grid.SetDefaultColWidth(60);
  grid.SetDefaultRowHeight(20);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) grid.SetCells(c, r, QString("%1,%2").arg(c).arg(r));
  grid.resize(width, height);
  grid.show();
  // Lets the show and resize take effect, so cell rectangles and visible counts are current before
  // a test measures them.
  QCoreApplication::processEvents();
}

QImage Render(TCustomGrid& grid) {
  QImage image(grid.viewport()->size(), QImage::Format_RGB32);
  // Filled black first so that any pixel the grid leaves unpainted stands out.
  image.fill(Qt::black);
  grid.viewport()->render(&image);
  return image;
}

void SendMouse(TCustomGrid& grid, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // A move names no button of its own, only the buttons held, as Qt's mouse-move events do;
  // presses and releases name the left button.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), button, buttons, modifiers);
  QCoreApplication::sendEvent(grid.viewport(), &event);
}

void Drag(TCustomGrid& grid, QPoint from, QPoint to) {
  SendMouse(grid, QEvent::MouseButtonPress, from, Qt::LeftButton);
  SendMouse(grid, QEvent::MouseMove, to, Qt::LeftButton);
  // The release holds no buttons, since the left one has just been let go.
  SendMouse(grid, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

TEST(StringGridCounts, AFixedCountStaysBelowItsTotal) {
  ProbeGrid grid;
  // Fixed columns are set to 3 before the count, and once there are only 3 columns the fixed ones
  // are clipped to 2; a later attempt to set 3 throws instead.
  grid.SetFixedCols(3);
  grid.SetColCount(3);
  EXPECT_EQ(grid.FixedCols(), 2);
  // A row count of 0 is raised to 1, and the fixed rows drop to 0 to stay below it, so even a
  // single fixed row is refused.
  grid.SetRowCount(0);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.FixedRows(), 0);
  EXPECT_THROW(grid.SetFixedRows(1), Exception);
  EXPECT_THROW(grid.SetFixedCols(3), Exception);
  EXPECT_EQ(grid.FixedCols(), 2);
}

TEST(StringGridCounts, ADefaultSizeResetsEveryColumnAndRow) {
  ProbeGrid grid;
  grid.SetColWidths(2, 90);
  grid.SetRowHeights(1, 40);
  EXPECT_EQ(grid.ColWidths(2), 90);
  // Default sizes replace the sizes set on single columns and rows, and columns added later take
  // the default too; column 8 is past the last of 8 columns, so setting its width throws.
  grid.SetDefaultColWidth(33);
  grid.SetDefaultRowHeight(17);
  EXPECT_EQ(grid.ColWidths(2), 33);
  EXPECT_EQ(grid.RowHeights(1), 17);
  grid.SetColCount(8);
  EXPECT_EQ(grid.ColWidths(7), 33);
  EXPECT_THROW(grid.SetColWidths(8, 10), Exception);
}

TEST(StringGridStore, KeepsColumnsBeyondColCountAndNothingBeyondRowCount) {
  ProbeGrid grid;  // 5 x 5
  TObject hidden;
  grid.SetCells(7, 2, "hidden column");
  grid.SetObjects(7, 2, &hidden);
  // Shrinking the column count hides columns without dropping their texts or objects, so they come
  // back when the count grows; rows that are cut off lose their contents.
  grid.SetColCount(2);
  grid.SetColCount(4);
  EXPECT_EQ(grid.Cells(7, 2), "hidden column");
  EXPECT_EQ(grid.Objects(7, 2), &hidden);

  grid.SetCells(1, 4, "last row");
  grid.SetRowCount(3);
  EXPECT_EQ(grid.Cells(1, 4), "");
  // With only 3 rows, row 4 lies outside the store, so this write is dropped.
  grid.SetCells(1, 4, "beyond");
  EXPECT_EQ(grid.Cells(1, 4), "");
  grid.SetRowCount(5);
  EXPECT_EQ(grid.Cells(1, 4), "") << "a row comes back empty";
  // Reads outside the grid give an empty text or a null object rather than failing.
  EXPECT_EQ(grid.Cells(-1, 0), "");
  EXPECT_EQ(grid.Objects(0, 99), nullptr);
}

// Rows change places and are cut off and added in any order; a row cut off
// comes back empty, whichever row's cells it held, and no other row changes.
TEST(StringGridStore, RowsCutOffComeBackEmptyAfterMovesAndExchanges) {
  ProbeGrid grid;
  Fill(grid, 2, 6);
  TObject a;
  grid.SetObjects(0, 1, &a);
  grid.MoveRowCells(1, 5);     // rows: 0 2 3 4 5 1
  grid.ExchangeRowCells(0, 4);  // rows: 5 2 3 4 0 1
  grid.SetRowCount(3);
  grid.MoveRowCells(2, 0);  // rows: 3 5 2
  grid.SetRowCount(7);
  // After the cut to 3 rows and the final move, rows 0 to 2 hold the old rows 3, 5 and 2, and rows
  // 3 to 6 are new and empty; the object of old row 1 was cut off with it and is gone from every
  // row.
  const QStringList expected = {"1,3", "1,5", "1,2", "", "", "", ""};
  for (int row = 0; row < 7; ++row) EXPECT_EQ(grid.Cells(1, row), expected[row]) << "row " << row;
  for (int row = 0; row < 7; ++row) EXPECT_EQ(grid.Objects(0, row), nullptr) << "row " << row;
  // Even a row written after the regrowth is emptied by a second cut and regrowth, while row 1
  // keeps its text.
  grid.SetCells(1, 6, "new");
  grid.SetRowCount(6);
  grid.SetRowCount(7);
  EXPECT_EQ(grid.Cells(1, 6), "");
  EXPECT_EQ(grid.Cells(1, 1), "1,5");
}

TEST(StringGridStore, TextsAndObjectsMoveWithTheirRowsAndColumns) {
  ProbeGrid grid;
  Fill(grid, 4, 6);
  TObject a, b;
  grid.SetObjects(1, 1, &a);
  grid.SetObjects(3, 4, &b);
  grid.SetCells(6, 1, "beyond the last column");
  // MoveRow(1, 4) takes row 1 out and puts it at 4, so rows 2 to 4 each move up one: row 1 now
  // reads "1,2" and b, set at row 4, is at row 3. Texts beyond ColCount travel with their row.
  grid.MoveRow(1, 4);
  EXPECT_EQ(grid.Cells(1, 4), "1,1");
  EXPECT_EQ(grid.Objects(1, 4), &a);
  EXPECT_EQ(grid.Cells(6, 4), "beyond the last column");
  EXPECT_EQ(grid.Cells(1, 1), "1,2");
  EXPECT_EQ(grid.Objects(3, 3), &b);

  // MoveColumn(3, 1) moves columns 1 and 2 right by one, so column 2 holds the old column 1 and
  // b's column 3 becomes column 1.
  grid.MoveColumn(3, 1);
  EXPECT_EQ(grid.Objects(1, 3), &b);
  EXPECT_EQ(grid.Cells(1, 0), "3,0");
  EXPECT_EQ(grid.Cells(2, 0), "1,0");
  ASSERT_EQ(grid.columnMoves.size(), 1u);
  // The hook read Cells(1, 1), and after the earlier row move row 1 holds old row 2, so the old
  // column 3 there reads "3,2".
  EXPECT_EQ(grid.columnMoves[0].textAtTo, "3,2") << "ColumnMoved runs after the data moved";
}

TEST(StringGridStore, StoreOnlyMovesLeaveSizesCurrentCellAndHooksAlone) {
  ProbeGrid grid;
  Fill(grid, 4, 6);
  TObject a;
  grid.SetObjects(1, 1, &a);
  grid.SetRowHeights(1, 33);
  grid.SetRow(1);
  // The *Cells operations move only the store: row heights, the current row and the RowMoved hook
  // stay as they were.
  grid.MoveRowCells(1, 4);
  EXPECT_EQ(grid.Cells(1, 4), "1,1");
  EXPECT_EQ(grid.Objects(1, 4), &a);
  EXPECT_EQ(grid.Cells(1, 1), "1,2");
  EXPECT_EQ(grid.RowHeights(1), 33);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_TRUE(grid.rowMoves.empty());

  grid.ExchangeRowCells(4, 5);
  EXPECT_EQ(grid.Objects(1, 5), &a);
  EXPECT_EQ(grid.Cells(2, 4), "2,5");
  // ExchangeCell swaps the cell of column 1 between rows 5 and 0, so the rest of both rows stays
  // put.
  grid.ExchangeCell(1, 5, 0);
  EXPECT_EQ(grid.Objects(1, 0), &a);
  EXPECT_EQ(grid.Cells(2, 0), "2,0") << "one cell only";
  // CopyRowCells(0, 3) copies row 0 into row 3, object pointer included, and row 0 keeps its own.
  grid.CopyRowCells(0, 3);
  EXPECT_EQ(grid.Cells(1, 3), "1,1");
  EXPECT_EQ(grid.Objects(1, 3), &a);
  // Moving column 0 to 6 shifts columns 1 to 6 left, even though the grid shows only 4 columns.
  // Row 2 holds the original row 3 since the first move, so column 6 reads "0,3" and column 0
  // reads "1,3".
  grid.MoveColumnCells(0, 6);
  EXPECT_EQ(grid.Cells(6, 2), "0,3");
  EXPECT_EQ(grid.Cells(0, 2), "1,3");

  // Outside the store nothing happens.
  grid.MoveRowCells(-1, 2);
  grid.ExchangeRowCells(0, 99);
  grid.ExchangeCell(-1, 0, 1);
  grid.CopyRowCells(99, 0);
  // Each call above had an index outside the store, so none of them changed row 0.
  EXPECT_EQ(grid.Cells(1, 0), "2,0");
  EXPECT_EQ(grid.Objects(0, 0), &a);
}

TEST(StringGridStore, ReorderingRowsMovesTheirCellsAloneAndRefusesAListThatIsNoNewOrder) {
  ProbeGrid grid;
  Fill(grid, 3, 6);
  TObject a;
  grid.SetObjects(2, 3, &a);
  grid.SetRowHeights(2, 33);
  grid.SetRow(2);
  auto column = [&] {
    QStringList texts;
    for (int row = 0; row < grid.RowCount(); ++row) texts << grid.Cells(1, row);
    return texts;
  };
  // From row 1 down, the rows listed are written in order, so rows 1 to 4 hold the old rows 3, 1,
  // 4 and 2, while rows 0 and 5 stay where they are; the object of old row 3 moves to row 1.
  grid.ReorderRowCells(1, {3, 1, 4, 2});
  EXPECT_EQ(column(), QStringList({"1,0", "1,3", "1,1", "1,4", "1,2", "1,5"}));
  EXPECT_EQ(grid.Objects(2, 1), &a);
  EXPECT_EQ(grid.Objects(2, 3), nullptr);
  EXPECT_EQ(grid.RowHeights(2), 33);
  EXPECT_EQ(grid.Row(), 2);

  // A list is taken only when it is a new order of exactly the rows in the block it starts at; the
  // lists below repeat a row or name rows outside that block or the grid, so the column must stay
  // unchanged.
  const QStringList before = column();
  grid.ReorderRowCells(1, {2, 2, 3});  // a row twice
  grid.ReorderRowCells(1, {0, 1, 2});  // a row outside the range
  grid.ReorderRowCells(4, {5, 4, 6});  // beyond the last row
  grid.ReorderRowCells(-1, {0, -1});   // before the first row
  EXPECT_EQ(column(), before);
}

// A text written as a view over one the cell holds alone reuses its room;
// a copy someone read out before keeps its own text whatever is written.
TEST(StringGridStore, ATextWrittenOverAnotherLeavesEveryCopyReadBeforeAsItWas) {
  ProbeGrid grid;
  Fill(grid, 3, 3);
  const struct {
    QString first, then;
  } cases[] = {{"Kanal 17", "Kanal 21"}, {"Kanal 17", "TV"}, {"TV", "Kanal 1234 long name"}, {"Kanal", ""},
               {"", "Kanal"}};
  for (const auto& c : cases) {
    // Each case writes through a QStringView, reads a copy out and then overwrites the cell: the
    // copy must keep the first text whether the new one is shorter, longer or empty.
    grid.SetCells(1, 1, QStringView(c.first));
    const QString readOut = grid.Cells(1, 1);
    grid.SetCells(1, 1, QStringView(c.then));
    EXPECT_EQ(readOut, c.first) << c.first.toStdString() << " -> " << c.then.toStdString();
    EXPECT_EQ(grid.Cells(1, 1), c.then);
    grid.SetCells(1, 1, QStringView(c.first));  // held alone now: written in place
    EXPECT_EQ(grid.Cells(1, 1), c.first);
    EXPECT_EQ(grid.Cells(2, 1), "2,1") << "the neighbour is untouched";
  }
}

// A row cut off keeps the room of texts it held alone, never their words:
// it comes back empty, and a copy read out before the cut stays as it was.
TEST(StringGridStore, ARowCutOffAndGrownAgainReadsEmptyAndLeavesCopiesAlone) {
  ProbeGrid grid;
  Fill(grid, 3, 6);
  // Column 1 of row 4 is written through a view and column 2 is read out before the cut; after the
  // regrowth every cell of row 4 reads empty, and new writes land as usual.
  grid.SetCells(1, 4, QStringView(u"held alone"));
  const QString readOut = grid.Cells(2, 4);
  grid.SetRowCount(3);
  grid.SetRowCount(6);
  for (int col = 0; col < 3; ++col) EXPECT_EQ(grid.Cells(col, 4), "") << "column " << col;
  grid.SetCells(1, 4, QStringView(u"new"));
  grid.SetCells(2, 4, QStringView(u"newer"));
  EXPECT_EQ(grid.Cells(1, 4), "new");
  EXPECT_EQ(grid.Cells(2, 4), "newer");
  EXPECT_EQ(readOut, "2,4");
}

TEST(StringGridMoves, RowMovedSeesTheDataAlreadyMovedAndDeleteRowShortensAfterwards) {
  ProbeGrid grid;
  Fill(grid, 3, 6);
  grid.SetRow(4);
  // DeleteRow(2) first moves row 2 to the last row, 5, so RowMoved sees row 5 holding "1,2" while
  // the count is still 6; only then does the count drop. The current row 4 lay below the deleted
  // row, so it moves up to 3 along with its data.
  grid.DeleteRow(2);
  ASSERT_EQ(grid.rowMoves.size(), 1u);
  EXPECT_EQ(grid.rowMoves[0].from, 2);
  EXPECT_EQ(grid.rowMoves[0].to, 5);
  EXPECT_EQ(grid.rowMoves[0].rowCount, 6) << "the row count drops only after RowMoved";
  EXPECT_EQ(grid.rowMoves[0].textAtTo, "1,2");
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Cells(1, 2), "1,3");
  EXPECT_EQ(grid.Cells(1, 4), "1,5");
  EXPECT_EQ(grid.Row(), 3) << "the current row follows its data";

  // Deleting column 0 brings the old column 1 to index 0.
  grid.DeleteColumn(0);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.Cells(0, 1), "1,1");
}

TEST(StringGridMoves, DraggingAFixedRowCellMovesTheRow) {
  ProbeGrid grid;
  Fill(grid, 3, 6);
  // goRowMoving lets a drag that starts in the fixed column 0 move the row it starts on.
  grid.SetOptions(grid.Options() + TGridOptions{goRowMoving});
  const TRect from = grid.CellRect(0, 4);
  const TRect to = grid.CellRect(0, 1);
  // Starting 5 pixels inside the cells keeps the press away from the cell borders, where a drag
  // would size instead.
  Drag(grid, {from.Left + 5, from.Top + 5}, {to.Left + 5, to.Top + 5});
  ASSERT_EQ(grid.rowMoves.size(), 1u);
  EXPECT_EQ(grid.rowMoves[0].from, 4);
  EXPECT_EQ(grid.rowMoves[0].to, 1);
  EXPECT_EQ(grid.rowMoves[0].textAtTo, "1,4");
  // Rows 1 to 3 moved down by one, so row 2 now holds the old row 1.
  EXPECT_EQ(grid.Cells(2, 2), "2,1");
}

// Column 1 of every row, top to bottom.
QStringList Column1(ProbeGrid& grid) {
  QStringList texts;
  for (int row = 0; row < grid.RowCount(); ++row) texts << grid.Cells(1, row);
  return texts;
}

TEST(StringGridMoves, AltWithARowKeyMovesTheCurrentRowAsADragByItsFixedCellDoes) {
  struct Case {
    const char* name;
    int row;
    Qt::Key key;
    TGridOptions options;  // beside the grid's own
    int fixedCols;
    int to;  // where the row lands; -1 where a drag could not take it
  };
  const Case cases[] = {
      {"down", 2, Qt::Key_Down, {goRowMoving}, 1, 3},
      {"up", 4, Qt::Key_Up, {goRowMoving}, 1, 3},
      {"up with row selection", 4, Qt::Key_Up, {goRowMoving, goRowSelect}, 1, 3},
      {"the first data row up", 1, Qt::Key_Up, {goRowMoving}, 1, -1},
      {"the last row down", 5, Qt::Key_Down, {goRowMoving}, 1, -1},
      {"without row moving", 3, Qt::Key_Down, {}, 1, -1},
      {"without a fixed column to drag by", 3, Qt::Key_Down, {goRowMoving}, 0, -1},
      // The whole grid is on screen: a page reaches past either end and stops there.
      {"a page down", 2, Qt::Key_PageDown, {goRowMoving}, 1, 5},
      {"a page up", 4, Qt::Key_PageUp, {goRowMoving}, 1, 1},
      {"to the first row", 4, Qt::Key_Home, {goRowMoving}, 1, 1},
      {"to the last row", 2, Qt::Key_End, {goRowMoving}, 1, 5},
      {"to the last row with row selection", 2, Qt::Key_End, {goRowMoving, goRowSelect}, 1, 5},
      {"the first row to the first row", 1, Qt::Key_Home, {goRowMoving}, 1, -1},
      {"the first row a page up", 1, Qt::Key_PageUp, {goRowMoving}, 1, -1},
      {"the last row to the last row", 5, Qt::Key_End, {goRowMoving}, 1, -1},
      {"the last row a page down", 5, Qt::Key_PageDown, {goRowMoving}, 1, -1},
      {"to the last row without row moving", 2, Qt::Key_End, {}, 1, -1},
      {"a page up without row moving", 4, Qt::Key_PageUp, {}, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeGrid keyed;
    Fill(keyed, 3, 6);
    // With no fixed column there is nothing to drag by, so the Alt move is refused, just as a drag
    // would be.
    keyed.SetFixedCols(c.fixedCols);
    keyed.SetOptions(keyed.Options() + c.options);
    keyed.SetRow(c.row);
    const QStringList before = Column1(keyed);
    QTest::keyClick(&keyed, c.key, Qt::AltModifier);
    if (c.to < 0) {
      EXPECT_TRUE(keyed.rowMoves.empty());
      EXPECT_EQ(Column1(keyed), before);
      EXPECT_EQ(keyed.Row(), c.row) << "Alt does not turn into plain navigation";
      continue;
    }
    ASSERT_EQ(keyed.rowMoves.size(), 1u);
    EXPECT_EQ(keyed.rowMoves[0].from, c.row);
    EXPECT_EQ(keyed.rowMoves[0].to, c.to);
    EXPECT_EQ(keyed.rowMoves[0].textAtTo, QString("1,%1").arg(c.row)) << "the hook sees the row moved";
    EXPECT_EQ(keyed.Row(), c.to) << "the moved row stays current";

    // Only cases that move reach this point, all with one fixed column; the same move made by
    // dragging the fixed cell on a fresh grid must leave column 1 in the same order.
    ProbeGrid dragged;
    Fill(dragged, 3, 6);
    dragged.SetOptions(dragged.Options() + c.options);
    const TRect from = dragged.CellRect(0, c.row), to = dragged.CellRect(0, c.to);
    Drag(dragged, {from.Left + 5, from.Top + 5}, {to.Left + 5, to.Top + 5});
    EXPECT_EQ(Column1(keyed), Column1(dragged));
  }
}

TEST(StringGridMoves, ARowMovedByTheKeysIsScrolledIntoView) {
  ProbeGrid grid;
  Fill(grid, 3, 100, 300, 22 + 10 * 20);  // about ten rows on screen
  grid.SetOptions(grid.Options() + TGridOptions{goRowMoving});
  // lastShown is the bottom row on screen; Alt+Down takes it one row further, and the grid must
  // scroll so that this row becomes the bottom one.
  const int lastShown = grid.TopRow() + grid.VisibleRowCount() - 1;
  grid.SetRow(lastShown);
  QTest::keyClick(&grid, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(grid.Row(), lastShown + 1);
  EXPECT_EQ(grid.Cells(1, lastShown + 1), QString("1,%1").arg(lastShown));
  EXPECT_EQ(grid.TopRow() + grid.VisibleRowCount() - 1, lastShown + 1);

  grid.SetRow(60);
  // With row 60 current and at the top, Alt+Up takes it to 59, above the view, so the top row
  // follows it.
  grid.SetTopRow(60);
  QTest::keyClick(&grid, Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(grid.Row(), 59);
  EXPECT_EQ(grid.TopRow(), 59);

  // A page is the rows on screen; each key is one move of the row.
  auto inView = [&grid] { return grid.Row() >= grid.TopRow() && grid.Row() < grid.TopRow() + grid.VisibleRowCount(); };
  // An Alt page moves by the full count of visible rows, while a plain PageDown in
  // PageDownMovesAPageAndScrolls moves one row fewer.
  const int page = grid.VisibleRowCount();
  struct Step {
    Qt::Key key;
    int from, to;
  };
  // The steps run in order, each starting where the last one ended; End goes to the last row, 99,
  // and Home goes to 1, the first row below the fixed one.
  const Step steps[] = {{Qt::Key_PageDown, 59, 59 + page},
                        {Qt::Key_PageUp, 59 + page, 59},
                        {Qt::Key_End, 59, 99},
                        {Qt::Key_Home, 99, 1},
                        {Qt::Key_PageDown, 1, 1 + page}};
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << step.from << " -> " << step.to);
    grid.rowMoves.clear();
    const QString moved = grid.Cells(1, step.from);
    QTest::keyClick(&grid, step.key, Qt::AltModifier);
    ASSERT_EQ(grid.rowMoves.size(), 1u);
    EXPECT_EQ(grid.rowMoves[0].from, step.from);
    EXPECT_EQ(grid.rowMoves[0].to, step.to);
    EXPECT_EQ(grid.Row(), step.to);
    EXPECT_EQ(grid.Cells(1, step.to), moved);
    EXPECT_TRUE(inView());
  }
}

TEST(StringGridMouse, DraggingAColumnBorderInTheFixedRowSizesTheColumn) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  grid.SetOptions(grid.Options() + TGridOptions{goColSizing});
  grid.colWidthsChanged = 0;
  const TRect header = grid.CellRect(1, 0);
  // The press is one pixel inside the right border of column 1's header, and the drag goes 25
  // pixels right, so the column becomes 60 + 25 = 85 wide.
  Drag(grid, {header.Right - 1, header.Top + 5}, {header.Right + 24, header.Top + 5});
  EXPECT_EQ(grid.ColWidths(1), 85);
  EXPECT_EQ(grid.colWidthsChanged, 1);
  EXPECT_EQ(grid.Col(), 1) << "sizing does not select";
}

TEST(StringGridMouse, ClickSelectsAndShiftClickOrDragExtendTheSelection) {
  ProbeGrid grid;
  Fill(grid, 5, 6);
  auto centre = [&](int c, int r) {
    const TRect rect = grid.CellRect(c, r);
    return QPoint(rect.Left + rect.Width() / 2, rect.Top + rect.Height() / 2);
  };
  // A plain click makes (2, 2) current, and a Shift+click on (3, 4) extends the selection from
  // there to columns 2 to 3 and rows 2 to 4.
  SendMouse(grid, QEvent::MouseButtonPress, centre(2, 2), Qt::LeftButton);
  SendMouse(grid, QEvent::MouseButtonRelease, centre(2, 2), Qt::NoButton);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 2);
  SendMouse(grid, QEvent::MouseButtonPress, centre(3, 4), Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(grid, QEvent::MouseButtonRelease, centre(3, 4), Qt::NoButton, Qt::ShiftModifier);
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 2, 3, 4}));
  // A drag from (4, 1) to (1, 3) selects columns 1 to 4 and rows 1 to 3, however the drag runs.
  Drag(grid, centre(4, 1), centre(1, 3));
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 4, 3}));
  EXPECT_EQ(grid.Col(), 4) << "the current cell stays where the drag began";
}

// The popup menu a grid opens, and where.
struct RecordingPopup : TPopupMenu {
  // Records where the menu would open instead of opening it.
  void Popup(int X, int Y) override { opened.push_back({X, Y}); }
  std::vector<QPoint> opened;
};

// A keyboard user opens the grid's menu with the menu key (the platform
// sends it as a context-menu event) or Shift+F10: below the current cell,
// which the menu's commands act on. A mouse's context-menu event is left to
// the right button's release.
TEST(StringGridKeys, TheMenuKeyAndShiftF10OpenThePopupBelowTheCurrentCell) {
  ProbeGrid grid;
  Fill(grid, 5, 6);
  RecordingPopup popup;
  grid.SetPopupMenu(&popup);
  grid.setFocus();
  grid.SetRow(3);
  grid.SetCol(2);
  const TRect cell = grid.CellRect(2, 3);
  const QPoint below = grid.viewport()->mapToGlobal(QPoint(cell.Left, cell.Bottom));

  // The keyboard event carries the position (0, 0), yet the menu must open below the current cell.
  QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(0, 0), grid.mapToGlobal(QPoint(0, 0)));
  QCoreApplication::sendEvent(&grid, &byKey);
  QTest::keyClick(&grid, Qt::Key_F10, Qt::ShiftModifier);
  QTest::keyClick(&grid, Qt::Key_F10);
  QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(5, 5), grid.mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(&grid, &byMouse);
  // Of the four inputs, only the keyboard event and Shift+F10 open the menu: plain F10 does
  // nothing and the mouse event is left to the right button's release, hence two openings at the
  // same point.
  EXPECT_EQ(popup.opened, (std::vector<QPoint>{below, below}));
  EXPECT_EQ(grid.Row(), 3);

  // Without a menu the keys do nothing.
  grid.SetPopupMenu(nullptr);
  QTest::keyClick(&grid, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(popup.opened.size(), 2u);
}

TEST(StringGridKeys, NavigateAsTheClassLibraryGridDoes) {
  // Each case starts from a fresh 6 x 40 grid with (2, 3) current. Home and End stop at columns 1
  // and 5, the first and last non-fixed columns, and Ctrl+Home and Ctrl+End stop at the first and
  // last non-fixed cells. Shift extends the selection from (2, 3). With goRowSelect, Right moves
  // to column 1 of the next row and the selection spans that row's columns 1 to 5.
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    TGridOptions extra;
    int col, row;  // expected current cell, starting from (2, 3)
    TGridRect selection;
  } cases[] = {
      {Qt::Key_Right, Qt::NoModifier, {}, 3, 3, {3, 3, 3, 3}},
      {Qt::Key_Left, Qt::NoModifier, {}, 1, 3, {1, 3, 1, 3}},
      {Qt::Key_Up, Qt::NoModifier, {}, 2, 2, {2, 2, 2, 2}},
      {Qt::Key_Home, Qt::NoModifier, {}, 1, 3, {1, 3, 1, 3}},
      {Qt::Key_End, Qt::NoModifier, {}, 5, 3, {5, 3, 5, 3}},
      {Qt::Key_Home, Qt::ControlModifier, {}, 1, 1, {1, 1, 1, 1}},
      {Qt::Key_End, Qt::ControlModifier, {}, 5, 39, {5, 39, 5, 39}},
      {Qt::Key_Right, Qt::ShiftModifier, {}, 3, 3, {2, 3, 3, 3}},
      {Qt::Key_Down, Qt::ShiftModifier, {}, 2, 4, {2, 3, 2, 4}},
      {Qt::Key_Tab, Qt::NoModifier, {goTabs}, 3, 3, {3, 3, 3, 3}},
      {Qt::Key_Backtab, Qt::ShiftModifier, {goTabs}, 1, 3, {1, 3, 1, 3}},
      {Qt::Key_Right, Qt::NoModifier, {goRowSelect}, 1, 4, {1, 4, 5, 4}},
  };
  for (const auto& c : cases) {
    ProbeGrid grid;
    Fill(grid, 6, 40);
    grid.SetOptions(grid.Options() + c.extra);
    grid.SetCol(2);
    grid.SetRow(3);
    QTest::keyClick(&grid, static_cast<Qt::Key>(c.key), c.modifiers);
    EXPECT_EQ(grid.Col(), c.col) << "key " << c.key;
    EXPECT_EQ(grid.Row(), c.row) << "key " << c.key;
    EXPECT_EQ(grid.Selection(), c.selection) << "key " << c.key;
  }
}

TEST(StringGridKeys, TheOwnersKeyEventsComeFirstAndMayConsumeTheKey) {
  ProbeGrid grid;
  Fill(grid, 4, 6);
  grid.SetOptions(grid.Options() + TGridOptions{goEditing});
  std::vector<int> keys;
  std::vector<QChar> characters;
  grid.OnKeyDown = [&](QObject* sender, int& key, TShiftState) {
    EXPECT_EQ(sender, &grid);
    keys.push_back(key);
    // Setting the key to 0 consumes it: the row stays at 1 after Down, and F2 opens no editor.
    if (key == Qt::Key_Down || key == Qt::Key_F2) key = 0;
  };
  grid.OnKeyPress = [&](QObject* sender, QChar& key) {
    EXPECT_EQ(sender, &grid);
    characters.push_back(key);
    // Both Return and the keypad Enter type '\r'; replacing it with an empty character consumes
    // it, so neither key opens the editor.
    if (key == QChar('\r')) key = QChar();
  };
  QTest::keyClick(&grid, Qt::Key_Down);
  QTest::keyClick(&grid, Qt::Key_F2);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_FALSE(grid.EditorMode()) << "F2 consumed";
  QTest::keyClick(&grid, Qt::Key_Return);
  QTest::keyClick(&grid, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(grid.EditorMode()) << "Enter consumed";
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Down, Qt::Key_F2, Qt::Key_Return, Qt::Key_Enter}));
  EXPECT_EQ(characters, (std::vector<QChar>{QChar('\r'), QChar('\r')})) << "both Enter keys type a return";

  grid.OnKeyDown = nullptr;
  grid.OnKeyPress = nullptr;
  QTest::keyClick(&grid, Qt::Key_Return);
  EXPECT_TRUE(grid.EditorMode()) << "without the owner's handler Enter opens the editor";
}

TEST(StringGridKeys, TabWrapsToTheNextRowAndShiftArrowsNeedRangeSelect) {
  ProbeGrid grid;
  Fill(grid, 4, 6);
  // With goTabs on and goRangeSelect off, Tab from the last column, 3, wraps to column 1 of the
  // next row, and Shift+Right only moves, leaving a one-cell selection at (2, 3).
  grid.SetOptions(grid.Options() + TGridOptions{goTabs} - TGridOptions{goRangeSelect});
  grid.SetCol(3);
  grid.SetRow(2);
  QTest::keyClick(&grid, Qt::Key_Tab);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 3);
  QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 3, 2, 3}));
}

TEST(StringGridKeys, PageDownMovesAPageAndScrolls) {
  ProbeGrid grid;
  Fill(grid, 3, 100, 300, 22 + 10 * 20);  // about ten rows on screen
  // A plain page is one row fewer than the rows on screen, so PageDown from row 1 lands at 1 +
  // page and scrolls that row to the top.
  const int page = grid.VisibleRowCount() - 1;
  QTest::keyClick(&grid, Qt::Key_PageDown);
  EXPECT_EQ(grid.Row(), 1 + page);
  EXPECT_EQ(grid.TopRow(), 1 + page);
  QTest::keyClick(&grid, Qt::Key_PageUp);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.TopRow(), 1);
}

TEST(StringGridKeys, SelectCellVetoesAMove) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  // The refused cell (2, 1) blocks Right from (1, 1), while Down to (1, 2) is not refused and goes
  // through.
  grid.refused.insert({2, 1});
  QTest::keyClick(&grid, Qt::Key_Right);
  EXPECT_EQ(grid.Col(), 1);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.Row(), 2);
}

TEST(StringGridWheel, EachNotchMovesTheCurrentRowByOne) {
  ProbeGrid grid;
  Fill(grid, 3, 10);
  // Qt counts wheel deltas in eighths of a degree, 120 to a notch, and a negative delta turns
  // toward the user, which here moves down.
  auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(20, 40), grid.viewport()->mapToGlobal(QPointF(20, 40)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid.viewport(), &event);
  };
  // Two notches down move from row 1 to 3; two half notches add up to one more; five notches up
  // from row 4 stop at row 1, the first non-fixed row.
  wheel(-240);
  EXPECT_EQ(grid.Row(), 3);
  wheel(-60);
  EXPECT_EQ(grid.Row(), 3) << "half a notch waits for the other half";
  wheel(-60);
  EXPECT_EQ(grid.Row(), 4);
  wheel(600);
  EXPECT_EQ(grid.Row(), 1);
}

TEST(StringGridScrolling, ScrollBarsCountRowsAndColumns) {
  ProbeGrid grid;
  Fill(grid, 20, 4000, 300, 200);
  QScrollBar* bar = grid.verticalScrollBar();
  const int visible = grid.VisibleRowCount();
  // The bar counts scrollable rows: its value is TopRow() minus the one fixed row, so the maximum
  // is 3999 non-fixed rows minus one page, and the value 2500 puts row 2501 at the top.
  EXPECT_EQ(bar->maximum(), 4000 - visible - 1);
  EXPECT_EQ(bar->pageStep(), visible);
  bar->setValue(2500);
  EXPECT_EQ(grid.TopRow(), 2501);
  EXPECT_EQ(grid.Row(), 1) << "scrolling leaves the current cell";
  grid.horizontalScrollBar()->setValue(3);
  // The columns are counted the same way, so the value 3 makes column 4 the left one.
  EXPECT_EQ(grid.LeftCol(), 4);
  grid.SetTopRow(10);
  EXPECT_EQ(bar->value(), 9);
  grid.SetRow(3999);
  // Making the last row current scrolls the last page into view, which puts the bar at its
  // maximum.
  EXPECT_EQ(grid.TopRow(), 4000 - visible);
  EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(StringGridGeometry, CellRectAndMouseCoordAgreeAndHiddenCellsHaveNoRect) {
  ProbeGrid grid;
  Fill(grid, 10, 50, 300, 200);
  grid.SetColWidths(3, 35);
  grid.SetTopRow(20);
  grid.SetLeftCol(2);
  const TRect r = grid.CellRect(3, 22);
  // With row 20 and column 2 scrolled to the top left, column 3 starts after the fixed column 0
  // and column 2, at 60 + 60, and row 22 starts after the fixed row and rows 20 to 21, at 20 + 40;
  // it is 35 wide, as set above.
  EXPECT_EQ(r, Bounds(60 + 60, 20 + 40, 35, 20));
  EXPECT_EQ(grid.MouseCoord(r.Left, r.Top), (TGridCoord{3, 22}));
  EXPECT_EQ(grid.MouseCoord(r.Right - 1, r.Bottom - 1), (TGridCoord{3, 22}));
  // The point (5, 5) lies in the fixed corner cell, while a point left of the grid gives (-1, -1).
  EXPECT_EQ(grid.MouseCoord(5, 5), (TGridCoord{0, 0}));
  EXPECT_EQ(grid.CellRect(3, 5), TRect{}) << "scrolled out above";
  EXPECT_EQ(grid.CellRect(1, 22), TRect{}) << "scrolled out left";
  EXPECT_EQ(grid.CellRect(3, 49), TRect{}) << "below the client area";
  EXPECT_EQ(grid.CellRect(0, 0), Bounds(0, 0, 60, 20));
  EXPECT_EQ(grid.MouseCoord(-3, 5), (TGridCoord{-1, -1}));
}

TEST(StringGridPainting, OnlyVisibleCellsAreDrawn) {
  ProbeGrid grid;
  Fill(grid, 5, 4000, 250, 100);
  grid.SetTopRow(3000);
  grid.drawn.clear();
  Render(grid);
  ASSERT_FALSE(grid.drawn.empty());
  const int rows = grid.VisibleRowCount() + 1;  // the last one may be cut
  const int cols = grid.VisibleColCount() + 1;
  // The bound adds one more row and column beside the fixed ones, still far below the 5 x 4000
  // cells of the grid.
  EXPECT_LE(static_cast<int>(grid.drawn.size()), (rows + 1) * (cols + 1));
  for (const auto& [col, row] : grid.drawn) {
    // Only the fixed row 0 and the rows from the top row, 3000, downwards may be drawn.
    EXPECT_TRUE(row == 0 || (row >= 3000 && row <= 3000 + rows)) << row;
    EXPECT_LT(col, 1 + cols);
  }
  EXPECT_TRUE(grid.drawn.contains({0, 0}));
  EXPECT_TRUE(grid.drawn.contains({1, 3000}));
}

TEST(StringGridPainting, TheAreaBeyondTheLastCellTakesTheGridColour) {
  ProbeGrid grid;
  Fill(grid, 2, 2, 300, 200);
  grid.SetColor(clYellow);
  const QImage image = Render(grid);
  // The two columns end at x = 120 and the two rows at y = 40, so both points lie beyond the last
  // cell.
  EXPECT_EQ(FromQColor(image.pixelColor(250, 10)), clYellow);
  EXPECT_EQ(FromQColor(image.pixelColor(10, 150)), clYellow);
}

TEST(StringGridOptions, RowSelectSwitchedOnAtRunTimeSelectsTheWholeRow) {
  ProbeGrid grid;
  Fill(grid, 5, 5);
  grid.SetCol(3);
  grid.SetRow(2);
  // Switching goRowSelect on spreads the selection over every non-fixed column of the current row
  // 2, columns 1 to 4, and goThumbTracking turns on the scroll bar's tracking.
  grid.SetOptions(grid.Options() + TGridOptions{goRowSelect});
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 4, 2}));
  grid.SetOptions(grid.Options() + TGridOptions{goThumbTracking});
  EXPECT_TRUE(grid.verticalScrollBar()->hasTracking());
}

TEST(StringGridEditor, ShowsOverTheCurrentCellAndWritesBackWhatIsTyped) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  // With goAlwaysShowEditor, the editor opens at once over the current cell, (1, 1).
  grid.SetOptions(grid.Options() + TGridOptions{goEditing, goAlwaysShowEditor});
  EXPECT_TRUE(grid.EditorMode());
  TInplaceEdit* editor = grid.InplaceEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->text(), "1,1");
  EXPECT_EQ(TRect::FromQRect(editor->geometry()), grid.CellRect(1, 1));
  editor->selectAll();
  QTest::keyClicks(editor, "abc");
  EXPECT_EQ(grid.Cells(1, 1), "abc") << "every change reaches SetEditText";
  // Down inside the editor moves the grid's current row, and the editor follows to (1, 2) with
  // that cell's text.
  QTest::keyClick(editor, Qt::Key_Down);
  EXPECT_EQ(grid.Row(), 2) << "Down goes back to the grid";
  EXPECT_EQ(editor->text(), "1,2");
  EXPECT_EQ(TRect::FromQRect(editor->geometry()), grid.CellRect(1, 2));
  grid.SetOptions(grid.Options() - TGridOptions{goAlwaysShowEditor});
  grid.HideEditor();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_FALSE(grid.EditorMode());
}

TEST(StringGridEditor, TypingOnTheFocusedGridStartsTheEditorWithThatCharacter) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  grid.SetOptions(grid.Options() + TGridOptions{goEditing});
  // The typed key is sent to the grid, so the window must be active and the grid must hold the
  // focus for the key to start the editor.
  grid.activateWindow();
  grid.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
  ASSERT_TRUE(grid.hasFocus());
  // Typing X on the grid opens the editor with "x" in it and writes it to the cell at once.
  QTest::keyClick(&grid, Qt::Key_X);
  ASSERT_NE(grid.InplaceEditor(), nullptr);
  EXPECT_TRUE(grid.InplaceEditor()->hasFocus());
  EXPECT_EQ(grid.InplaceEditor()->text(), "x");
  EXPECT_EQ(grid.Cells(1, 1), "x");
  QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
  EXPECT_FALSE(grid.EditorMode()) << "Enter closes the editor";
  EXPECT_TRUE(grid.hasFocus());
  // F2 opens the editor again over the current cell.
  QTest::keyClick(&grid, Qt::Key_F2);
  EXPECT_TRUE(grid.InplaceEditor()->isVisible());
}


// Records the order in which the lifecycle and focus hooks run.
class LifecycleGrid : public TStringGrid {
 public:
  // Each hook override only records its name, so the order of the calls can be compared.
  std::vector<std::string> calls;

 protected:
  void Loaded() override { calls.push_back("Loaded"); }
  void CreateWnd() override { calls.push_back("CreateWnd"); }
  void Resize() override { calls.push_back("Resize"); }
  void DoEnter() override { calls.push_back("DoEnter"); }
  void DoExit() override { calls.push_back("DoExit"); }
};

TEST(StringGridLifecycle, LoadedAndCreateWndRunOnceBeforeTheFirstShowAndSetBoundsResizes) {
  LifecycleGrid grid;
  grid.SetBounds(0, 0, 200, 100);
  // Showing, hiding and showing again must still run Loaded and CreateWnd once each, with Loaded
  // first.
  grid.show();
  grid.hide();
  grid.show();
  QCoreApplication::processEvents();
  ASSERT_GE(grid.calls.size(), 3u);
  EXPECT_EQ(grid.calls[0], "Loaded");
  EXPECT_EQ(grid.calls[1], "CreateWnd");
  EXPECT_EQ(std::count(grid.calls.begin(), grid.calls.end(), "Loaded"), 1);
  EXPECT_EQ(std::count(grid.calls.begin(), grid.calls.end(), "CreateWnd"), 1);
  grid.calls.clear();
  // A new size set through SetBounds brings exactly one Resize call.
  grid.SetBounds(0, 0, 260, 120);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.width(), 260);
  EXPECT_EQ(std::count(grid.calls.begin(), grid.calls.end(), "Resize"), 1);
}

TEST(StringGridLifecycle, FocusMovingIntoTheEditorIsNotLeavingTheGrid) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* grid = new LifecycleGrid;
  auto* other = new QLineEdit;
  layout->addWidget(grid);
  layout->addWidget(other);
  grid->SetOptions(grid->Options() + TGridOptions{goEditing});
  window.resize(300, 300);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  other->setFocus();
  grid->setFocus();
  // The calls are cleared once the grid has the focus, so only what the editor's round trip causes
  // is recorded.
  grid->calls.clear();
  QTest::keyClick(grid, Qt::Key_F2);  // the editor takes the focus
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // and gives it back
  EXPECT_TRUE(grid->hasFocus());
  EXPECT_TRUE(grid->calls.empty()) << grid->calls.front();
  // With the editor open, the focus goes to the other widget and back: leaving and re-entering the
  // grid gives one DoExit and one DoEnter, and the second setFocus on the same widget adds no
  // call.
  QTest::keyClick(grid, Qt::Key_F2);
  other->setFocus();
  other->setFocus();
  grid->setFocus();
  EXPECT_EQ(grid->calls, (std::vector<std::string>{"DoExit", "DoEnter"}));
}

}  // namespace
}  // namespace platform::ui
