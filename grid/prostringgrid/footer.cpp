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
  // Only a floating footer shown as the fixed last row has computed cells. A col of -1 means every
  // column.
  if (!d_->floatingFooter_.Visible() || d_->floatingFooter_.FooterStyle() != TFooterStyle::fsFixedLastRow) return;
  if (col != -1) {
    d_->UpdateFooterCell(col);
    return;
  }
  // Runs over the real columns, so the footer cells of hidden columns are computed too.
  for (int c = 0; c < d_->RealColCount(); ++c) d_->UpdateFooterCell(c);
}

void TProStringGrid::Private::UpdateFooterCell(int col) {
  const int footerRow = owner.RowCount() - 1;
  if (col < 0 || !owner.HasCellProperties(col, footerRow)) return;
  // Only the low seven bits of FooterKind give the kind.
  const int kind = owner.CellProperties(col, footerRow)->FooterKind & 0x7F;
  // The data rows run from the first non-fixed row to the row above the footer row, which is the
  // grid's last row.
  const int firstRow = owner.FixedRows(), lastRow = owner.RowCount() - 2;
  if (kind == kFooterCount) {
    // Counts those rows. With 10 rows and 1 fixed row the count is 8.
    owner.SetInts(col, footerRow, owner.RowCount() - 1 - owner.FixedRows());
    return;
  }
  // Any other kind empties the footer cell.
  if (kind != kFooterSum && kind != kFooterAverage && kind != kFooterMinimum && kind != kFooterMaximum) {
    owner.SetCells(col, footerRow, QString());
    return;
  }
  // Cells without a number are left out, so one wrong cell does not stop
  // the footer; an average or extreme of no numbers shows nothing.
  const ColumnValues values = CollectColumn(col, firstRow, lastRow, true);
  if (kind == kFooterSum) {
    // A sum of no numbers shows 0.
    owner.SetFloats(col, footerRow, values.sum);
  } else if (values.count == 0) {
    owner.SetCells(col, footerRow, QString());
  } else if (kind == kFooterAverage) {
    owner.SetFloats(col, footerRow, values.sum / values.count);
  } else {
    owner.SetFloats(col, footerRow, kind == kFooterMinimum ? values.min : values.max);
  }
}

TProStringGrid::Private::ColumnValues TProStringGrid::Private::CollectColumn(int col, int fromRow, int toRow,
                                                                             bool skipNonNumbers) {
  ColumnValues values;
  for (int row = fromRow; row <= toRow; ++row) {
    double value = 0;
    if (!TryCellFloat(col, row, value)) {
      if (skipNonNumbers) continue;
      owner.Floats(col, row);  // raises the float error
    }
    values.sum += value;
    // The first number counted seeds both min and max.
    if (values.count == 0 || value < values.min) values.min = value;
    if (values.count == 0 || value > values.max) values.max = value;
    ++values.count;
  }
  return values;
}

double TProStringGrid::ColumnSum(int col, int fromRow, int toRow) {
  return d_->CollectColumn(col, fromRow, toRow, false).sum;
}

double TProStringGrid::ColumnAvg(int col, int fromRow, int toRow) {
  const Private::ColumnValues values = d_->CollectColumn(col, fromRow, toRow, false);
  // Divides by the number of rows in the range, not by count: rows 2..5 with a sum of 10 give 2.5.
  // An empty range gives 0.
  return values.count == 0 ? 0 : values.sum / (toRow - fromRow + 1);
}

double TProStringGrid::ColumnMin(int col, int fromRow, int toRow) {
  return d_->CollectColumn(col, fromRow, toRow, false).min;
}

double TProStringGrid::ColumnMax(int col, int fromRow, int toRow) {
  return d_->CollectColumn(col, fromRow, toRow, false).max;
}

}  // namespace grid
