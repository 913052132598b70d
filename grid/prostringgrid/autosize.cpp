// Fitting columns and rows of TProStringGrid to their contents.
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "grid/celltext.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {
namespace {

using platform::ui::TGridDrawStateItem;

// A painter on a one-pixel image, for measuring text in a font.
struct MeasureCanvas {
  // Members are built in declaration order, so image exists before painter opens on it and painter
  // exists before canvas wraps it; reordering the fields would break this chain.
  MeasureCanvas() : image(1, 1, QImage::Format_RGB32), painter(&image), canvas(painter) {}
  QImage image;
  QPainter painter;
  TCanvas canvas;
};

}  // namespace

void TProStringGrid::Private::PrepareMeasureFont(TCanvas& canvas, int col, int row) {
  // Fixed header rows and columns are measured in fixedFont_, other cells in the grid font;
  // GetCellColor then gets the chance to change brush and font for that one cell, so the
  // measurement sees per-cell font changes.
  const bool fixed = col < owner.FixedCols() || row < owner.FixedRows();
  canvas.Font = fixed ? fixedFont_ : owner.Font();
  TGridDrawState state;
  if (fixed) state.Include(TGridDrawStateItem::gdFixed);
  owner.GetCellColor(col, row, state, canvas.Brush, canvas.Font);
}

void TProStringGrid::UpdateColSize(int col, int& width) {
  if (OnUpdateColumnSize) OnUpdateColumnSize(this, col, width);
}

void TProStringGrid::UpdateRowSize(int row, int& height) {
  if (OnUpdateColumnSize) OnUpdateColumnSize(this, row, height);
}

void TProStringGrid::AutoSizeColumns(bool all, int margin) {
  // With all false the fixed columns keep their width. The margin step below runs even when
  // AutoSizeCol kept the old width under grow-only.
  for (int col = all ? 0 : FixedCols(); col < ColCount(); ++col) {
    AutoSizeCol(col);
    if (margin != 0)
      SetColWidths(col, SelectPositiveLimit(ColWidths(col) + margin, d_->minColWidth_, d_->maxColWidth_));
  }
}

void TProStringGrid::AutoSizeCol(int col) {
  MeasureCanvas measure;
  // Text is read through the real column index, while the width is read and set on the displayed
  // index col.
  const int realCol = RealColIndex(col);
  int widest = 0;
  for (int row = 0; row < RowCount(); ++row) {
    if (IsXMergedCell(realCol, row)) continue;
    d_->PrepareMeasureFont(measure.canvas, realCol, row);
    widest = std::max(widest, CellTextSize(measure.canvas, realCol, row, false).X);
  }
  // Adds both grid lines plus one pixel each side and the text margin: widest 50, GridLineWidth 1,
  // textMargin_.X 4 gives 50 + 4 + 4 = 58.
  int width = widest + 2 * (GridLineWidth() + 1) + d_->textMargin_.X;
  // Under grow-only a column that is already wide enough is left alone and OnUpdateColumnSize is
  // not raised.
  if (d_->autoSizeGrowOnly_ && width <= ColWidths(col)) return;
  UpdateColSize(col, width);
  SetColWidths(col, SelectPositiveLimit(width, d_->minColWidth_, d_->maxColWidth_));
}

void TProStringGrid::AutoSizeRow(int row) {
  MeasureCanvas measure;
  int tallest = 0;
  for (int col = 0; col < ColCount(); ++col) {
    const int realCol = RealColIndex(col);
    if (IsYMergedCell(realCol, row)) continue;
    d_->PrepareMeasureFont(measure.canvas, realCol, row);
    tallest = std::max(tallest, CellTextSize(measure.canvas, realCol, row, true).Y);
  }
  int height = tallest + 2 * (GridLineWidth() + 1) + d_->textMargin_.Y;
  if (d_->autoSizeGrowOnly_ && height <= RowHeights(row)) return;
  UpdateRowSize(row, height);
  SetRowHeights(row, SelectPositiveLimit(height, d_->minRowHeight_, d_->maxRowHeight_));
}

void TProStringGrid::SetRowHeightFor(int row, int lines, int extra) {
  MeasureCanvas measure;
  measure.canvas.Font = Font();
  // "gh" spans ascender and descender, giving a full line height. Adding an eighth per line: h 16
  // gives 18, so 3 lines with extra 4 ask for 58, then clamped to the row limits.
  const int h = measure.canvas.TextHeight(QStringLiteral("gh"));
  SetRowHeights(row, SelectPositiveLimit((h + h / 8) * lines + extra, d_->minRowHeight_, d_->maxRowHeight_));
}

}  // namespace grid
