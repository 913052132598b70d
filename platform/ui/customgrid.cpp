/*
 * Implements a scrollable grid widget on QAbstractScrollArea whose leading rows and columns stay
 * fixed while the rest scroll by whole cells. Two GridAxis objects hold the cell extents, and
 * CalcDrawInfo combines them with topLeft_ and the viewport size into pixel boundaries that
 * painting, hit-testing, sizing and scrolling all share. The current cell and the anchor together
 * define the selection, and moves go through MoveCurrent or MoveAnchor so that the old and new
 * selections are repainted and the view is scrolled. Scroll bars count cells past the fixed ones,
 * and syncingScrollBars_ keeps programmatic bar updates from feeding back through
 * scrollContentsBy. Mouse gestures run as a gridState_ machine that starts in MouseDown, is
 * followed in MouseMove and ends in MouseUp. An in-place editor, created when first needed, writes
 * its text back through SetEditText, and the many empty methods are hooks for subclasses.
 */
#include "platform/ui/customgrid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

#include "platform/exception/exception.h"
#include "platform/ui/cursors.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/inplaceedit.h"

namespace platform::ui {
namespace {

constexpr int kInitialCount = 5;
constexpr int kInitialColWidth = 64;
constexpr int kInitialRowHeight = 24;
// Pixels around a border in which a press starts sizing (the border's own
// width is 0 here, so the whole zone comes from this minimum).
constexpr int kSizingZone = 7;
constexpr int kWheelDelta = 120;  // one notch
// How often the scroll ranges are recomputed when showing or hiding a scroll
// bar changes the client size again.
constexpr int kScrollRangePasses = 4;

const char* const kIndexOutOfRange = "Grid index out of range";

using enum TGridOption;
using enum TGridDrawStateItem;
using enum TGridState;

// Where a cell position lands after the cell at `from` moved to `to`.
void MoveAdjust(int& pos, int from, int to) {
  // The moved cell itself jumps to `to`, and cells between the two positions shift one step to
  // close the gap. Moving 2 to 5 turns 2 into 5 and 3..5 into 2..4. Moving 5 to 2 turns 5 into 2
  // and 2..4 into 3..5. A position of -1 is never in range, because from and to are non-negative.
  if (pos == from) {
    pos = to;
    return;
  }
  const int lo = std::min(from, to), hi = std::max(from, to);
  if (pos >= lo && pos <= hi) pos += from > to ? 1 : -1;
}

// Clamps each axis of coord into its own [min, max] range, testing the upper bound first.
void Restrict(TGridCoord& coord, int minX, int minY, int maxX, int maxY) {
  if (coord.X > maxX) coord.X = maxX;
  else if (coord.X < minX) coord.X = minX;
  if (coord.Y > maxY) coord.Y = maxY;
  else if (coord.Y < minY) coord.Y = minY;
}

}  // namespace

// Starts as a 5 by 5 grid with one fixed row and column, then lets Initialize put the view and the
// current cell on the first scrollable cell (1,1).
TCustomGrid::TCustomGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  cols_.SetDefaultExtent(kInitialColWidth);
  rows_.SetDefaultExtent(kInitialRowHeight);
  colCount_ = rowCount_ = kInitialCount;
  cols_.SetCount(colCount_);
  rows_.SetCount(rowCount_);
  fixedCols_ = fixedRows_ = 1;
  options_ = {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
  Initialize();
  setFocusPolicy(Qt::StrongFocus);
  // Mouse tracking lets moves with no button held reach mouseMoveEvent, which switches to the
  // sizing cursor over a border.
  viewport()->setMouseTracking(true);
  // Scroll bar units are whole cells past the fixed ones, so one arrow step scrolls one cell.
  horizontalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setSingleStep(1);
  // Without tracking, a dragged thumb changes the value only on release; SetOptions turns tracking
  // on for goThumbTracking.
  horizontalScrollBar()->setTracking(false);
  verticalScrollBar()->setTracking(false);
}

TCustomGrid::~TCustomGrid() {
  // The editor goes first, while it can still talk to a whole grid.
  destroying_ = true;
  delete inplaceEdit_;
  inplaceEdit_ = nullptr;
}

// ---------------------------------------------------------------- geometry

TCustomGrid::AxisDrawInfo TCustomGrid::CalcAxis(const GridAxis& axis, int fixedCount, int first, int extent) const {
  AxisDrawInfo info;
  info.fixedCellCount = fixedCount;
  info.firstGridCell = first;
  info.gridCellCount = axis.Count();
  info.gridExtent = extent;
  info.fixedBoundary = axis.Start(fixedCount);
  const int fit = axis.FittingCount(first, extent - info.fixedBoundary);
  // When not even one cell fits, the first cell still counts as the last fully visible one.
  info.lastFullVisibleCell = fit > 0 ? first + fit - 1 : first;
  info.fullVisBoundary = info.fixedBoundary + axis.Sum(first, first + fit);
  info.gridBoundary = first + fit >= axis.Count() ? info.fullVisBoundary : extent;
  return info;
}

TCustomGrid::DrawInfo TCustomGrid::CalcDrawInfo() const {
  return {CalcAxis(cols_, fixedCols_, topLeft_.X, ClientWidth()), CalcAxis(rows_, fixedRows_, topLeft_.Y, ClientHeight())};
}

// Asks each axis for the first scrollable cell from which coord still fits in the space after the
// fixed cells; with the last cell as coord, this is the farthest the view can scroll.
TGridCoord TCustomGrid::CalcMaxTopLeft(TGridCoord coord, const DrawInfo& info) const {
  return {cols_.FirstFitting(fixedCols_, coord.X, info.horz.gridExtent - info.horz.fixedBoundary),
          rows_.FirstFitting(fixedRows_, coord.Y, info.vert.gridExtent - info.vert.fixedBoundary)};
}

// Gives the pixel span [start, end) that cells lo..hi cover on screen, joining the part among the
// fixed cells with the scrolled part, and returns false when none of it is visible.
bool TCustomGrid::AxisSpan(const GridAxis& axis, const AxisDrawInfo& info, int lo, int hi, int& start, int& end) const {
  lo = std::max(lo, 0);
  hi = std::min(hi, axis.Count() - 1);
  if (lo > hi) return false;
  // These sentinels make the result empty when neither part is visible, because the final clip
  // leaves start above end.
  start = INT_MAX;
  end = INT_MIN;
  if (lo < info.fixedCellCount) {
    start = axis.Start(lo);
    end = axis.Start(std::min(hi, info.fixedCellCount - 1) + 1);
  }
  const int scrollLo = std::max(lo, info.fixedCellCount);
  if (scrollLo <= hi) {
    // Scrolled-out cells lie under the fixed cells or beyond the client edge.
    const int origin = info.fixedBoundary - axis.Start(info.firstGridCell);
    const int a = std::max(origin + axis.Start(scrollLo), info.fixedBoundary);
    const int b = std::min(origin + axis.Start(hi + 1), info.gridExtent);
    if (a < b) {
      start = std::min(start, a);
      end = std::max(end, b);
    }
  }
  start = std::max(start, 0);
  end = std::min(end, info.gridExtent);
  return start < end;
}

// Gives the viewport rectangle of a block of cells, or an empty rect when either axis has nothing
// on screen; indices outside the grid are clipped off first.
TRect TCustomGrid::BoxRect(const TGridRect& box) const {
  const DrawInfo info = CalcDrawInfo();
  TRect r;
  if (!AxisSpan(cols_, info.horz, box.Left, box.Right, r.Left, r.Right)) return {};
  if (!AxisSpan(rows_, info.vert, box.Top, box.Bottom, r.Top, r.Bottom)) return {};
  return r;
}

// Out-of-range cells give an empty rect instead of throwing, and callers such as DrawMarks and
// PopupAtCurrentCell test for that.
TRect TCustomGrid::CellRect(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
  return BoxRect({col, row, col, row});
}

// Pixels before fixedBoundary are looked up among the fixed cells from 0; the rest are looked up
// among the scrollable cells from firstGridCell, with the fixed part subtracted.
TGridCoord TCustomGrid::MouseCoord(int x, int y) const {
  const DrawInfo info = CalcDrawInfo();
  auto calc = [](const GridAxis& axis, const AxisDrawInfo& a, int n) {
    if (n < a.fixedBoundary) return axis.CellAt(0, a.fixedCellCount, n);
    return axis.CellAt(a.firstGridCell, a.gridCellCount, n - a.fixedBoundary);
  };
  TGridCoord coord{calc(cols_, info.horz, x), calc(rows_, info.vert, y)};
  // A miss on either axis makes both coordinates -1, so a caller can test just one of them.
  if (coord.X < 0) coord.Y = -1;
  else if (coord.Y < 0) coord.X = -1;
  return coord;
}

int TCustomGrid::ClientWidth() const { return viewport()->width(); }
int TCustomGrid::ClientHeight() const { return viewport()->height(); }

// Counts from the left column through the last fully visible one, so a partly shown column at the
// edge is not included.
int TCustomGrid::VisibleColCount() const { return CalcDrawInfo().horz.lastFullVisibleCell - LeftCol() + 1; }
int TCustomGrid::VisibleRowCount() const { return CalcDrawInfo().vert.lastFullVisibleCell - TopRow() + 1; }

// ---------------------------------------------------------------- invalidation

void TCustomGrid::Invalidate() { viewport()->update(); }

void TCustomGrid::InvalidateGridRect(const TGridRect& box) {
  // Qt drops the repaint of a hidden or locked grid anyway; skip finding its
  // rectangle. The grid's own state answers first, without a call into Qt.
  if (!isVisible() || !updatesEnabled() || !viewport()->isVisible() || !viewport()->updatesEnabled()) return;
  const TRect r = BoxRect(box);
  if (!r.IsEmpty()) viewport()->update(r.ToQRect());
}

void TCustomGrid::InvalidateCell(int col, int row) { InvalidateGridRect({col, row, col, row}); }
// A whole row spans every column, fixed ones included.
void TCustomGrid::InvalidateRow(int row) { InvalidateGridRect({0, row, colCount_ - 1, row}); }
void TCustomGrid::InvalidateCol(int col) { InvalidateGridRect({col, 0, col, rowCount_ - 1}); }

// ---------------------------------------------------------------- counts and sizes

void TCustomGrid::Initialize() {
  // Puts the view, the current cell and the anchor back on the first scrollable cell; under
  // row-select the anchor sits in the last column so the selection spans the row. Runs on
  // construction and whenever a fixed count changes, so those changes reset the scroll position
  // and the selection.
  topLeft_ = {fixedCols_, fixedRows_};
  current_ = topLeft_;
  anchor_ = current_;
  if (options_.Contains(goRowSelect)) anchor_.X = colCount_ - 1;
}

// Counts below one become one. When the new count would leave no scrollable column, the fixed
// count first drops to one less, while colCount_ still holds the old count that SetFixedCols
// checks against. For example, with 5 columns and 2 fixed, SetColCount(2) first makes 1 column
// fixed and then resizes to 2.
void TCustomGrid::SetColCount(int value) {
  if (colCount_ == value) return;
  value = std::max(1, value);
  if (value <= fixedCols_) SetFixedCols(value - 1);
  ChangeSize(value, rowCount_);
  // Row-select keeps the anchor in the last column, so the anchor is set again for the new count
  // and the grid repainted.
  if (options_.Contains(goRowSelect)) {
    anchor_.X = colCount_ - 1;
    Invalidate();
  }
}

void TCustomGrid::SetRowCount(int value) {
  if (rowCount_ == value) return;
  value = std::max(1, value);
  // Same rule as SetColCount, applied to the fixed rows.
  if (value <= fixedRows_) SetFixedRows(value - 1);
  ChangeSize(colCount_, value);
}

// Counts and axes change first, so ResizeData sees the new size and gets the old counts passed in.
// A current cell now past the end is pulled onto the last row or column, and the anchor is then
// brought to that cell. A resize therefore leaves a one-cell selection (a full row under
// row-select) unless SelectCell refuses the cell. Scroll ranges are recomputed after the move, and
// SizeChanged gets the old counts.
void TCustomGrid::ChangeSize(int newColCount, int newRowCount) {
  const int oldColCount = colCount_, oldRowCount = rowCount_;
  colCount_ = newColCount;
  rowCount_ = newRowCount;
  cols_.SetCount(newColCount);
  rows_.SetCount(newRowCount);
  ResizeData(oldColCount, oldRowCount);
  TGridCoord coord = current_;
  if (current_.Y >= rowCount_) coord.Y = rowCount_ - 1;
  if (current_.X >= colCount_) coord.X = colCount_ - 1;
  if (coord != current_) MoveCurrent(coord.X, coord.Y, true, true);
  if (anchor_ != coord) MoveAnchor(coord);
  Invalidate();
  UpdateScrollRange();
  SizeChanged(oldColCount, oldRowCount);
}

// Accepts 0 up to colCount_ - 1 so that at least one column scrolls; any change resets the view
// and the selection through Initialize.
void TCustomGrid::SetFixedCols(int value) {
  if (fixedCols_ == value) return;
  if (value < 0) throw Exception(kIndexOutOfRange);
  if (value >= colCount_) throw Exception("Fixed column count must be less than column count");
  fixedCols_ = value;
  Initialize();
  Invalidate();
  UpdateScrollRange();
}

void TCustomGrid::SetFixedRows(int value) {
  if (fixedRows_ == value) return;
  if (value < 0) throw Exception(kIndexOutOfRange);
  if (value >= rowCount_) throw Exception("Fixed row count must be less than row count");
  fixedRows_ = value;
  Initialize();
  Invalidate();
  UpdateScrollRange();
}

void TCustomGrid::SetDefaultColWidth(int value) {
  cols_.SetDefaultExtent(value);
  Invalidate();
  AfterColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int value) {
  rows_.SetDefaultExtent(value);
  Invalidate();
  AfterRowHeightsChanged();
}

// Throws for a column outside the grid. A negative width compares as 0, so setting -5 on a
// zero-width column returns at once.
void TCustomGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= colCount_) throw Exception(kIndexOutOfRange);
  if (cols_.Extent(col) == std::max(0, width)) return;
  cols_.SetExtent(col, width);
  viewport()->update();
  AfterColWidthsChanged();
}

void TCustomGrid::SetRowHeights(int row, int height) {
  if (row < 0 || row >= rowCount_) throw Exception(kIndexOutOfRange);
  if (rows_.Extent(row) == std::max(0, height)) return;
  rows_.SetExtent(row, height);
  viewport()->update();
  AfterRowHeightsChanged();
}

// Shared tail of every width change: refits the scroll bars, moves a shown editor to its cell's
// new rectangle, then runs the ColWidthsChanged hook.
void TCustomGrid::AfterColWidthsChanged() {
  UpdateScrollRange();
  UpdateEdit();
  ColWidthsChanged();
}

void TCustomGrid::AfterRowHeightsChanged() {
  UpdateScrollRange();
  UpdateEdit();
  RowHeightsChanged();
}

void TCustomGrid::SetOptions(TGridOptions value) {
  if (options_ == value) return;
  // CanEditShow requires row-select to be off, so row-select never shows the editor and
  // always-show is dropped with it.
  if (value.Contains(goRowSelect)) value.Exclude(goAlwaysShowEditor);
  options_ = value;
  horizontalScrollBar()->setTracking(value.Contains(goThumbTracking));
  verticalScrollBar()->setTracking(value.Contains(goThumbTracking));
  // In editor mode the editor stays as it is; otherwise goAlwaysShowEditor decides whether it
  // opens now, which sets editor mode, or closes.
  if (!editorMode_) {
    if (value.Contains(goAlwaysShowEditor)) ShowEditor();
    else HideEditor();
  }
  // Re-running MoveCurrent without scrolling snaps the current cell and the anchor to the
  // row-select layout; the bounds test keeps it from throwing.
  if (value.Contains(goRowSelect) && current_.X < colCount_ && current_.Y < rowCount_)
    MoveCurrent(current_.X, current_.Y, true, false);
  Invalidate();
}

void TCustomGrid::SetColor(TColor value) {
  color_ = value;
  Invalidate();
}

void TCustomGrid::SetFixedColor(TColor value) {
  fixedColor_ = value;
  Invalidate();
}

void TCustomGrid::SetFont(const TFont& value) {
  font_ = value;
  Invalidate();
}

void TCustomGrid::SetBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

// ---------------------------------------------------------------- current cell and selection

TGridRect TCustomGrid::Selection() const {
  // Normalises the two corners, so current and anchor may lie in any order.
  return {std::min(current_.X, anchor_.X), std::min(current_.Y, anchor_.Y), std::max(current_.X, anchor_.X),
          std::max(current_.Y, anchor_.Y)};
}

// Writes the corners directly, anchor at top-left and current at bottom-right, with no range
// check, no SelectCell veto and no scrolling; only the repaint of the old and new blocks follows.
void TCustomGrid::SetSelection(const TGridRect& value) {
  const TGridRect oldSel = Selection();
  anchor_ = {value.Left, value.Top};
  current_ = {value.Right, value.Bottom};
  SelectionMoved(oldSel);
}

void TCustomGrid::SetCol(int value) {
  // Moves along the row and collapses the selection onto the new cell.
  if (current_.X != value) FocusCell(value, current_.Y, true);
}

void TCustomGrid::SetRow(int value) {
  if (current_.Y != value) FocusCell(current_.X, value, true);
}

// The user-level move: after MoveCurrent, the editor follows the new cell and the Click hook runs.
void TCustomGrid::FocusCell(int col, int row, bool moveAnchor) {
  MoveCurrent(col, row, moveAnchor, true);
  UpdateEdit();
  Click();
}

// Throws for a cell outside the grid, and SelectCell can refuse the move, which then leaves
// everything as it was. Without range-select the anchor always follows. Under row-select,
// current_.X is pinned to the first scrollable column and the anchor to the last one. For example,
// with 5 columns and 1 fixed, moving to (3,2) gives the selection {1,2,4,2}.
void TCustomGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) throw Exception(kIndexOutOfRange);
  if (!SelectCell(col, row)) return;
  // Taken before anything moves, so SelectionMoved can repaint what was selected.
  const TGridRect oldSel = Selection();
  current_ = {col, row};
  if (!options_.Contains(goAlwaysShowEditor)) HideEditor();
  if (moveAnchor || !options_.Contains(goRangeSelect)) {
    anchor_ = current_;
    if (options_.Contains(goRowSelect)) anchor_.X = colCount_ - 1;
  }
  if (options_.Contains(goRowSelect)) current_.X = fixedCols_;
  if (show) ClampInView(current_);
  SelectionMoved(oldSel);
}

void TCustomGrid::MoveAnchor(TGridCoord newAnchor) {
  // Only range-select without editing extends the selection; then the current cell stays put while
  // the anchor moves and is scrolled into view. Otherwise the call becomes a plain move of the
  // current cell to that place.
  if (options_.Contains(goRangeSelect) && !options_.Contains(goEditing)) {
    const TGridRect oldSel = Selection();
    anchor_ = newAnchor;
    if (options_.Contains(goRowSelect)) anchor_.X = colCount_ - 1;
    // Scrolls to the requested cell, not to anchor_, whose column row-select may have replaced.
    ClampInView(newAnchor);
    SelectionMoved(oldSel);
  } else {
    MoveCurrent(newAnchor.X, newAnchor.Y, true, true);
  }
}

void TCustomGrid::SelectionMoved(const TGridRect& oldSel) {
  // Repaints both the old and the new block, so cells leaving and entering the selection are both
  // redrawn.
  InvalidateGridRect(oldSel);
  InvalidateGridRect(Selection());
}

// ---------------------------------------------------------------- scrolling

void TCustomGrid::ClampInView(TGridCoord coord) {
  // Scrolls only an axis on which coord is a scrollable cell outside the fully visible range. A
  // cell before the view becomes the new first cell, and a cell after it becomes the last fully
  // visible one, using CalcMaxTopLeft. For example, with columns 1..3 fully visible and coord.X =
  // 6, the left column becomes the one from which column 6 just fits.
  const DrawInfo info = CalcDrawInfo();
  // Fixed cells are always on screen; only the scrollable axes move.
  const bool outX = coord.X >= fixedCols_ && (coord.X > info.horz.lastFullVisibleCell || coord.X < LeftCol());
  const bool outY = coord.Y >= fixedRows_ && (coord.Y > info.vert.lastFullVisibleCell || coord.Y < TopRow());
  if (!outX && !outY) return;
  const TGridCoord maxTopLeft = CalcMaxTopLeft(coord, info);
  TGridCoord newTopLeft = topLeft_;
  if (outX) newTopLeft.X = coord.X < LeftCol() ? coord.X : maxTopLeft.X;
  if (outY) newTopLeft.Y = coord.Y < TopRow() ? coord.Y : maxTopLeft.Y;
  MoveTopLeft(newTopLeft.X, newTopLeft.Y);
}

void TCustomGrid::SetTopRow(int value) {
  // Clamps into the scrollable rows before comparing, so any value can be passed.
  value = std::clamp(value, fixedRows_, rowCount_ - 1);
  if (value != TopRow()) MoveTopLeft(LeftCol(), value);
}

void TCustomGrid::SetLeftCol(int value) {
  value = std::clamp(value, fixedCols_, colCount_ - 1);
  if (value != LeftCol()) MoveTopLeft(value, TopRow());
}

void TCustomGrid::MoveTopLeft(int left, int top) {
  // The single point where topLeft_ changes; an unchanged value returns at once, so the hooks fire
  // only on real scrolls.
  if (left == topLeft_.X && top == topLeft_.Y) return;
  const TGridCoord oldTopLeft = topLeft_;
  topLeft_ = {left, top};
  TopLeftMoved(oldTopLeft);
}

void TCustomGrid::TopLeftMoved(TGridCoord) {
  // After a scroll the bars follow and the whole viewport repaints; an open editor gets its cell's
  // new rectangle, which is empty once the cell has scrolled off.
  UpdateScrollPos();
  viewport()->update();
  if (editorMode_ && inplaceEdit_ && inplaceCol_ != -1) inplaceEdit_->Move(CellRect(current_.X, current_.Y));
  TopLeftChanged();
}

void TCustomGrid::UpdateScrollPos() {
  // The bar value is the first shown cell minus the fixed count, so 0 means unscrolled. The flag
  // makes scrollContentsBy ignore the value changes this causes.
  syncingScrollBars_ = true;
  horizontalScrollBar()->setValue(LeftCol() - fixedCols_);
  verticalScrollBar()->setValue(TopRow() - fixedRows_);
  syncingScrollBars_ = false;
}

void TCustomGrid::UpdateScrollRange() {
  // Showing or hiding a bar resizes the client area, which lands here again.
  if (updatingScrollRange_) {
    scrollRangeAgain_ = true;
    return;
  }
  updatingScrollRange_ = true;
  // Each pass sets the bars' range to the farthest scroll position and their page step to the
  // number of fully visible cells, then pulls topLeft_ back if it lies past that limit. Example:
  // with 10 rows and 1 fixed, if rows 6..9 are the most that fit below the fixed row, the farthest
  // top row is 6 and the vertical bar runs 0..5. A nested call only marks scrollRangeAgain_, and
  // the loop repeats at most kScrollRangePasses times.
  for (int pass = 0; pass < kScrollRangePasses; ++pass) {
    scrollRangeAgain_ = false;
    const DrawInfo info = CalcDrawInfo();
    const TGridCoord maxTopLeft = CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info);
    syncingScrollBars_ = true;
    horizontalScrollBar()->setRange(0, std::max(0, maxTopLeft.X - fixedCols_));
    verticalScrollBar()->setRange(0, std::max(0, maxTopLeft.Y - fixedRows_));
    horizontalScrollBar()->setPageStep(std::max(1, info.horz.lastFullVisibleCell - LeftCol() + 1));
    verticalScrollBar()->setPageStep(std::max(1, info.vert.lastFullVisibleCell - TopRow() + 1));
    syncingScrollBars_ = false;
    TGridCoord newTopLeft = topLeft_;
    // max with fixedCols_ keeps the view on a scrollable cell even when nothing fits.
    if (newTopLeft.X > maxTopLeft.X) newTopLeft.X = std::max(maxTopLeft.X, fixedCols_);
    if (newTopLeft.Y > maxTopLeft.Y) newTopLeft.Y = std::max(maxTopLeft.Y, fixedRows_);
    if (newTopLeft != topLeft_) MoveTopLeft(newTopLeft.X, newTopLeft.Y);
    else UpdateScrollPos();
    if (!scrollRangeAgain_) break;
  }
  updatingScrollRange_ = false;
}

void TCustomGrid::scrollContentsBy(int dx, int dy) {
  // Qt calls this when a bar's value changes. The pixel deltas only tell which bar moved; the new
  // top-left is read from the bar value as a cell index.
  if (syncingScrollBars_) return;
  TGridCoord newTopLeft = topLeft_;
  if (dx != 0) newTopLeft.X = fixedCols_ + horizontalScrollBar()->value();
  if (dy != 0) newTopLeft.Y = fixedRows_ + verticalScrollBar()->value();
  MoveTopLeft(newTopLeft.X, newTopLeft.Y);
}

// ---------------------------------------------------------------- moving rows and columns

void TCustomGrid::MoveColumn(int fromIndex, int toIndex) {
  // Does nothing for equal or out-of-range indices. The current cell, the anchor and the editor's
  // column are renumbered with MoveAdjust so they stay on the same cells. Then the data hook and
  // ColumnMoved run, and everything is refreshed as after a width change.
  if (fromIndex == toIndex || fromIndex < 0 || toIndex < 0 || fromIndex >= colCount_ || toIndex >= colCount_) return;
  cols_.Move(fromIndex, toIndex);
  MoveAdjust(current_.X, fromIndex, toIndex);
  MoveAdjust(anchor_.X, fromIndex, toIndex);
  MoveAdjust(inplaceCol_, fromIndex, toIndex);
  MoveColumnData(fromIndex, toIndex);
  viewport()->update();
  ColumnMoved(fromIndex, toIndex);
  AfterColWidthsChanged();
}

void TCustomGrid::MoveRow(int fromIndex, int toIndex) {
  if (fromIndex == toIndex || fromIndex < 0 || toIndex < 0 || fromIndex >= rowCount_ || toIndex >= rowCount_) return;
  rows_.Move(fromIndex, toIndex);
  MoveAdjust(current_.Y, fromIndex, toIndex);
  MoveAdjust(anchor_.Y, fromIndex, toIndex);
  MoveAdjust(inplaceRow_, fromIndex, toIndex);
  MoveRowData(fromIndex, toIndex);
  viewport()->update();
  RowMoved(fromIndex, toIndex);
  AfterRowHeightsChanged();
}

// Rows are dragged by their fixed cell, so moving rows needs at least one fixed column.
bool TCustomGrid::RowsDraggable() { return options_.Contains(goRowMoving) && fixedCols_ > 0; }

bool TCustomGrid::IsRowMoveKey(int key, TShiftState shift) {
  using enum TShiftStateItem;
  // Alt must be the only one of Shift, Alt and Ctrl held; other modifiers are ignored.
  if (shift * TShiftState{ssShift, ssAlt, ssCtrl} != TShiftState{ssAlt}) return false;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
  }
}

void TCustomGrid::MoveCurrentRowByKey(int key) {
  // Moves the current row itself. Example with the current row at 3, one fixed row, 10 rows and 4
  // rows visible: PageDown moves the row to 7, End to 9 and Home to 1, and a target past either
  // end is clamped.
  const int from = current_.Y, first = fixedRows_, last = rowCount_ - 1;
  // A drag starts on a scrollable row and drops on one: it never moves a
  // fixed row nor puts a row above them.
  if (!RowsDraggable() || from < first || from > last) return;
  const int page = std::max(1, VisibleRowCount());
  int to = from;
  switch (key) {
    case Qt::Key_Up: to = from - 1; break;
    case Qt::Key_Down: to = from + 1; break;
    case Qt::Key_PageUp: to = from - page; break;
    case Qt::Key_PageDown: to = from + page; break;
    case Qt::Key_Home: to = first; break;
    case Qt::Key_End: to = last; break;
    default: return;
  }
  to = std::clamp(to, first, last);
  if (to == from) return;
  // As a press on the fixed cell and its release: the editor's text is kept
  // before the move and the editor comes back on the moved cell after it.
  HideEdit();
  // The current row's index follows the move through MoveAdjust, so ClampInView shows the row at
  // its new place.
  MoveRow(from, to);
  ClampInView(current_);
  UpdateEdit();
}

void TCustomGrid::DeleteColumn(int col) {
  // Moves the column to the end and then drops the last one, so subclasses see a column move
  // followed by a resize rather than a separate delete.
  MoveColumn(col, colCount_ - 1);
  SetColCount(colCount_ - 1);
}

void TCustomGrid::DeleteRow(int row) {
  MoveRow(row, rowCount_ - 1);
  SetRowCount(rowCount_ - 1);
}

// Default data hooks: a grid with no data of its own has nothing to move or resize.
void TCustomGrid::MoveColumnData(int, int) {}
void TCustomGrid::MoveRowData(int, int) {}
void TCustomGrid::ResizeData(int, int) {}

// ---------------------------------------------------------------- painting

void TCustomGrid::Paint(TCanvas& canvas) {
  // Draws four regions, each by walking cells from a first index until the stop pixel or the last
  // cell: the fixed corner, the fixed rows over the scrolled columns, the fixed columns beside the
  // scrolled rows, and the scrolled body. Fixed parts use fixedColor_ and gdFixed; the body uses
  // color_.
  const DrawInfo info = CalcDrawInfo();
  const TGridRect sel = Selection();
  const bool focused = IsActiveControl();
  auto drawCells = [&](int firstCol, int firstRow, int startX, int startY, int stopX, int stopY, TColor color,
                       TGridDrawState fixedState) {
    int y = startY;
    for (int row = firstRow; y < stopY && row < rowCount_; ++row) {
      const int height = rows_.Extent(row);
      int x = startX;
      for (int col = firstCol; x < stopX && col < colCount_; ++col) {
        const int width = cols_.Extent(col);
        const TRect where = Bounds(x, y, width, height);
        x += width;
        // Zero-size cells and cells outside the damaged rect are skipped, but x has already
        // advanced past them.
        if (where.IsEmpty() || IntersectRect(where, paintRect_).IsEmpty()) continue;
        TGridDrawState state = fixedState;
        // gdFocused is set only while the grid or one of its descendants has focus.
        if (focused && row == current_.Y && col == current_.X) state.Include(gdFocused);
        if (sel.Contains(col, row)) state.Include(gdSelected);
        // The editor covers the cell it edits.
        if (state.Contains(gdFocused) && options_.Contains(goEditing) && editorMode_) continue;
        // Font and brush are reset for every cell, since DrawCell may change them.
        canvas.Font = font_;
        canvas.Brush.Color = color;
        canvas.Brush.Style = TBrushStyle::bsSolid;
        DrawCell(canvas, col, row, where, state);
      }
      y += height;
    }
  };
  const AxisDrawInfo& h = info.horz;
  const AxisDrawInfo& v = info.vert;
  drawCells(0, 0, 0, 0, h.fixedBoundary, v.fixedBoundary, fixedColor_, {gdFixed});
  drawCells(LeftCol(), 0, h.fixedBoundary, 0, h.gridBoundary, v.fixedBoundary, fixedColor_, {gdFixed});
  drawCells(0, TopRow(), 0, v.fixedBoundary, h.fixedBoundary, v.gridBoundary, fixedColor_, {gdFixed});
  drawCells(LeftCol(), TopRow(), h.fixedBoundary, v.fixedBoundary, h.gridBoundary, v.gridBoundary, color_, {});

  // The space right of and below the last cell is filled with the body colour.
  canvas.Brush.Color = color_;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  if (h.gridBoundary < h.gridExtent) canvas.FillRect(Rect(h.gridBoundary, 0, h.gridExtent, v.gridBoundary));
  if (v.gridBoundary < v.gridExtent) canvas.FillRect(Rect(0, v.gridBoundary, h.gridExtent, v.gridExtent));
  DrawMarks(canvas);
}

// Draws nothing by default; subclasses paint the cell contents.
void TCustomGrid::DrawCell(TCanvas&, int, int, const TRect&, TGridDrawState) {}

// The line that follows a border being dragged, and the bar showing where a
// moved row or column will land; both inverted so they show on any colour.
void TCustomGrid::DrawMarks(TCanvas& canvas) {
  // Sizing draws a line at sizingPos_ across the painted cells. Moving draws a three-pixel bar on
  // the edge where the dragged row or column will land: after the target when moving down or
  // right, before it when moving up or left. Row and column drags start from fixed cells, so
  // column 0 or row 0 is fixed and CellRect finds the target whenever it is on screen.
  if (gridState_ == gsNormal || gridState_ == gsSelecting) return;
  const TPen saved = canvas.Pen;
  canvas.Pen = TPen{clBlack, 1, TPenStyle::psSolid, TPenMode::pmNot};
  const DrawInfo info = CalcDrawInfo();
  auto line = [&](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  if (gridState_ == gsColSizing) {
    line(sizingPos_, 0, sizingPos_, info.vert.gridBoundary);
  } else if (gridState_ == gsRowSizing) {
    line(0, sizingPos_, info.horz.gridBoundary, sizingPos_);
  } else if (gridState_ == gsRowMoving) {
    const TRect r = CellRect(0, movePos_);
    const int pos = movePos_ > moveIndex_ ? r.Bottom : r.Top;
    if (!r.IsEmpty())
      for (int y = pos - 1; y <= pos + 1; ++y) line(0, y, ClientWidth(), y);
  } else if (gridState_ == gsColMoving) {
    const TRect r = CellRect(movePos_, 0);
    const int pos = movePos_ > moveIndex_ ? r.Right : r.Left;
    if (!r.IsEmpty())
      for (int x = pos - 1; x <= pos + 1; ++x) line(x, 0, x, ClientHeight());
  }
  // Restores the pen the canvas had before.
  canvas.Pen = saved;
}

// Marks are drawn by Paint, so the whole viewport is repainted.
void TCustomGrid::InvalidateMarks() { viewport()->update(); }

void TCustomGrid::paintEvent(QPaintEvent* e) {
  GuardEventHandler([&] {
    QPainter painter(viewport());
    TCanvas canvas(painter);
    canvas.UseMemo(&paintMemo_);
    // Set before Paint so that cells outside the damaged area are skipped.
    paintRect_ = TRect::FromQRect(e->rect());
    Paint(canvas);
  });
}

// ---------------------------------------------------------------- keyboard

void TCustomGrid::KeyDown(int& key, TShiftState shift) {
  using enum TShiftStateItem;
  // The OnKeyDown handler runs first and may change or zero the key; a zero key ends all further
  // handling.
  if (OnKeyDown) OnKeyDown(this, key, shift);
  if (IsRowMoveKey(key, shift)) {
    // They move the row, or do nothing where it cannot move: they never
    // stand in for the plain keys.
    MoveCurrentRowByKey(key);
    key = 0;
  }
  if (key == 0) return;
  const DrawInfo info = CalcDrawInfo();
  // A page is one less than the fully visible count, and at least one. With columns 1..4 visible
  // it is 3, so Ctrl+Right makes column 4 the first shown.
  const int pageWidth = std::max(1, info.horz.lastFullVisibleCell - LeftCol());
  const int pageHeight = std::max(1, info.vert.lastFullVisibleCell - TopRow());
  const bool rowSelect = options_.Contains(goRowSelect);
  TGridCoord newCurrent = current_;
  TGridCoord newTopLeft = topLeft_;
  // Ctrl+Up and Ctrl+Down scroll the view and leave the current cell where
  // it is; every other navigation key shows its target cell, also when that
  // is the current cell already and the view was scrolled away from it.
  bool showTarget = false;
  if (shift.Contains(ssCtrl)) {
    switch (key) {
      case Qt::Key_Up: --newTopLeft.Y; break;
      case Qt::Key_Down: ++newTopLeft.Y; break;
      case Qt::Key_Left:
        if (!rowSelect) {
          newCurrent.X -= pageWidth;
          newTopLeft.X -= pageWidth;
        }
        break;
      case Qt::Key_Right:
        if (!rowSelect) {
          newCurrent.X += pageWidth;
          newTopLeft.X += pageWidth;
        }
        break;
      // Ctrl+PageUp and Ctrl+PageDown jump to the first and the last fully visible row.
      case Qt::Key_PageUp: newCurrent.Y = TopRow(); break;
      case Qt::Key_PageDown: newCurrent.Y = info.vert.lastFullVisibleCell; break;
      case Qt::Key_Home:
        newCurrent = {fixedCols_, fixedRows_};
        showTarget = true;
        break;
      case Qt::Key_End:
        newCurrent = {colCount_ - 1, rowCount_ - 1};
        showTarget = true;
        break;
      default: break;
    }
  } else {
    switch (key) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End: showTarget = true; break;
      default: break;
    }
    switch (key) {
      case Qt::Key_Up: --newCurrent.Y; break;
      case Qt::Key_Down: ++newCurrent.Y; break;
      case Qt::Key_Left:
        // Under row-select, Left and Right step through rows because the column is pinned.
        if (rowSelect) --newCurrent.Y;
        else --newCurrent.X;
        break;
      case Qt::Key_Right:
        if (rowSelect) ++newCurrent.Y;
        else ++newCurrent.X;
        break;
      case Qt::Key_PageDown:
        newCurrent.Y += pageHeight;
        newTopLeft.Y += pageHeight;
        break;
      case Qt::Key_PageUp:
        newCurrent.Y -= pageHeight;
        newTopLeft.Y -= pageHeight;
        break;
      case Qt::Key_Home:
        if (rowSelect) newCurrent.Y = fixedRows_;
        else newCurrent.X = fixedCols_;
        break;
      case Qt::Key_End:
        if (rowSelect) newCurrent.Y = rowCount_ - 1;
        else newCurrent.X = colCount_ - 1;
        break;
      // Tab wraps past the last column to the first scrollable column of the next row, and past
      // the last row back to the first one; Shift+Tab runs the other way. Alt+Tab is left alone.
      case Qt::Key_Tab:
        if (shift.Contains(ssAlt)) break;
        if (shift.Contains(ssShift)) {
          if (--newCurrent.X < fixedCols_) {
            newCurrent.X = colCount_ - 1;
            if (--newCurrent.Y < fixedRows_) newCurrent.Y = rowCount_ - 1;
          }
          shift = {};  // Tab moves the cell, it never extends the selection
        } else if (++newCurrent.X >= colCount_) {
          newCurrent.X = fixedCols_;
          if (++newCurrent.Y >= rowCount_) newCurrent.Y = fixedRows_;
        }
        break;
      case Qt::Key_F2: SetEditorMode(true); break;
      default: break;
    }
  }
  // The view is clamped and moved before the current cell, so ClampInView inside FocusCell sees
  // the new scroll position.
  const TGridCoord maxTopLeft = CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info);
  Restrict(newTopLeft, fixedCols_, fixedRows_, maxTopLeft.X, maxTopLeft.Y);
  if (newTopLeft != topLeft_) MoveTopLeft(newTopLeft.X, newTopLeft.Y);
  Restrict(newCurrent, fixedCols_, fixedRows_, colCount_ - 1, rowCount_ - 1);
  // Holding Shift keeps the anchor, which extends the selection.
  if (newCurrent != current_) FocusCell(newCurrent.X, newCurrent.Y, !shift.Contains(ssShift));
  else if (showTarget) ClampInView(current_);
}

void TCustomGrid::KeyPress(QChar& key) {
  if (OnKeyPress) OnKeyPress(this, key);
  // Enter opens and closes the editor; a grid that does not edit has none
  // to open, and one that always shows it none to close.
  const bool enterToggles = options_.Contains(goEditing) && !options_.Contains(goAlwaysShowEditor);
  if (enterToggles && key == QChar('\r')) {
    if (editorMode_) HideEditor();
    else ShowEditor();
    // A null character stops keyPressEvent from handling it further.
    key = QChar();
  }
}

void TCustomGrid::keyPressEvent(QKeyEvent* e) {
  GuardEventHandler([&] {
    // keyAutoRepeated_ holds the repeat flag only while this event is handled; the rollback
    // restores it afterwards.
    const QScopedValueRollback repeated(keyAutoRepeated_, keyRepeats_.Repeats(*e));
    int key = 0;
    TShiftState shift;
    KeyOf(e, key, shift);
    // The platforms turn the menu key into a context-menu event; Shift+F10
    // is left to the control.
    if (key == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier && popupMenu_) {
      PopupAtCurrentCell();
      return;
    }
    KeyDown(key, shift);
    // As on the platform, the character of a key arrives even when the key
    // itself was consumed.
    const QString text = e->text();
    if (text.isEmpty()) return;
    QChar ch = text.front();
    KeyPress(ch);
    // Backspace and printable characters open the editor with that character. Other control
    // characters, such as Enter, Tab and Escape, and DEL do not.
    const bool editable = ch == QChar('\b') || (ch.unicode() >= 0x20 && ch.unicode() != 0x7F);
    if (!ch.isNull() && editable && options_.Contains(goEditing)) ShowEditorChar(ch);
  });
}

void TCustomGrid::keyReleaseEvent(QKeyEvent* e) {
  GuardEventHandler([&] {
    // keyRepeats_ learns that the key is up before KeyUp runs; the base class sees the release
    // afterwards.
    keyRepeats_.Released(*e);
    int key = 0;
    TShiftState shift;
    KeyOf(e, key, shift);
    KeyUp(key, shift);
    QAbstractScrollArea::keyReleaseEvent(e);
  });
}

void TCustomGrid::KeyUp(int&, TShiftState) {}

void TCustomGrid::contextMenuEvent(QContextMenuEvent* e) {
  // A mouse's right button opens the menu on its release (MouseUp).
  if (e->reason() != QContextMenuEvent::Keyboard || !popupMenu_) {
    // Ignoring the event lets Qt offer it to the parent widget.
    e->ignore();
    return;
  }
  GuardEventHandler([&] { PopupAtCurrentCell(); });
}

void TCustomGrid::PopupAtCurrentCell() {
  // Opens the menu under the current cell's lower-left corner, or at the viewport's top-left when
  // the cell is not on screen.
  const TRect cell = CellRect(current_.X, current_.Y);
  const QPoint corner = cell.Right > cell.Left ? QPoint(cell.Left, cell.Bottom) : QPoint(0, 0);
  const QPoint at = viewport()->mapToGlobal(corner);
  popupMenu_->Popup(at.x(), at.y());
}

bool TCustomGrid::event(QEvent* e) {
  // The first Polish runs the base handling and then the Loaded and CreateWnd hooks;
  // windowCreated_ keeps later polishes from repeating them.
  if (e->type() == QEvent::Polish && !windowCreated_) {
    windowCreated_ = true;
    const bool result = QAbstractScrollArea::event(e);
    Loaded();
    CreateWnd();
    return result;
  }
  if (e->type() == QEvent::Resize) {  // the grid's own size, not the client area's
    const bool result = QAbstractScrollArea::event(e);
    Resize();
    return result;
  }
  // Tabs the grid keeps bypass QWidget's focus-chain handling, which would otherwise move the
  // focus before keyPressEvent sees them.
  if (KeepsTab(e)) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QAbstractScrollArea::event(e);
}

bool TCustomGrid::KeepsTab(const QEvent* e) const {
  // Applies only with goTabs, and only to Tab or Backtab with neither Ctrl nor Alt held.
  if (e->type() != QEvent::KeyPress || !options_.Contains(goTabs)) return false;
  const auto* key = static_cast<const QKeyEvent*>(e);
  const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
  return tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void TCustomGrid::KeyOf(const QKeyEvent* e, int& key, TShiftState& shift) {
  key = e->key();
  shift = ShiftStateOf(e->modifiers());
  // Backtab arrives for Shift+Tab; it becomes Tab plus Shift, so KeyDown handles a single key.
  if (key == Qt::Key_Backtab) {
    key = Qt::Key_Tab;
    shift.Include(TShiftStateItem::ssShift);
  }
}

// ---------------------------------------------------------------- mouse

void TCustomGrid::CalcSizingState(int x, int y, TGridState& state, int& index, int& sizingPos, int& sizingOfs) {
  // Finds whether a point lies on a border that can be sized. Column borders count only in the
  // fixed rows right of the fixed columns, and row borders only in the fixed columns below the
  // fixed rows. The zone reaches 3 pixels before a border and 4 after it, so a border at 128
  // catches 125..132. sizingOfs is the distance from the point to the border and is kept while
  // dragging.
  state = gsNormal;
  index = -1;
  if (!options_.Contains(goColSizing) && !options_.Contains(goRowSizing)) return;
  const DrawInfo info = CalcDrawInfo();
  const int back = kSizingZone / 2;
  auto calcAxis = [&](const GridAxis& axis, const AxisDrawInfo& a, int pos, TGridState newState) {
    int line = a.fixedBoundary;
    // Walks the scrollable cells from the first shown one, summing extents to find each far
    // border, and stops once a border lies past the painted cells.
    for (int i = a.firstGridCell; i < a.gridCellCount; ++i) {
      line += axis.Extent(i);
      if (line > a.gridBoundary) break;
      if (pos >= line - back && pos <= line - back + kSizingZone) {
        state = newState;
        sizingPos = line;
        sizingOfs = line - pos;
        index = i;
        return;
      }
    }
    // When a partly shown cell reaches the edge, grabbing the last 3 pixels sizes that cell, with
    // its border taken at the edge.
    if (a.gridBoundary == a.gridExtent && pos >= a.gridExtent - back && pos <= a.gridExtent &&
        a.lastFullVisibleCell + 1 < a.gridCellCount) {
      state = newState;
      sizingPos = a.gridExtent;
      sizingOfs = a.gridExtent - pos;
      index = a.lastFullVisibleCell + 1;
    }
  };
  // Borders between fixed cells are never sizable, and column sizing is checked first.
  if (x > info.horz.fixedBoundary && options_.Contains(goColSizing)) {
    if (y >= info.vert.fixedBoundary) return;
    calcAxis(cols_, info.horz, x, gsColSizing);
  } else if (y > info.vert.fixedBoundary && options_.Contains(goRowSizing)) {
    if (x >= info.horz.fixedBoundary) return;
    calcAxis(rows_, info.vert, y, gsRowSizing);
  }
}

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Every press first closes the editor, saving its text. Only the left button acts here, since
  // the right one opens the menu on release. A double click only runs DblClick.
  HideEdit();
  if (button != TMouseButton::mbLeft) return;
  if (shift.Contains(TShiftStateItem::ssDouble)) {
    DblClick();
    return;
  }
  // A press on a border starts sizing and takes precedence over selecting the cell under it.
  CalcSizingState(x, y, gridState_, sizingIndex_, sizingPos_, sizingOfs_);
  if (gridState_ != gsNormal) {
    InvalidateMarks();
    return;
  }
  const TGridCoord hit = MouseCoord(x, y);
  // In editing mode, a press on the current cell opens the editor and a press elsewhere moves to
  // that cell, with no drag-select. Otherwise the press starts gsSelecting, and Shift extends the
  // selection from the current cell.
  if (hit.X >= fixedCols_ && hit.Y >= fixedRows_) {
    if (options_.Contains(goEditing)) {
      if (hit == current_) {
        ShowEditor();
      } else {
        MoveCurrent(hit.X, hit.Y, true, true);
        UpdateEdit();
      }
      Click();
    } else {
      gridState_ = gsSelecting;
      if (shift.Contains(TShiftStateItem::ssShift)) MoveAnchor(hit);
      else MoveCurrent(hit.X, hit.Y, true, true);
    }
  } else if (hit.X >= 0 && hit.X < fixedCols_ && hit.Y >= fixedRows_ && RowsDraggable()) {
    // movePos_ is the drop target and starts at the dragged index.
    moveIndex_ = movePos_ = hit.Y;
    gridState_ = gsRowMoving;
    InvalidateMarks();
  } else if (options_.Contains(goColMoving) && hit.Y >= 0 && hit.Y < fixedRows_ && hit.X >= fixedCols_) {
    moveIndex_ = movePos_ = hit.X;
    gridState_ = gsColMoving;
    InvalidateMarks();
  }
}

// Follows the mouse with the drop position of a moved row or column,
// scrolling one cell when the mouse leaves the scrollable area.
void TCustomGrid::MoveAndScroll(int mouse, int cellHit, bool horizontal) {
  // cellHit is the cell under the mouse, negative off the cells. In the fixed area the drop goes
  // to the first shown scrollable cell after scrolling back one cell. Past the fully visible cells
  // it goes to the last fully visible one, scrolling forward first when the drop is already there.
  // Each call scrolls at most one cell.
  DrawInfo info = CalcDrawInfo();
  const AxisDrawInfo* a = horizontal ? &info.horz : &info.vert;
  if (cellHit == movePos_) return;
  // At either end of the scrollable cells, going further in that direction changes nothing.
  if (movePos_ == a->fixedCellCount && mouse < a->fixedBoundary) return;
  if (movePos_ == a->gridCellCount - 1 && mouse > a->gridBoundary) return;
  InvalidateMarks();
  auto scrollBy = [&](int delta) {
    const TGridCoord maxTopLeft = CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1}, info);
    if (horizontal) MoveTopLeft(std::clamp(LeftCol() + delta, fixedCols_, std::max(fixedCols_, maxTopLeft.X)), TopRow());
    else MoveTopLeft(LeftCol(), std::clamp(TopRow() + delta, fixedRows_, std::max(fixedRows_, maxTopLeft.Y)));
    // info is recomputed so the drop target below comes from the scrolled view.
    info = CalcDrawInfo();
    a = horizontal ? &info.horz : &info.vert;
  };
  if (mouse < a->fixedBoundary) {
    if (movePos_ > a->fixedCellCount) scrollBy(-1);
    cellHit = a->firstGridCell;
  } else if (mouse >= a->fullVisBoundary) {
    if (movePos_ == a->lastFullVisibleCell && movePos_ < a->gridCellCount - 1) scrollBy(1);
    cellHit = a->lastFullVisibleCell;
  } else if (cellHit < 0) {
    cellHit = movePos_;
  }
  movePos_ = cellHit;
  InvalidateMarks();
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y) {
  switch (gridState_) {
    case gsSelecting: {
      const DrawInfo info = CalcDrawInfo();
      const TGridCoord hit = MouseCoord(x, y);
      // Selecting extends only onto scrollable cells, at most one past the fully visible ones;
      // MoveAnchor then scrolls a partly shown cell into view.
      if (hit.X >= fixedCols_ && hit.Y >= fixedRows_ && hit.X <= info.horz.lastFullVisibleCell + 1 &&
          hit.Y <= info.vert.lastFullVisibleCell + 1 && hit != anchor_)
        MoveAnchor(hit);
      break;
    }
    case gsColMoving: {
      const DrawInfo info = CalcDrawInfo();
      // The offset is measured from the origin of the region the mouse is in: 0 for the fixed
      // cells, fixedBoundary and firstGridCell for the scrolled ones.
      const int offset = x < info.horz.fixedBoundary ? x : x - info.horz.fixedBoundary;
      const int first = x < info.horz.fixedBoundary ? 0 : info.horz.firstGridCell;
      MoveAndScroll(x, cols_.CellAt(first, colCount_, offset), true);
      break;
    }
    case gsRowMoving: {
      const DrawInfo info = CalcDrawInfo();
      const int offset = y < info.vert.fixedBoundary ? y : y - info.vert.fixedBoundary;
      const int first = y < info.vert.fixedBoundary ? 0 : info.vert.firstGridCell;
      MoveAndScroll(y, rows_.CellAt(first, rowCount_, offset), false);
      break;
    }
    case gsColSizing:
    case gsRowSizing:
      // The line follows the mouse while keeping the offset from the grab.
      sizingPos_ = (gridState_ == gsRowSizing ? y : x) + sizingOfs_;
      InvalidateMarks();
      break;
    case gsNormal: break;
  }
  // The OnMouseMove handler runs for every move, after the grid's own handling.
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // The state is copied because the cases reset gridState_. Every path ends in gsNormal, and a
  // right-button release opens the menu at the mouse.
  const TGridState state = gridState_;
  switch (state) {
    case gsSelecting:
      // A final move to the release point settles the anchor before the editor and Click run.
      MouseMove(shift, x, y);
      UpdateEdit();
      Click();
      break;
    case gsColSizing:
    case gsRowSizing: {
      InvalidateMarks();
      const DrawInfo info = CalcDrawInfo();
      const bool cols = state == gsColSizing;
      const AxisDrawInfo& a = cols ? info.horz : info.vert;
      const GridAxis& axis = cols ? cols_ : rows_;
      // The new size is the border position minus the start of the sized cell. Example with
      // 64-pixel cells, fixed boundary 64, firstGridCell 1 and index 2: the cell starts at 128, so
      // a release with the line at 220 sets the width to 92. Results of 1 or less are dropped.
      const int newSize = sizingPos_ - (a.fixedBoundary + axis.Sum(a.firstGridCell, sizingIndex_));
      // Cleared before the resize so its repaint draws no sizing line.
      gridState_ = gsNormal;
      if (newSize > 1) {
        if (cols) SetColWidths(sizingIndex_, newSize);
        else SetRowHeights(sizingIndex_, newSize);
      }
      break;
    }
    case gsColMoving:
    case gsRowMoving:
      InvalidateMarks();
      gridState_ = gsNormal;
      // Dropping on the starting index moves nothing.
      if (moveIndex_ != movePos_) {
        if (state == gsColMoving) MoveColumn(moveIndex_, movePos_);
        else MoveRow(moveIndex_, movePos_);
      }
      UpdateEdit();
      break;
    case gsNormal: UpdateEdit(); break;
  }
  gridState_ = gsNormal;
  if (button == TMouseButton::mbRight && popupMenu_) {
    const QPoint at = viewport()->mapToGlobal(QPoint(x, y));
    popupMenu_->Popup(at.x(), at.y());
  }
}

// Shows a split cursor over a sizable border and remembers the viewport's own cursor the first
// time, so it can be restored when the mouse leaves the zone.
void TCustomGrid::UpdateSizingCursor(int x, int y) {
  TGridState state = gsNormal;
  int index = -1, pos = 0, ofs = 0;
  CalcSizingState(x, y, state, index, pos, ofs);
  if (state == gsColSizing || state == gsRowSizing) {
    if (!sizingCursorShown_) {
      cursorBeforeSizing_ = viewport()->cursor();
      sizingCursorShown_ = true;
    }
    viewport()->setCursor(ScreenCursor(state == gsColSizing ? crHSplit : crVSplit));
  } else if (sizingCursorShown_) {
    viewport()->setCursor(cursorBeforeSizing_);
    sizingCursorShown_ = false;
  }
}

void TCustomGrid::mousePressEvent(QMouseEvent* e) {
  GuardEventHandler([&] {
    const QPoint p = e->position().toPoint();
    MouseDown(MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
  });
}

void TCustomGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt delivers the second press of a double click here; adding ssDouble makes MouseDown run
  // DblClick.
  GuardEventHandler([&] {
    const QPoint p = e->position().toPoint();
    MouseDown(MouseButtonOf(e->button()),
              ShiftStateOf(e->modifiers(), e->buttons()).Include(TShiftStateItem::ssDouble), p.x(), p.y());
  });
}

void TCustomGrid::mouseMoveEvent(QMouseEvent* e) {
  GuardEventHandler([&] {
    const QPoint p = e->position().toPoint();
    // The cursor is updated only while idle with no button held, so a drag keeps its cursor.
    if (gridState_ == gsNormal && e->buttons() == Qt::NoButton) UpdateSizingCursor(p.x(), p.y());
    MouseMove(ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
  });
}

void TCustomGrid::mouseReleaseEvent(QMouseEvent* e) {
  GuardEventHandler([&] {
    const QPoint p = e->position().toPoint();
    MouseUp(MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), p.x(), p.y());
  });
}

bool TCustomGrid::DoMouseWheelDown(TShiftState, TPoint) {
  // Moves the current row down one and stops at the last row; the wheel always counts as handled.
  if (current_.Y < rowCount_ - 1) SetRow(current_.Y + 1);
  return true;
}

bool TCustomGrid::DoMouseWheelUp(TShiftState, TPoint) {
  // Moves the current row up one and stops at the first scrollable row.
  if (current_.Y > fixedRows_) SetRow(current_.Y - 1);
  return true;
}

void TCustomGrid::wheelEvent(QWheelEvent* e) {
  GuardEventHandler([&] {
    const TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
    const QPoint p = e->position().toPoint();
    // Deltas add up until a full notch, and each notch moves one row, keeping any surplus for
    // later. Example: three events of 40 give one step up on the third; a single -240 gives two
    // steps down.
    wheelAccumulator_ += e->angleDelta().y();
    while (std::abs(wheelAccumulator_) >= kWheelDelta) {
      if (wheelAccumulator_ > 0) {
        wheelAccumulator_ -= kWheelDelta;
        DoMouseWheelUp(shift, {p.x(), p.y()});
      } else {
        wheelAccumulator_ += kWheelDelta;
        DoMouseWheelDown(shift, {p.x(), p.y()});
      }
    }
    e->accept();
  });
}

// ---------------------------------------------------------------- focus, size, creation

bool TCustomGrid::IsActiveControl() const {
  // True when the focus is on the grid or any of its descendants, such as the in-place editor.
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == this || isAncestorOf(focus));
}

void TCustomGrid::FocusChanged() {
  if (destroying_) return;
  // A window losing activation takes the focus from everybody; that is not
  // the focus leaving the grid.
  if (!QApplication::focusWidget()) return;
  // DoEnter and DoExit fire only when focus crosses into or out of the grid together with its
  // descendants, so moving between the grid and its editor fires neither.
  const bool within = IsActiveControl();
  if (within == focusWithin_) return;
  focusWithin_ = within;
  if (within) DoEnter();
  else DoExit();
}

void TCustomGrid::focusInEvent(QFocusEvent* e) {
  GuardEventHandler([&] {
    QAbstractScrollArea::focusInEvent(e);
    // focusFromEditor_ skips the repaint and the editor update once; it is cleared on every
    // focus-in.
    const bool fromEditor = focusFromEditor_;
    focusFromEditor_ = false;
    if (!fromEditor) {
      // The selection repaints because its cells draw gdFocused only while the grid has focus.
      InvalidateGridRect(Selection());
      UpdateEdit();
    }
    FocusChanged();
  });
}

void TCustomGrid::focusOutEvent(QFocusEvent* e) {
  GuardEventHandler([&] {
    QAbstractScrollArea::focusOutEvent(e);
    InvalidateGridRect(Selection());
    // The editor hides on focus-out unless it is the widget that took the focus.
    if (inplaceEdit_ && !inplaceEdit_->hasFocus()) inplaceEdit_->Hide();
    FocusChanged();
  });
}

// QAbstractScrollArea hands this the client area's resizes.
void TCustomGrid::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  UpdateScrollRange();
}

// ---------------------------------------------------------------- in-place editor

bool TCustomGrid::CanEditShow() {
  // The editor can show only with editing on and row-select off, in editor mode, and either when
  // always shown or when the focus is inside the grid.
  return (options_ * TGridOptions{goRowSelect, goEditing}) == TGridOptions{goEditing} && editorMode_ &&
         (options_.Contains(goAlwaysShowEditor) || IsActiveControl());
}

// UpdateEdit calls this only while there is no editor yet.
TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(*this); }

// Creates the editor when first needed and points it at the current cell. When the current cell
// has changed, HideEdit first saves the text to the old cell. Loading new contents selects all of
// it, so typing replaces it.
void TCustomGrid::UpdateEdit() {
  if (destroying_ || !CanEditShow()) return;
  auto updateEditor = [this] {
    inplaceCol_ = current_.X;
    inplaceRow_ = current_.Y;
    inplaceEdit_->UpdateContents();
    inplaceEdit_->selectAll();
  };
  if (!inplaceEdit_) {
    inplaceEdit_ = CreateEditor();
    updateEditor();
  } else if (current_.X != inplaceCol_ || current_.Y != inplaceRow_) {
    HideEdit();
    updateEditor();
  }
  if (CanEditShow()) inplaceEdit_->Move(CellRect(current_.X, current_.Y));
}

void TCustomGrid::UpdateText() {
  // Writes the editor's text to the cell it is attached to; a detached editor (-1) writes nothing.
  if (inplaceCol_ != -1 && inplaceRow_ != -1) SetEditText(inplaceCol_, inplaceRow_, inplaceEdit_->text());
}

// Saves the text, then detaches the editor from its cell, so the next UpdateEdit loads fresh
// contents for whatever cell is current. editorMode_ is left unchanged.
void TCustomGrid::HideEdit() {
  if (!inplaceEdit_) return;
  UpdateText();
  inplaceCol_ = inplaceRow_ = -1;
  inplaceEdit_->Hide();
}

void TCustomGrid::ShowEditor() {
  editorMode_ = true;
  UpdateEdit();
}

void TCustomGrid::HideEditor() {
  // editorMode_ records whether editing is wanted, while HideEdit alone only hides the editor.
  editorMode_ = false;
  HideEdit();
}

// F2 opens the editor like ShowEditor, then deselects the text that loading selected.
void TCustomGrid::SetEditorMode(bool value) {
  if (!value) {
    HideEditor();
    return;
  }
  ShowEditor();
  if (inplaceEdit_) inplaceEdit_->Deselect();
}

void TCustomGrid::ShowEditorChar(QChar ch) {
  ShowEditor();
  // The character goes to the editor only if the editor is visible after ShowEditor; it is sent at
  // once as a key press with no key code.
  if (!inplaceEdit_ || !inplaceEdit_->isVisible()) return;
  // The typed character replaces the text the editor starts with selected.
  QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
  QCoreApplication::sendEvent(inplaceEdit_, &typed);
}

// Every edit writes straight through to the cell.
void TCustomGrid::EditorTextEdited(const QString&) { UpdateText(); }

// Defaults: no mask, empty text, and written text discarded.
QString TCustomGrid::GetEditMask(int, int) { return {}; }
QString TCustomGrid::GetEditText(int, int) { return {}; }
void TCustomGrid::SetEditText(int, int, const QString&) {}

// ---------------------------------------------------------------- empty hooks

bool TCustomGrid::SelectCell(int, int) { return true; }
void TCustomGrid::TopLeftChanged() {}
void TCustomGrid::ColWidthsChanged() {}
void TCustomGrid::RowHeightsChanged() {}
void TCustomGrid::SizeChanged(int, int) {}
void TCustomGrid::ColumnMoved(int, int) {}
void TCustomGrid::RowMoved(int, int) {}
void TCustomGrid::Click() {}
void TCustomGrid::DblClick() {}
void TCustomGrid::DoEnter() {}
void TCustomGrid::DoExit() {}
void TCustomGrid::Loaded() {}
void TCustomGrid::CreateWnd() {}
void TCustomGrid::Resize() {}

}  // namespace platform::ui
