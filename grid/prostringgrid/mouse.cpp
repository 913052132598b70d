// What the grid does with the mouse: presses, releases, double clicks and
// moves over the cells, the wheel and zooming.
#include <QApplication>
#include <QCursor>
#include <QMimeData>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "grid/celltext.h"
#include "grid/gridstrings.h"
#include "grid/htmltext.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "platform/ui/openurl.h"

namespace grid {
namespace {

using platform::ui::TGridOption;
using platform::ui::TGridState;
using platform::ui::TMouseButton;
using platform::ui::TShiftStateItem;

// Pixels on either side of a column border in which a header click sizes
// or is kept from sorting.
constexpr int kBorderZone = 4;
// How far the sizing test looks back from the mouse for the cell it sizes.
constexpr int kSizingLookBack = 6;
// Zoom refuses a step whose running total would pass this bound either way; it does not clamp. At
// 9 a step of 3 (total 12) is dropped whole, and zoomDelta_ stays 9.
constexpr int kMaxZoom = 10;
// Used as the radio size only when the control style draws pictures (csWinXP, csQuarn or csTheme);
// other styles take controlLook_.RadioSize() instead.
constexpr int kRadioPicture = 16;  // the radio pictures' size
// In the stacked layout, option i starts kRadioTop pixels plus i text lines below the cell's top.
constexpr int kRadioTop = 2;       // the first option below the cell's top
// How far the mouse moves with the button held before a drag starts.
constexpr int kDragDistance = 3;
// The side of the selection resizer's square, as it is painted.
constexpr int kResizerSize = 4;

// Only negative parts are refused; a coordinate past the last column or row is not caught here, so
// callers that need it compare with ColCount() or RowCount() themselves.
bool Valid(TGridCoord cell) { return cell.X >= 0 && cell.Y >= 0; }

}  // namespace

// ---------------------------------------------------------------- presses

void TProStringGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Any press ends panning and does nothing else.
  if (d_->panning_) {
    // The press is used up by ending the pan: no selection, sizing or click event follows from it.
    d_->StopPanning();
    return;
  }
  // A middle press goes on to the normal handling below only when StartPanning does not take it.
  if (button == TMouseButton::mbMiddle && d_->StartPanning(x, y)) return;
  // Runs for every button that gets this far, before the left button is sent down its own path.
  d_->RememberSizing(button, shift, x, y);
  if (button == TMouseButton::mbLeft) {
    // A double click goes to the base grid first, then to DoubleClickAt. A single left press goes
    // only to LeftButtonDown, which decides for itself whether the base grid sees it.
    if (shift.Contains(TShiftStateItem::ssDouble)) {
      TBaseGrid::MouseDown(button, shift, x, y);
      d_->DoubleClickAt(shift, x, y);
    } else {
      d_->LeftButtonDown(shift, x, y);
    }
    return;
  }
  // Right and middle presses always reach the base grid first. Only a right press on a cell fires
  // OnRightClickCell, which takes the row before the column.
  TBaseGrid::MouseDown(button, shift, x, y);
  const TGridCoord hit = MouseCoord(x, y);
  if (button != TMouseButton::mbRight || !Valid(hit)) return;
  if (OnRightClickCell) OnRightClickCell(this, hit.Y, hit.X);
  // A left click on such a cell follows the link through ClickAnchor, so a right click on a normal
  // URL cell is the way to move there and edit its text.
  if (d_->urlShow_ && d_->urlEdit_ && hit.X >= FixedCols() && hit.Y >= FixedRows() &&
      IsURL(Cells(RealColIndex(hit.X), hit.Y))) {
    SetRow(hit.Y);
    SetCol(hit.X);
    ShowEditor();
  }
}

// Tries each handler in turn, and the first that takes the press ends it: selection resizer, node
// column, fixed-cell selection, cell controls, then drag arming. Only a press none of them takes
// sets the disjunct flags, reaches the base grid and may follow an anchor. OnClickCell fires after
// every path except the resizer and the node column.
void TProStringGrid::Private::LeftButtonDown(TShiftState shift, int x, int y) {
  // Focus is taken only when neither the grid nor one of its children has it, so a press does not
  // pull focus away from the in-place editor.
  if (!owner.hasFocus() && !owner.isAncestorOf(QApplication::focusWidget())) owner.setFocus(Qt::MouseFocusReason);
  if (OverSelectionResizer(x, y)) {
    owner.HideEditor();
    // The selection at the press is what MouseMove grows from while the left button is held, and
    // what MouseUp hands to EndSelectionResize.
    resizeFrom_ = owner.Selection();
    return;
  }
  const TGridCoord hit = owner.MouseCoord(x, y);
  // A header press counts for sorting only if it lands more than kBorderZone pixels from both
  // edges while column sizing is on. For a header from 100 to 180, a press at x=102 is 2 pixels
  // in, so it sizes and never sorts.
  sortPress_ = {-1, -1};
  if (Valid(hit) && hit.Y < owner.FixedRows()) {
    const TRect r = owner.CellRect(hit.X, hit.Y);
    const bool nearBorder = x - r.Left < kBorderZone || r.Right - x < kBorderZone;
    if (!(owner.Options().Contains(TGridOption::goColSizing) && nearBorder)) sortPress_ = hit;
  }
  // Returns true for any press in column 0 below the fixed rows of a grid with nodes, so such a
  // press never selects or reaches the base grid.
  if (ClickNodeColumn(hit)) return;
  if (SelectFromFixedCells(hit)) {
    if (owner.OnClickCell) owner.OnClickCell(&owner, hit.Y, hit.X);
    return;
  }
  if (ClickCellControl(hit, x, y)) {
    if (owner.OnClickCell) owner.OnClickCell(&owner, hit.Y, hit.X);
    return;
  }
  // A press on the selection keeps it for a drag.
  if (ArmDrag(hit, x, y)) {
    if (owner.OnClickCell) owner.OnClickCell(&owner, hit.Y, hit.X);
    return;
  }
  // The flags are set before the base grid moves the current cell, so a plain press clears the old
  // row and column marks first.
  ClickDisjunctFlags(hit, shift);
  owner.TBaseGrid::MouseDown(TMouseButton::mbLeft, shift, x, y);
  if (!Valid(hit)) return;
  ClickAnchor(hit, x, y);
  if (owner.OnClickCell) owner.OnClickCell(&owner, hit.Y, hit.X);
}

// Row dragging is refused while fixed-column presses select rows, and when column 0 is the only
// fixed column of a grid with nodes. FixedCols 1 with nodes gives false; FixedCols 2 allows the
// drag again.
bool TProStringGrid::RowsDraggable() {
  // The presses on the fixed column that LeftButtonDown keeps from the base
  // grid's drag: the node column's and the row selection's.
  if (!TBaseGrid::RowsDraggable() || d_->mouseActions_.RowSelect) return false;
  return FixedCols() > 1 || !HasNodes();
}

// An HTML cell is hit-tested at the mouse: a form control in it goes to ClickHTMLControl,
// otherwise the anchor under the mouse is used. A plain cell counts as one link only when URLs are
// shown and its whole text is a URL.
void TProStringGrid::Private::ClickAnchor(TGridCoord hit, int x, int y) {
  const QString text = owner.Cells(owner.RealColIndex(hit.X), hit.Y);
  QString anchor;
  if (TextKindOf(text) == kHtmlText) {
    THTMLDrawResult result;
    if (!HitTestHTML(hit, x, y, result)) return;
    if (!result.ControlType.isEmpty()) {
      ClickHTMLControl(hit, result);
      return;
    }
    anchor = result.AnchorVal;
  } else if (urlShow_ && IsURL(text)) {
    anchor = text;
  }
  if (anchor.isEmpty()) return;
  // OnAnchorClick may clear this to handle the link itself, and then nothing more happens here.
  bool autoHandle = true;
  if (owner.OnAnchorClick) owner.OnAnchorClick(&owner, hit.Y, hit.X, anchor, autoHandle);
  if (!autoHandle) return;
  // The test ignores case. The reference is read from the eighth character on, and a target
  // outside the grid's columns or rows is ignored.
  if (anchor.toUpper().contains(QLatin1String("CELL://"))) {
    TPoint target;
    if (ParseRCReference(anchor.mid(7), target) && target.X >= 0 && target.Y >= 0 && target.X < owner.ColCount() &&
        target.Y < owner.RowCount()) {
      owner.SetRow(target.Y);
      owner.SetCol(target.X);
    }
    return;
  }
  // Only web and mail links leave the program, never through a shell.
  platform::ui::OpenURL(anchor);
}

// The node graphic's CellBoolean chooses between the two actions: true expands the node and false
// contracts it. The events get both the displayed row and the real row index the node works on.
bool TProStringGrid::Private::ClickNodeColumn(TGridCoord hit) {
  if (hit.X != 0 || hit.Y < owner.FixedRows() || !owner.HasNodes()) return false;
  // The node column takes every press of a grid with nodes, node row or not.
  if (const TCellGraphic* node = NodeAt(hit.Y)) {
    const int realRow = owner.RealRowIndex(hit.Y);
    owner.HideEditor();
    if (node->CellBoolean) {
      owner.ExpandNode(realRow);
      if (owner.OnExpandNode) owner.OnExpandNode(&owner, hit.Y, realRow);
    } else {
      owner.ContractNode(realRow);
      if (owner.OnContractNode) owner.OnContractNode(&owner, hit.Y, realRow);
    }
    owner.SetRow(hit.Y);
  }
  return true;
}

// Only normal cells count. Ctrl toggles the flag of the pressed row or column; a press without
// Ctrl clears every flag. Row and column modes can both be on, and each is handled on its own.
void TProStringGrid::Private::ClickDisjunctFlags(TGridCoord hit, TShiftState shift) {
  if (!Valid(hit) || hit.X < owner.FixedCols() || hit.Y < owner.FixedRows()) return;
  const bool ctrl = shift.Contains(TShiftStateItem::ssCtrl);
  if (mouseActions_.DisjunctRowSelect) {
    if (ctrl) owner.SetRowSelect(hit.Y, !owner.RowSelect(hit.Y));
    else owner.ClearRowSelect();
  }
  if (mouseActions_.DisjunctColSelect) {
    if (ctrl) owner.SetColSelect(hit.X, !owner.ColSelect(hit.X));
    else owner.ClearColSelect();
  }
}

// A double click in row 0 within kBorderZone of a border auto-sizes the column on the left of that
// border: near the left edge that is hit.X-1, near the right edge hit.X. If that column is fixed,
// the click falls through to a normal double click. If it is not fixed, the double click ends
// there, even when OnColumnSize refuses.
void TProStringGrid::Private::DoubleClickAt(TShiftState shift, int x, int y) {
  const TGridCoord hit = owner.MouseCoord(x, y);
  if (!Valid(hit)) return;
  if (hit.Y == 0 && owner.Options().Contains(TGridOption::goColSizing)) {
    const TRect r = owner.CellRect(hit.X, hit.Y);
    int col = -1;
    if (x - r.Left < kBorderZone) col = hit.X - 1;
    else if (r.Right - x < kBorderZone) col = hit.X;
    if (col >= owner.FixedCols()) {
      bool allow = true;
      if (owner.OnColumnSize) owner.OnColumnSize(&owner, col, allow);
      if (allow) {
        owner.AutoSizeCol(col);
        if (owner.OnEndColumnSize) owner.OnEndColumnSize(&owner, col);
      }
      return;
    }
  }
  if (owner.OnDblClickCell) owner.OnDblClickCell(&owner, hit.Y, hit.X);
  // With RangeSelectAndEdit, a double click on a normal cell that may be selected turns editing
  // on. It then runs the press again as a plain left press without ssDouble, so the usual press
  // handling applies.
  if (mouseActions_.RangeSelectAndEdit && hit.X >= owner.FixedCols() && hit.Y >= owner.FixedRows() &&
      owner.SelectCell(hit.X, hit.Y)) {
    owner.SetOptions(owner.Options().With(TGridOption::goEditing, true));
    LeftButtonDown(shift.Exclude(TShiftStateItem::ssDouble), x, y);
  }
}

// ---------------------------------------------------------------- releases

void TProStringGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Letting go of the selection resizer ends the resize and does nothing more.
  if (d_->resizeFrom_ && button == TMouseButton::mbLeft) {
    d_->EndSelectionResize();
    return;
  }
  // A press kept for a drag that never started selects its cell after all.
  if (d_->dragArmed_ && button == TMouseButton::mbLeft) {
    d_->dragArmed_ = false;
    // The press kept back by ArmDrag is given to the base grid at its first position, before the
    // release below, so the base grid sees a press and release pair.
    TBaseGrid::MouseDown(TMouseButton::mbLeft, shift, d_->dragPress_.X, d_->dragPress_.Y);
  }
  d_->fixedSelect_ = Private::FixedSelect::none;
  d_->sizingHint_->hide();
  const TGridState state = GridState();
  // Sizing let go of outside the client area sets no size.
  if ((state == TGridState::gsColSizing && x > ClientWidth()) ||
      (state == TGridState::gsRowSizing && y > ClientHeight())) {
    SetGridState(TGridState::gsNormal);
    // Both are set to -1 whenever sizing ends, and MouseMove shows its sizing hint only while one
    // of them is 0 or more.
    d_->sizingCol_ = d_->sizingRow_ = -1;
    Invalidate();
    return;
  }
  // A right release during a column move returns before the base grid sees it.
  if (button == TMouseButton::mbRight && state == TGridState::gsColMoving) return;
  const TGridCoord hit = MouseCoord(x, y);
  // The left-button steps run in this order: HTML buttons, cell buttons, then the disjunct cell
  // selection, and all before the base grid's release.
  if (button == TMouseButton::mbLeft) d_->ReleaseHTMLButton();
  if (button == TMouseButton::mbLeft) d_->ReleaseCellButton(hit, x, y);
  if (button == TMouseButton::mbLeft) d_->ClickDisjunctCell(hit, shift);
  TBaseGrid::MouseUp(button, shift, x, y);
  // A press on a border that changed nothing leaves no sizing behind.
  d_->sizingCol_ = d_->sizingRow_ = -1;
  if (button != TMouseButton::mbLeft || !Valid(hit)) return;
  const TPoint base = BaseCell(RealColIndex(hit.X), hit.Y);
  bool checked = false;
  int index = -1;
  // Check and radio states are read from the base cell of a merged block, but the events report
  // the displayed column and row.
  if (CheckState(base.X, base.Y, checked) && OnCheckBoxMouseUp) OnCheckBoxMouseUp(this, hit.X, hit.Y, checked);
  if (RadioState(base.X, base.Y, index) && OnRadioMouseUp) OnRadioMouseUp(this, hit.X, hit.Y, index);
  const TGridCoord pressed = d_->sortPress_;
  d_->sortPress_ = {-1, -1};
  // Sorting needs the release on the same header cell as the press, sort shown, and more than two
  // rows. A header plus one data row (RowCount 2) does not sort.
  if (hit == pressed && d_->sortSettings_.Show && RowCount() > 2) d_->ClickSort(RealColIndex(hit.X));
}

// The pressed state is always cleared and repainted. OnButtonClick fires only when the release is
// in the same cell and inside the button's rectangle.
void TProStringGrid::Private::ReleaseCellButton(TGridCoord hit, int x, int y) {
  const TGridCoord pressed = pressedButton_;
  pressedButton_ = {-1, -1};
  if (!Valid(pressed)) return;
  const TPoint base = owner.BaseCell(owner.RealColIndex(pressed.X), pressed.Y);
  TCellGraphic* graphic = owner.GetCellGraphic(base.X, base.Y);
  if (!graphic || !IsButtonKind(graphic->CellType)) return;
  graphic->CellBoolean = false;
  owner.RepaintCell(pressed.X, pressed.Y);
  // Let go of away from the button, the press clicks nothing.
  if (hit == pressed && PtInRectIncl(owner.GetCellGraphicRect(base.X, base.Y), x, y) && owner.OnButtonClick)
    owner.OnButtonClick(&owner, pressed.X, pressed.Y);
}

// Cells are kept packed, with the column in the low 16 bits and the row in the high 16 bits, as
// the repaint loop reads them back. Ctrl toggles the pressed cell. A press without Ctrl repaints
// the old cells and keeps only the pressed one. Then every cell of a selection spanning more than
// one cell is added.
void TProStringGrid::Private::ClickDisjunctCell(TGridCoord hit, TShiftState shift) {
  if (!mouseActions_.DisjunctCellSelect || !Valid(hit) || owner.IsFixedArea(owner.RealColIndex(hit.X), hit.Y)) return;
  auto indexOf = [this](int packed) {
    for (int i = 0; i < cellSelect_.Count(); ++i)
      if (cellSelect_.Items(i) == packed) return i;
    return -1;
  };
  auto add = [&](int col, int row) {
    if (indexOf(PackCell(col, row)) < 0) cellSelect_.Add(PackCell(col, row));
  };
  const int packed = PackCell(hit.X, hit.Y);
  if (shift.Contains(TShiftStateItem::ssCtrl)) {
    const int at = indexOf(packed);
    if (at >= 0) cellSelect_.Delete(at);
    else cellSelect_.Add(packed);
  } else {
    for (int i = 0; i < cellSelect_.Count(); ++i) {
      const auto item = static_cast<unsigned>(cellSelect_.Items(i));
      owner.RepaintCell(static_cast<int>(item & 0xFFFF), static_cast<int>(item >> 16));
    }
    cellSelect_.Clear();
    cellSelect_.Add(packed);
  }
  // add skips cells already listed, so a range overlapping earlier picks makes no duplicates.
  const TGridRect sel = owner.Selection();
  if (sel.Left != sel.Right || sel.Top != sel.Bottom)
    for (int row = sel.Top; row <= sel.Bottom; ++row)
      for (int col = sel.Left; col <= sel.Right; ++col) add(col, row);
  owner.RepaintCell(hit.X, hit.Y);
}

// A new column always starts ascending and the same column toggles: two clicks on column 3 give
// ascending, then descending. OnCanSort can veto before anything changes.
void TProStringGrid::Private::ClickSort(int col) {
  bool allow = true;
  if (owner.OnCanSort) owner.OnCanSort(&owner, col, allow);
  if (!allow) return;
  owner.HideEditor();
  if (col != sortSettings_.Column) {
    sortSettings_.Column = col;
    sortSettings_.Direction = TSortDirection::sdAscending;
  } else {
    sortSettings_.Direction = sortSettings_.Direction == TSortDirection::sdAscending ? TSortDirection::sdDescending
                                                                                     : TSortDirection::sdAscending;
  }
  const int leftCol = owner.LeftCol();
  // Blocks of equal texts would be torn apart by the sort: they are split
  // first and formed again from the sorted texts.
  if (sortSettings_.AutoColumnMerge)
    for (int c = 0; c < RealColCount(); ++c) owner.SplitColumnCells(c);
  if (owner.HasNodes()) {
    owner.QSortGroups();
  } else if (sortSettings_.IndexShow) {
    // Index sorting keeps several columns. A column not yet indexed joins with the current
    // direction, and one already indexed has its own direction toggled.
    if (sortIndexes_.FindIndex(col) < 0)
      sortIndexes_.AddIndex(col, sortSettings_.Direction == TSortDirection::sdAscending);
    else sortIndexes_.ToggleIndex(col);
    owner.QSortIndexed();
  } else {
    owner.QSort();
  }
  // Merging is restored for each listed column. Only the first call gets true.
  if (sortSettings_.AutoColumnMerge)
    for (std::size_t i = 0; i < mergeColumns_.size(); ++i) owner.MergeColumnCells(mergeColumns_[i], i == 0);
  // In row-select mode with KeepHorizScroll, the sort must not move the view sideways, so the left
  // column from before the sort is restored.
  if (owner.Options().Contains(TGridOption::goRowSelect) && navigation_.KeepHorizScroll) owner.SetLeftCol(leftCol);
  if (owner.OnClickSort) owner.OnClickSort(&owner, col);
}

// ---------------------------------------------------------------- moves

bool TProStringGrid::Private::ClickCellControl(TGridCoord hit, int x, int y) {
  // Returns true only for button cells. Check boxes and radio buttons act here but return false,
  // so the press still selects the cell.
  pressedButton_ = {-1, -1};
  if (!Valid(hit) || owner.IsFixedArea(owner.RealColIndex(hit.X), hit.Y)) return false;
  const TPoint base = owner.BaseCell(owner.RealColIndex(hit.X), hit.Y);
  TCellGraphic* graphic = owner.GetCellGraphic(base.X, base.Y);
  if (!graphic) return false;
  const TRect placed = owner.GetCellGraphicRect(base.X, base.Y);
  // The cell becomes current even when the press misses the button's rectangle; only a press
  // inside it marks the button down.
  if (IsButtonKind(graphic->CellType)) {
    // The button stays down until the release.
    owner.HideEditor();
    owner.SetRow(hit.Y);
    owner.SetCol(hit.X);
    if (PtInRectIncl(placed, x, y)) {
      graphic->CellBoolean = true;
      owner.RepaintCell(hit.X, hit.Y);
      pressedButton_ = hit;
    }
    return true;
  }
  if (IsCheckBoxKind(graphic->CellType)) {
    // The whole cell is the check box's target; the press goes on to select
    // the cell.
    bool state = false;
    // The check box state is read back after the toggle, so OnCheckBoxClick reports the new state.
    if (owner.ToggleCheck(base.X, base.Y, true) && owner.CheckState(base.X, base.Y, state) && owner.OnCheckBoxClick)
      owner.OnCheckBoxClick(&owner, hit.X, hit.Y, state);
    return false;
  }
  if (graphic->CellType != TCellType::ctRadio) return false;
  // The options are laid out over the whole cell.
  const int index = RadioItemAt(*graphic, base, owner.MergedCellRect(hit.X, hit.Y), x, y);
  if (index < 0) return false;
  // The picked option is stored both as the graphic's index and as the base cell's text.
  graphic->CellIndex = index;
  owner.SetCells(base.X, base.Y, graphic->RadioItems[index]);
  if (owner.OnRadioClick) owner.OnRadioClick(&owner, hit.X, hit.Y, index);
  return false;
}

// Measures with the cell's own font. Side by side (CellBoolean), each option is its text width
// plus radioSize+2 wide. With radioSize 16, texts 30 and 40 wide and area.Left 0, option 0 spans
// 0..47 and option 1 spans 48..105, so x=50 gives 1. Stacked, each option is one line of "gh"
// high.
int TProStringGrid::Private::RadioItemAt(const TCellGraphic& graphic, TPoint base, const TRect& area, int x, int y) {
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  TCanvas canvas(painter);
  PrepareMeasureFont(canvas, base.X, base.Y);
  const TControlStyle style = controlLook_.ControlStyle();
  const bool pictures = style == TControlStyle::csWinXP || style == TControlStyle::csQuarn || style == TControlStyle::csTheme;
  const int radioSize = pictures ? kRadioPicture : controlLook_.RadioSize();
  const int count = static_cast<int>(graphic.RadioItems.size());
  if (graphic.CellBoolean) {
    // Side by side.
    int left = area.Left;
    for (int i = 0; i < count; ++i) {
      const int right = left + canvas.TextWidth(graphic.RadioItems[i]) + radioSize + 2;
      if (x >= left && x < right) return i;
      left = right;
    }
    return -1;
  }
  const int lineHeight = std::max(1, canvas.TextHeight(QStringLiteral("gh")));
  const int top = area.Top + kRadioTop;
  // The y >= top test is needed because integer division rounds towards zero: one pixel above the
  // first option gives index 0 instead of a negative one.
  const int index = (y - top) / lineHeight;
  return y >= top && index < count ? index : -1;
}

// The corner cell selects every normal cell when AllSelect is on. A header cell starts a column
// selection with ColSelect, and a fixed-column cell starts a row selection with RowSelect. The
// mode and start index are kept so MouseMove can stretch the range.
bool TProStringGrid::Private::SelectFromFixedCells(TGridCoord hit) {
  fixedSelect_ = Private::FixedSelect::none;
  if (!Valid(hit)) return false;
  const bool inFixedRow = hit.Y < owner.FixedRows(), inFixedCol = hit.X < owner.FixedCols();
  if (inFixedRow && inFixedCol && mouseActions_.AllSelect) {
    SelectFixedRange(owner.FixedCols(), owner.ColCount() - 1 - fixedRightCols_, owner.FixedRows(),
                     owner.RowCount() - 1 - fixedFooters_);
    return true;
  }
  if (inFixedRow && !inFixedCol && mouseActions_.ColSelect) {
    fixedSelect_ = Private::FixedSelect::columns;
    fixedSelectFrom_ = hit.X;
    SelectFixedRange(hit.X, hit.X, owner.FixedRows(), owner.RowCount() - 1 - fixedFooters_);
    return true;
  }
  if (inFixedCol && !inFixedRow && mouseActions_.RowSelect) {
    fixedSelect_ = Private::FixedSelect::rows;
    fixedSelectFrom_ = hit.Y;
    SelectFixedRange(owner.FixedCols(), owner.ColCount() - 1 - fixedRightCols_, hit.Y, hit.Y);
    return true;
  }
  return false;
}

// An empty range, such as a grid with no normal rows, leaves the selection as it was.
void TProStringGrid::Private::SelectFixedRange(int col1, int col2, int row1, int row2) {
  if (col1 > col2 || row1 > row2) return;
  // The view stays where the user clicked.
  owner.SetSelection({col1, row1, col2, row2});
  owner.Invalidate();
}

// A press is kept back only when the grid is a drop source, editing is off, and neither ColSelect
// nor AllSelect is on. A column drag starts from the header of a normal column. Any other drag
// needs a press inside the current selection, away from column borders when sizing is on. The
// press does not reach the base grid, so the selection stays whole for the drag.
bool TProStringGrid::Private::ArmDrag(TGridCoord hit, int x, int y) {
  dragArmed_ = false;
  const bool columnDrag =
      dragDropSettings_.OleColumnDragDrop && hit.Y >= 0 && hit.Y < owner.FixedRows() && hit.X >= owner.FixedCols();
  if (!dragDropSettings_.OleDropSource || owner.Options().Contains(TGridOption::goEditing) || mouseActions_.ColSelect ||
      mouseActions_.AllSelect || !Valid(hit))
    return false;
  if (!columnDrag) {
    if (hit.X < owner.FixedCols() || hit.Y < owner.FixedRows() || !owner.Selection().Contains(hit.X, hit.Y))
      return false;
    const TRect r = owner.CellRect(hit.X, hit.Y);
    const bool inside = x - r.Left >= kBorderZone && r.Right - x >= kBorderZone;
    if (owner.Options().Contains(TGridOption::goColSizing) && !inside) return false;
  }
  dragArmed_ = true;
  dragPress_ = {x, y};
  dragCell_ = hit;
  return true;
}

// OnOleDragStart can refuse, and then the kept press goes to the base grid as the start of a range
// selection. A column drag carries only the column index; otherwise the selection's text goes out,
// plus RTF when the single selected cell holds "{\".
void TProStringGrid::Private::StartArmedDrag(TShiftState shift) {
  dragArmed_ = false;
  const bool columnDrag = dragDropSettings_.OleColumnDragDrop && dragCell_.Y < owner.FixedRows();
  bool allow = true;
  if (owner.OnOleDragStart) owner.OnOleDragStart(&owner, dragCell_.Y, dragCell_.X, allow);
  if (!allow) {
    // The press becomes the start of a range selection.
    owner.TBaseGrid::MouseDown(TMouseButton::mbLeft, shift.Exclude(TShiftStateItem::ssDouble), dragPress_.X,
                               dragPress_.Y);
    return;
  }
  auto* data = new QMimeData;
  const TGridRect sel = owner.Selection();
  if (columnDrag) {
    data->setData(GridColumnMimeType(), QByteArray::number(dragCell_.X));
  } else {
    data->setText(owner.SelectionAsText());
    const QString cell = owner.Cells(owner.RealColIndex(sel.Left), sel.Top);
    if (sel.Left == sel.Right && sel.Top == sel.Bottom && cell.contains(QLatin1String("{\\")))
      data->setData(QStringLiteral("text/rtf"), cell.toLatin1());
  }
  const Qt::DropActions allowed =
      dragDropSettings_.OleCopyAlways ? Qt::DropActions(Qt::CopyAction) : Qt::CopyAction | Qt::MoveAction;
  // Kept while the drag runs so RowsDroppedAt can shift it when dropped rows land above it in this
  // same grid.
  dragSource_ = sel;
  if (columnDrag) ShowColumnDragWindow();
  const Qt::DropAction effect = owner.ExecDrag(data, allowed);
  // A column dropped on another grid, or nowhere, leaves no window behind.
  columnDragButton_->hide();
  // Moved rows leave the grid they came from, wherever a drop into this
  // grid has pushed them.
  const TGridRect source = *dragSource_;
  dragSource_.reset();
  // Rows are removed only for a move of cells, not of a column, and only when OleRemoveRows is
  // set.
  if (!columnDrag && effect == Qt::MoveAction && dragDropSettings_.OleRemoveRows)
    owner.RemoveRows(source.Top, source.Bottom - source.Top + 1);
  if (owner.OnOleDragStop) owner.OnOleDragStop(&owner, effect);
}

// A drop at or above the source's top pushes the source down by count. For source 5..7, two rows
// dropped at row 3 make it 7..9. A drop below the top changes nothing.
void TProStringGrid::RowsDroppedAt(int row, int count) {
  if (!d_->dragSource_ || row > d_->dragSource_->Top) return;
  d_->dragSource_->Top += count;
  d_->dragSource_->Bottom += count;
}

// The window is sized like the dragged header, shows its text and starts at the cursor.
void TProStringGrid::Private::ShowColumnDragWindow() {
  const TRect header = owner.CellRect(dragCell_.X, dragCell_.Y);
  columnDragButton_->SetCaption(owner.Cells(owner.RealColIndex(dragCell_.X), dragCell_.Y));
  columnDragButton_->resize(header.Width(), header.Height());
  const QPoint cursor = QCursor::pos();
  dropSource_.MoveColumnDragWindow({cursor.x(), cursor.y()});
  columnDragButton_->show();
}

Qt::DropAction TProStringGrid::ExecDrag(QMimeData* data, Qt::DropActions allowed) {
  return d_->dropSource_.Execute(this, data, allowed);
}

// Runs in order: resizer drag, armed drag, fixed-cell selection, anchors and cursor, hint reset,
// base grid, sizing hint. The first two return while the left button is held.
void TProStringGrid::MouseMove(TShiftState shift, int x, int y) {
  if (d_->resizeFrom_) {
    if (shift.Contains(TShiftStateItem::ssLeft)) {
      d_->DragSelectionResizer(x, y);
      return;
    }
    d_->resizeFrom_.reset();
  }
  // 2. An armed press starts its drag once the mouse moves away.
  if (d_->dragArmed_) {
    if (shift.Contains(TShiftStateItem::ssLeft)) {
      // Pressed at (100,50), a move to (103,50) is still too close, while (104,50) starts the
      // drag.
      const bool away =
          std::abs(x - d_->dragPress_.X) > kDragDistance || std::abs(y - d_->dragPress_.Y) > kDragDistance;
      if (away) d_->StartArmedDrag(shift);
      return;
    }
    // A move without the left button means it was let go unseen, so the kept press is dropped.
    d_->dragArmed_ = false;
  }
  const TGridCoord hit = MouseCoord(x, y);
  // 1. Whole columns or rows selected from the fixed cells follow the mouse.
  if (d_->fixedSelect_ != Private::FixedSelect::none) {
    if (!shift.Contains(TShiftStateItem::ssLeft)) {
      d_->fixedSelect_ = Private::FixedSelect::none;
    } else if (d_->fixedSelect_ == Private::FixedSelect::columns && hit.X >= FixedCols()) {
      d_->SelectFixedRange(std::min(d_->fixedSelectFrom_, hit.X), std::max(d_->fixedSelectFrom_, hit.X), FixedRows(),
                           RowCount() - 1 - d_->fixedFooters_);
    } else if (d_->fixedSelect_ == Private::FixedSelect::rows && hit.Y >= FixedRows()) {
      d_->SelectFixedRange(FixedCols(), ColCount() - 1 - d_->fixedRightCols_, std::min(d_->fixedSelectFrom_, hit.Y),
                           std::max(d_->fixedSelectFrom_, hit.Y));
    }
  }
  // 4. Links: the hand cursor over a URL cell or an anchor of an HTML cell,
  // and the anchor events as the mouse enters and leaves anchors.
  bool hand = false;
  QString anchor;
  if (Valid(hit) && !IsFixedArea(RealColIndex(hit.X), hit.Y)) {
    const QString text = Cells(RealColIndex(hit.X), hit.Y);
    if (d_->TextKindOf(text) == kHtmlText) {
      anchor = d_->AnchorAt(hit, x, y);
      hand = !anchor.isEmpty();
    } else {
      hand = d_->urlShow_ && IsURL(text);
    }
  }
  // OnAnchorEnter fires only when the anchor changes. Moving straight from one anchor to another
  // fires only the enter of the new one, and OnAnchorExit fires only when the mouse leaves all
  // anchors.
  if (!anchor.isEmpty() && anchor != d_->currentAnchor_) {
    d_->currentAnchor_ = anchor;
    if (OnAnchorEnter) OnAnchorEnter(this, hit.Y, hit.X, anchor);
  } else if (anchor.isEmpty() && !d_->currentAnchor_.isEmpty()) {
    const QString left = d_->currentAnchor_;
    d_->currentAnchor_.clear();
    if (OnAnchorExit) OnAnchorExit(this, hit.Y, hit.X, left);
  }
  // 3. The selection resizer is taken hold of with the sizing cursor.
  const bool resizer = !hand && d_->OverSelectionResizer(x, y);
  // The cursor is set only when the hand or resizer state changes; otherwise the grid's own
  // cursor_ stays.
  if (hand != d_->handShown_ || resizer != d_->resizerShown_) {
    d_->handShown_ = hand;
    d_->resizerShown_ = resizer;
    const platform::ui::TCursor shown = hand      ? platform::ui::crHandPoint
                                        : resizer ? platform::ui::crSizeNWSE
                                                  : d_->cursor_;
    viewport()->setCursor(platform::ui::ScreenCursor(shown));
  }
  // 5. Another cell's hint is worked out anew.
  if (hit != d_->hintCell_) {
    // Remembers the cell so the next tooltip event works out its hint afresh instead of showing
    // the old one.
    d_->hintCell_ = hit;
    d_->cellHint_->hide();
  }
  // 7.
  TBaseGrid::MouseMove(shift, x, y);
  // 8. The size of the column or row being sized, next to its cell.
  const TGridState state = GridState();
  const bool sizing = state == TGridState::gsColSizing || state == TGridState::gsRowSizing;
  const bool buttonHeld = shift.Contains(TShiftStateItem::ssLeft);
  // The hint shows the new size from the sized column's left or row's top to the mouse, never
  // below 0. For a column at Left 200 with the mouse at x=275 it reads cw=75. It shows only when
  // hintShowSizing_ is on or the left button is held.
  if (sizing && (d_->hintShowSizing_ || buttonHeld) && (d_->sizingCol_ >= 0 || d_->sizingRow_ >= 0)) {
    const bool cols = state == TGridState::gsColSizing;
    const TRect cell = CellRectNoMerge(cols ? d_->sizingCol_ : 0, cols ? 0 : d_->sizingRow_);
    const int size = cols ? x - cell.Left : y - cell.Top;
    const QString text = QStringLiteral("%1<b>%2</b>").arg(cols ? "cw=" : "rh=").arg(std::max(size, 0));
    const QPoint at = viewport()->mapToGlobal(QPoint(cell.Left, cell.Top));
    d_->sizingHint_->SetColor(d_->hintColor_);
    d_->sizingHint_->ActivateHint(platform::ui::Rect(at.x(), at.y(), at.x(), at.y()), text);
  } else if (!sizing && d_->sizingHint_->isVisible()) {
    d_->sizingHint_->hide();
  }
}

// The resizer is the square kResizerSize pixels wide and high inside the bottom-right corner of
// the selection's last cell. For r.Right 300 and r.Bottom 120, that is x 296..299 and y 116..119.
bool TProStringGrid::Private::OverSelectionResizer(int x, int y) {
  if (!selectionResizer_ || !selectionRectangle_ || !navigation_.AllowSmartClipboard) return false;
  const TGridRect sel = owner.Selection();
  const TRect r = owner.CellRect(sel.Right, sel.Bottom);
  if (r.IsEmpty()) return false;
  return x >= r.Right - kResizerSize && x < r.Right && y >= r.Bottom - kResizerSize && y < r.Bottom;
}

// The top-left corner stays fixed, and the bottom-right corner follows the mouse but never goes
// above or left of it or into the right-fixed columns or footers. The std::max keeps each clamp's
// upper bound at least its lower one, which std::clamp requires.
void TProStringGrid::Private::DragSelectionResizer(int x, int y) {
  const TGridCoord hit = owner.MouseCoord(x, y);
  if (!Valid(hit)) return;
  const TGridRect& from = *resizeFrom_;
  const int lastCol = owner.ColCount() - 1 - fixedRightCols_, lastRow = owner.RowCount() - 1 - fixedFooters_;
  const TGridRect resized{from.Left, from.Top, std::clamp(hit.X, from.Left, std::max(lastCol, from.Left)),
                          std::clamp(hit.Y, from.Top, std::max(lastRow, from.Top))};
  if (resized == owner.Selection()) return;
  owner.SetSelection(resized);
  owner.Invalidate();
}

// SmartFill gets the number of cells first selected, such as 6 for a 2-by-3 start, to repeat over
// the grown selection. Without editing, AllowClipboardAlways or RangeSelectAndEdit, only the
// selection grows.
void TProStringGrid::Private::EndSelectionResize() {
  const TGridRect from = *resizeFrom_;
  resizeFrom_.reset();
  owner.Invalidate();
  // The cells the drag started with are pasted over the grown selection
  // straight from the grid: the user's clipboard stays as it was.
  const bool mayWrite = owner.Options().Contains(TGridOption::goEditing) || navigation_.AllowClipboardAlways ||
                        mouseActions_.RangeSelectAndEdit;
  if (!mayWrite) return;
  owner.SmartFill(owner.Selection(), (from.Right - from.Left + 1) * (from.Bottom - from.Top + 1));
  owner.CellsChanged(owner.Selection());
}

// An empty string means no anchor, either because the cell is not HTML or because the mouse is
// over none.
QString TProStringGrid::Private::AnchorAt(TGridCoord cell, int x, int y) {
  THTMLDrawResult result;
  return HitTestHTML(cell, x, y, result) ? result.AnchorVal : QString();
}

// Lays out the cell's HTML as if painting, using a 1-by-1 image only for measuring, and asks what
// lies under the mouse. The rectangle is moved, not shrunk, by one pixel plus the text margin on
// both corners.
bool TProStringGrid::Private::HitTestHTML(TGridCoord cell, int x, int y, THTMLDrawResult& result) {
  if (!Valid(cell)) return false;
  const int realCol = owner.RealColIndex(cell.X);
  const QString text = owner.Cells(realCol, cell.Y);
  if (TextKindOf(text) != kHtmlText) return false;
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  TCanvas canvas(painter);
  PrepareMeasureFont(canvas, realCol, cell.Y);
  TRect r = owner.MergedCellRect(cell.X, cell.Y);
  const int dx = 1 + textMargin_.X, dy = 1 + textMargin_.Y;
  r = {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
  THTMLDrawSettings settings;
  settings.Images = gridImages_;
  settings.PictureContainer = pictureContainer_;
  settings.PictureCache = &pictureCache_;
  settings.WordWrap = wordWrap_;
  settings.Mouse = platform::ui::TPoint{x, y};
  settings.HitTestOnly = true;
  return DrawHTMLText(canvas, text, r, settings, result);
}

// The handler is consulted only when sizing starts in the header row, tested kSizingLookBack
// pixels left of the mouse, or in column 0, tested that far above. A veto sets the state to normal
// and the index to -1, so no sizing starts.
void TProStringGrid::CalcSizingState(int x, int y, TGridState& state, int& index, int& sizingPos, int& sizingOfs) {
  TBaseGrid::CalcSizingState(x, y, state, index, sizingPos, sizingOfs);
  bool allow = true;
  if (state == TGridState::gsColSizing && MouseCoord(x - kSizingLookBack, y).Y == 0) {
    if (OnColumnSize) OnColumnSize(this, index, allow);
  } else if (state == TGridState::gsRowSizing && MouseCoord(x, y - kSizingLookBack).X == 0) {
    if (OnRowSize) OnRowSize(this, index, allow);
  }
  if (!allow) {
    state = TGridState::gsNormal;
    index = -1;
  }
}

// ---------------------------------------------------------------- wheel and zoom

bool TProStringGrid::DoMouseWheelDown(TShiftState shift, TPoint) {
  // Both wheel directions report the event as handled even when WheelNotch does nothing.
  d_->WheelNotch(shift, true);
  return true;
}

bool TProStringGrid::DoMouseWheelUp(TShiftState shift, TPoint) {
  d_->WheelNotch(shift, false);
  return true;
}

// Down the wheel is towards the user. With Ctrl and intelliZoom it zooms in by wheelScrollLines_;
// otherwise it moves the current row by that many lines within the normal rows. With 3 lines, Row
// 5 and last normal row 6, a notch down lands on 6. The column is pulled into the normal range
// too.
void TProStringGrid::Private::WheelNotch(TShiftState shift, bool towardsUser) {
  const int lines = wheelScrollLines_;
  if (shift.Contains(TShiftStateItem::ssCtrl) && intelliZoom_) {
    owner.Zoom(towardsUser ? lines : -lines);
    return;
  }
  if (!enableWheel_) return;
  const int firstRow = owner.FixedRows(), lastRow = owner.RowCount() - 1 - fixedFooters_;
  const int firstCol = owner.FixedCols(), lastCol = owner.ColCount() - 1 - fixedRightCols_;
  if (firstRow > lastRow || firstCol > lastCol) return;
  const int leftCol = owner.LeftCol();
  const int row = std::clamp(owner.Row() + (towardsUser ? lines : -lines), firstRow, lastRow);
  const int col = std::clamp(owner.Col(), firstCol, lastCol);
  if (col != owner.Col()) owner.SetCol(col);
  if (row != owner.Row()) owner.SetRow(row);
  owner.MoveToBaseCell();
  // Row-select mode with KeepHorizScroll restores the left column, so scrolling by rows never
  // moves the view sideways.
  if (owner.Options().Contains(TGridOption::goRowSelect) && navigation_.KeepHorizScroll) owner.SetLeftCol(leftCol);
}

// Every column width and row height changes by delta, except any size that would reach 0 or less,
// which stays as it is: with delta -3, a width of 2 stays 2. BeginUpdate and EndUpdate hold
// painting until all sizes are set, then repaint once.
void TProStringGrid::Zoom(int delta) {
  const int zoom = d_->zoomDelta_ + delta;
  if (zoom < -kMaxZoom || zoom > kMaxZoom) return;
  d_->zoomDelta_ = zoom;
  BeginUpdate();
  for (int col = 0; col < ColCount(); ++col)
    if (ColWidths(col) + delta > 0) SetColWidths(col, ColWidths(col) + delta);
  for (int row = 0; row < RowCount(); ++row)
    if (RowHeights(row) + delta > 0) SetRowHeights(row, RowHeights(row) + delta);
  EndUpdate();
}

}  // namespace grid
