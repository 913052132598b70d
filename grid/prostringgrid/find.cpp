// Text search over the cells of TProStringGrid, and the type-ahead lookup
// of a row by the start of its text.
#include <algorithm>

#include "grid/conditionmatch.h"
#include "grid/htmlmarkup.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {
namespace {

using enum TFindOption;

// The searched block and the walk through it: the inner index runs along a
// row (with fsAlongRows) or down a column, the outer one steps after it.
struct FindWalk {
  // These are the inclusive bounds of the searched block. The columns are real indexes when hidden
  // columns are searched and display indexes otherwise.
  int firstCol, lastCol, firstRow, lastRow;
  bool alongRows, backward;

  int InnerFirst() const { return alongRows ? firstCol : firstRow; }
  int InnerLast() const { return alongRows ? lastCol : lastRow; }
  int OuterFirst() const { return alongRows ? firstRow : firstCol; }
  int OuterLast() const { return alongRows ? lastRow : lastCol; }
  // Turns a walk position back into a grid coordinate, so the loop in FindCell serves both orders.
  // With alongRows, inner is the column.
  TGridCoord Cell(int inner, int outer) const { return alongRows ? TGridCoord{inner, outer} : TGridCoord{outer, inner}; }
  int Inner(TGridCoord c) const { return alongRows ? c.X : c.Y; }
  int Outer(TGridCoord c) const { return alongRows ? c.Y : c.X; }

  // The cell where the walk begins: the first (last) cell, or the one after
  // (before) `from`, wrapping to the first (last) cell past the end.
  TGridCoord Start(TGridCoord from) const {
    // {-1, -1} starts a new search, as FindFirst passes it. A backward search then begins at the
    // last cell of the block along its walk.
    if (from.X == -1 && from.Y == -1) return backward ? Cell(InnerLast(), OuterLast()) : Cell(InnerFirst(), OuterFirst());
    // A from outside the block is pulled onto its edge first, so a hit in a row or column the
    // options now leave out still gives a start inside the block.
    int inner = std::clamp(Inner(from), InnerFirst(), InnerLast());
    int outer = std::clamp(Outer(from), OuterFirst(), OuterLast());
    if (!backward) {
      // Example: forward along rows over columns 1..3 and rows 1..4, from {3, 2}. Inner 3 is the
      // last column and outer 2 is below 4, so the walk starts at {1, 3}.
      if (inner < InnerLast()) return Cell(inner + 1, outer);
      if (outer < OuterLast()) return Cell(InnerFirst(), outer + 1);
      // From the block's last cell the start wraps to its first cell. The search loop itself never
      // wraps round.
      return Cell(InnerFirst(), OuterFirst());
    }
    if (inner > InnerFirst()) return Cell(inner - 1, outer);
    if (outer > OuterFirst()) return Cell(InnerLast(), outer - 1);
    return Cell(InnerLast(), OuterLast());
  }
};

}  // namespace

// Unless the search is case sensitive, the cell text is uppercased before its markup is stripped,
// and FindCell has already uppercased the search text, so both sides compare in the same case.
// With fsCondition, the substring tests below are skipped.
bool TProStringGrid::Private::FindCellMatches(int col, int row, const QString& text, TFindOptions options) {
  const bool caseSensitive = options.Contains(fsCaseSensitive);
  // Without fsHiddenColumns, col is a display index and is turned into the real index that Cells
  // takes.
  if (!options.Contains(fsHiddenColumns)) col = owner.RealColIndex(col);
  QString cell = owner.Cells(col, row);
  if (!caseSensitive) cell = cell.toUpper();
  if (options.Contains(fsIgnoreHTML)) cell = StripHTML(cell);
  if (options.Contains(fsCondition)) return MatchCondition(text, cell, caseSensitive);
  const qsizetype at = cell.indexOf(text);
  // fsAtStart needs the first occurrence at position 0. fsWholeText needs the whole prepared cell
  // to equal the text, so with both options the cell must equal the text.
  const bool found = options.Contains(fsAtStart) ? at == 0 : at >= 0;
  const bool equal = !options.Contains(fsWholeText) || cell == text;
  return found && equal;
}

TGridCoord TProStringGrid::FindCell(TGridCoord from, const QString& text, TFindOptions options) {
  d_->findOptions_ = options;
  // The text is stored with the options so FindNext repeats the search. Uppercasing it again there
  // changes nothing.
  d_->findText_ = options.Contains(fsCaseSensitive) ? text : text.toUpper();
  // An empty text would be found in every cell.
  if (d_->findText_.isEmpty()) return {-1, -1};
  // With no scrollable columns or no scrollable rows nothing is searched, even when fsIncludeFixed
  // asks for the fixed cells.
  if (ColCount() == FixedCols() || RowCount() == FixedRows()) return {-1, -1};

  FindWalk walk{};
  walk.alongRows = options.Contains(fsAlongRows);
  walk.backward = options.Contains(fsBackward);
  if (options.Contains(fsIncludeFixed)) {
    // fsIncludeFixed spans every cell. Otherwise the fixed columns on both sides, the fixed rows
    // and the footer rows are cut away.
    walk = {0, ColCount() - 1, 0, RowCount() - 1, walk.alongRows, walk.backward};
  } else {
    walk = {FixedCols(), ColCount() - 1 - FixedRightCols(), FixedRows(), RowCount() - 1 - FixedFooters(),
            walk.alongRows, walk.backward};
  }
  // Hidden columns are searched by real index, so the block grows by their count to reach the real
  // last column.
  if (options.Contains(fsHiddenColumns)) walk.lastCol += HiddenColCount();
  if (options.Contains(fsCurrentRow)) walk.firstRow = walk.lastRow = Row();
  if (options.Contains(fsCurrentCol))
    walk.firstCol = walk.lastCol = options.Contains(fsHiddenColumns) ? RealColIndex(Col()) : Col();
  // The trimmed block can be empty. For example, three columns with one fixed left column and two
  // fixed right ones give columns 1..0.
  if (walk.firstCol > walk.lastCol || walk.firstRow > walk.lastRow) return {-1, -1};

  const TGridCoord start = walk.Start(from);
  const int step = walk.backward ? -1 : 1;
  const int innerRestart = walk.backward ? walk.InnerLast() : walk.InnerFirst();
  const int outerEnd = walk.backward ? walk.OuterFirst() - 1 : walk.OuterLast() + 1;
  const int innerEnd = walk.backward ? walk.InnerFirst() - 1 : walk.InnerLast() + 1;
  int inner = walk.Inner(start);
  // The first line starts at the start cell. Each later line starts at its first cell (its last
  // cell when backward), and the walk stops at the block's end without coming back round.
  for (int outer = walk.Outer(start); outer != outerEnd; outer += step, inner = innerRestart) {
    for (; inner != innerEnd; inner += step) {
      const TGridCoord cell = walk.Cell(inner, outer);
      if (!d_->FindCellMatches(cell.X, cell.Y, d_->findText_, options)) continue;
      if (options.Contains(fsGoTo)) {
        SetRow(cell.Y);
        // A found hidden column has no place on screen: the current column stays.
        const int col = options.Contains(fsHiddenColumns) ? (IsColumnHidden(cell.X) ? -1 : DisplayColIndex(cell.X))
                                                          : cell.X;
        // The -1 given for a hidden column fails this test, so the row moves but the current
        // column stays.
        if (col >= 0 && col < ColCount()) SetCol(col);
      }
      // The cell comes back in the walk's indexes, which are real columns when fsHiddenColumns is
      // set.
      return cell;
    }
  }
  return {-1, -1};
}

TGridCoord TProStringGrid::FindFirst(const QString& text, TFindOptions options) {
  // The result is kept so FindNext continues after it. A miss stores {-1, -1}, so a following
  // FindNext starts over from the first cell.
  d_->findCell_ = FindCell({-1, -1}, text, options);
  return d_->findCell_;
}

TGridCoord TProStringGrid::FindNext() {
  // Starts from the cell after the last hit, using the text and options of the last FindCell.
  d_->findCell_ = FindCell(d_->findCell_, d_->findText_, d_->findOptions_);
  return d_->findCell_;
}

// Compares the uppercased start of each cell with text as given, so only text in upper case can
// match. Returns the first matching row between the fixed rows and the footer rows, or -1.
int TProStringGrid::LookupRow(const QString& text) {
  if (RowCount() < 2) return -1;
  // Looks in the sorted column when the sort mark is shown, otherwise in column 1.
  const int col = SortSettings().Show ? SortSettings().Column : 1;
  for (int row = FixedRows(); row < RowCount() - FixedFooters(); ++row)
    if (Cells(col, row).left(text.size()).toUpper() == text) return row;
  return -1;
}

}  // namespace grid
