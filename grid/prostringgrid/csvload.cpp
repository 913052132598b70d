// Loading delimited text files into the grid and giving the selection as
// text.
#include <QFile>
#include <cmath>

#include "grid/csvfields.h"
#include "grid/griderror.h"
#include "grid/gridlines.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "grid/rtfreader.h"

namespace grid {
namespace {

// Rows are added this many at a time while a file loads.
constexpr int kRowChunk = 1000;

}  // namespace

void TProStringGrid::LoadFromCSV(const QString& name, bool append) {
  // 1. Where the file goes; nothing changes before the file is read.
  const int startCol = d_->fixedCellsInFiles_ ? 0 : FixedCols();
  int row = d_->fixedCellsInFiles_ ? 0 : FixedRows();
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) throw EProGridError(("Cannot open file " + name).toStdString());
  const QStringList lines = SplitCSVLines(DecodeCSVText(file.readAll()));
  file.close();

  // 2. Appending goes after the last row, a floating footer's row set aside.
  QStringList footerRow;
  const bool footerSetAside = append && d_->floatingFooter_.Visible() && RowCount() > 0;
  if (append) {
    row = RowCount();
    if (footerSetAside) {
      row = RowCount() - 1;
      for (int col = 0; col < ColCount(); ++col) footerRow.append(GetStoredCell(col, row));
      ClearRowCells(row);
    }
  }

  // 3. The delimiter, for this load only.
  const QChar delimiter = d_->delimiter_.isNull() ? DetectCSVDelimiter(lines.value(0), lines.value(1)) : d_->delimiter_;

  // 4. With a progress event the rows are made for the whole file first.
  const int lineCount = static_cast<int>(lines.size());
  if (OnFileProgress) SetRowCount(append ? RowCount() + lineCount : row + lineCount + d_->fixedFooters_);

  // 5.-7. One row per line, empty lines included.
  int lastWritten = row - 1;
  int lastPercent = -1;
  for (int i = 0; i < lineCount; ++i) {
    QString line = lines[i];
    if (d_->oemConvert_) OemToAnsiText(line);
    if (RowCount() - d_->fixedFooters_ <= row) SetRowCount(row + kRowChunk);
    int col = startCol;
    for (QString& field : SplitCSVFields(line, delimiter)) {
      if (d_->tildeLineBreaks_) TildeToCRLF(field);
      else LFToCRLF(field);
      SetStoredCell(col, row, field);
      ++col;
      if (col > ColCount()) SetColCount(col);
    }
    lastWritten = row++;
    if (OnFileProgress) {
      const int percent = static_cast<int>(std::lround((i + 1) * 100.0 / lineCount));
      if (percent != lastPercent) OnFileProgress(this, percent);
      lastPercent = percent;
    }
  }

  // 8. The rows the file filled, the footer row back last.
  SetRowCount(lastWritten + 1 + d_->fixedFooters_);
  if (footerSetAside) {
    const int last = RowCount() - 1;
    for (int col = 0; col < footerRow.size(); ++col) SetStoredCell(col, last, footerRow[col]);
  }
  CellsChanged({0, 0, ColCount() - 1, RowCount() - 1});
  RefreshFooter();
  Invalidate();
}

QString TProStringGrid::Private::CopiedCellText(const QString& text) {
  QString result = text.contains(QLatin1String("{\\")) ? RtfToPlainText(text) : text;
  if (quoteMultiLineCells_ && LineCount(result, multilineCells_) >= 2) CSVQuote(result);
  return result;
}

QString TProStringGrid::SelectionAsText() {
  TGridRect sel = Selection();
  if (Options().Contains(platform::ui::TGridOption::goRowSelect) && d_->dragDropSettings_.OleEntireRows) {
    sel.Left = 0;
    sel.Right = ColCount() - 1;
  }
  QList<int> rows;
  if (d_->mouseActions_.DisjunctRowSelect) {
    for (int row = FixedRows(); row < RowCount(); ++row)
      if (RowSelect(row)) rows.append(row);
  } else {
    for (int row = sel.Top; row <= sel.Bottom; ++row) rows.append(row);
  }
  QStringList lines;
  for (const int row : rows) {
    QStringList cells;
    for (int col = sel.Left; col <= sel.Right; ++col)
      cells.append(d_->CopiedCellText(GetCellsRaw(RealColIndex(col), row)));
    lines.append(cells.join(QLatin1Char('\t')));
  }
  return lines.join(QLatin1String("\r\n"));
}

}  // namespace grid
