/*
 * Turns what a drag over the grid carries into changes to the grid. Accepts and Drop check the
 * MIME data in the same order (a grid column, local files, rich text, then plain text), so a drop
 * goes to the hook for the first kind Accepts found. The base hooks do nothing. TGridDropTarget's
 * overrides first ask the grid's OnOle* events, then paste text, set a cell, pass a column on, or
 * load a CSV or XLS file. DragMouseMove scrolls near the edges and places the arrow windows;
 * DragMouseLeave hides them, and the drop hooks call it too, so the arrows go away after a drop.
 */
#include "grid/griddroptarget.h"

#include <QMimeData>
#include <QUrl>

#include "grid/arrowwindow.h"
#include "grid/popupbutton.h"
#include "grid/prostringgrid.h"
#include "platform/exception/exception.h"
#include "platform/ui/messagebox.h"

namespace grid {
namespace {

// Drop decodes the bytes stored under this type as Latin-1.
const QString kRtfType = QStringLiteral("text/rtf");
// How close to the top or bottom edge a drag scrolls the grid by a row.
constexpr int kScrollMargin = 10;
constexpr int kRowArrowGap = 10;  // between the row arrow and the row's start

// The local files of a drop; other URLs are no files.
QStringList LocalFiles(const QMimeData& data) {
  // A drop that carries only web URLs gives an empty list, which Accepts and Drop treat as "no
  // files".
  QStringList files;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) files.append(url.toLocalFile());
  return files;
}

// Case-insensitive suffix test: "DATA.CSV" matches ".csv", but "data.csv.bak" does not.
bool HasExtension(const QString& name, const char* extension) {
  return name.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
}

// Text to paste: a link dragged from a browser carries its address as text
// beside the URL; dragged files carry their paths as text and stay files.
bool CarriesText(const QMimeData& data) { return data.hasText() && LocalFiles(data).isEmpty(); }

}  // namespace

// The dragged column's number travels under this type as decimal text; Drop reads it back with
// toInt.
QString GridColumnMimeType() { return QStringLiteral("application/x-darevi-grid-column"); }

// Ctrl gives CopyAction whatever other modifiers are held; without Ctrl the result is MoveAction.
Qt::DropAction DropEffect(Qt::KeyboardModifiers modifiers) {
  return modifiers & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction;
}

// ---------------------------------------------------------------- the generic target

bool TPSGDropTarget::Accepts(const QMimeData& data) const {
  // A grid column is taken whatever the Accept flags say.
  if (data.hasFormat(GridColumnMimeType())) return true;
  if (AcceptFiles && !LocalFiles(data).isEmpty()) return true;
  if (AcceptRTF && data.hasFormat(kRtfType)) return true;
  return AcceptText && CarriesText(data);
}

void TPSGDropTarget::Drop(platform::ui::TPoint point, const QMimeData& data) {
  if (data.hasFormat(GridColumnMimeType())) {
    bool ok = false;
    // Bytes "3" give column 3. Bytes that are not a number leave ok false, and the drop then does
    // nothing and shows no message.
    const int column = QString::fromLatin1(data.data(GridColumnMimeType())).toInt(&ok);
    if (ok) DropCol(point, column);
  } else if (AcceptFiles && !LocalFiles(data).isEmpty()) {
    DropFiles(point, LocalFiles(data));
  } else if (AcceptRTF && data.hasFormat(kRtfType)) {
    DropRTF(point, QString::fromLatin1(data.data(kRtfType)));
  } else if (AcceptText && CarriesText(data)) {
    DropText(point, data.text());
  }
}

// With these empty hooks, a plain TPSGDropTarget accepts drops but does nothing with them.
void TPSGDropTarget::DropText(platform::ui::TPoint, const QString&) {}
void TPSGDropTarget::DropCol(platform::ui::TPoint, int) {}
void TPSGDropTarget::DropRTF(platform::ui::TPoint, const QString&) {}
void TPSGDropTarget::DropFiles(platform::ui::TPoint, const QStringList&) {}
void TPSGDropTarget::DragMouseMove(platform::ui::TPoint, bool&, platform::ui::TShiftState) {}
void TPSGDropTarget::DragMouseEnter() {}
void TPSGDropTarget::DragMouseLeave() {}

// ---------------------------------------------------------------- the grid's target

void TGridDropTarget::DragMouseMove(platform::ui::TPoint point, bool& accept, platform::ui::TShiftState) {
  // The cell is read before any scrolling, so the event and the arrows use the cell that was under
  // the cursor before the top row changed.
  const TGridCoord cell = grid_.MouseCoord(point.X, point.Y);
  // Each move within kScrollMargin (10) pixels below the fixed rows scrolls up one row, as long as
  // TopRow is past the fixed rows. Each move within 10 pixels of the client area's bottom scrolls
  // down one row.
  if (point.Y < grid_.FixedRowsHeight() + kScrollMargin && grid_.TopRow() > grid_.FixedRows())
    grid_.SetTopRow(grid_.TopRow() - 1);
  else if (point.Y > grid_.ClientHeight() - kScrollMargin)
    grid_.SetTopRow(grid_.TopRow() + 1);
  // The owner may change accept here; the arrows below are placed whatever accept ends up being.
  if (grid_.OnOleDragOver) grid_.OnOleDragOver(&grid_, cell.Y, cell.X, accept);
  ShowDropArrows(cell);
}

void TGridDropTarget::ShowDropArrows(TGridCoord cell) {
  // Cell rectangles are in viewport coordinates; mapToGlobal turns them into the screen positions
  // the arrow windows are moved to.
  QWidget* client = grid_.viewport();
  // A negative cell.X (no column under the cursor) shows no column arrows.
  if (ColumnDrag && cell.X >= 0) {
    // Above and below the insertion column's left border.
    const TRect r = grid_.CellRect(cell.X, 0);
    const QPoint top = client->mapToGlobal(QPoint(r.Left, 0));
    const QPoint bottom = client->mapToGlobal(QPoint(r.Left, grid_.ClientHeight()));
    TArrowWindow* down = grid_.ArrowWindow(1);
    TArrowWindow* up = grid_.ArrowWindow(0);
    // Each arrow is centred on the border: a border at screen x 200 with a 16-pixel-wide arrow
    // puts the arrow at 192. `down` ends at the client's top edge and `up` starts at its bottom
    // edge.
    down->move(top.x() - down->width() / 2, top.y() - down->height());
    up->move(bottom.x() - up->width() / 2, bottom.y());
    down->show();
    up->show();
  } else if (!ColumnDrag && grid_.DragDropSettings().OleInsertRows && cell.Y >= 0) {
    // Left of the row the dropped rows go before.
    const TRect r = grid_.CellRect(0, cell.Y);
    const QPoint start = client->mapToGlobal(QPoint(0, r.Top));
    TArrowWindow* right = grid_.ArrowWindow(2);
    // The arrow's right edge sits kRowArrowGap (10) pixels left of the row's start, and the arrow
    // is centred on the row's top border.
    right->move(start.x() - kRowArrowGap - right->width(), start.y() - right->height() / 2);
    right->show();
  }
}

void TGridDropTarget::DragMouseLeave() {
  // Hides the four arrow windows 0 to 3, whichever of them were shown.
  for (int direction = 0; direction < 4; ++direction) grid_.ArrowWindow(direction)->hide();
}

void TGridDropTarget::DropText(platform::ui::TPoint point, const QString& text) {
  // Not const: row select and a grid that has only its fixed row move the cell below.
  TGridCoord cell = grid_.MouseCoord(point.X, point.Y);
  const TPoint size = TProStringGrid::TextSize(text, grid_.QuoteMultiLineCells());
  const bool rowSelect = grid_.Options().Contains(platform::ui::TGridOption::goRowSelect);
  // With row select, the text goes to column 0 when OleEntireRows is set, otherwise to the first
  // non-fixed column.
  if (rowSelect) cell.X = grid_.DragDropSettings().OleEntireRows ? 0 : grid_.FixedCols();
  bool allow = true;
  // Allow starts true, and OnOleDrop runs even for a negative row; that row then stops the drop
  // below.
  if (grid_.OnOleDrop) grid_.OnOleDrop(&grid_, cell.Y, cell.X, text, allow);
  if (!allow || cell.Y < 0) return;
  // Only when the grid both removes and inserts rows is it told the drop row and row count, before
  // the insert.
  if (grid_.DragDropSettings().OleRemoveRows && grid_.DragDropSettings().OleInsertRows)
    grid_.RowsDroppedAt(cell.Y, size.Y);
  // When the grid's only row is the fixed row that is always kept, the text goes to row 1 rather
  // than over that row.
  if (cell.Y == 0 && grid_.FixedRowAlways() && grid_.RowCount() == 1) cell.Y = 1;
  if (grid_.DragDropSettings().OleInsertRows) {
    const int topRow = grid_.TopRow();
    grid_.InsertRows(cell.Y, size.Y);
    // The previous top row is bumped by one if it was below the fixed rows. For example, TopRow 5
    // with 1 fixed row becomes 6.
    grid_.SetTopRow(topRow > grid_.FixedRows() ? topRow + 1 : topRow);
  }
  // Keeps the paste out of fixed columns: column 0 with 1 fixed column pastes at column 1.
  cell.X = std::max(cell.X, grid_.FixedCols());
  grid_.PasteText(cell.X, cell.Y, text);
  const int left = rowSelect ? grid_.FixedCols() : cell.X;
  // The selection is clamped to the grid: a 3×2 text at column 4, row 7 in a 6-column grid spans
  // columns 4 to 5.
  const TGridRect dropped{left, cell.Y, std::min(left + size.X - 1, grid_.ColCount() - 1),
                          std::min(cell.Y + size.Y - 1, grid_.RowCount() - 1)};
  grid_.SetSelection(dropped);
  DragMouseLeave();
  grid_.ColumnDragButton()->hide();
  if (grid_.OnOleDropped) grid_.OnOleDropped(&grid_, dropped);
}

void TGridDropTarget::DropRTF(platform::ui::TPoint point, const QString& rtf) {
  const TGridCoord cell = grid_.MouseCoord(point.X, point.Y);
  bool allow = true;
  if (grid_.OnOleDrop) grid_.OnOleDrop(&grid_, cell.Y, cell.X, rtf, allow);
  // Only a cell with both indexes non-negative is set, through RealColIndex of the cell's column.
  // The arrows are hidden even when the owner refused the drop.
  if (allow && cell.X >= 0 && cell.Y >= 0) grid_.SetCells(grid_.RealColIndex(cell.X), cell.Y, rtf);
  DragMouseLeave();
}

void TGridDropTarget::DropCol(platform::ui::TPoint point, int column) {
  // Nothing is moved here: OnOleDropCol gets the cell under the cursor and the dragged column's
  // number and does the work.
  const TGridCoord cell = grid_.MouseCoord(point.X, point.Y);
  DragMouseLeave();
  grid_.ColumnDragButton()->hide();
  if (grid_.OnOleDropCol) grid_.OnOleDropCol(&grid_, cell.Y, cell.X, column);
}

void TGridDropTarget::DropFiles(platform::ui::TPoint point, const QStringList& files) {
  // A drop of several files is ignored, with no message.
  if (files.size() != 1) return;
  const QString& name = files.front();
  const TGridCoord cell = grid_.MouseCoord(point.X, point.Y);
  bool allow = true;
  if (grid_.OnOleDropFile) grid_.OnOleDropFile(&grid_, cell.Y, cell.X, name, allow);
  if (!allow) return;
  // The kind of file is its extension, not text anywhere in its path.
  const bool csv = HasExtension(name, ".csv"), xls = HasExtension(name, ".xls");
  if (!csv && !xls) {
    // A dropped file never goes without a word, newer workbook formats included.
    platform::ui::ShowMessage(
        QStringLiteral("Cannot import file %1: only .csv files and .xls workbooks (Excel 97-2003) can be imported")
            .arg(name));
    return;
  }
  try {
    if (csv) {
      // OnOleDrop is asked a second time, with row -1 and the file name, and can still refuse the
      // import.
      if (grid_.OnOleDrop) grid_.OnOleDrop(&grid_, -1, cell.X, name, allow);
      if (allow) grid_.LoadFromCSV(name);
    }
    if (xls) {
      if (grid_.OnOleDrop) grid_.OnOleDrop(&grid_, -1, cell.X, name, allow);
      if (allow) grid_.ImportXLS(name, QString());
    }
  } catch (const platform::Exception& e) {
    platform::ui::ShowMessage(QString::fromStdString(e.what()));
  }
}

}  // namespace grid
