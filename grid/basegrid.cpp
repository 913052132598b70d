#include "grid/basegrid.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/exception/exception.h"
#include "platform/ui/drawtext.h"

namespace grid {
namespace {

using platform::ui::TGridDrawStateItem;
using platform::ui::TGridOption;

constexpr TColor kFixedLineColor = 0x808080;
// Flags of the plain text painter: single line, centred both ways.
constexpr unsigned kCellTextFlags = platform::ui::DT_CENTER | platform::ui::DT_VCENTER | platform::ui::DT_SINGLELINE;

}  // namespace

TBaseGrid::TBaseGrid(QWidget* parent) : TStringGrid(parent) {
  SetOptions(Options().With(TGridOption::goDrawFocusSelected, true));
}

TBaseGrid::~TBaseGrid() { FreeCellProperties(0, 0, ColCount() - 1, RowCount() - 1); }

void TBaseGrid::SetGridLineWidth(int value) {
  gridLineWidth_ = value;
  Invalidate();
}

void TBaseGrid::SetGridLineColor(TColor value) {
  gridLineColor_ = value;
  Invalidate();
}

// ---------------------------------------------------------------- cell text

QString TBaseGrid::Cells(int col, int row) {
  const TPoint base = BaseCell(col, row);
  QString text = GetCellsRaw(base.X, base.Y);
  if (base.Y < displTextRowLimit_) GetDisplText(base.X, base.Y, text);
  return text;
}

template <class Text>
void TBaseGrid::StoreCellText(int col, int row, const Text& text) {
  // The cell's properties are looked up once for both steps.
  const TCellProperties* props = PropertiesAt(col, row);
  const TPoint base = BaseCellOf(col, row, props);
  TStringGrid::SetCells(base.X, base.Y, text);
  if (props) RepaintRealCell(col, row);
  if (lastRowFooter_ && row == RowCount() - 1) FooterRowHook();
}

void TBaseGrid::SetCells(int col, int row, const QString& text) { StoreCellText(col, row, text); }

void TBaseGrid::SetCellText(int col, int row, QStringView text) { StoreCellText(col, row, text); }

void TBaseGrid::GetDisplText(int col, int row, QString& text) {
  if (OnGetDisplText) OnGetDisplText(this, col, row, text);
}

// ---------------------------------------------------------------- cell properties and ownership

bool TBaseGrid::InStore(int col, int row) const { return col >= 0 && row >= 0 && row < RowCount(); }

TCellProperties* TBaseGrid::CellProperties(int col, int row) {
  if (TCellProperties* props = PropertiesAt(col, row)) return props;
  if (!InStore(col, row)) throw platform::Exception("Grid index out of range");
  auto props = std::make_unique<TCellProperties>(this, col, row);
  TCellProperties* raw = props.get();
  owned_.Adopt(std::move(props));
  SetObjectsRaw(col, row, raw);
  return raw;
}

void TBaseGrid::SetCellPropsObject(int col, int row, std::unique_ptr<TObject> object) {
  if (!InStore(col, row)) return;
  TObject* old = GetObjectsRaw(col, row);
  SetObjectsRaw(col, row, nullptr);
  owned_.Release(old);
  if (!object) return;
  TObject* raw = object.get();
  owned_.Adopt(std::move(object));
  SetObjectsRaw(col, row, raw);
}

TObject* TBaseGrid::GetCellObject(int col, int row) const {
  const TCellProperties* props = PropertiesAt(col, row);
  return props ? props->GraphicObject() : nullptr;
}

void TBaseGrid::SetCellObject(int col, int row, std::unique_ptr<TObject> object) {
  CellProperties(col, row)->SetGraphicObject(std::move(object));
}

void TBaseGrid::FreeCellProperties(int col1, int row1, int col2, int row2) {
  // Only the cells the store holds are visited: a grid declared thousands of
  // columns wide may hold a handful, and its destructor comes here.
  for (int row = std::max(row1, 0); row <= row2 && row < RowCount(); ++row)
    for (int col = std::max(col1, 0), last = std::min(col2, StoredColCount(row) - 1); col <= last; ++col) {
      TObject* object = GetObjectsRaw(col, row);
      if (!object) continue;
      SetObjectsRaw(col, row, nullptr);
      owned_.Release(object);
    }
}

void TBaseGrid::ClearCellAt(int col, int row) {
  SetCellsRaw(col, row, QString());
  SetObjectsRaw(col, row, nullptr);
}

void TBaseGrid::ClearRowCells(int row) {
  for (int col = 0; col < ColCount(); ++col) ClearCellAt(col, row);
}

void TBaseGrid::ClearColCells(int col) {
  for (int row = 0; row < RowCount(); ++row) ClearCellAt(col, row);
}

// ---------------------------------------------------------------- merged blocks

void TBaseGrid::MergeCells(int col, int row, int spanX, int spanY) {
  // A block the store cannot hold whole is refused before any cell joins
  // it: half a block would point its cells at rows that are not there.
  if (spanX < 1 || spanY < 1) return;
  if (!InStore(col, row) || !InStore(col + spanX - 1, row + spanY - 1))
    throw platform::Exception("Grid index out of range");
  for (int r = row; r < row + spanY; ++r)
    for (int c = col; c < col + spanX; ++c) {
      TCellProperties* props = CellProperties(c, r);
      props->IsBaseCell = c == col && r == row;
      if (props->IsBaseCell) {
        props->CellSpanX = spanX - 1;
        props->CellSpanY = spanY - 1;
      } else {
        props->CellSpanX = c - col;
        props->CellSpanY = r - row;
      }
    }
  for (int r = row; r < row + spanY; ++r)
    for (int c = col; c < col + spanX; ++c) RepaintRealCell(c, r);
}

void TBaseGrid::SplitCells(int col, int row) {
  const TPoint base = BaseCell(col, row);
  const TCellProperties* baseProps = PropertiesAt(base.X, base.Y);
  if (!baseProps) return;
  const int lastCol = base.X + baseProps->CellSpanX;
  // Rows removed from under a block leave its span reaching past the grid.
  const int lastRow = std::min(base.Y + baseProps->CellSpanY, RowCount() - 1);
  for (int r = base.Y; r <= lastRow; ++r)
    for (int c = base.X; c <= lastCol; ++c) {
      TCellProperties* props = CellProperties(c, r);
      props->IsBaseCell = true;
      props->CellSpanX = -1;
      props->CellSpanY = -1;
    }
  for (int r = base.Y; r <= lastRow; ++r)
    for (int c = base.X; c <= lastCol; ++c) InvalidateCell(DisplayColIndex(c), r);
}

TPoint TBaseGrid::BaseCell(int col, int row) const { return BaseCellOf(col, row, PropertiesAt(col, row)); }

TPoint TBaseGrid::BaseCellOf(int col, int row, const TCellProperties* props) const {
  if (props && !props->IsBaseCell && props->CellSpanX != -1 && props->CellSpanY != -1) {
    const TPoint base{col - props->CellSpanX, row - props->CellSpanY};
    // Rows removed from under a block can leave a cell pointing outside
    // the grid: such a cell stands alone.
    if (base.X >= 0 && base.Y >= 0 && base.Y < RowCount()) return base;
  }
  return {col, row};
}

bool TBaseGrid::GetBaseCell(int col, int row, int& baseCol, int& baseRow) const {
  const TPoint base = BaseCell(col, row);
  baseCol = base.X;
  baseRow = base.Y;
  return IsBaseCellAt(col, row);
}

bool TBaseGrid::IsBaseCellAt(int col, int row) const {
  const TCellProperties* props = PropertiesAt(col, row);
  return !props || props->IsBaseCell;
}

bool TBaseGrid::IsMergedCell(int col, int row) const {
  const TCellProperties* props = PropertiesAt(col, row);
  return props && (props->CellSpanX > 0 || props->CellSpanY >= 1);
}

bool TBaseGrid::IsXMergedCell(int col, int row) const {
  if (!HasCellProperties(col, row)) return false;
  const TPoint base = BaseCell(col, row);
  const TCellProperties* baseProps = PropertiesAt(base.X, base.Y);
  return baseProps && baseProps->CellSpanX > 0;
}

bool TBaseGrid::IsYMergedCell(int col, int row) const {
  if (!HasCellProperties(col, row)) return false;
  const TPoint base = BaseCell(col, row);
  const TCellProperties* baseProps = PropertiesAt(base.X, base.Y);
  return baseProps && baseProps->CellSpanY > 0;
}

TPoint TBaseGrid::CellSpan(int col, int row) const {
  if (!HasCellProperties(col, row)) return {0, 0};
  const TPoint base = BaseCell(col, row);
  const TCellProperties* baseProps = PropertiesAt(base.X, base.Y);
  if (!baseProps || baseProps->CellSpanX == -1 || baseProps->CellSpanY == -1) return {0, 0};
  return {baseProps->CellSpanX, baseProps->CellSpanY};
}

TPoint TBaseGrid::RemainingSpan(int col, int row) const {
  if (!IsMergedCell(col, row)) return {0, 0};
  const TPoint base = BaseCell(col, row);
  const TCellProperties* baseProps = PropertiesAt(base.X, base.Y);
  if (!baseProps) return {0, 0};
  return {baseProps->CellSpanX + base.X - col, baseProps->CellSpanY + base.Y - row};
}

TRect TBaseGrid::CellRectNoMerge(int col, int row) const {
  // Scrollable cells count from the first cell on screen, which starts
  // right after (below) the fixed cells.
  int left = ColStart(col);
  if (col >= FixedCols()) left += FixedColsWidth() - ColStart(LeftCol());
  int top = RowStart(row);
  if (row >= FixedRows()) top += FixedRowsHeight() - RowStart(TopRow());
  return platform::ui::Bounds(left, top, ColWidths(col), RowHeights(row));
}

TRect TBaseGrid::MergedCellRect(int col, int row) const {
  // A column beside the grid shows no cell of the store: no block there.
  if (col < 0 || col >= ColCount()) return CellRectNoMerge(col, row);
  const int realCol = RealColIndex(col);
  const TPoint base = BaseCell(realCol, row);
  const TPoint span = CellSpan(realCol, row);
  // From the block's first column on the screen to its last one.
  const int first = DisplayColIndex(base.X);
  const int last = DisplayColIndex(base.X + span.X + 1) - 1;
  return platform::ui::UnionRect(CellRectNoMerge(first, base.Y), CellRectNoMerge(last, base.Y + span.Y));
}

TPoint TBaseGrid::MergedCellSize(int col, int row) const {
  const TRect r = MergedCellRect(col, row);
  return {r.Width(), r.Height()};
}

bool TBaseGrid::RowsMergeMatch(int row1, int row2) const {
  bool spanned = false;
  for (int col = 0; col < ColCount(); ++col) {
    if (!IsYMergedCell(col, row1) || !IsYMergedCell(col, row2)) continue;
    spanned = true;
    if (BaseCell(col, row1).Y != BaseCell(col, row2).Y) return false;
  }
  return spanned;
}

void TBaseGrid::MoveToBaseCell() {
  // The current column is a display column; the block lives in the store.
  const int realCol = RealColIndex(Col());
  if (!HasCellProperties(realCol, Row())) return;
  const TPoint base = BaseCell(realCol, Row());
  SetCol(DisplayColIndex(base.X));
  SetRow(base.Y);
}

void TBaseGrid::RepaintCell(int col, int row) {
  // Qt drops the repaint of a hidden or locked grid anyway; skip finding its rectangle.
  if (!viewport()->isVisible() || !viewport()->updatesEnabled()) return;
  const TRect r = MergedCellRect(col, row);
  if (!r.IsEmpty()) viewport()->update(r.ToQRect());
}

// ---------------------------------------------------------------- painting

void TBaseGrid::Paint(TCanvas& canvas) {
  TStringGrid::Paint(canvas);
  if (++paintCounter_ == 0) paintCounter_ = 1;  // 0 is the stamp of a block never drawn
}

void TBaseGrid::DrawCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) {
  DrawMergedCell(canvas, col, row, rect, state);
}

void TBaseGrid::DrawMergedCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) {
  using platform::ui::TBrushStyle;
  using platform::ui::TPenStyle;

  // 1. The footer row is covered by the floating footer: a plain fill.
  if (lastRowFooter_ && row == RowCount() - 1) {
    canvas.Brush.Color = Color();
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Pen = {Color(), 1, TPenStyle::psSolid, canvas.Pen.Mode};
    canvas.Rectangle(rect);
    return;
  }

  // 2. A cell inside a block draws the block through its base, unless the
  // block was drawn in this paint already. A block whose base column is
  // off the screen is drawn from its first column on it.
  const int realCol = RealColIndex(col);
  TCellProperties* props = PropertiesAt(realCol, row);
  if (props && !props->IsBaseCell && props->CellSpanX != -1 && props->CellSpanY != -1) {
    const int baseCol = realCol - props->CellSpanX, baseRow = row - props->CellSpanY;
    TCellProperties* baseProps = PropertiesAt(baseCol, baseRow);
    if (!baseProps || baseProps->paintStamp_ == paintCounter_) return;
    const int baseDisplay = DisplayColIndex(baseCol);
    if (RealColIndex(baseDisplay) == baseCol) {
      DrawCell(canvas, baseDisplay, baseRow, rect, state);
    } else {
      baseProps->paintStamp_ = paintCounter_;
      DrawBlock(canvas, baseDisplay, baseRow, state);
    }
    return;
  }

  // 3. A base cell: drawn once per paint, over the whole block.
  if (props) {
    if (props->paintStamp_ == paintCounter_) return;
    props->paintStamp_ = paintCounter_;
  }
  DrawBlock(canvas, col, row, state);
}

void TBaseGrid::DrawBlock(TCanvas& canvas, int col, int row, TGridDrawState state) {
  using enum TGridDrawStateItem;
  using platform::ui::TPenStyle;

  const int realCol = RealColIndex(col);
  if (IsFixedArea(realCol, row)) {
    state.Exclude(gdSelected);
    state.Include(gdFixed);
  }
  TRect r = MergedCellRect(col, row);
  const int fixedWidth = FixedColsWidth(), fixedHeight = FixedRowsHeight();
  const bool scrollsX = col >= FixedCols(), scrollsY = row >= FixedRows();
  const bool underFixed = (scrollsX && FixedCols() >= 1 && r.Left < fixedWidth) ||
                          (scrollsY && FixedRows() >= 1 && r.Top < fixedHeight);
  if (underFixed) {
    // A block partly scrolled under the fixed cells must not paint over
    // them; it is cut only along the axes it scrolls on, so a block in the
    // fixed rows (columns) keeps its place there.
    canvas.Painter().save();
    canvas.IntersectClipRect(platform::ui::Rect(scrollsX ? fixedWidth : 0, scrollsY ? fixedHeight : 0,
                                                ClientWidth(), ClientHeight()));
  }

  // 4. Background.
  canvas.Pen.Width = 1;
  canvas.Pen.Style = TPenStyle::psSolid;
  canvas.Font = Font();
  platform::ui::TAlignment hAlign = platform::ui::TAlignment::taLeftJustify;
  TVAlignment vAlign = TVAlignment::vtaTop;
  PrepareCellCanvas(col, row, state, hAlign, vAlign, canvas.Font, canvas.Brush, false);
  canvas.Pen.Color = canvas.Brush.Color;
  canvas.Rectangle(r);

  // 5. Lines along the right and bottom edges. Node rows keep their indent
  // and tree in the store's column 0, wherever it shows.
  const bool fixed = state.Contains(gdFixed);
  if (realCol == 0 && scrollsY) r.Left += NodeIndent(row);
  int h = 0;
  bool lines = true;
  if (fixed) {
    canvas.Pen.Color = kFixedLineColor;
    canvas.Pen.Width = 1;
    h = 1;
  } else if (gridLineWidth_ > 0) {
    canvas.Pen.Color = gridLineColor_;
    canvas.Pen.Width = gridLineWidth_;
    h = (gridLineWidth_ + 1) / 2;
  } else {
    lines = false;
  }
  if (lines) {
    const bool horz = Options().Contains(fixed ? TGridOption::goFixedHorzLine : TGridOption::goHorzLine);
    const bool vert = Options().Contains(fixed ? TGridOption::goFixedVertLine : TGridOption::goVertLine);
    if (horz && !(realCol == 0 && HasNodes())) {
      canvas.MoveTo(r.Left - h + 1, r.Bottom - h);
      canvas.LineTo(r.Right - h + 1, r.Bottom - h);
    }
    if (vert) {
      canvas.MoveTo(r.Right - h, r.Bottom - h);
      canvas.LineTo(r.Right - h, r.Top - h);
    }
  }

  // 6. Content inside the lines.
  const int inset = fixed ? 1 : gridLineWidth_;
  platform::ui::InflateRect(r, -inset, -inset);
  DrawCellText(canvas, col, row, r, state);
  if (underFixed) canvas.Painter().restore();
}

void TBaseGrid::DrawCellText(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState) {
  TRect textRect = rect;
  platform::ui::DrawText(canvas, Cells(col, row), textRect, kCellTextFlags);
}

// ---------------------------------------------------------------- selection, keys, wheel, scrolling

bool TBaseGrid::SelectCell(int col, int row) {
  RepaintCell(Col(), Row());
  const bool result = TStringGrid::SelectCell(col, row);
  RepaintCell(col, row);
  return result;
}

void TBaseGrid::KeyDown(int& key, TShiftState shift) {
  // The block is looked up in the store; the steps below are taken in
  // display columns, where a hidden column of the block takes no step.
  const int realCol = RealColIndex(Col());
  const bool hasProps = HasCellProperties(realCol, Row());
  int baseCol = Col(), baseRow = Row(), lastCol = Col();
  const TCellProperties* base = nullptr;
  if (hasProps) {
    int baseRealCol = realCol;
    GetBaseCell(realCol, Row(), baseRealCol, baseRow);
    base = PropertiesAt(baseRealCol, baseRow);
    baseCol = DisplayColIndex(baseRealCol);
    if (base) lastCol = std::min(DisplayColIndex(baseRealCol + base->CellSpanX + 1) - 1, ColCount() - 1);
  }
  switch (key) {
    case Qt::Key_PageDown:
      // The footer row is never paged onto.
      if (VisibleRowCount() + TopRow() - FixedRows() == RowCount() - 1 && lastRowFooter_ && RowCount() >= 2) {
        SetRow(RowCount() - 2);
        key = 0;
      }
      break;
    case Qt::Key_Left:
      // From inside a block: to its first column, so the step leaves it.
      if (hasProps && baseCol < Col() && Col() > FixedCols() && baseCol > 0) SetCol(baseCol);
      break;
    case Qt::Key_Up:
      if (hasProps && baseRow < Row() && Row() > FixedRows() && baseRow > 0) SetRow(baseRow);
      break;
    case Qt::Key_Right:
      // To the block's last column, so the step leaves it.
      if (base && lastCol >= Col() && Col() < ColCount() - 1 && baseCol < ColCount() - 1) SetCol(lastCol);
      break;
    case Qt::Key_Down:
      if (base && baseRow + base->CellSpanY >= Row() && Row() < RowCount() - 1 && baseRow < RowCount() - 1)
        SetRow(baseRow + base->CellSpanY);
      break;
    default: break;
  }
  TStringGrid::KeyDown(key, shift);
  MoveToBaseCell();
}

bool TBaseGrid::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
  const bool result = TStringGrid::DoMouseWheelDown(shift, mousePos);
  if (lastRowFooter_ && VisibleRowCount() - FixedRows() <= Row() - TopRow() && Row() < RowCount() - 1)
    SetTopRow(TopRow() + 1);
  MoveToBaseCell();
  return result;
}

bool TBaseGrid::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
  const bool result = TStringGrid::DoMouseWheelUp(shift, mousePos);
  MoveToBaseCell();
  return result;
}

void TBaseGrid::TopLeftChanged() {
  TStringGrid::TopLeftChanged();
  // Blocks in the fixed rows and columns change their extent on screen.
  const int lastRow = std::min(TopRow() + VisibleRowCount(), RowCount() - 1);
  for (int row = TopRow(); row <= lastRow; ++row)
    for (int col = 0; col < FixedCols(); ++col)
      if (IsMergedCell(RealColIndex(col), row)) RepaintCell(col, row);
  const int lastCol = std::min(LeftCol() + VisibleColCount(), ColCount() - 1);
  for (int col = LeftCol(); col <= lastCol; ++col)
    for (int row = 0; row < FixedRows(); ++row)
      if (IsMergedCell(RealColIndex(col), row)) RepaintCell(col, row);
}

// ---------------------------------------------------------------- hooks of the derived grid

int TBaseGrid::RealColIndex(int col) const { return col; }
int TBaseGrid::DisplayColIndex(int col) const { return col; }
bool TBaseGrid::IsFixedArea(int, int) { return false; }
int TBaseGrid::NodeIndent(int) { return 0; }
bool TBaseGrid::HasNodes() { return false; }
void TBaseGrid::FooterRowHook() {}
void TBaseGrid::PrepareCellCanvas(int, int, TGridDrawState&, platform::ui::TAlignment&, TVAlignment&,
                                  platform::ui::TFont&, platform::ui::TBrush&, bool) {}

}  // namespace grid
