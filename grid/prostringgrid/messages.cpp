// The update lock, the bookkeeping around an edit, Tab navigation, the
// grid's timer and its focus and character handling.
#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "grid/htmlmarkup.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/formatsettings.h"
#include "platform/ui/inplaceedit.h"

namespace grid {

using platform::ui::TGridCoord;
using platform::ui::TGridOption;

// ---------------------------------------------------------------- update lock

void TProStringGrid::BeginUpdate() {
  ++d_->updateCount_;
  setUpdatesEnabled(false);
}

void TProStringGrid::EndUpdate() {
  if (d_->updateCount_ > 0) --d_->updateCount_;
  if (d_->updateCount_ != 0) return;
  setUpdatesEnabled(true);
  Invalidate();
  UpdateFlatScrollBars();
}

// ---------------------------------------------------------------- edit bookkeeping

void TProStringGrid::SaveEditCell(int col, int row) {
  d_->editCol_ = col;
  d_->editRow_ = row;
  d_->editOldText_ = Cells(RealColIndex(col), row);
  d_->editState_ = Options().Contains(TGridOption::goEditing);
}

void TProStringGrid::SetEditText(int col, int row, const QString& value) {
  const int realCol = RealColIndex(col);
  // The editor hands its text back whenever it moves or hides; only a
  // changed text is an edit to validate.
  if (GetCellsRaw(realCol, row) != value) d_->editPending_ = true;
  TBaseGrid::SetEditText(realCol, row, value);
}

void TProStringGrid::StoreEditText(int col, int row, const QString& text) {
  TBaseGrid::SetEditText(DisplayColIndex(col), row, text);
  SetCells(col, row, text);
}

bool TProStringGrid::ValidateEdit(const QString& newText) {
  if (!d_->editPending_ || d_->validating_) return true;
  d_->editPending_ = false;
  d_->validating_ = true;
  // A checker or handler that raises must not leave the grid validating
  // for good: no editor would ever show again.
  struct ValidatingScope {
    bool& flag;
    ~ValidatingScope() { flag = false; }
  } scope{d_->validating_};
  bool valid = true;
  // Going back to a refused cell remembers it anew, so the edit is read first.
  const int col = d_->editCol_, row = d_->editRow_, realCol = RealColIndex(col);
  const QString oldText = d_->editOldText_;
  const bool editState = d_->editState_;
  QString value = newText;
  if (newText != oldText) {
    RefreshFooterRow(realCol);
    if (d_->cellChecker_ && d_->cellChecker_->AutoCorrect) value = d_->cellChecker_->Correct(realCol, row, value);
    if (OnCellValidate) OnCellValidate(this, realCol, row, value, valid);
    if (d_->cellChecker_ && d_->cellChecker_->AutoMarkError) value = d_->cellChecker_->MarkError(realCol, row, value);
    CellsChanged({realCol, row, realCol, row});
  }
  if (valid) {
    SetCells(realCol, row, value);
  } else {
    SetCells(realCol, row, value != newText ? value : oldText);
    SetRow(row);
    SetCol(col);
    SetOptions(Options().With(TGridOption::goEditing, editState));
    // The checks are over: the editor may show again.
    d_->validating_ = false;
    ShowEditor();
    if (InplaceEditor()) InplaceEditor()->UpdateContents();
  }
  d_->editOldText_ = Cells(realCol, row);
  SaveEditCell(Col(), Row());
  d_->validating_ = false;
  return valid;
}

void TProStringGrid::CellsChanged(const TGridRect& cells) {
  if (OnCellsChanged) OnCellsChanged(this, cells);
  UpdateFooter(-1);
}

// ---------------------------------------------------------------- fixed area

bool TProStringGrid::IsFixedArea(int col, int row) {
  const TPoint base = BaseCell(col, row);
  if (base.Y >= RowCount() - d_->fixedFooters_) return true;
  if (base.X >= d_->RealColCount() - d_->fixedRightCols_) return true;
  bool isFixed = false;
  IsFixedCell(base.X, base.Y, isFixed);
  return isFixed;
}

// ---------------------------------------------------------------- clicks and focus

void TProStringGrid::Click() {
  TBaseGrid::Click();
  d_->selectCellSuppressed_ = false;
  SaveEditCell(Col(), Row());
}

void TProStringGrid::DoEnter() {
  if (d_->selectCellSuppressed_) return;
  TBaseGrid::DoEnter();
  SelectCell(Col(), Row());
  SaveEditCell(Col(), Row());
}

void TProStringGrid::RowMoved(int fromIndex, int toIndex) {
  TBaseGrid::RowMoved(fromIndex, toIndex);
  if (OnRowMoved) OnRowMoved(this, fromIndex, toIndex);
}

void TProStringGrid::focusInEvent(QFocusEvent* e) {
  platform::ui::GuardEventHandler([&] {
    const bool fromEditor = FocusFromEditor();
    TBaseGrid::focusInEvent(e);
    const TPoint base = BaseCell(RealColIndex(Col()), Row());
    if (IsCheckBoxKind(GetCellType(base.X, base.Y))) return;
    if (d_->navigation_.AlwaysEdit && !fromEditor && !EditorMode()) ShowEditor();
    if ((RowCount() == 1 && d_->fixedRowAlways_) || (ColCount() == 1 && d_->fixedColAlways_)) ParkSelection();
  });
}

void TProStringGrid::ParkSelection() {
  d_->parkedSelection_ = Selection();
  SetSelection({ColCount(), RowCount(), ColCount(), RowCount()});
}

void TProStringGrid::UnparkSelection() {
  if (!d_->parkedSelection_) return;
  const int firstCol = FixedCols(), lastCol = ColCount() - 1;
  const int firstRow = FixedRows(), lastRow = RowCount() - 1 - d_->fixedFooters_;
  if (firstCol > lastCol || firstRow > lastRow) return;
  const TGridRect saved = *d_->parkedSelection_;
  d_->parkedSelection_.reset();
  // A selection the user has moved since is no longer parked.
  if (Col() < ColCount() && Row() < RowCount()) return;
  auto col = [&](int c) { return std::clamp(c, firstCol, lastCol); };
  auto row = [&](int r) { return std::clamp(r, firstRow, lastRow); };
  SetSelection({col(saved.Left), row(saved.Top), col(saved.Right), row(saved.Bottom)});
}

// ---------------------------------------------------------------- characters

void TProStringGrid::keyPressEvent(QKeyEvent* e) {
  platform::ui::GuardEventHandler([&] {
    QString text = e->text();
    const bool keypadDecimal = (e->modifiers() & Qt::KeypadModifier) &&
                               (e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma);
    if (d_->excelStyleDecimalSeparator_ && keypadDecimal)
      text = QString(platform::ui::LocaleFormatSettings().DecimalSeparator);
    // Check boxes and radio buttons take no typing; Enter still advances.
    const TPoint base = BaseCell(RealColIndex(Col()), Row());
    const TCellType kind = GetCellType(base.X, base.Y);
    if ((IsCheckBoxKind(kind) || kind == TCellType::ctRadio) && text != QLatin1String("\r")) text.clear();
    if (text == e->text()) {
      TBaseGrid::keyPressEvent(e);
    } else {
      QKeyEvent changed(e->type(), e->key(), e->modifiers(), text, e->isAutoRepeat(), e->count());
      TBaseGrid::keyPressEvent(&changed);
      e->setAccepted(changed.isAccepted());
    }
  });
  // A character no editor took does not start a later edit.
  d_->typedStartChar_ = QChar();
}

// ---------------------------------------------------------------- hints

bool TProStringGrid::event(QEvent* e) {
  return platform::ui::GuardEventHandler([&] { return d_->HandleEvent(e); }, false);
}

bool TProStringGrid::Private::HandleEvent(QEvent* e) {
  if (e->type() == QEvent::Paint) {
    // The frame around the client area is the grid's own part of the window.
    const bool result = owner.TBaseGrid::event(e);
    DrawNonClientFrame();
    return result;
  }
  if (e->type() != QEvent::ToolTip) return owner.TBaseGrid::event(e);
  // No hints while panning.
  if (panning_) {
    e->ignore();
    return true;
  }
  // The hint of the cell under the mouse.
  const auto* help = static_cast<QHelpEvent*>(e);
  const QPoint mouse = owner.viewport()->mapFrom(&owner, help->pos());
  const TGridCoord cell = owner.MouseCoord(mouse.x(), mouse.y());
  TPoint where;
  const QString hint = owner.CellHintAt(cell, mouse.x(), mouse.y(), where);
  if (hint.isEmpty()) {
    cellHint_->hide();
    e->ignore();
    return true;
  }
  // The grid's own hint window: HintColor is this grid's, not every tooltip's.
  cellHint_->ShowHint(owner.viewport()->mapToGlobal(QPoint(where.X, where.Y)), hint, hintColor_);
  return true;
}

QString TProStringGrid::CellHintAt(TGridCoord cell, int x, int y, TPoint& where) {
  // 1.
  d_->hintCell_ = cell;
  if (cell.X < 0 || cell.Y < 0) return {};
  const int realCol = RealColIndex(cell.X);
  const QString text = Cells(realCol, cell.Y);
  QString hint;
  // 2. An anchor's own hint.
  if (d_->anchorHint_) {
    QString anchor = d_->AnchorAt(cell, x, y);
    if (!anchor.isEmpty()) {
      if (OnAnchorHint) OnAnchorHint(this, cell.Y, cell.X, anchor);
      hint = anchor;
    }
  }
  // 3. Below the cell, or at the top-right corner of a comment cell.
  const TRect r = CellRect(cell.X, cell.Y);
  where = GetCellType(realCol, cell.Y) == TCellType::ctComment ? TPoint{r.Right, r.Top} : TPoint{r.Left, r.Bottom + 6};
  // 4.-5. The cell's own text, all of it or when it is wider than its column.
  const bool normal = !IsFixedArea(realCol, cell.Y);
  const QString shown = d_->htmlHint_ ? text : StripHTML(text);
  if (normal && d_->hintShowCells_) hint = shown;
  if (normal && d_->hintShowLargeText_) {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas canvas(painter);
    d_->PrepareMeasureFont(canvas, realCol, cell.Y);
    if (CellTextSize(canvas, realCol, cell.Y, false).X > ColWidths(cell.X)) hint = shown;
  }
  // 6. The owner's say comes last.
  const QString asked = GetCellHint(realCol, cell.Y);
  return asked.isEmpty() ? hint : asked;
}

// ---------------------------------------------------------------- Tab

void TProStringGrid::TabToCell(bool backward) {
  const int firstCol = FixedCols(), lastCol = ColCount() - 1 - d_->fixedRightCols_;
  const int firstRow = FixedRows(), lastRow = RowCount() - 1 - d_->fixedFooters_;
  if (firstCol > lastCol || firstRow > lastRow) return;
  const bool downFirst = d_->navigation_.TabAdvanceDirection == TAdvanceDirection::adTopBottom;
  // The walk runs along the inner axis and steps the outer one at its end.
  int inner = downFirst ? Row() : Col();
  int outer = downFirst ? Col() : Row();
  const int innerFirst = downFirst ? firstRow : firstCol, innerLast = downFirst ? lastRow : lastCol;
  const int outerFirst = downFirst ? firstCol : firstRow, outerLast = downFirst ? lastCol : lastRow;
  bool wrapped = false;
  if (!backward) {
    // Past the current cell's block: its rows, or its columns on the screen.
    const int realCol = RealColIndex(Col());
    if (downFirst) {
      inner += 1 + RemainingSpan(realCol, Row()).Y;
    } else {
      const TPoint base = BaseCell(realCol, Row());
      inner = std::max(inner + 1, DisplayColIndex(base.X + CellSpan(realCol, Row()).X + 1));
    }
    if (inner > innerLast) {
      inner = innerFirst;
      if (++outer > outerLast) {
        outer = outerFirst;
        wrapped = true;
      }
    }
  } else if (--inner < innerFirst) {
    inner = innerLast;
    if (--outer < outerFirst) outer = outerLast;
  }
  SetRow(downFirst ? inner : outer);
  SetCol(downFirst ? outer : inner);
  if (wrapped && d_->navigation_.TabToNextAtEnd && parentWidget())
    QCoreApplication::postEvent(parentWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
  if (d_->navigation_.AlwaysEdit) ShowEditor();
}

// ---------------------------------------------------------------- timer

void TProStringGrid::TimerTick() {
  if (d_->hovering_ && isVisible()) {
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(mouse)) {
      const TGridCoord cell = MouseCoord(mouse.x(), mouse.y());
      if (cell.X >= FixedCols() && cell.Y >= FixedRows() && cell.X < ColCount() && cell.Y < RowCount()) {
        HideEditor();
        SetRow(cell.Y);
        SetCol(cell.X);
      }
    }
  }
  if (!d_->enableBlink_) return;
  d_->blinkOn_ = !d_->blinkOn_;
  auto repaintBlinking = [this](int col, int row) {
    if (Cells(RealColIndex(col), row).contains(QLatin1String("<BLI"), Qt::CaseInsensitive)) RepaintCell(col, row);
  };
  const int lastRow = std::min(TopRow() + VisibleRowCount(), RowCount() - 1);
  const int lastCol = std::min(LeftCol() + VisibleColCount(), ColCount() - 1);
  for (int row = TopRow(); row <= lastRow; ++row)
    for (int col = LeftCol(); col <= lastCol; ++col) repaintBlinking(col, row);
  for (int row = 0; row < TBaseGrid::FixedRows(); ++row)
    for (int col = LeftCol(); col <= lastCol; ++col) repaintBlinking(col, row);
  for (int col = 0; col < TBaseGrid::FixedCols(); ++col)
    for (int row = TopRow(); row <= lastRow; ++row) repaintBlinking(col, row);
}

}  // namespace grid
