/*
 * Builds a string grid on top of TBaseGrid: the constructor makes the private state, the footer
 * panel, four arrow windows, a drag button and two hint windows, and it hooks the owner window's
 * resize. Life-cycle overrides extend the base steps: they apply headers, load or save column
 * sizes, keep the footer panel at the bottom of the viewport and start the timer once a parent
 * exists. Cell queries start from a default and pass it to an optional owner callback, which may
 * overwrite it. Property setters store into d_ and then repaint, refresh the scroll bars or redo
 * the bounds. The fixed-row and fixed-column "always" flags make FixedRows and FixedCols report 1
 * when the base count is 0.
 */
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QStyle>

#include "grid/editorcontrols.h"
#include "grid/htmlcontroleditors.h"
#include "grid/themebinding.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/inplaceedit.h"

namespace grid {
namespace {

using platform::ui::TFontStyle;

// The constructor applies this to both the grid and the floating footer's rows.
constexpr int kDefaultRowHeight = 21;
constexpr int kTimerInterval = 500;  // ms: hover selection and blinking text
// Text drawing flags of the vertical alignments: top, centre, bottom.
constexpr unsigned kVAlignFlags[] = {0, 4, 8};

}  // namespace

// Private keeps a reference to this grid, so it is created before any child window that reaches
// the grid through it.
TProStringGrid::TProStringGrid(QWidget* parent) : TBaseGrid(parent), d_(std::make_unique<Private>(*this)) {
  d_->footerPanel_ = new TFooterPanel(*this);
  d_->fixedFont_ = Font();
  d_->fixedFont_.Name = QStringLiteral("Tahoma");
  d_->activeCellFont_ = Font();
  d_->activeCellFont_.Style = {TFontStyle::fsBold};
  // Directions 0 to 3 each get their own arrow window.
  for (int direction = 0; direction < 4; ++direction) d_->arrows_[direction] = new TArrowWindow(this, direction);
  d_->columnDragButton_ = new TPopupButton(this);
  d_->sizingHint_ = new THTMLHintWindow(this);
  d_->cellHint_ = new TCellHintWindow(this, viewport());

  TFont font = Font();
  font.Name = QStringLiteral("Tahoma");
  SetFont(font);
  // The base setter is called here rather than SetDefaultRowHeight, so the footer panel is not
  // resized yet. CreateWnd sizes it.
  TBaseGrid::SetDefaultRowHeight(kDefaultRowHeight);
  d_->floatingFooter_.SetRowHeight(kDefaultRowHeight);
  SetDefaultDrawing(false);
  // This is a starting value; SetScrollWidth replaces it.
  d_->scrollWidth_ = style()->pixelMetric(QStyle::PM_ScrollBarExtent);

  d_->gridThemed_ = ThemedDrawing();
  d_->wheelScrollLines_ = QApplication::wheelScrollLines();
  // The grid follows its form's size changes; the form's own handling of
  // them is untouched.
  if (parent) {
    // The filter feeds eventFilter, which calls FormResized on the form's Resize events. The
    // destructor removes it.
    d_->ownerForm_ = parent->window();
    d_->formSize_ = d_->ownerForm_->size();
    d_->ownerForm_->installEventFilter(this);
  }

  d_->ConnectScrollBars();
  viewport()->setAcceptDrops(true);
  // The interval is set here, but the timer only starts in CreateWnd, once the grid has a parent.
  d_->timer_.setInterval(kTimerInterval);
  // Hovering and panning move the current cell, which asks the owner's events.
  platform::ui::GuardedConnect(&d_->timer_, &QTimer::timeout, this, &TProStringGrid::TimerTick);
  // A timer tick carries no mouse position, so each tick reads the cursor and maps it into
  // viewport coordinates.
  platform::ui::GuardedConnect(&d_->panTimer_, &QTimer::timeout, this, [this] {
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    PanTick({mouse.x(), mouse.y()});
  });
}

TProStringGrid::~TProStringGrid() {
  // The filter is removed first so the form's events no longer reach a grid being torn down.
  // Column sizes are saved while the columns still exist.
  if (d_->ownerForm_) d_->ownerForm_->removeEventFilter(this);
  if (d_->columnSize_.Save) SaveColumnSizes();
  d_->DestroyEditorControls();
  // The control editors go while the grid is whole; an edit still open is
  // dropped, with no grid left to write it into.
  d_->activeControl_ = {};
  delete d_->controlEdit_;
  delete d_->controlCombo_;
  HideEditor();
}

// ---------------------------------------------------------------- window life

void TProStringGrid::Loaded() {
  TBaseGrid::Loaded();
  d_->ApplyColumnHeaders();
  d_->ApplyRowHeaders();
  // Saved column sizes are loaded after the headers are applied. The minimum row height is taken
  // from the default row height at load time.
  if (d_->columnSize_.Save) LoadColumnSizes();
  d_->minRowHeight_ = DefaultRowHeight();
}

void TProStringGrid::CreateWnd() {
  TBaseGrid::CreateWnd();
  // A grid without a parent skips sizing the footer and never starts the timer here.
  if (!parentWidget()) return;
  // The panel is as tall as a footer row when the floating footer is visible, and 0 tall
  // otherwise.
  d_->footerPanel_->resize(d_->footerPanel_->width(),
                           d_->floatingFooter_.Visible() ? d_->floatingFooter_.RowHeight() : 0);
  d_->footerPanel_->setVisible(d_->floatingFooter_.Visible());
  d_->PlaceFooterPanel();
  if (d_->columnSize_.Save) LoadColumnSizes();
  d_->timer_.start();
}

// With integral height, the height is rounded to whole rows. For example, with rowHeight 21 and
// height 100, 100 % 21 is 16. When all columns fit, the height becomes 100+21-16-1 minus the
// scroll bar extent (104-16 = 88 for an extent of 16); otherwise it becomes 100-16-1 = 83.
void TProStringGrid::SetBounds(int left, int top, int width, int height) {
  const int rowHeight = DefaultRowHeight();
  if (d_->integralHeight_ && !d_->settingBounds_ && rowHeight > 0) {
    if (TBaseGrid::FixedCols() + VisibleColCount() >= ColCount())
      height = height + rowHeight - (height % rowHeight) - 1 - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    else
      height = height - (height % rowHeight) - 1;
  }
  // A nested SetBounds made while the base applies these bounds sees settingBounds_ and keeps its
  // height unrounded.
  d_->settingBounds_ = true;
  TBaseGrid::SetBounds(left, top, width, height);
  d_->settingBounds_ = false;
  if (parentWidget() && parentWidget()->isVisible()) UpdateFlatScrollBars();
}

void TProStringGrid::Resize() {
  TBaseGrid::Resize();
  if (OnResize) OnResize(this);
}

// suppressRepaint_ swallows exactly one Invalidate and then clears itself.
void TProStringGrid::Invalidate() {
  if (d_->suppressRepaint_) {
    d_->suppressRepaint_ = false;
    return;
  }
  TBaseGrid::Invalidate();
}

bool TProStringGrid::eventFilter(QObject* watched, QEvent* e) {
  return platform::ui::GuardEventHandler(
      [&] {
        // After FormResized runs, the event always goes on to the base filter, and its result is
        // returned.
        if (watched == d_->ownerForm_ && e->type() == QEvent::Resize) FormResized();
        return TBaseGrid::eventFilter(watched, e);
      },
      false);
}

void TProStringGrid::resizeEvent(QResizeEvent* e) {
  platform::ui::GuardEventHandler([&] {
    TBaseGrid::resizeEvent(e);
    d_->PlaceFooterPanel();
    d_->FollowWidthChange();
  });
}

// The panel spans the viewport's width, with its bottom edge on the viewport's bottom.
// QRect::bottom is inclusive, hence the +1: for a viewport from 0 to 199 and a height of 21, the
// panel covers rows 179 to 199.
void TProStringGrid::Private::PlaceFooterPanel() {
  const QRect client = owner.viewport()->geometry();
  const int height = footerPanel_->height();
  footerPanel_->setGeometry(client.left(), client.bottom() + 1 - height, client.width(), height);
}

// ---------------------------------------------------------------- counts and fixed settings

void TProStringGrid::SetRowCount(int value) {
  // The comparison uses the count before the change. A selection parked while only fixed rows
  // existed is restored first.
  if (d_->fixedRowAlways_ && RowCount() <= FixedRows() && d_->parkedSelection_) {
    const TGridRect saved = *d_->parkedSelection_;
    d_->parkedSelection_.reset();
    SetSelection(saved);
  }
  // Both this value and the comparisons below use the base's fixed count, not the "always"
  // override.
  const int fixedBefore = TBaseGrid::FixedRows();
  TBaseGrid::SetRowCount(value);
  // The count took the fixed rows' fixedness, not their meaning: they stay
  // headers until a data row follows them.
  if (TBaseGrid::FixedRows() < fixedBefore) d_->headerRowsWithoutData_ = fixedBefore;
  else if (RowCount() > d_->headerRowsWithoutData_) d_->headerRowsWithoutData_ = 0;
  // The row that stood in for a fixed row becomes a real one.
  if (d_->fixedRowAlways_ && RowCount() >= 2 && TBaseGrid::FixedRows() == 0) SetFixedRows(1);
  // UnparkSelection comes last, once the new count and fixed rows are settled.
  SetDisplTextRowLimit(value);
  d_->footerPanel_->update();
  UnparkSelection();
}

void TProStringGrid::SetColCount(int value) {
  TBaseGrid::SetColCount(value);
  if (d_->fixedColAlways_ && ColCount() >= 2 && TBaseGrid::FixedCols() == 0) SetFixedCols(1);
  d_->footerPanel_->update();
  // Redoing the bounds reapplies integral height, because the new column count may change whether
  // all columns fit.
  SetBounds(x(), y(), width(), height());
}

int TProStringGrid::FixedRows() const {
  const int value = TBaseGrid::FixedRows();
  // For example, a base count of 0 with fixedRowAlways_ set reports 1.
  return value == 0 && d_->fixedRowAlways_ ? 1 : value;
}

int TProStringGrid::FixedCols() const {
  const int value = TBaseGrid::FixedCols();
  return value == 0 && d_->fixedColAlways_ ? 1 : value;
}

void TProStringGrid::SetDefaultRowHeight(int value) {
  TBaseGrid::SetDefaultRowHeight(value);
  d_->floatingFooter_.SetRowHeight(value);
  // The footer's row height always follows, but the panel is only resized and moved while the
  // footer is visible.
  if (d_->floatingFooter_.Visible()) {
    d_->footerPanel_->resize(d_->footerPanel_->width(), value);
    d_->PlaceFooterPanel();
  }
}

// ---------------------------------------------------------------- asks

QString TProStringGrid::GetCellHint(int col, int row) {
  QString hint;
  // Most callbacks here receive (row, col). OnGetEditorType, OnCanEditCell's caller and the check
  // callbacks differ, so check each one's argument order.
  if (OnGridHint) OnGridHint(this, row, col, hint);
  return hint;
}

// Later steps override earlier ones: the active-cell header highlight comes first, then the cell's
// own properties, then OnGetCellColor.
void TProStringGrid::GetCellColor(int col, int row, TGridDrawState state, TBrush& brush, TFont& font) {
  if (d_->activeCellShow_) {
    // The row header is display column 0 of the current row. The column header is row 0 at the
    // current column's display index.
    const bool rowHeader = FixedCols() > 0 && DisplayColIndex(col) == 0 && row == Row();
    const bool colHeader = FixedRows() >= 1 && row == 0 && DisplayColIndex(col) == Col();
    if (rowHeader || colHeader) {
      font = d_->activeCellFont_;
      brush.Color = d_->activeCellColor_;
    }
  }
  if (HasCellProperties(col, row)) CellProperties(col, row)->ApplyTo(brush, font);
  if (OnGetCellColor) OnGetCellColor(this, row, col, state, brush, font);
}

void TProStringGrid::GetCellPrintColor(int col, int row, TGridDrawState state, TBrush& brush, TFont& font) {
  if (OnGetCellPrintColor) OnGetCellPrintColor(this, row, col, state, brush, font);
}

void TProStringGrid::GetCellBorder(int col, int row, TPen& pen, TCellBorders& borders) {
  if (OnGetCellBorder) OnGetCellBorder(this, row, col, pen, borders);
}

void TProStringGrid::GetCellPrintBorder(int col, int row, TPen& pen, TCellBorders& borders) {
  if (OnGetCellPrintBorder) OnGetCellPrintBorder(this, row, col, pen, borders);
}

void TProStringGrid::GetCellAlignment(int col, int row, TAlignment& hAlign, TVAlignment& vAlign) {
  if (OnGetAlignment) OnGetAlignment(this, row, col, hAlign, vAlign);
}

void TProStringGrid::GetCellFormat(int col, TSortStyle& style, QString& prefix, QString& suffix) {
  if (OnGetFormat) OnGetFormat(this, col, style, prefix, suffix);
}

void TProStringGrid::GetCellEditor(int col, int row, TEditorType& editor) {
  if (OnGetEditorType) OnGetEditorType(this, col, row, editor);
}

void TProStringGrid::IsFixedCell(int col, int row, bool& isFixed) {
  // A cell already marked fixed stays fixed. In a one-row or one-column grid with an "always"
  // flag, that lone row 0 or column 0 counts as fixed.
  if (!isFixed) {
    if ((d_->fixedRowAlways_ && row == 0 && RowCount() == 1) || (d_->fixedColAlways_ && col == 0 && ColCount() == 1))
      isFixed = true;
    else
      isFixed = !(col >= FixedCols() && row >= FixedRows());
  }
  // The callback is only asked while the cell is still not fixed, so it can only turn cells fixed.
  if (!isFixed && OnIsFixedCell) OnIsFixedCell(this, row, col, isFixed);
}

void TProStringGrid::CanEditCell(int col, int row, bool& canEdit) {
  // The callback gets the cell that BaseCell returns, not the cell that was clicked.
  const TPoint base = BaseCell(col, row);
  if (OnCanEditCell) OnCanEditCell(this, base.Y, base.X, canEdit);
}

void TProStringGrid::IsPasswordCell(int col, int row, bool& isPassword) {
  if (OnIsPasswordCell) OnIsPasswordCell(this, row, col, isPassword);
}

QString TProStringGrid::GetCheckTrue(int col, int row) {
  // "Y" is the default unless OnGetCheckTrue replaces it, just as "N" is for GetCheckFalse.
  QString value = QStringLiteral("Y");
  if (OnGetCheckTrue) OnGetCheckTrue(this, col, row, value);
  return value;
}

QString TProStringGrid::GetCheckFalse(int col, int row) {
  QString value = QStringLiteral("N");
  if (OnGetCheckFalse) OnGetCheckFalse(this, col, row, value);
  return value;
}

// ---------------------------------------------------------------- property writers

void TProStringGrid::SetFlat(bool value) {
  // The border follows: one plain line for a flat grid, a sunken edge otherwise.
  if (frameShape() != QFrame::NoFrame) {
    // Only a grid that has a frame gets its frame style changed.
    setFrameStyle(value ? QFrame::Box | QFrame::Plain : QFrame::StyledPanel | QFrame::Sunken);
    if (value) setLineWidth(1);
  }
  d_->SetAndRepaint(d_->flat_, value);
}

void TProStringGrid::SetShowSelection(bool value) {
  if (value != d_->showSelection_) d_->SetAndRepaint(d_->showSelection_, value);
}

void TProStringGrid::SetVAlignment(TVAlignment value) {
  // The enum value indexes kVAlignFlags, so it must lie from 0 to 2.
  d_->vAlignFlag_ = kVAlignFlags[static_cast<int>(value)];
  d_->SetAndRepaint(d_->vAlignment_, value);
}

void TProStringGrid::SetWordWrap(bool value) {
  d_->wordWrap_ = value;
  // The editor's window wraps or scrolls sideways as the grid says.
  if (InplaceEditor()) InplaceEditor()->RecreateWnd();
  if (d_->updateCount_ == 0) Invalidate();
}

void TProStringGrid::SetGridImages(platform::ui::TImageList* value) {
  d_->gridImages_ = value;
  Invalidate();
}

void TProStringGrid::SetPictureContainer(TPictureContainer* value) {
  d_->pictureContainer_ = value;
  Invalidate();
}

void TProStringGrid::SetRowIndicator(const QImage& value) {
  d_->rowIndicator_ = value;
  // The row indicator is drawn in column 0 of the current row, so only that cell repaints.
  RepaintCell(0, Row());
}

void TProStringGrid::SetMaxEditLength(int value) {
  d_->maxEditLength_ = value;
  // 0 means no limit: the editor's largest length.
  if (InplaceEditor()) InplaceEditor()->setMaxLength(value > 0 ? value : 32767);
}

void TProStringGrid::SetAutoSize(bool value) {
  const bool switchedOn = value && !d_->autoSize_;
  d_->autoSize_ = value;
  // Columns are sized only on the switch from off to on, not when autosize is set again.
  if (switchedOn) AutoSizeColumns(false, 10);
}

void TProStringGrid::SetIntegralHeight(bool value) {
  d_->integralHeight_ = value;
  // Re-running SetBounds with the current geometry applies or drops the whole-row rounding at
  // once.
  SetBounds(x(), y(), width(), height());
}

void TProStringGrid::SetCursor(platform::ui::TCursor value) {
  d_->cursor_ = value;
  viewport()->setCursor(platform::ui::ScreenCursor(value));
}

void TProStringGrid::SetScrollType(TScrollType value) {
  // Setting the same type returns before the scroll bars are refreshed. The other scroll setters
  // always refresh.
  if (value == d_->scrollType_) return;
  d_->scrollType_ = value;
  UpdateFlatScrollBars();
}

void TProStringGrid::SetScrollColor(platform::ui::TColor value) {
  d_->scrollColor_ = value;
  UpdateFlatScrollBars();
}

void TProStringGrid::SetScrollWidth(int value) {
  d_->scrollWidth_ = value;
  UpdateFlatScrollBars();
}

void TProStringGrid::SetScrollProportional(bool value) {
  d_->scrollProportional_ = value;
  UpdateFlatScrollBars();
}

}  // namespace grid
