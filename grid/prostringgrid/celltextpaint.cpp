// The content of one grid cell: the selected look, the shown text, the
// background picture, the selection rectangle, and the text itself by its
// kind (plain, mini-HTML, rich text, Unicode), with the sort mark of the
// header cell after it.
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <vector>

#include "grid/celltext.h"
#include "grid/griddraw.h"
#include "grid/gridlines.h"
#include "grid/gridstrings.h"
#include "grid/htmltext.h"
#include "grid/prostringgrid/cellpaint.h"
#include "grid/prostringgrid/private.h"
#include "grid/rtfreader.h"

namespace grid {
namespace {

using platform::ui::TFontStyle;
using platform::ui::TGridDrawStateItem;
using platform::ui::TGridOption;
using enum platform::ui::TAlignment;

constexpr int kSortGlyphRoom = 14;    // the header text leaves this for the mark
constexpr int kSortGlyphOffset = 10;  // from the text to the mark's centre
constexpr int kSortGlyphInset = 8;    // from the cell's edge to the mark's centre
constexpr int kResizerSize = 4;

// Letters that hang lowest below the base line in the names a list holds:
// tails, ogoneks and cedillas of Latin letters, and Greek tails.
constexpr char16_t kLowestLetters[] =
    u"gjpqy\u0105\u0119\u0104\u0118\u00E7\u015F\u03B3\u03BC\u03C1\u03C2\u03C6\u03C7\u03C8";
constexpr std::size_t kMostMeasuredFonts = 8;  // a grid paints in two or three

// How many pixel rows below the base line the lowest letters of `font` use.
// A font's descent is rounded to whole pixels, so such letters may hang a
// row lower than it says. Measuring costs a layout of the letters, so it is
// done once for each font a grid paints in.
int InkBelowBaseline(const QFont& font) {
  struct Measured {
    QString family;
    int pixelSize;
    int weight;
    bool italic;
    int below;
  };
  static std::vector<Measured> measured;  // the most recently measured last
  const QString family = font.family();
  for (const Measured& m : measured)
    if (m.pixelSize == font.pixelSize() && m.weight == font.weight() && m.italic == font.italic() && m.family == family)
      return m.below;
  const QFontMetrics metrics(font);
  const int below = std::max(metrics.descent(), metrics.boundingRect(QString::fromUtf16(kLowestLetters)).bottom() + 1);
  if (measured.size() == kMostMeasuredFonts) measured.erase(measured.begin());
  measured.push_back({family, font.pixelSize(), font.weight(), font.italic(), below});
  return below;
}

// The room a cell's text may draw in: its text rectangle with the top margin
// given back, where the accents of capitals and a line moved up show.
TRect TextRoom(TRect textRect, int topMargin) {
  textRect.Top -= topMargin;
  return textRect;
}

// How far a text drawn with `flags` in `textRect` goes up so that the lowest
// letters of its first line stay inside `room`: a cell whose height leaves
// the line no room for its tails below the top margin gives up as much of
// the margin as they need, never more than it has.
int LiftIntoRoom(const QFont& font, const TRect& textRect, unsigned flags, const TRect& room) {
  using namespace platform::ui;
  const QFontMetrics metrics(font);
  int lineTop = textRect.Top;
  if (flags & DT_SINGLELINE) {
    if (flags & DT_VCENTER) lineTop = textRect.Top + (textRect.Height() - metrics.height()) / 2;
    else if (flags & DT_BOTTOM) lineTop = textRect.Bottom - metrics.height();
  }
  const int overhang = lineTop + metrics.ascent() + InkBelowBaseline(font) - room.Bottom;
  return std::clamp(overhang, 0, std::max(lineTop - room.Top, 0));
}

}  // namespace

QTextDocument& TProStringGrid::Private::RichRenderer() {
  if (!richRenderer_) {
    richRenderer_ = std::make_unique<QTextDocument>();
    richRenderer_->setDocumentMargin(0);
  }
  return *richRenderer_;
}

bool TProStringGrid::Private::IsSortHeaderCell(int col, int row) {
  if (!sortSettings_.Show || owner.ColCount() <= 2 || owner.FixedRows() < 1 || row != sortSettings_.Row()) return false;
  if (col != sortSettings_.Column && sortIndexes_.FindIndex(col) < 0) return false;
  return owner.DisplayColIndex(col) >= owner.FixedCols() || sortSettings_.FixedCols;
}

void TProStringGrid::Private::DrawCellCore(TCanvas& canvas, CellPaint& cell) {
  using enum TGridDrawStateItem;
  const TGridRect selection = owner.Selection();

  // 1. The selected look; a header is never drawn selected, also when it is
  // all that is left of an emptied grid and the selection still covers it.
  const bool rowSelected = owner.Options().Contains(TGridOption::goRowSelect) && cell.col >= owner.FixedCols() &&
                           !cell.fixed && cell.row >= selection.Top && cell.row <= selection.Bottom;
  const bool selectedLook =
      (cell.state.Contains(gdSelected) || rowSelected) &&
      (!cell.state.Contains(gdFocused) || owner.Options().Contains(TGridOption::goDrawFocusSelected));
  cell.urlColor = urlColor_;
  if (selectedLook && showSelection_) {
    if (selectionColor_ != platform::ui::clNone) canvas.Brush.Color = selectionColor_;
    if (selectionTextColor_ != platform::ui::clNone) canvas.Font.Color = selectionTextColor_;
    cell.urlColor = selectionTextColor_;
    cell.drawnSelected = true;
  } else if (selectedLook && (!owner.hasFocus() || (cell.graphic && IsCheckBoxKind(cell.graphic->CellType)))) {
    canvas.Brush.Color = owner.Color();
    canvas.Font.Color = owner.Font().Color;
  }

  // 2. The text as shown.
  cell.text = owner.Cells(cell.realCol, cell.row);
  owner.FormatCellText(cell.realCol, cell.row, cell.text);
  if (TextKindOf(cell.text) == kFormulaText) cell.text = owner.GetStoredCell(cell.realCol, cell.row);
  bool password = false;
  owner.IsPasswordCell(cell.realCol, cell.row, password);
  if (password) FillChars(cell.text, passwordChar_);

  // 3. The background.
  DrawCellBackground(canvas, cell);

  // 4. Outside a new disjunct drag, a row (column) that is not flagged
  // keeps its own colours.
  const bool unflagged = (mouseActions_.DisjunctRowSelect && !Flagged(rowSelect_, cell.row)) ||
                         (mouseActions_.DisjunctColSelect && !Flagged(colSelect_, cell.col));
  if (!cell.fixed && unflagged && !NewDisjunctDrag()) {
    canvas.Brush.Color = owner.Color();
    canvas.Font.Color = owner.Font().Color;
    cell.urlColor = urlColor_;
    owner.GetCellColor(cell.realCol, cell.row, cell.state, canvas.Brush, canvas.Font);
  }

  // 5. The selection rectangle.
  if (selectionRectangle_ && !cell.fixed && selection.Contains(cell.col, cell.row))
    DrawSelectionRectangle(canvas, cell);

  // 6. The text rectangle, less the room the graphic takes beside the text.
  TRect textRect = cell.rect;
  textRect.Left += textMargin_.X;
  textRect.Right -= textMargin_.X;
  textRect.Top += textMargin_.Y;
  if (cell.graphic && cell.textShown) {
    const bool sideways = cell.hAlign == taLeftJustify || cell.hAlign == taRightJustify;
    if (cell.graphicHAlign == TCellHAlign::haBeforeText && sideways) textRect.Left += cell.graphicWidth;
    if (cell.graphicHAlign == TCellHAlign::haAfterText) textRect.Right -= cell.graphicWidth;
    if (cell.graphicVAlign == TCellVAlign::vaAboveText) textRect.Top += cell.graphicHeight;
    if (cell.graphicVAlign == TCellVAlign::vaUnderText) textRect.Bottom -= cell.graphicHeight;
  }

  // 7. and 8. The text by its kind, then the sort mark.
  if (!cell.graphic || cell.textShown) DrawTextOfKind(canvas, cell, textRect);
}

void TProStringGrid::Private::DrawCellBackground(TCanvas& canvas, CellPaint& cell) {
  cell.background = canvas.Brush.Color;
  const QImage& picture = backGround_.Bitmap();
  const TBackGroundCells cells = backGround_.Cells();
  const bool covered = cells == TBackGroundCells::bcAll ||
                       (cell.fixed ? cells == TBackGroundCells::bcFixed : cells == TBackGroundCells::bcNormal);
  if (picture.isNull() || !covered || cell.drawnSelected) {
    if (!cell.gradient) canvas.FillRect(cell.rect);
    return;
  }
  QPainter& painter = canvas.Painter();
  painter.save();
  canvas.IntersectClipRect(cell.rect);
  if (backGround_.Display() == TBackGroundDisplay::bdFixed) {
    canvas.Draw(backGround_.Left(), backGround_.Top(), picture);
  } else {
    // Tiles laid from the grid's origin, as if nothing were scrolled.
    const TRect whole = owner.CellRectNoMerge(cell.col, cell.row);
    const int left = whole.Left - owner.ColStart(cell.col) % picture.width();
    const int top = whole.Top - owner.RowStart(cell.row) % picture.height();
    for (int y = top; y < cell.rect.Bottom; y += picture.height())
      for (int x = left; x < cell.rect.Right; x += picture.width())
        if (x + picture.width() > cell.rect.Left && y + picture.height() > cell.rect.Top) canvas.Draw(x, y, picture);
  }
  painter.restore();
}

void TProStringGrid::Private::DrawSelectionRectangle(TCanvas& canvas, const CellPaint& cell) {
  const TGridRect selection = owner.Selection();
  const TPoint base = owner.BaseCell(cell.realCol, cell.row);
  const TPoint span = owner.CellSpan(cell.realCol, cell.row);
  const int lastCol = owner.DisplayColIndex(base.X + span.X + 1) - 1;  // the block's last column on the screen
  const TRect& r = cell.rect;
  const platform::ui::TPen saved = canvas.Pen;
  canvas.Pen = {owner.GridLineColor(), 1};
  auto line = [&](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  const bool rightEdge = lastCol >= selection.Right, bottomEdge = base.Y + span.Y >= selection.Bottom;
  if (cell.col == selection.Left) line(r.Left, r.Top, r.Left, r.Bottom);
  if (rightEdge) line(r.Right - 1, r.Top, r.Right - 1, r.Bottom);
  if (cell.row == selection.Top) line(r.Left, r.Top, r.Right, r.Top);
  if (bottomEdge) line(r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
  canvas.Pen = saved;
  if (selectionResizer_ && rightEdge && bottomEdge) {
    const platform::ui::TBrush brush = canvas.Brush;
    canvas.Brush = {owner.GridLineColor(), platform::ui::TBrushStyle::bsSolid};
    canvas.FillRect(platform::ui::Rect(r.Right - kResizerSize, r.Bottom - kResizerSize, r.Right, r.Bottom));
    canvas.Brush = brush;
  }
}

void TProStringGrid::Private::DrawTextOfKind(TCanvas& canvas, CellPaint& cell, TRect textRect) {
  switch (TextKindOf(cell.text)) {
    case kHtmlText: {
      const bool sortHeader = IsSortHeaderCell(cell.realCol, cell.row);
      if (sortHeader) textRect.Right -= kSortGlyphOffset;
      THTMLDrawSettings settings;
      settings.Images = gridImages_;
      settings.PictureContainer = pictureContainer_;
      settings.PictureCache = &pictureCache_;
      settings.URLColor = cell.urlColor;
      settings.WordWrap = wordWrap_;
      settings.Selected = cell.drawnSelected;
      settings.BlinkOn = blinkOn_;
      if (pressedHTMLButton_.cell == TGridCoord{cell.realCol, cell.row})
        settings.PressedControl = pressedHTMLButton_.id;
      THTMLDrawResult result;
      DrawHTMLText(canvas, cell.text, textRect, settings, result);
      cell.textWidth = result.XSize + 2;
      DrawSortGlyphAfterText(canvas, cell, textRect, result.XSize);
      break;
    }
    case kRtfText: DrawRtfCellText(canvas, cell, textRect); break;
    case kUnicodeText: {
      const QString wide = UnicodeCellToText(cell.text);
      unsigned flags = kHorzAlignFlags[static_cast<int>(cell.hAlign)] |
                       kVertAlignFlags[static_cast<int>(cell.vAlign)] | platform::ui::DT_NOPREFIX;
      if (wordWrap_) flags |= platform::ui::DT_WORDBREAK;
      else if (!multilineCells_) flags |= platform::ui::DT_SINGLELINE | platform::ui::DT_END_ELLIPSIS;
      if (cell.graphic) {
        TRect measured = textRect;
        platform::ui::DrawText(canvas, wide, measured, flags | platform::ui::DT_CALCRECT);
        cell.textWidth = measured.Width() + 2;
      }
      const TRect room = TextRoom(textRect, textMargin_.Y);
      platform::ui::OffsetRect(textRect, 0, -LiftIntoRoom(canvas.QtFont(), textRect, flags, room));
      platform::ui::DrawText(canvas, wide, textRect, flags, room);
      break;
    }
    default: DrawPlainCellText(canvas, cell, textRect); break;
  }
}

void TProStringGrid::Private::DrawPlainCellText(TCanvas& canvas, CellPaint& cell, TRect textRect) {
  using namespace platform::ui;
  QString text = cell.text;
  unsigned flags = DT_EDITCONTROL;
  if (LineCount(text, multilineCells_) == 1 && !wordWrap_) {
    flags = DT_SINGLELINE;
    if (enhTextSize_) flags |= DT_END_ELLIPSIS;
  }
  flags |= DT_NOPREFIX | DT_EXPANDTABS | kHorzAlignFlags[static_cast<int>(cell.hAlign)] |
           kVertAlignFlags[static_cast<int>(cell.vAlign)] | WrapFlags(wordWrap_, multilineCells_);

  // The header of the sort column leaves room for the sort mark.
  if (cell.row == 0 && cell.realCol == sortSettings_.Column && sortSettings_.Show) {
    if (cell.hAlign == taLeftJustify) textRect.Right -= kSortGlyphRoom;
    else textRect.Left += kSortGlyphRoom;
  }
  const bool sortHeader = IsSortHeaderCell(cell.realCol, cell.row);
  if (sortHeader && cell.hAlign == taCenter) OffsetRect(textRect, kSortGlyphOffset, 0);

  const TFont saved = canvas.Font;
  if (urlShow_ && IsURL(text)) {
    canvas.Font.Style.Include(TFontStyle::fsUnderline);
    canvas.Font.Color = cell.urlColor;
    if (!urlFull_) StripURLProtocol(text);
  }
  int textWidth = 0;
  if (cell.graphic || sortHeader) {
    TRect measured = textRect;
    DrawText(canvas, text, measured, flags | DT_CALCRECT);
    textWidth = measured.Width();
    cell.textWidth = textWidth + 2;
  }
  const TRect room = TextRoom(textRect, textMargin_.Y);
  OffsetRect(textRect, 0, -LiftIntoRoom(canvas.QtFont(), textRect, flags, room));
  DrawText(canvas, text, textRect, flags, room);

  // The characters the cell checker marked get a red zigzag.
  if (cell.graphic && cell.graphic->CellErrFrom > 0) {
    const QFontMetrics metrics(canvas.QtFont());
    int top = textRect.Top;
    if (cell.vAlign == TVAlignment::vtaCenter) top += (textRect.Height() - metrics.height()) / 2;
    else if (cell.vAlign == TVAlignment::vtaBottom) top = textRect.Bottom - metrics.height();
    TRect line = textRect;
    const int width = metrics.horizontalAdvance(text);
    if (cell.hAlign == taRightJustify) line.Left = textRect.Right - width;
    else if (cell.hAlign == taCenter) line.Left = textRect.Left + (textRect.Width() - width) / 2;
    DrawErrorZigzag(canvas, text, cell.graphic->CellErrFrom, cell.graphic->CellErrLen, top - textRect.Top + metrics.ascent(),
                    line);
  }
  canvas.Font = saved;
  DrawSortGlyphAfterText(canvas, cell, textRect, textWidth);
}

void TProStringGrid::Private::DrawRtfCellText(TCanvas& canvas, CellPaint& cell, const TRect& textRect) {
  if (!(cell.drawnSelected && selectionColor_ == platform::ui::clNone) && !cell.gradient) canvas.FillRect(cell.rect);
  TRect area = cell.rect;
  platform::ui::InflateRect(area, -textMargin_.X, -textMargin_.Y);
  if (area.IsEmpty()) return;
  QTextDocument& document = RichRenderer();
  document.setDefaultFont(canvas.QtFont());
  ReadRtf(cell.text, document);
  document.setTextWidth(area.Width());
  if (cell.graphic) cell.textWidth = static_cast<int>(document.idealWidth()) + 2;

  QPainter& painter = canvas.Painter();
  painter.save();
  canvas.IntersectClipRect(area);
  painter.translate(area.Left, area.Top);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, platform::ui::ToQColor(canvas.Font.Color));
  context.clip = QRectF(0, 0, area.Width(), area.Height());
  document.documentLayout()->draw(&painter, context);
  painter.restore();
}

void TProStringGrid::Private::DrawSortGlyphAfterText(TCanvas& canvas, CellPaint& cell, const TRect& textRect,
                                                     int textWidth) {
  if (!IsSortHeaderCell(cell.realCol, cell.row)) return;
  if (sortIndexes_.FindIndex(cell.realCol) >= 0 && !sortSettings_.IndexShow) return;
  const TRect& r = cell.rect;
  int x = r.Left + kSortGlyphInset;
  if (cell.hAlign == taLeftJustify) x = textRect.Left + textWidth + kSortGlyphOffset;
  else if (cell.hAlign == taRightJustify) x = textRect.Right - textWidth - kSortGlyphOffset;
  int y = r.Top + kSortGlyphInset;
  if (cell.vAlign == TVAlignment::vtaCenter) y = (r.Top + r.Bottom) / 2;
  else if (cell.vAlign == TVAlignment::vtaBottom) y = r.Bottom - kSortGlyphInset;
  owner.DrawSortGlyph(canvas, x, y, cell.realCol);
}

}  // namespace grid
