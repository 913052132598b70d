// The footer values of TProStringGrid: the computed cells of the footer
// row and the column sums, averages and extremes they come from.
#include "grid/gridfooter.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {

void TProStringGrid::FooterRowHook() { d_->footerPanel_->update(); }

void TProStringGrid::RefreshFooter() { UpdateFooter(-1); }

void TProStringGrid::RefreshFooterRow(int col) { UpdateFooter(col); }

void TProStringGrid::UpdateFooter(int col) {
  if (!d_->floatingFooter_.Visible() || d_->floatingFooter_.FooterStyle() != TFooterStyle::fsFixedLastRow) return;
  if (col != -1) {
    UpdateFooterCell(col);
    return;
  }
  for (int c = 0; c < d_->RealColCount(); ++c) UpdateFooterCell(c);
}

void TProStringGrid::UpdateFooterCell(int col) {
  const int footerRow = RowCount() - 1;
  if (col < 0 || !HasCellProperties(col, footerRow)) return;
  const int kind = CellProperties(col, footerRow)->FooterKind & 0x7F;
  const int firstRow = FixedRows(), lastRow = RowCount() - 2;
  if (kind == kFooterCount) {
    SetInts(col, footerRow, RowCount() - 1 - FixedRows());
    return;
  }
  if (kind != kFooterSum && kind != kFooterAverage && kind != kFooterMinimum && kind != kFooterMaximum) {
    SetCells(col, footerRow, QString());
    return;
  }
  // Cells without a number are left out, so one wrong cell does not stop
  // the footer; an average or extreme of no numbers shows nothing.
  const ColumnValues values = CollectColumn(col, firstRow, lastRow, true);
  if (kind == kFooterSum) {
    SetFloats(col, footerRow, values.sum);
  } else if (values.count == 0) {
    SetCells(col, footerRow, QString());
  } else if (kind == kFooterAverage) {
    SetFloats(col, footerRow, values.sum / values.count);
  } else {
    SetFloats(col, footerRow, kind == kFooterMinimum ? values.min : values.max);
  }
}

TProStringGrid::ColumnValues TProStringGrid::CollectColumn(int col, int fromRow, int toRow, bool skipNonNumbers) {
  ColumnValues values;
  for (int row = fromRow; row <= toRow; ++row) {
    double value = 0;
    if (!TryCellFloat(col, row, value)) {
      if (skipNonNumbers) continue;
      Floats(col, row);  // raises the float error
    }
    values.sum += value;
    if (values.count == 0 || value < values.min) values.min = value;
    if (values.count == 0 || value > values.max) values.max = value;
    ++values.count;
  }
  return values;
}

double TProStringGrid::ColumnSum(int col, int fromRow, int toRow) { return CollectColumn(col, fromRow, toRow, false).sum; }

double TProStringGrid::ColumnAvg(int col, int fromRow, int toRow) {
  const ColumnValues values = CollectColumn(col, fromRow, toRow, false);
  return values.count == 0 ? 0 : values.sum / (toRow - fromRow + 1);
}

double TProStringGrid::ColumnMin(int col, int fromRow, int toRow) { return CollectColumn(col, fromRow, toRow, false).min; }

double TProStringGrid::ColumnMax(int col, int fromRow, int toRow) { return CollectColumn(col, fromRow, toRow, false).max; }

}  // namespace grid
