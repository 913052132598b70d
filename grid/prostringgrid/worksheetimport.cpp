// Importing a worksheet of an .xls workbook into the grid.
#include "grid/griderror.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "platform/worksheet/worksheet.h"

namespace grid {

void TProStringGrid::ImportXLS(const QString& name, const QString& sheet) {
  // 1.-2. The workbook and its sheet; the reader closes the workbook.
  const platform::WorksheetResult read = platform::ReadWorksheet(name.toStdString(), sheet.toStdString());
  if (read.status == platform::WorksheetStatus::CannotOpen)
    throw EProGridError(("Cannot open file " + name).toStdString());
  // A file that opens but does not read says why.
  if (read.status == platform::WorksheetStatus::NotAWorkbook)
    throw EProGridError(("Cannot open file " + name + ": it is not an .xls workbook (Excel 97-2003)").toStdString());
  if (read.status == platform::WorksheetStatus::Damaged)
    throw EProGridError(("Cannot open file " + name + ": the workbook is damaged").toStdString());
  if (read.status == platform::WorksheetStatus::SheetNotFound)
    throw EProGridError(("Excel worksheet " + sheet + " not found").toStdString());
  // 3. The used range sizes the grid; without the fixed-cells switch the
  // data starts after the fixed cells.
  const int startCol = d_->fixedCellsInFiles_ ? 0 : FixedCols();
  const int startRow = d_->fixedCellsInFiles_ ? 0 : FixedRows();
  SetColCount(static_cast<int>(read.sheet.cols) + startCol);
  SetRowCount(static_cast<int>(read.sheet.rows) + startRow);
  // 4. Every value straight into the store.
  for (const auto& value : read.sheet.values)
    SetStoredCell(startCol + static_cast<int>(value.col), startRow + static_cast<int>(value.row),
                  QString::fromStdString(value.text));
  // 5.
  CellsChanged({0, 0, ColCount() - 1, RowCount() - 1});
  Invalidate();
}

}  // namespace grid
