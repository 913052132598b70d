// What the grid does with keys around the base grid's navigation: check
// boxes and radios on Space, Home and End, Tab, inserting and deleting rows,
// selecting all, the disjunct row and column flags, Esc and incremental
// search; the move after an edit and the keys an editor control hands back.
#include <algorithm>

#include <QScopedValueRollback>

#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "platform/ui/inplaceedit.h"

namespace grid {
namespace {

using platform::ui::TGridOption;
using platform::ui::TMouseButton;
using platform::ui::TShiftStateItem;

// Where the click that toggles a check box reached by Enter lands, inside
// the cell's top-left corner.
constexpr int kSimulatedClickInset = 2;

bool IsNavigationKey(int key) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
  }
}

}  // namespace

void TProStringGrid::KeyDown(int& key, TShiftState shift) {
  if (d_->panning_) {
    StopPanning();
    key = 0;
    return;
  }
  if (KeyBeforeNavigation(key, shift)) {
    key = 0;
    return;
  }
  const int leftCol = LeftCol();
  TBaseGrid::KeyDown(key, shift);
  const bool keepsLeft = key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down;
  if (keepsLeft && Options().Contains(TGridOption::goRowSelect) && d_->navigation_.KeepHorizScroll) SetLeftCol(leftCol);
  if (key != 0) KeyAfterNavigation(key, shift);
}

bool TProStringGrid::KeyBeforeNavigation(int key, TShiftState shift) {
  const bool rowSelect = Options().Contains(TGridOption::goRowSelect);
  const bool firstLastRow = d_->navigation_.HomeEndKey == THomeEndAction::heFirstLastRow;
  const bool plain = !shift.Contains(TShiftStateItem::ssCtrl);
  switch (key) {
    case Qt::Key_Space: {
      const TPoint base = BaseCell(RealColIndex(Col()), Row());
      const TCellType kind = GetCellType(base.X, base.Y);
      if (!IsCheckBoxKind(kind) && kind != TCellType::ctRadio) return false;
      bool canEdit = Options().Contains(TGridOption::goEditing) || d_->mouseActions_.RangeSelectAndEdit;
      CanEditCell(base.X, base.Y, canEdit);
      if (!canEdit) return false;
      if (kind == TCellType::ctRadio) {
        ToggleRadio(base.X, base.Y, false);
        int index = -1;
        RadioState(base.X, base.Y, index);
        if (OnRadioClick) OnRadioClick(this, Col(), Row(), index);
      } else {
        ToggleCheck(base.X, base.Y, false);
        bool state = false;
        CheckState(base.X, base.Y, state);
        if (OnCheckBoxClick) OnCheckBoxClick(this, Col(), Row(), state);
      }
      RepaintCell(Col(), Row());
      return false;
    }
    case Qt::Key_Home:
      if (!plain) return false;
      if (firstLastRow) {
        SetRow(FixedRows());
        ClampInView({Col(), Row()});
        return true;
      }
      if (!rowSelect) return false;
      SetCol(FixedCols());
      SetLeftCol(FixedCols());
      return true;
    case Qt::Key_End:
      if (!plain) return false;
      if (firstLastRow) {
        const int lastDataRow = RowCount() - 1 - d_->fixedFooters_;
        SetRow(d_->floatingFooter_.Visible() && RowCount() > 2 ? RowCount() - 2 : std::max(lastDataRow, FixedRows()));
        MoveToBaseCell();
        ClampInView({Col(), Row()});
        return true;
      }
      if (!rowSelect) return false;
      SetCol(ColCount() - 1);
      ClampInView({ColCount() - 1, Row()});
      return true;
    case Qt::Key_Tab:
      if (!Options().Contains(TGridOption::goTabs)) return false;
      TabToCell(shift.Contains(TShiftStateItem::ssShift));
      return true;
    default: return false;
  }
}

void TProStringGrid::KeyAfterNavigation(int key, TShiftState shift) {
  const bool ctrl = shift.Contains(TShiftStateItem::ssCtrl);
  const bool shifted = shift.Contains(TShiftStateItem::ssShift);
  const bool alt = shift.Contains(TShiftStateItem::ssAlt);
  if (d_->navigation_.AllowClipboardShortCuts) {
    bool allow = true;
    if ((key == Qt::Key_X && ctrl) || (key == Qt::Key_Delete && shifted)) {
      if (OnClipboardCut) OnClipboardCut(this, allow);
      if (allow) CutToClipboard();
      return;
    }
    if ((key == Qt::Key_V && ctrl) || (key == Qt::Key_Insert && shifted)) {
      if (OnClipboardPaste) OnClipboardPaste(this, allow);
      if (allow) PasteIntoSelection();
      return;
    }
    if ((key == Qt::Key_C || key == Qt::Key_Insert) && ctrl) {
      if (OnClipboardCopy) OnClipboardCopy(this, allow);
      if (allow) CopyToClipboard(Selection(), true);
      return;
    }
  }
  if (key == Qt::Key_Insert && !ctrl && !shifted && !alt && d_->navigation_.AllowInsertRow) {
    bool allow = true;
    if (OnCanInsertRow) OnCanInsertRow(this, Row(), allow);
    if (!allow) return;
    if (d_->navigation_.InsertPosition == TInsertPosition::pInsertAfter) {
      const bool noDataRows = RowCount() - FixedFooters() <= FixedRows();
      const int row = d_->fixedRowAlways_ && noDataRows ? FixedRows() : Row() + 1;
      AutoInsertRow(row);
      SetRow(std::min(row, RowCount() - 1));
    } else {
      AutoInsertRow(Row());
    }
    RefreshFooter();
    return;
  }
  if (key == Qt::Key_Delete && !alt && d_->navigation_.AllowDeleteRow && RowCount() - d_->fixedFooters_ > FixedRows()) {
    bool allow = true;
    if (OnCanDeleteRow) OnCanDeleteRow(this, Row(), allow);
    if (!allow) return;
    AutoDeleteRow(Row());
    RefreshFooter();
    return;
  }
  if (key == Qt::Key_A && ctrl && Options().Contains(TGridOption::goRowSelect) &&
      Options().Contains(TGridOption::goRangeSelect)) {
    SetSelection({FixedCols(), FixedRows(), ColCount() - 1 - d_->fixedRightCols_, RowCount() - 1 - d_->fixedFooters_});
    Invalidate();
    return;
  }
  if (IsNavigationKey(key)) {
    FlagDisjunctByKey(shift);
    return;
  }
  if (key == Qt::Key_Space) {
    if (d_->mouseActions_.DisjunctRowSelect) SetRowSelect(Row(), !RowSelect(Row()));
    if (d_->mouseActions_.DisjunctColSelect) SetColSelect(Col(), !ColSelect(Col()));
    Invalidate();
  }
}

void TProStringGrid::FlagDisjunctByKey(TShiftState shift) {
  const bool shifted = shift.Contains(TShiftStateItem::ssShift);
  const bool plain = !shifted && !shift.Contains(TShiftStateItem::ssCtrl);
  const TGridRect sel = Selection();
  if (d_->mouseActions_.DisjunctRowSelect) {
    if (plain) ClearRowSelect();
    if (!shifted) SetRowSelect(Row(), true);
    else
      for (int row = sel.Top; row <= sel.Bottom; ++row) SetRowSelect(row, true);
    Invalidate();
  }
  if (d_->mouseActions_.DisjunctColSelect) {
    if (plain) ClearColSelect();
    if (!shifted) SetColSelect(Col(), true);
    else
      for (int col = sel.Left; col <= sel.Right; ++col) SetColSelect(col, true);
    Invalidate();
  }
}

// ---------------------------------------------------------------- characters

void TProStringGrid::KeyPress(QChar& key) {
  if (key == QChar(0x1B) && EditorMode()) RestoreEditText();
  // Enter moves on from the text editor, and on the grid itself from a check
  // box or radio cell; on a normal cell the grid keeps Enter for opening its
  // editor. (A key a cell control let through reaches the grid too, as Qt
  // passes ignored keys up: that one is not the text editor's.)
  auto clickable = [this] {
    const TPoint base = BaseCell(RealColIndex(Col()), Row());
    return IsClickableKind(GetCellType(base.X, base.Y));
  };
  const bool fromTextEditor = InplaceEditor() && InplaceEditor()->hasFocus();
  if (key == QChar('\r') && (fromTextEditor || clickable())) {
    AdvanceToNextCell(Col(), Row(), true, false, false);
    if (clickable()) key = QChar();
  }
  if (!Options().Contains(TGridOption::goEditing) && d_->navigation_.AutoGotoWhenSorted) IncrementalSearch(key);
  // A character that opens an editor control is handed to it once it shows;
  // the text editor gets it from the base grid itself.
  const bool textEditorOpen = InplaceEditor() && InplaceEditor()->isVisible();
  const bool editable = key == QLatin1Char('\b') || (key.unicode() >= 0x20 && key.unicode() != 0x7F);
  if (editable && !textEditorOpen && !d_->editorShown_ && Options().Contains(TGridOption::goEditing))
    d_->typedStartChar_ = key;
  TBaseGrid::KeyPress(key);
}

void TProStringGrid::IncrementalSearch(QChar key) {
  if (key.unicode() < 0x20 && key != QChar('\b')) return;
  if (!d_->navigation_.AutoGotoIncremental) {
    d_->searchText_ = QString(key);
  } else if (key == QChar('\b')) {
    d_->searchText_.chop(1);
  } else {
    d_->searchText_ += key;
  }
  if (RowCount() < 2 || d_->searchText_.isEmpty()) return;
  const int col = d_->sortSettings_.Show ? d_->sortSettings_.Column : 1;
  const QString wanted = d_->searchText_.toUpper();
  for (int row = FixedRows(); row < RowCount(); ++row) {
    if (Cells(col, row).left(wanted.size()).toUpper() == wanted) {
      SetRow(row);
      return;
    }
  }
}

}  // namespace grid

namespace grid {

void TProStringGrid::AdvanceToNextCell(int col, int row, bool forward, bool showEditor, bool force) {
  // 1.
  if (!d_->navigation_.AdvanceOnEnter && !force) return;
  if (d_->mouseActions_.RangeSelectAndEdit) SetOptions(Options().With(TGridOption::goEditing, true));
  d_->typedStartChar_ = QChar();
  const TGridCoord old{Col(), Row()};
  const int firstCol = FixedCols(), firstRow = FixedRows();
  const bool leftRight = d_->navigation_.AdvanceDirection == TAdvanceDirection::adLeftRight;
  // Every data cell refused by SelectCell is passed over once at most.
  const int maxSteps = std::max(1, (ColCount() - firstCol) * (RowCount() - firstRow));
  int c = col, r = row;
  for (int step = 0; step < maxSteps; ++step) {
    const int lastCol = ColCount() - 1 - d_->fixedRightCols_, lastRow = RowCount() - 1 - d_->fixedFooters_;
    const TPoint span = RemainingSpan(RealColIndex(c), r);
    auto wrap = [&] {
      c = firstCol;
      r = firstRow;
    };
    if (forward && leftRight) {
      // 2.
      if (c + span.X < lastCol) {
        c += 1 + span.X;
      } else if (r < lastRow) {
        c = firstCol;
        ++r;
      } else {
        bool allow = d_->navigation_.AdvanceInsert;
        if (allow && OnCanAddRow) OnCanAddRow(this, allow);
        if (allow) {
          AddRow();
          ++r;
          c = firstCol;
          if (OnAutoAddRow) OnAutoAddRow(this, r);
        } else {
          wrap();
        }
      }
    } else if (forward) {
      // 3.
      if (r >= lastRow) {
        if (c + span.X < lastCol) {
          r = firstRow;
          c += 1 + span.X;
          if (c >= ColCount()) c = firstCol;
        } else if (d_->navigation_.AdvanceInsert) {
          SetColCount(ColCount() + 1);
          c += 1 + span.X;
          r = firstRow;
          if (OnAutoInsertCol) OnAutoInsertCol(this, c);
        } else {
          wrap();
        }
        Invalidate();
      } else {
        ++r;
      }
    } else if (leftRight) {
      // 4.
      if (c <= firstCol) {
        r = r <= firstRow ? lastRow : r - 1;
        c = lastCol;
      } else {
        --c;
      }
    } else if (r <= firstRow) {
      c = c <= firstCol ? lastCol : c - 1;
      r = lastRow;
    } else {
      --r;
    }
    // 5.
    if (c < 0 || r < 0 || c >= ColCount() || r >= RowCount()) return;
    // OnCellChanging is asked once below, for the cell the cursor goes to.
    bool selectable = false;
    {
      const QScopedValueRollback probing(d_->programmaticMove_, true);
      selectable = SelectCell(c, r);
    }
    if (selectable) break;
    if (step + 1 == maxSteps) return;
  }
  bool allow = true;
  if (OnCellChanging) OnCellChanging(this, old.Y, old.X, r, c, allow);
  if (!allow) return;
  {
    const QScopedValueRollback moving(d_->programmaticMove_, true);
    SetRow(r);
    SetCol(c);
  }
  // 6.
  auto kindAt = [this](int col, int row) {
    const TPoint base = BaseCell(RealColIndex(col), row);
    return GetCellType(base.X, base.Y);
  };
  const TCellType newKind = kindAt(c, r);
  if (!showEditor && !IsClickableKind(newKind)) return;
  ShowEditor();
  if (!IsClickableKind(newKind)) return;
  {
    const QScopedValueRollback moving(d_->programmaticMove_, true);
    SetRow(old.Y);
    SetCol(old.X);
    SetRow(r);
    SetCol(c);
  }
  // Arriving from a text cell clicks the check box. A radio is left as it
  // is: a click at its corner would throw away the chosen option.
  if (IsCheckBoxKind(newKind) && !IsClickableKind(kindAt(old.X, old.Y))) {
    const TRect cell = CellRect(c, r);
    if (!cell.IsEmpty()) {
      MouseDown(TMouseButton::mbLeft, {}, cell.Left + kSimulatedClickInset, cell.Top + kSimulatedClickInset);
      MouseUp(TMouseButton::mbLeft, {}, cell.Left + kSimulatedClickInset, cell.Top + kSimulatedClickInset);
    }
  }
  if (!leftRight) HideEditor();
}

}  // namespace grid

namespace grid {

void TProStringGrid::EditorKeyHandBack(int key, TShiftState shift) {
  if (d_->handingBack_) return;
  const QScopedValueRollback handing(d_->handingBack_, true);
  HideCellEditor();
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      int k = key;
      KeyDown(k, shift);
      break;
    }
    default: break;
  }
  // The grid takes the focus without the editor coming straight back.
  const QScopedValueRollback noAlwaysEdit(d_->navigation_.AlwaysEdit, false);
  setFocus(Qt::OtherFocusReason);
  if (key == Qt::Key_Return || key == Qt::Key_Enter) AdvanceToNextCell(Col(), Row(), true, true, false);
}

}  // namespace grid
