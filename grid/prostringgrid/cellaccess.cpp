// What a cell holds besides its text: typed numbers, colour and alignment,
// its graphic, header texts, row and column selection flags, and the
// selection operations of TProStringGrid.
#include <algorithm>

#include "grid/celltext.h"
#include "grid/exactcast.h"
#include "grid/floatformat.h"
#include "grid/griderror.h"
#include "grid/gridlines.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {
namespace {

// Messages carried by EProGridError when a typed read or a selection flag index fails.
const char* const kNoInteger = "Cell does not contain integer value";
const char* const kNoFloat = "Cell does not contain a float value";
const char* const kInvalidRow = "Invalid row accessed";
const char* const kInvalidCol = "Invalid column accessed";

}  // namespace

// ---------------------------------------------------------------- typed values

int TProStringGrid::Ints(int col, int row) {
  const QString text = Cells(col, row);
  // An empty cell reads as 0 rather than failing; "12" gives 12, while "12.5" or "abc" throws.
  if (text.isEmpty()) return 0;
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) throw EProGridError(kNoInteger);
  return value;
}

void TProStringGrid::SetInts(int col, int row, int value) { SetCells(col, row, QString::number(value)); }

// Empty text counts as success with value 0, so Floats returns 0 for blank cells; other text is
// passed through CleanNumber before parsing.
bool TProStringGrid::Private::TryCellFloat(int col, int row, double& value) {
  const QString text = owner.Cells(col, row);
  value = 0;
  if (text.isEmpty()) return true;
  bool ok = false;
  value = CleanNumber(text).toDouble(&ok);
  return ok;
}

double TProStringGrid::Floats(int col, int row) {
  double value = 0;
  if (!d_->TryCellFloat(col, row, value)) throw EProGridError(kNoFloat);
  return value;
}

void TProStringGrid::SetFloats(int col, int row, double value) {
  SetCells(col, row, FormatFloat(d_->floatFormat_, value));
}

void TProStringGrid::StoreFloatValue(int col, int row, double value) {
  // With showNonPositive_ off, 0 or -1.5 leaves the cell empty instead of showing the number;
  // unlike SetFloats this ignores floatFormat_ and uses FloatToStr.
  SetCells(col, row, !d_->showNonPositive_ && value <= 0 ? QString() : FloatToStr(value));
}

// ---------------------------------------------------------------- colour and alignment

platform::ui::TColor TProStringGrid::CellColors(int col, int row) {
  // Getters test HasCellProperties first and fall back to clNone or left alignment for cells
  // without properties.
  return HasCellProperties(col, row) ? CellProperties(col, row)->BrushColor() : platform::ui::clNone;
}

void TProStringGrid::SetCellColors(int col, int row, platform::ui::TColor color) {
  CellProperties(col, row)->SetBrushColor(color);
  RepaintRealCell(col, row);
}

TAlignment TProStringGrid::CellAlignments(int col, int row) {
  return HasCellProperties(col, row) ? CellProperties(col, row)->Alignment : TAlignment::taLeftJustify;
}

void TProStringGrid::SetCellAlignments(int col, int row, TAlignment value) {
  CellProperties(col, row)->Alignment = value;
  RepaintRealCell(col, row);
}

int TProStringGrid::Private::TextKindOf(const QString& text) const {
  // With literalCellText_ set every cell is plain text, whatever it contains and whether or not
  // enableHTML_ is on.
  return literalCellText_ ? kPlainText : CellTextKind(text, enableHTML_);
}

// The result is built in steps, each able to override the last: grid defaults, then right
// alignment for numbers, then the cell's own alignment, then the GetCellAlignment hook.
void TProStringGrid::GetCellAlign(int col, int row, TAlignment& hAlign, TVAlignment& vAlign) {
  vAlign = d_->vAlignment_;
  hAlign = TAlignment::taLeftJustify;
  if (d_->autoNumAlign_) {
    QString text = Cells(col, row);
    // For text beginning with '=' and literal text off, the number test uses GetStoredCell instead
    // of the shown text.
    if (!d_->literalCellText_ && text.startsWith(QLatin1Char('='))) text = GetStoredCell(col, row);
    // Any NumberKind below kNoNumber counts as a number.
    if (NumberKind(text) < kNoNumber) hAlign = TAlignment::taRightJustify;
  }
  if (HasCellProperties(col, row)) hAlign = CellProperties(col, row)->Alignment;
  GetCellAlignment(col, row, hAlign, vAlign);
}

// ---------------------------------------------------------------- graphics

TCellGraphic* TProStringGrid::CreateCellGraphic(int col, int row) {
  // Every field has its first value from the class; make_unique would
  // clear the whole object to zeros first.
  std::unique_ptr<TCellGraphic> graphic(new TCellGraphic);
  // The raw pointer is taken before the move, since graphic is empty afterwards; the cell object
  // then owns the graphic and raw is only borrowed.
  TCellGraphic* raw = graphic.get();
  SetCellObject(col, row, std::move(graphic));
  RepaintRealCell(col, row);
  return raw;
}

bool TProStringGrid::RemoveCellGraphic(int col, int row) {
  // Returns false without touching the cell when it has no graphic.
  if (!GetCellGraphic(col, row)) return false;
  CellProperties(col, row)->SetGraphicObject(nullptr);
  RepaintRealCell(col, row);
  return true;
}

TCellGraphic* TProStringGrid::GetCellGraphic(int col, int row) {
  // GetCellType and the radio, check and comment helpers all treat a null result here as "no
  // graphic".
  return ExactCast<TCellGraphic>(GetCellObject(col, row));
}

TCellType TProStringGrid::GetCellType(int col, int row) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  return graphic ? graphic->CellType : TCellType::ctEmpty;
}

TCellGraphic* TProStringGrid::AddBitmap(int col, int row, const QImage& bitmap, bool transparent, TCellHAlign hAlign,
                                        TCellVAlign vAlign) {
  TCellGraphic* graphic = CreateCellGraphic(col, row);
  graphic->CellType = TCellType::ctBitmap;
  graphic->Bitmap = bitmap;
  graphic->CellTransparent = transparent;
  graphic->CellHAlign = hAlign;
  graphic->CellVAlign = vAlign;
  return graphic;
}

// On any cell that is not a radio cell this returns false and leaves index unchanged.
bool TProStringGrid::RadioState(int col, int row, int& index) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  if (!graphic || graphic->CellType != TCellType::ctRadio) return false;
  index = graphic->CellIndex;
  return true;
}

QStringList TProStringGrid::RadioItems(int col, int row) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  return graphic && graphic->CellType == TCellType::ctRadio ? graphic->RadioItems : QStringList();
}

void TProStringGrid::ToggleRadio(int col, int row, bool ask) {
  TCellGraphic* graphic = GetCellGraphic(col, row);
  if (!graphic || graphic->CellType != TCellType::ctRadio) return;
  if (ask) {
    bool canEdit = true;
    CanEditCell(col, row, canEdit);
    if (!canEdit) return;
  }
  const int count = static_cast<int>(graphic->RadioItems.size());
  // With no items there is nothing to index, so the cell is left as is.
  if (count == 0) return;  // no option to move to
  // A radio with CellIndex >= 0 tracks its choice by index; otherwise the position is found by
  // matching the cell text. With items A, B, C and text "C" the index is 2, next is 3 and wraps to
  // 0, giving "A"; text not in the list gives -1, so the first item is chosen.
  const int index = graphic->CellIndex >= 0 ? graphic->CellIndex : static_cast<int>(graphic->RadioItems.indexOf(Cells(col, row)));
  int next = index + 1;
  if (next >= count) next = 0;
  // Only index-driven radios store the new index; the cell text is set in both cases.
  if (graphic->CellIndex >= 0) graphic->CellIndex = next;
  SetCells(col, row, graphic->RadioItems[next]);
}

bool TProStringGrid::CheckState(int col, int row, bool& state) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  if (!graphic) return false;
  // Plain checkboxes keep their state in CellBoolean; data and virtual checkboxes are checked only
  // when the text equals GetCheckTrue. Other cell types return false with state unchanged.
  switch (graphic->CellType) {
    case TCellType::ctCheckBox: state = graphic->CellBoolean; return true;
    case TCellType::ctDataCheckBox:
    case TCellType::ctVirtCheckBox: state = Cells(col, row) == GetCheckTrue(col, row); return true;
    default: return false;
  }
}

bool TProStringGrid::ToggleCheck(int col, int row, bool ask) {
  TCellGraphic* graphic = GetCellGraphic(col, row);
  if (!graphic || !IsCheckBoxKind(graphic->CellType)) return false;
  if (ask) {
    bool canEdit = true;
    CanEditCell(col, row, canEdit);
    if (!canEdit) return false;
  }
  if (graphic->CellType == TCellType::ctCheckBox) {
    graphic->CellBoolean = !graphic->CellBoolean;
  } else {
    const QString checkTrue = GetCheckTrue(col, row);
    // Any text other than the true value, including empty text, becomes the true value; only the
    // exact true value turns into the false value.
    SetCells(col, row, Cells(col, row) != checkTrue ? checkTrue : GetCheckFalse(col, row));
  }
  RepaintRealCell(col, row);
  return true;
}

void TProStringGrid::SetCheckBoxState(int col, int row, bool state) {
  // The graphic is looked up by real column index but the repaint uses the displayed col;
  // CellBoolean is set whatever the graphic's CellType.
  TCellGraphic* graphic = GetCellGraphic(RealColIndex(col), row);
  if (!graphic) return;
  graphic->CellBoolean = state;
  RepaintCell(col, row);
}

bool TProStringGrid::CellComment(int col, int row, QString& text) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  if (!graphic || graphic->CellType != TCellType::ctComment) return false;
  text = graphic->CellText;
  return true;
}

TPoint TProStringGrid::CellErrorRange(int col, int row) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  // Without a graphic the range is {0, 0}.
  return graphic ? TPoint{graphic->CellErrFrom, graphic->CellErrLen} : TPoint{0, 0};
}

// ---------------------------------------------------------------- header texts

void TProStringGrid::SetColumnHeaders(const QStringList& value) {
  // Row 0 is blanked across every column first, so headers from a longer earlier list do not
  // remain after a shorter one is set.
  if (FixedRows() > 0)
    for (int col = 0; col < ColCount(); ++col) SetCells(col, 0, QString());
  d_->columnHeaders_ = value;
  d_->ApplyColumnHeaders();
}

void TProStringGrid::SetRowHeaders(const QStringList& value) {
  // Unlike column headers, old row headers are not blanked first, so extra entries from a longer
  // earlier list stay in column 0.
  d_->rowHeaders_ = value;
  d_->ApplyRowHeaders();
}

void TProStringGrid::Private::ApplyColumnHeaders() {
  if (owner.FixedRows() <= 0) return;
  // Headers beyond ColCount are kept in columnHeaders_ but not written; with fewer headers than
  // columns the rest of row 0 is left as is. Each text goes through EscapedLFToCR before storing.
  const int count = std::min(static_cast<int>(columnHeaders_.size()), owner.ColCount());
  for (int col = 0; col < count; ++col) owner.SetCells(col, 0, EscapedLFToCR(columnHeaders_[col]));
}

void TProStringGrid::Private::ApplyRowHeaders() {
  if (owner.FixedCols() <= 0) return;
  const int count = std::min(static_cast<int>(rowHeaders_.size()), owner.RowCount());
  for (int row = 0; row < count; ++row) owner.SetCells(0, row, EscapedLFToCR(rowHeaders_[row]));
}

// ---------------------------------------------------------------- selection flags

int TProStringGrid::Private::SelectionFlagIndex(TIntList& list, int index, int limit, const char* message) {
  // Throws for an index outside the grid, then pads the list with zeros so Items(index) is valid:
  // a list of 2 with index 5 gains 4 zeros and ends with 6 entries.
  if (index < 0 || index >= limit) throw EProGridError(message);
  while (list.Count() <= index) list.Add(0);
  return index;
}

bool TProStringGrid::RowSelect(int row) {
  return d_->rowSelect_.Items(d_->SelectionFlagIndex(d_->rowSelect_, row, RowCount(), kInvalidRow)) != 0;
}

void TProStringGrid::SetRowSelect(int row, bool value) {
  d_->SelectionFlagIndex(d_->rowSelect_, row, RowCount(), kInvalidRow);
  // Setting a flag to the value it already has does nothing and triggers no repaint.
  if ((d_->rowSelect_.Items(row) != 0) == value) return;
  d_->rowSelect_.SetItems(row, value ? 1 : 0);
  InvalidateRow(row);
}

bool TProStringGrid::ColSelect(int col) {
  return d_->colSelect_.Items(d_->SelectionFlagIndex(d_->colSelect_, col, ColCount(), kInvalidCol)) != 0;
}

void TProStringGrid::SetColSelect(int col, bool value) {
  d_->SelectionFlagIndex(d_->colSelect_, col, ColCount(), kInvalidCol);
  if ((d_->colSelect_.Items(col) != 0) == value) return;
  d_->colSelect_.SetItems(col, value ? 1 : 0);
  InvalidateCol(col);
}

void TProStringGrid::ClearRowSelect() {
  // Walks the whole flag list rather than RowCount, since the list can be longer than the grid
  // after rows are removed; only rows still present are invalidated.
  for (int row = 0; row < d_->rowSelect_.Count(); ++row) {
    if (d_->rowSelect_.Items(row) == 0) continue;
    d_->rowSelect_.SetItems(row, 0);
    if (row < RowCount()) InvalidateRow(row);
  }
}

void TProStringGrid::ClearColSelect() {
  for (int col = 0; col < d_->colSelect_.Count(); ++col) {
    if (d_->colSelect_.Items(col) == 0) continue;
    d_->colSelect_.SetItems(col, 0);
    if (col < ColCount()) InvalidateCol(col);
  }
}

void TProStringGrid::RowSelectFromSelection(bool toggle) {
  const TGridRect selection = Selection();
  // Only body rows between the fixed header and the fixed footers are touched. With Top 3, Bottom
  // 5 and toggle false, rows 3 to 5 are flagged and others keep their flags; with toggle true
  // every other body row is cleared.
  for (int row = FixedRows(); row < RowCount() - d_->fixedFooters_; ++row) {
    const bool inside = row >= selection.Top && row <= selection.Bottom;
    if (inside || toggle) SetRowSelect(row, inside);
  }
}

void TProStringGrid::ColSelectFromSelection(bool toggle) {
  const TGridRect selection = Selection();
  // Fixed left and fixed right columns are skipped, matching the row version.
  for (int col = FixedCols(); col < ColCount() - d_->fixedRightCols_; ++col) {
    const bool inside = col >= selection.Left && col <= selection.Right;
    if (inside || toggle) SetColSelect(col, inside);
  }
}

void TProStringGrid::SelectRows(int row, int count) {
  // In disjunct mode rows row to row + count - 1 are flagged, stopping at the last row; otherwise
  // the rectangle selection is replaced, spanning the first non-fixed column to the last column.
  if (d_->mouseActions_.DisjunctRowSelect) {
    for (int r = row; r < row + count && r < RowCount(); ++r) SetRowSelect(r, true);
    return;
  }
  SetSelection({FixedCols(), row, ColCount() - 1, row + count - 1});
}

void TProStringGrid::SelectRange(int col1, int col2, int row1, int row2) {
  // Row and column are moved before the selection is set, so the focused cell ends at (col2,
  // row2).
  SetRow(row2);
  SetCol(col2);
  SetSelection({col1, row1, col2, row2});
}

// Converts the displayed current row to its real row index.
int TProStringGrid::CurrentRealRow() { return RealRowIndex(Row()); }

}  // namespace grid
