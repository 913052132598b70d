// How TProStringGrid paints: the colours a cell is drawn in, the order of
// the painting steps of one cell, the fixed-cell looks, borders, the focus
// rectangle, the frame around the grid and the column-move marker.
#include <QApplication>
#include <QPainter>

#include "grid/griddraw.h"
#include "grid/prostringgrid/cellpaint.h"
#include "grid/prostringgrid/private.h"
#include "platform/ui/frames.h"
#include "platform/ui/inplaceedit.h"

namespace grid {
namespace {

using platform::ui::TBrushStyle;
using platform::ui::TGridDrawStateItem;
using platform::ui::TGridOption;
using platform::ui::TPenMode;
using platform::ui::TPenStyle;

// The fixed cells' gradient, top to bottom.
constexpr TColor kFixedGradientFrom = 0xFFDFBF;
constexpr TColor kFixedGradientTo = 0xFFF4EA;
constexpr int kFixedGradientSteps = 10;
constexpr TColor kLight = 0xFFFFFF;
constexpr TColor kFrameColor = 0xC0C0C0;  // the line inside the grid's edge
constexpr int kTreeLineOffset = 8;       // the middle of a node box from the cell's inside
// The focus frame round the current row: wide enough to see at a glance in
// any grid, narrow enough to leave a 21-pixel row's text clear.
constexpr int kFocusFrameWidth = 2;

bool InCellList(const TIntList& list, int col, int row) {
  const int packed = PackCell(col, row);
  for (int i = 0; i < list.Count(); ++i)
    if (list.Items(i) == packed) return true;
  return false;
}

// Holds the answer of HasNodes for the length of a paint.
class NodesAnswered {
 public:
  NodesAnswered(std::optional<bool>& answer, bool hasNodes) : answer_(answer) { answer_ = hasNodes; }
  ~NodesAnswered() { answer_.reset(); }
  NodesAnswered(const NodesAnswered&) = delete;
  NodesAnswered& operator=(const NodesAnswered&) = delete;

 private:
  std::optional<bool>& answer_;
};

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

}  // namespace

TColor TProStringGrid::FixedGradientFrom() const { return kFixedGradientFrom; }
TColor TProStringGrid::FixedGradientTo() const { return kFixedGradientTo; }

// ---------------------------------------------------------------- the whole grid

void TProStringGrid::Paint(TCanvas& canvas) {
  if (d_->updateCount_ >= 1) return;
  const NodesAnswered nodes(d_->paintHasNodes_, HasNodes());
  canvas.Pen.Style = TPenStyle::psSolid;
  TBaseGrid::Paint(canvas);
  if (EditorMode() && InplaceEditor() && InplaceEditor()->isVisible()) {
    const bool lines = Options().Contains(TGridOption::goHorzLine) || Options().Contains(TGridOption::goVertLine);
    canvas.Pen.Color = GridLineWidth() >= 1 && lines ? GridLineColor() : Color();
    const TBrushStyle saved = canvas.Brush.Style;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Rectangle(MergedCellRect(Col(), Row()));
    canvas.Brush.Style = saved;
  }
  d_->DrawPanMark(canvas);
  canvas.Pen.Color = platform::ui::clBlack;
}

void TProStringGrid::DrawColumnMoveMarker(TCanvas& canvas, int x) {
  const platform::ui::TPen saved = canvas.Pen;
  canvas.Pen = {platform::ui::clBlack, 1, TPenStyle::psDot, TPenMode::pmNotXor};
  const int bottom = std::min(CellRectNoMerge(0, RowCount() - 1).Bottom, ClientHeight());
  Line(canvas, x, 0, x, bottom);
  canvas.Pen = saved;
}

void TProStringGrid::Private::DrawNonClientFrame() {
  // A grid with a border (its frame) and neither the flat look nor a lock.
  const bool soft = look_ == TGridLook::glSoft || look_ == TGridLook::glQuarn;
  if (updateCount_ != 0 || !soft || owner.frameShape() == QFrame::NoFrame || flat_) return;
  QPainter painter(&owner);
  TCanvas canvas(painter);
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = kFrameColor;
  canvas.FrameRect(platform::ui::Rect(1, 1, owner.width() - 1, owner.height() - 1));
  if (QWidget* parent = owner.parentWidget()) {
    canvas.Brush.Color = platform::ui::FromQColor(parent->palette().color(parent->backgroundRole()));
    canvas.FrameRect(platform::ui::Rect(0, 0, owner.width(), owner.height()));
  }
}

// ---------------------------------------------------------------- colours of a cell

bool TProStringGrid::Private::NewDisjunctDrag() const {
  const bool disjunct =
      mouseActions_.DisjunctRowSelect || mouseActions_.DisjunctColSelect || mouseActions_.DisjunctCellSelect;
  return disjunct && owner.GridState() == platform::ui::TGridState::gsSelecting &&
         (QApplication::mouseButtons() & Qt::LeftButton) && !(QApplication::keyboardModifiers() & Qt::ControlModifier);
}

bool TProStringGrid::Private::CellSelectedByPrepare(int col, int row, TGridDrawState state) {
  const bool drag = NewDisjunctDrag();
  const bool stateSelected = state.Contains(TGridDrawStateItem::gdSelected);
  bool selected = false;
  if (mouseActions_.DisjunctRowSelect) {
    selected = (Flagged(rowSelect_, row) && !(drag && row == owner.Row())) || (drag && stateSelected);
  } else if (mouseActions_.DisjunctColSelect) {
    selected = (Flagged(colSelect_, col) && !(drag && col == owner.Col())) || (drag && stateSelected);
  } else {
    selected = owner.Selection().Contains(col, row) || (drag && stateSelected);
  }
  if (mouseActions_.DisjunctCellSelect && InCellList(cellSelect_, col, row)) selected = true;
  return selected;
}

void TProStringGrid::PrepareCellCanvas(int col, int row, TGridDrawState& state, TAlignment& hAlign,
                                       TVAlignment& vAlign, TFont& font, TBrush& brush, bool print) {
  const int realCol = RealColIndex(col);
  const bool inFixedLines = col < FixedCols() || row < FixedRows() || d_->HeaderRowWithoutData(row);

  // 1. The font of the cell's area.
  if (print) font = d_->printSettings_.Font;
  else font = inFixedLines ? d_->fixedFont_ : Font();

  // 2. The cell's own colours and font.
  brush.Color = platform::ui::clNone;
  brush.Style = TBrushStyle::bsSolid;
  if (HasCellProperties(realCol, row)) CellProperties(realCol, row)->ApplyTo(brush, font);

  // 3. The grid colour, or the band of a data row.
  if (brush.Color == platform::ui::clNone) {
    brush.Color = Color();
    const bool dataCell = col >= FixedCols() && col < ColCount() - d_->fixedRightCols_ && row >= FixedRows() &&
                          row < RowCount() - d_->fixedFooters_;
    if (d_->bands_.Active() && (!print || d_->bands_.Print) && d_->bands_.Period() > 0 && dataCell)
      brush.Color = (row - FixedRows()) % d_->bands_.Period() < d_->bands_.PrimaryLength()
                        ? d_->bands_.PrimaryColor()
                        : d_->bands_.SecondaryColor();
  }

  // 4. Fixed cells on the screen.
  const bool fixed = inFixedLines || IsFixedArea(realCol, row);
  if (fixed && !print) {
    // The floating footer shows the last row in its own colour.
    const bool footerRow = LastRowFooter() && row == RowCount() - 1;
    brush.Color = footerRow ? d_->floatingFooter_.Color() : FixedColor();
    font.Color = d_->fixedFont_.Color;
    state.Include(TGridDrawStateItem::gdFixed);
    // Also the header of an emptied grid, which the selection may still cover.
    state.Exclude(TGridDrawStateItem::gdSelected);
  }

  // 5. The colour ask has the last word of the defaults.
  if (print) GetCellPrintColor(realCol, row, state, brush, font);
  else GetCellColor(realCol, row, state, brush, font);

  // 6. The selection, on the screen.
  if (!print && !fixed && d_->showSelection_ && d_->CellSelectedByPrepare(col, row, state)) {
    if (d_->selectionColor_ != platform::ui::clNone) brush.Color = d_->selectionColor_;
    if (d_->selectionTextColor_ != platform::ui::clNone) font.Color = d_->selectionTextColor_;
    state.Include(TGridDrawStateItem::gdSelected);
  }

  // 7. Alignments.
  GetCellAlign(realCol, row, hAlign, vAlign);
}

// ---------------------------------------------------------------- one cell

void TProStringGrid::DrawCellText(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) {
  using enum TGridDrawStateItem;
  // 1. The wrapping flags follow Multilinecells when the text is drawn.
  // 2. The cell's place in the store.
  Private::CellPaint cell;
  cell.col = col;
  cell.realCol = RealColIndex(col);
  cell.row = row;
  cell.rect = rect;
  cell.state = state;

  // 3. Colours, font, alignments and the graphic.
  PrepareCellCanvas(col, row, cell.state, cell.hAlign, cell.vAlign, canvas.Font, canvas.Brush, false);
  cell.fixed = cell.state.Contains(gdFixed);
  cell.graphic = GetCellGraphicSize(cell.realCol, row, cell.graphicWidth, cell.graphicHeight, cell.textShown,
                                    cell.graphicVAlign, cell.graphicHAlign);

  // 4. An unfocused selected cell without a selection colour of its own.
  if (cell.state.Contains(gdSelected) && !cell.state.Contains(gdFocused) && d_->selectionColor_ == platform::ui::clNone)
    canvas.Brush.Color = platform::ui::clHighlight;

  // 5. Zoom.
  canvas.Font.Size += d_->zoomDelta_;

  // 6. The row indicator in front of the current row.
  if (col == 0 && row == Row() && FixedCols() > 0 && !d_->rowIndicator_.isNull()) {
    canvas.DrawTransparent(cell.rect.Left, cell.rect.Top + (cell.rect.Height() - d_->rowIndicator_.height()) / 2,
                           d_->rowIndicator_);
    cell.rect.Left += d_->rowIndicator_.width();
  }

  // 7. The fixed-cell gradient.
  const TColor savedBrush = canvas.Brush.Color, savedFont = canvas.Font.Color;
  if (cell.fixed && d_->look_ == TGridLook::glQuarn && !d_->flat_) {
    d_->gradients_.Draw(canvas, kFixedGradientFrom, kFixedGradientTo, kFixedGradientSteps, false, cell.rect);
    cell.gradient = true;
  }

  // 8. The cell's content. Graphics sit inside the lines as the text does.
  const TRect inside = cell.rect;
  d_->DrawCellCore(canvas, cell);
  canvas.Brush.Color = savedBrush;
  canvas.Font.Color = savedFont;

  // 9. Borders, on the cell's whole rectangle.
  platform::ui::InflateRect(cell.rect, 1, 1);
  d_->DrawCellBorders(canvas, cell);

  // 10. The look of fixed cells.
  d_->DrawFixedEdges(canvas, cell);

  // 11. Tree lines in front of the rows of a node, in the nodes' column.
  if (cell.realCol == 0 && row >= FixedRows() && d_->cellNode_.ShowTree() && HasNodes()) d_->DrawTreeLine(canvas, cell);

  // 12. The graphic.
  if (cell.graphic) d_->DrawCellGraphic(canvas, cell, inside);

  // 13. The owner's painting.
  if (OnDrawCell)
    OnDrawCell(this, canvas, col, row,
               platform::ui::Rect(cell.rect.Left + 1, cell.rect.Top + 1, cell.rect.Right - GridLineWidth(),
                                  cell.rect.Bottom - GridLineWidth()),
               cell.state);
  if (OnCustomCellDraw) OnCustomCellDraw(this, canvas, col, row, cell.state, cell.rect, false);

  // 14. The focus, so that the grid the keys act on stands out: a focus
  // rectangle on the current cell, or a frame round the whole current row
  // when the grid selects rows (the selection alone looks the same in a
  // grid without the focus).
  if (d_->hideFocusRect_ || cell.fixed || !hasFocus()) return;
  if (Options().Contains(TGridOption::goRowSelect)) {
    if (row == Row()) d_->DrawRowFocusFrame(canvas, cell);
    return;
  }
  const bool current = Col() < ColCount() && BaseCell(RealColIndex(Col()), Row()) == TPoint{cell.realCol, row};
  if (current) {
    TRect focus = cell.rect;
    platform::ui::InflateRect(focus, -GridLineWidth(), -GridLineWidth());
    canvas.DrawFocusRect(focus);
  }
}

void TProStringGrid::Private::DrawCellBorders(TCanvas& canvas, const CellPaint& cell) {
  TPen pen = canvas.Pen;
  TCellBorders borders;
  owner.GetCellBorder(cell.realCol, cell.row, pen, borders);
  if (borders.Empty()) return;
  TPen left = pen, top = pen, right = pen, bottom = pen;
  if (owner.OnGetCellBorderProp) owner.OnGetCellBorderProp(&owner, cell.row, cell.realCol, left, top, right, bottom);
  const TPen saved = canvas.Pen;
  const TRect& r = cell.rect;
  if (borders.Contains(TCellBorder::cbTop)) {
    canvas.Pen = top;
    Line(canvas, r.Left, r.Top, r.Right, r.Top);
  }
  if (borders.Contains(TCellBorder::cbLeft)) {
    canvas.Pen = left;
    Line(canvas, r.Left, r.Top, r.Left, r.Bottom);
  }
  if (borders.Contains(TCellBorder::cbRight)) {
    canvas.Pen = right;
    Line(canvas, r.Right - 1, r.Top, r.Right - 1, r.Bottom);
  }
  if (borders.Contains(TCellBorder::cbBottom)) {
    canvas.Pen = bottom;
    Line(canvas, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
  }
  canvas.Pen = saved;
}

void TProStringGrid::Private::DrawFixedEdges(TCanvas& canvas, const CellPaint& cell) {
  if (!cell.fixed) return;
  const TColor dark = HalfColor(owner.FixedColor());
  const TPen saved = canvas.Pen;
  canvas.Pen = {dark, 1};
  TRect r = cell.rect;

  if (flat_) {
    // A flat grid separates its right fixed columns with plain lines.
    const bool rightFixed = cell.col >= owner.ColCount() - fixedRightCols_;
    if (rightFixed && look_ != TGridLook::glClassic) {
      if (owner.Options().Contains(TGridOption::goFixedVertLine)) Line(canvas, r.Left, r.Top, r.Left, r.Bottom);
      if (owner.Options().Contains(TGridOption::goFixedHorzLine))
        Line(canvas, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
    }
    canvas.Pen = saved;
    return;
  }

  // Dark below, light above and on the left, just inside the cell.
  auto softLines = [&] {
    Line(canvas, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
    canvas.Pen.Color = kLight;
    canvas.MoveTo(r.Right - 1, r.Top + 1);
    canvas.LineTo(r.Left + 1, r.Top + 1);
    canvas.LineTo(r.Left + 1, r.Bottom - 1);
    canvas.Pen.Color = dark;
  };
  switch (look_) {
    case TGridLook::glQuarn:
      platform::ui::InflateRect(r, 1, 1);
      r.Bottom -= 1;
      softLines();
      break;
    case TGridLook::glSoft:
      platform::ui::InflateRect(r, 1, 1);
      r.Bottom -= 1;
      if (owner.Options().Contains(TGridOption::goFixedHorzLine)) softLines();
      if (owner.Options().Contains(TGridOption::goFixedVertLine)) {
        Line(canvas, r.Right - 2, r.Top, r.Right - 2, r.Bottom - 1);
        canvas.Pen.Color = kLight;
        Line(canvas, r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
      }
      break;
    case TGridLook::glClassic: {
      TRect edge = r;
      platform::ui::DrawEdge(canvas, edge, platform::ui::BDR_RAISEDINNER, platform::ui::BF_LEFT | platform::ui::BF_TOP);
      edge = r;
      platform::ui::DrawEdge(canvas, edge, platform::ui::EDGE_RAISED, platform::ui::BF_RIGHT | platform::ui::BF_BOTTOM);
      canvas.Pen = {dark, 1};
      Line(canvas, r.Right - 2, r.Top, r.Right - 2, r.Bottom - 1);
      Line(canvas, r.Left, r.Bottom - 2, r.Right - 1, r.Bottom - 2);
      break;
    }
    case TGridLook::glStandard: break;
  }
  canvas.Pen = saved;
}

void TProStringGrid::Private::DrawRowFocusFrame(TCanvas& canvas, const CellPaint& cell) {
  // Inside the row's grid lines. Each cell of the row draws its piece: the
  // top and bottom bands run over the lines between the cells, the first
  // column on the screen closes the frame on the left and the last data
  // column on the right.
  const TRect& r = cell.rect;
  const int line = owner.GridLineWidth();
  const bool first = cell.col == owner.LeftCol(), last = cell.col == owner.ColCount() - 1 - fixedRightCols_;
  const int left = r.Left, right = last ? r.Right - line : r.Right;
  const int top = r.Top, bottom = r.Bottom - line;
  const TBrush saved = canvas.Brush;
  canvas.Brush.Color = FocusFrameColor(cell.background);
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.FillRect(platform::ui::Rect(left, top, right, top + kFocusFrameWidth));
  canvas.FillRect(platform::ui::Rect(left, bottom - kFocusFrameWidth, right, bottom));
  if (first) canvas.FillRect(platform::ui::Rect(left, top, left + kFocusFrameWidth, bottom));
  if (last) canvas.FillRect(platform::ui::Rect(right - kFocusFrameWidth, top, right, bottom));
  canvas.Brush = saved;
}

void TProStringGrid::Private::DrawTreeLine(TCanvas& canvas, const CellPaint& cell) {
  const int position = NodePosition(cell.row);
  if (position == 0) return;
  const TRect& r = cell.rect;
  // Under the middle of the node boxes, with a stub towards the row's text.
  const int x = r.Left + 1 - owner.NodeIndent(cell.row) + kTreeLineOffset;
  const int middle = (r.Top + r.Bottom) / 2;
  const TPen saved = canvas.Pen;
  canvas.Pen = {cellNode_.Color, 1};
  Line(canvas, x, r.Top, x, position == 1 ? middle + 1 : r.Bottom);
  Line(canvas, x, middle, x + kTreeLineOffset, middle);
  canvas.Pen = saved;
}

}  // namespace grid
