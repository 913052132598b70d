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

// Any key pressed while panning only stops the pan and is swallowed. Otherwise a key runs through
// three stages: KeyBeforeNavigation, then the base grid, then KeyAfterNavigation for whatever is
// left. Setting key to 0 at any stage keeps the later stages from acting on it.
void TProStringGrid::KeyDown(int& key, TShiftState shift) {
  if (d_->panning_) {
    d_->StopPanning();
    key = 0;
    return;
  }
  // The row move keys are the base grid's, never Home or End.
  if (!IsRowMoveKey(key, shift) && d_->KeyBeforeNavigation(key, shift)) {
    key = 0;
    return;
  }
  // Read before the base grid moves the cursor, because in row select mode that move can also
  // scroll sideways.
  const int leftCol = LeftCol();
  TBaseGrid::KeyDown(key, shift);
  const bool keepsLeft = key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down;
  // With KeepHorizScroll set, vertical moves in row select mode restore the horizontal scroll
  // position, so the columns shown stay put.
  if (keepsLeft && Options().Contains(TGridOption::goRowSelect) && d_->navigation_.KeepHorizScroll) SetLeftCol(leftCol);
  // Only keys the base grid left nonzero get the clipboard, row insert/delete, select-all and
  // disjunct handling.
  if (key != 0) d_->KeyAfterNavigation(key, shift);
}

// Returns true when the key is fully handled here and must not reach the base grid. Space returns
// false even after toggling, so KeyAfterNavigation still flips the disjunct row and column flags
// for it.
bool TProStringGrid::Private::KeyBeforeNavigation(int key, TShiftState shift) {
  const bool rowSelect = owner.Options().Contains(TGridOption::goRowSelect);
  const bool firstLastRow = navigation_.HomeEndKey == THomeEndAction::heFirstLastRow;
  const bool plain = !shift.Contains(TShiftStateItem::ssCtrl);
  switch (key) {
    case Qt::Key_Space: {
      // The toggle acts on the base cell of a merged span, found through the real column index.
      // The events report the displayed Col and Row instead.
      const TPoint base = owner.BaseCell(owner.RealColIndex(owner.Col()), owner.Row());
      const TCellType kind = owner.GetCellType(base.X, base.Y);
      if (!IsCheckBoxKind(kind) && kind != TCellType::ctRadio) return false;
      bool canEdit = owner.Options().Contains(TGridOption::goEditing) || mouseActions_.RangeSelectAndEdit;
      // CanEditCell takes canEdit by reference and can overrule the goEditing or
      // RangeSelectAndEdit default.
      owner.CanEditCell(base.X, base.Y, canEdit);
      if (!canEdit) return false;
      if (kind == TCellType::ctRadio) {
        owner.ToggleRadio(base.X, base.Y, false);
        int index = -1;
        owner.RadioState(base.X, base.Y, index);
        if (owner.OnRadioClick) owner.OnRadioClick(&owner, owner.Col(), owner.Row(), index);
      } else {
        owner.ToggleCheck(base.X, base.Y, false);
        bool state = false;
        owner.CheckState(base.X, base.Y, state);
        if (owner.OnCheckBoxClick) owner.OnCheckBoxClick(&owner, owner.Col(), owner.Row(), state);
      }
      owner.RepaintCell(owner.Col(), owner.Row());
      return false;
    }
    case Qt::Key_Home:
      if (!plain) return false;
      // With heFirstLastRow, Home goes to the first data row and keeps the column. Otherwise it
      // only acts in row select mode, where it goes to the first scrollable column and scrolls
      // fully left.
      if (firstLastRow) {
        owner.SetRow(owner.FixedRows());
        owner.ClampInView({owner.Col(), owner.Row()});
        return true;
      }
      if (!rowSelect) return false;
      owner.SetCol(owner.FixedCols());
      owner.SetLeftCol(owner.FixedCols());
      return true;
    case Qt::Key_End:
      if (!plain) return false;
      if (firstLastRow) {
        // Example: with RowCount 10 and one fixed footer, lastDataRow is 8. The max with FixedRows
        // keeps a grid without data rows from landing above the data area. A visible floating
        // footer with more than two rows picks RowCount-2 instead.
        const int lastDataRow = owner.RowCount() - 1 - fixedFooters_;
        owner.SetRow(floatingFooter_.Visible() && owner.RowCount() > 2 ? owner.RowCount() - 2
                                                                       : std::max(lastDataRow, owner.FixedRows()));
        // The row just chosen may fall inside a merged cell, so the cursor is moved to its base
        // cell before it is brought into view.
        owner.MoveToBaseCell();
        owner.ClampInView({owner.Col(), owner.Row()});
        return true;
      }
      if (!rowSelect) return false;
      // Outside heFirstLastRow, End in row select mode goes to the last column, including any
      // fixed right columns, and scrolls it into view.
      owner.SetCol(owner.ColCount() - 1);
      owner.ClampInView({owner.ColCount() - 1, owner.Row()});
      return true;
    case Qt::Key_Tab:
      if (!owner.Options().Contains(TGridOption::goTabs)) return false;
      // Shift+Tab moves backwards. Without goTabs, Tab is left to the base grid.
      owner.TabToCell(shift.Contains(TShiftStateItem::ssShift));
      return true;
    default: return false;
  }
}

// Each branch returns once it matches, so a key triggers at most one action. The clipboard
// shortcuts are tried first. So when they are enabled, Shift+Delete and Shift+Insert cut and paste
// and never reach the row delete and insert branches, even when a handler vetoes them.
void TProStringGrid::Private::KeyAfterNavigation(int key, TShiftState shift) {
  const bool ctrl = shift.Contains(TShiftStateItem::ssCtrl);
  const bool shifted = shift.Contains(TShiftStateItem::ssShift);
  const bool alt = shift.Contains(TShiftStateItem::ssAlt);
  if (navigation_.AllowClipboardShortCuts) {
    bool allow = true;
    // Ctrl+X or Shift+Delete cut, Ctrl+V or Shift+Insert paste, and Ctrl+C or Ctrl+Insert copy.
    // Each handler can clear allow to veto the action.
    if ((key == Qt::Key_X && ctrl) || (key == Qt::Key_Delete && shifted)) {
      if (owner.OnClipboardCut) owner.OnClipboardCut(&owner, allow);
      if (allow) owner.CutToClipboard();
      return;
    }
    if ((key == Qt::Key_V && ctrl) || (key == Qt::Key_Insert && shifted)) {
      if (owner.OnClipboardPaste) owner.OnClipboardPaste(&owner, allow);
      if (allow) owner.PasteIntoSelection();
      return;
    }
    if ((key == Qt::Key_C || key == Qt::Key_Insert) && ctrl) {
      if (owner.OnClipboardCopy) owner.OnClipboardCopy(&owner, allow);
      if (allow) owner.CopyToClipboard(owner.Selection(), true);
      return;
    }
  }
  // Only a bare Insert inserts a row, and OnCanInsertRow can veto it.
  if (key == Qt::Key_Insert && !ctrl && !shifted && !alt && navigation_.AllowInsertRow) {
    bool allow = true;
    if (owner.OnCanInsertRow) owner.OnCanInsertRow(&owner, owner.Row(), allow);
    if (!allow) return;
    if (navigation_.InsertPosition == TInsertPosition::pInsertAfter) {
      const bool noDataRows = owner.RowCount() - owner.FixedFooters() <= owner.FixedRows();
      // Example: with one fixed row and no data rows, fixedRowAlways_ puts the new row at index 1
      // rather than below the cursor. The min on the next line keeps SetRow inside the grid if no
      // row was added.
      const int row = fixedRowAlways_ && noDataRows ? owner.FixedRows() : owner.Row() + 1;
      owner.AutoInsertRow(row);
      owner.SetRow(std::min(row, owner.RowCount() - 1));
    } else {
      owner.AutoInsertRow(owner.Row());
    }
    owner.RefreshFooter();
    return;
  }
  if (key == Qt::Key_Delete && !alt && navigation_.AllowDeleteRow &&
      owner.RowCount() - fixedFooters_ > owner.FixedRows()) {
    bool allow = true;
    if (owner.OnCanDeleteRow) owner.OnCanDeleteRow(&owner, owner.Row(), allow);
    if (!allow) return;
    owner.AutoDeleteRow(owner.Row());
    owner.RefreshFooter();
    return;
  }
  if (key == Qt::Key_A && ctrl && owner.Options().Contains(TGridOption::goRowSelect) &&
      owner.Options().Contains(TGridOption::goRangeSelect)) {
    // Ctrl+A needs both row select and range select. It selects the data area without fixed
    // columns, fixed right columns, fixed rows or footers. Example: ColCount 6, one fixed column
    // and one fixed right column give columns 1 to 4.
    owner.SetSelection({owner.FixedCols(), owner.FixedRows(), owner.ColCount() - 1 - fixedRightCols_,
                        owner.RowCount() - 1 - fixedFooters_});
    owner.Invalidate();
    return;
  }
  if (IsNavigationKey(key)) {
    FlagDisjunctByKey(shift);
    return;
  }
  if (key == Qt::Key_Space) {
    if (mouseActions_.DisjunctRowSelect) owner.SetRowSelect(owner.Row(), !owner.RowSelect(owner.Row()));
    if (mouseActions_.DisjunctColSelect) owner.SetColSelect(owner.Col(), !owner.ColSelect(owner.Col()));
    owner.Invalidate();
  }
}

// A plain move clears all disjunct flags and flags only the cursor row or column. Ctrl keeps the
// existing flags and adds the cursor's. Shift, with or without Ctrl, flags every row or column of
// the current selection range.
void TProStringGrid::Private::FlagDisjunctByKey(TShiftState shift) {
  const bool shifted = shift.Contains(TShiftStateItem::ssShift);
  const bool plain = !shifted && !shift.Contains(TShiftStateItem::ssCtrl);
  const TGridRect sel = owner.Selection();
  if (mouseActions_.DisjunctRowSelect) {
    if (plain) owner.ClearRowSelect();
    if (!shifted) owner.SetRowSelect(owner.Row(), true);
    else
      for (int row = sel.Top; row <= sel.Bottom; ++row) owner.SetRowSelect(row, true);
    owner.Invalidate();
  }
  if (mouseActions_.DisjunctColSelect) {
    if (plain) owner.ClearColSelect();
    if (!shifted) owner.SetColSelect(owner.Col(), true);
    else
      for (int col = sel.Left; col <= sel.Right; ++col) owner.SetColSelect(col, true);
    owner.Invalidate();
  }
}

// ---------------------------------------------------------------- characters

void TProStringGrid::KeyPress(QChar& key) {
  // Esc with the editor open puts the cell text back before the base grid sees the key.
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
    // Checked again after the move, so only landing on a check box or radio cell swallows Enter.
    // Landing on any other cell passes Enter on to the base grid.
    if (clickable()) key = QChar();
  }
  // Incremental search runs only when the grid is not in editing mode and AutoGotoWhenSorted is
  // set.
  if (!Options().Contains(TGridOption::goEditing) && d_->navigation_.AutoGotoWhenSorted) d_->IncrementalSearch(key);
  // A character that opens an editor control is handed to it once it shows;
  // the text editor gets it from the base grid itself.
  const bool textEditorOpen = InplaceEditor() && InplaceEditor()->isVisible();
  // Backspace and every printable character count, but DEL (0x7F) and the other control characters
  // do not.
  const bool editable = key == QLatin1Char('\b') || (key.unicode() >= 0x20 && key.unicode() != 0x7F);
  // The character is stored only when no editor is showing yet. AdvanceToNextCell clears it, so it
  // is not carried over to the next cell.
  if (editable && !textEditorOpen && !d_->editorShown_ && Options().Contains(TGridOption::goEditing))
    d_->typedStartChar_ = key;
  TBaseGrid::KeyPress(key);
}

// Control characters other than Backspace are ignored. Without AutoGotoIncremental each key starts
// a fresh one-character search. With it, Backspace drops the last character and other keys append,
// so "ab" followed by 'c' searches for "abc".
void TProStringGrid::Private::IncrementalSearch(QChar key) {
  if (key.unicode() < 0x20 && key != QChar('\b')) return;
  if (!navigation_.AutoGotoIncremental) {
    searchText_ = QString(key);
  } else if (key == QChar('\b')) {
    searchText_.chop(1);
  } else {
    searchText_ += key;
  }
  if (owner.RowCount() < 2 || searchText_.isEmpty()) return;
  // Searches the sort column when sort settings are shown, otherwise column 1.
  const int col = sortSettings_.Show ? sortSettings_.Column : 1;
  const QString wanted = searchText_.toUpper();
  for (int row = owner.FixedRows(); row < owner.RowCount(); ++row) {
    // Case-insensitive prefix match, and the first matching row from the top wins. Example: text
    // "ab" becomes "AB" and matches a cell "abacus", whose first two letters uppercase to "AB".
    if (owner.Cells(col, row).left(wanted.size()).toUpper() == wanted) {
      owner.SetRow(row);
      return;
    }
  }
}

}  // namespace grid

namespace grid {

// Steps from (col, row) in the configured direction, forwards or backwards, until SelectCell
// accepts a cell or the step budget runs out. It then asks OnCellChanging once, moves the cursor
// and, when asked or when the new cell is a check box or radio, shows the editor.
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
    // Recomputed on every step, because AddRow and SetColCount can change the counts during the
    // loop.
    const int lastCol = ColCount() - 1 - d_->fixedRightCols_, lastRow = RowCount() - 1 - d_->fixedFooters_;
    // A forward step adds span.X, so it goes past the columns that RemainingSpan reports for the
    // current cell. Example: c = 1 with span.X = 2 goes to column 4.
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
        // At the last cell, AdvanceInsert lets OnCanAddRow veto adding a row. If a row is added,
        // the cursor moves to the first data column of it. Otherwise the cursor wraps to the first
        // data cell.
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
        // Backward steps ignore spans. From the first column they go to the last column of the
        // previous row, and the first row wraps to the last row.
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
      // SelectCell is probed with programmaticMove_ held true, and the rollback restores the flag
      // when the block ends.
      selectable = SelectCell(c, r);
    }
    if (selectable) break;
    // If the last allowed step is refused too, the cursor stays where it was.
    if (step + 1 == maxSteps) return;
  }
  bool allow = true;
  // The arguments run row before column: old row, old column, new row, new column.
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
  // A text cell gets the editor only when showEditor is set, and nothing more happens for it.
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
      // The click lands two pixels inside the cell's top-left corner. No click is made when
      // CellRect is empty.
      MouseDown(TMouseButton::mbLeft, {}, cell.Left + kSimulatedClickInset, cell.Top + kSimulatedClickInset);
      MouseUp(TMouseButton::mbLeft, {}, cell.Left + kSimulatedClickInset, cell.Top + kSimulatedClickInset);
    }
  }
  // In the top-to-bottom direction, the editor shown for a clickable cell is hidden again.
  if (!leftRight) HideEditor();
}

}  // namespace grid

namespace grid {

void TProStringGrid::EditorKeyHandBack(int key, TShiftState shift) {
  // handingBack_ blocks re-entry while the nested KeyDown, focus change or advance runs, and the
  // rollback clears it on return.
  if (d_->handingBack_) return;
  const QScopedValueRollback handing(d_->handingBack_, true);
  // The editor is hidden first, so the arrow and Tab keys move the grid cursor instead of going
  // back to the editor.
  HideCellEditor();
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // KeyDown takes the key by reference and may zero it, so it gets a copy.
      int k = key;
      KeyDown(k, shift);
      break;
    }
    default: break;
  }
  // The grid takes the focus without the editor coming straight back.
  const QScopedValueRollback noAlwaysEdit(d_->navigation_.AlwaysEdit, false);
  setFocus(Qt::OtherFocusReason);
  // Enter or Return moves forward and opens the editor at the next cell. This still runs with
  // AlwaysEdit held false.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) AdvanceToNextCell(Col(), Row(), true, true, false);
}

}  // namespace grid
