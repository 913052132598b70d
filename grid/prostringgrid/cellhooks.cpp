// Small hooks of TProStringGrid that painting, editing, copying and the
// program call: the current cell's text, the editor's text, the copy text,
// the stored text, rich-text transfer with a rich-text editor, the end of
// an edit, the ellipsis button, key releases and the component version.
#include <QKeyEvent>
#include <QTextDocument>
#include <QTextEdit>

#include "grid/celltext.h"
#include "grid/floatformat.h"
#include "grid/htmlmarkup.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "grid/rtfreader.h"
#include "grid/rtfwriter.h"
#include "platform/exception/exception.h"
#include "platform/ui/inplaceedit.h"

namespace grid {
namespace {

constexpr int kVersionNr = 0x02040004;
const char* const kReleaseDate = "Jan, 2003";

}  // namespace

// ---------------------------------------------------------------- the current cell

void TProStringGrid::SetDisplayCell(int col, int row, const QString& text) {
  // col is a display column: the text is stored under the real column index and repainted at the
  // display position.
  SetCells(RealColIndex(col), row, text);
  RepaintCell(col, row);
}

void TProStringGrid::GetCurrentCellText(QString& text) { text = Cells(RealColIndex(Col()), Row()); }

void TProStringGrid::SetCurrentCellText(const QString& text) { SetCells(RealColIndex(Col()), Row(), text); }

// Puts back the text saved in editOldText_, using the current cell mapped to its real column.
void TProStringGrid::RestoreEditText() { SetCells(RealColIndex(Col()), Row(), d_->editOldText_); }

// ---------------------------------------------------------------- shown, stored and copied text

void TProStringGrid::FormatCellText(int col, int row, QString& text) {
  // Nothing changes without OnGetFloatFormat. The handler may change both isFloat and the format.
  // The text is reformatted only when it is still a float, the format is not empty, and the
  // cleaned number parses.
  if (!OnGetFloatFormat) return;
  bool isFloat = NumberKind(text) < kNoNumber;
  QString format = d_->floatFormat_;
  OnGetFloatFormat(this, col, row, isFloat, format);
  if (!isFloat || format.isEmpty()) return;
  bool ok = false;
  const double value = CleanNumber(text).toDouble(&ok);
  if (!ok) return;
  // A format the owner got wrong shows the text as it is rather than
  // failing the paint.
  try {
    text = FormatFloat(format, value);
  } catch (const platform::Exception&) {
  }
}

QString TProStringGrid::StrippedCellText(int col, int row) { return StripHTML(Cells(col, row)); }

void TProStringGrid::SetStoredCell(int col, int row, const QString& text) { SetCellsRaw(col, row, text); }

// Copies the displayed, formatted text or the stored text. An empty check-box cell with a known
// state copies the check-true or check-false text instead. Tags are stripped unless copyWithTags_
// is set.
void TProStringGrid::GetCopyText(int col, int row, QString& text) {
  if (d_->copyDisplayedText_) {
    text = Cells(col, row);
    FormatCellText(col, row, text);
  } else {
    text = GetStoredCell(col, row);
  }
  bool state = false;
  if (text.isEmpty() && GetCellType(col, row) == TCellType::ctCheckBox && CheckState(col, row, state))
    text = state ? GetCheckTrue(col, row) : GetCheckFalse(col, row);
  if (!d_->copyWithTags_) text = StripHTML(text);
}

// Before the text is read, the in-place editor gets the cell's vertical alignment (centre or else
// top) while keeping its own horizontal alignment. The text comes from the base grid at the real
// column, with tags stripped unless editWithTags_ is set.
QString TProStringGrid::GetEditText(int col, int row) {
  if (platform::ui::TInplaceEdit* editor = InplaceEditor()) {
    TAlignment hAlign = TAlignment::taLeftJustify;
    TVAlignment vAlign = TVAlignment::vtaTop;
    GetCellAlign(RealColIndex(col), row, hAlign, vAlign);
    const Qt::Alignment horizontal = editor->alignment() & Qt::AlignHorizontal_Mask;
    editor->setAlignment(horizontal | (vAlign == TVAlignment::vtaCenter ? Qt::AlignVCenter : Qt::AlignTop));
  }
  QString text = TBaseGrid::GetEditText(RealColIndex(col), row);
  if (!d_->editWithTags_) text = StripHTML(text);
  return text;
}

// ---------------------------------------------------------------- cell controls, graphics and rich text

QWidget* TProStringGrid::CellControl(int col, int row) {
  return HasCellProperties(col, row) ? CellProperties(col, row)->Control : nullptr;
}

// Gives the graphic's rectangle in grid coordinates by offsetting PlacedRect by the merged block's
// origin; full alignments stretch it to the block's edges. It is empty when there is no graphic or
// when painting has not yet set PlacedRect.
TRect TProStringGrid::GetCellGraphicRect(int col, int row) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  if (!graphic || graphic->PlacedRect.IsEmpty()) return {};
  const TRect block = MergedCellRect(DisplayColIndex(col), row);
  TRect r = graphic->PlacedRect;
  platform::ui::OffsetRect(r, block.Left, block.Top);
  if (graphic->CellHAlign == TCellHAlign::haFull) {
    r.Left = block.Left;
    r.Right = block.Right;
  }
  if (graphic->CellVAlign == TCellVAlign::vaFull) {
    r.Top = block.Top;
    r.Bottom = block.Bottom;
  }
  return r;
}

void TProStringGrid::CellToRich(int col, int row, QTextEdit& richEdit) {
  const QString text = Cells(col, row);
  // An empty cell clears the editor instead of being read as rich text.
  if (text.isEmpty()) {
    richEdit.clear();
    return;
  }
  ReadRtf(text, *richEdit.document());
}

void TProStringGrid::RichToCell(QTextEdit& richEdit, QString& text) { text = WriteRtf(*richEdit.document()); }

// ---------------------------------------------------------------- the end of an edit, buttons and keys

void TProStringGrid::EditDone() {
  // Acts only while an edit is pending: the editor is hidden before its cell is saved, and then
  // the flag is cleared and the cell reselected.
  if (!d_->editPending_) return;
  HideEditor();
  SaveEditCell(Col(), Row());
  d_->editPending_ = false;
  SelectCell(Col(), Row());
}

void TProStringGrid::EditingDone() {
  if (OnEditingDone) OnEditingDone(this);
}

void TProStringGrid::EllipsClick(const QString& text, QString& result) {
  result = text;
  if (OnEllipsClick) OnEllipsClick(this, RealColIndex(Col()), Row(), result);
}

// Releasing a navigation, Insert or Delete key clears the incremental search text before the base
// grid handles the key.
void TProStringGrid::KeyUp(int& key, TShiftState shift) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Insert:
    case Qt::Key_Delete: d_->searchText_.clear(); break;
    default: break;
  }
  TBaseGrid::KeyUp(key, shift);
}

// ---------------------------------------------------------------- version

int TProStringGrid::GetVersionNr() { return kVersionNr; }

QString TProStringGrid::GetVersionString() {
  const auto nr = static_cast<unsigned>(GetVersionNr());
  return QStringLiteral("%1 %2.%3.%4.%5")
      .arg(QLatin1String(kReleaseDate))
      .arg(nr >> 24)
      .arg((nr >> 16) & 0xFF)
      .arg((nr >> 8) & 0xFF)
      .arg(nr & 0xFF);
}

}  // namespace grid
