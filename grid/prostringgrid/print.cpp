// The grid on paper: a print job lays the cells out in column bands and
// pages with a header and a footer on every page, repeats the fixed rows
// and columns, fits the columns to the page and draws the borders.
//
// The engine works in tenths of a millimetre with y growing upwards: the
// top of the page is y = 0 and everything on it lies at negative y. Only
// drawing turns a y into the printer painter's downward coordinate.
#include <QDateTime>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>

#include "grid/celltext.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "grid/rtfreader.h"
#include "platform/ui/datetime.h"

namespace grid {
namespace {

using platform::print::EPrinter;
using platform::print::TPrinter;
using platform::ui::TPenStyle;

constexpr int kTenthsMmPerInch = 254;
constexpr int kPointsPerInch = 72;
// What a screen cell spends on its lines and text margins, left out when a
// screen size is carried to paper.
constexpr int kScreenCellInset = 4;
// The room the engine keeps between two columns besides ColumnSpacing.
constexpr int kColumnGap = 20;
// The text spacing is this part of a text line.
constexpr int kLinePartsPerSpacing = 8;
constexpr auto kTimeFormat = "hh:nn";

enum class Mode { Print = 1, CountPages = 2 };

Qt::PenStyle ToQtPenStyle(TPenStyle style) {
  switch (style) {
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

bool AtTop(TPrintPosition p) {
  return p == TPrintPosition::ppTopLeft || p == TPrintPosition::ppTopRight || p == TPrintPosition::ppTopCenter;
}

bool AtBottom(TPrintPosition p) {
  return p == TPrintPosition::ppBottomLeft || p == TPrintPosition::ppBottomRight || p == TPrintPosition::ppBottomCenter;
}

}  // namespace

QFont PrintFont(const platform::ui::TFont& font, double fit) {
  QFont result(font.Name.isEmpty() ? QFont().family() : font.Name);
  // Pixels of the print painter are tenths of a millimetre.
  result.setPixelSize(
      std::max(1, static_cast<int>(std::lround(font.Size * kTenthsMmPerInch / double(kPointsPerInch) * fit))));
  result.setBold(font.Style.Contains(platform::ui::TFontStyle::fsBold));
  result.setItalic(font.Style.Contains(platform::ui::TFontStyle::fsItalic));
  result.setUnderline(font.Style.Contains(platform::ui::TFontStyle::fsUnderline));
  result.setStrikeOut(font.Style.Contains(platform::ui::TFontStyle::fsStrikeOut));
  result.setHintingPreference(QFont::PreferNoHinting);
  return result;
}

class TProStringGrid::Private::PrintEngine {
 public:
  PrintEngine(TProStringGrid& grid, TPrinter& printer, const TGridRect& rect)
      : grid_(grid), printer_(printer), settings_(grid.d_->printSettings_), rect_(rect) {
    // Step 2 of a job: the printable page in tenths of a millimetre.
    pageWidth_ = platform::print::PixelsToTenthsMm(printer.PageWidth(), printer.PixelsPerInchX());
    pageHeight_ = platform::print::PixelsToTenthsMm(printer.PageHeight(), printer.PixelsPerInchY());
  }

  void SetRange(int fromPage, int toPage, int pageCount) {
    fromPage_ = fromPage;
    toPage_ = toPage;
    pageCount_ = pageCount;
  }

  // Lays the job out; in Mode::Print it also draws the pages of the range.
  // Returns the number of pages.
  int Run(Mode mode);

 private:
  // Each run starts from nothing, so a second job equals the first.
  void Reset(Mode mode);
  void MeasureColumns();
  void FitColumnsToPage();
  void MeasureHeaderAndFooter();
  // The columns of the next band from `col` on; returns the first column after it.
  int PlaceBand(int col);
  void PrintBand();
  // Starts a page: counts it, ejects the previous one when this one is
  // printed, tells OnPrintPage about a band's first page, draws the header
  // and footer; returns the y below them.
  int StartPage(bool bandStart);
  void EndPage(int pageTop, int y);
  void PrintRow(int row, int y, int height);
  // One cell; a cell `covered` by the merged block drawn left of it gets
  // only its borders.
  void PrintCell(int col, int row, int x, int y, int width, int height, bool cut, bool covered);
  void DrawHeaderAndFooter();
  void DrawAroundFrame(int top, int bottom);
  // The printed height of a row: its height, twice the text spacing and RowSpacing.
  int RowHeight(int row);
  // The extent of a cell's content in the print font, in tenths of a millimetre.
  QSize CellExtent(int realCol, int row);
  QString PrintedText(int realCol, int row);
  // The cell font, or a smaller one where text would be wider than room:
  // the printer's font need not be as narrow as the one the columns were
  // made for, and a character cut off at the column's end is lost. Wrapped
  // text breaks into lines instead.
  QFont FittedFont(const QString& text, int room) const;
  int ScreenToTenths(int pixels, bool vertical) const {
    return static_cast<int>(std::lround(pixels * double(kTenthsMmPerInch) / (vertical ? screenPpiY_ : screenPpiX_)));
  }
  int Spacing() const { return settings_.UseFixedWidth ? 0 : settings_.ColumnSpacing + kColumnGap; }
  bool Drawing() const { return mode_ == Mode::Print && pageNr_ >= fromPage_ && pageNr_ <= toPage_; }
  int FooterLine() const { return -pageHeight_ + footerHeight_; }
  QRect ToPainter(int left, int top, int right, int bottom) const {
    return QRect(left, -top, right - left, top - bottom);
  }

  TProStringGrid& grid_;
  TPrinter& printer_;
  const TPrintSettings& settings_;
  TGridRect rect_;
  int screenPpiX_ = platform::ui::kPixelsPerInch;
  int screenPpiY_ = platform::ui::kPixelsPerInch;
  int pageWidth_ = 0;
  int pageHeight_ = 0;
  int fromPage_ = 1;
  int toPage_ = 0;
  int pageCount_ = 0;

  // State of one run.
  Mode mode_ = Mode::CountPages;
  double fit_ = 1;
  QFont cellFont_, headerFont_, footerFont_;
  int textSpacing_ = 0;
  int headerHeight_ = 0;
  int footerHeight_ = 0;
  std::vector<int> colWidths_;  // printed width of every display column
  std::vector<int> colX_;       // x of the current band's columns
  std::vector<int> bandCols_;   // the current band's columns, repeated fixed ones first
  int pageNr_ = 0;
  bool pageOnDevice_ = false;  // a page of this job is on the printer
  bool cancelled_ = false;
  int cachedRow_ = -1;
  int cachedHeight_ = 0;
  QDateTime now_;
  std::unique_ptr<QTextDocument> richText_;
};

void TProStringGrid::Private::PrintEngine::Reset(Mode mode) {
  mode_ = mode;
  fit_ = 1;
  pageNr_ = 0;
  pageOnDevice_ = false;
  cancelled_ = false;
  cachedRow_ = -1;
  cachedHeight_ = 0;
  now_ = QDateTime::currentDateTime();
  colWidths_.assign(std::max(grid_.ColCount(), 0), 0);
  colX_.assign(colWidths_.size(), 0);
  bandCols_.clear();
}

int TProStringGrid::Private::PrintEngine::Run(Mode mode) {
  Reset(mode);
  if (rect_.Right < rect_.Left || rect_.Bottom < rect_.Top) return 0;

  // 1. Fonts at natural size for measuring.
  cellFont_ = PrintFont(settings_.Font, fit_);
  // 2. Column widths.
  MeasureColumns();
  // 3. Fitting to the page changes the widths and the fonts.
  FitColumnsToPage();
  cellFont_ = PrintFont(settings_.Font, fit_);
  headerFont_ = PrintFont(settings_.HeaderFont, fit_);
  footerFont_ = PrintFont(settings_.FooterFont, fit_);
  textSpacing_ = QFontMetrics(cellFont_).height() / kLinePartsPerSpacing;
  // 4. The owner's last word on each width.
  if (grid_.OnPrintSetColumnWidth)
    for (int c = rect_.Left; c <= rect_.Right; ++c) grid_.OnPrintSetColumnWidth(&grid_, c, colWidths_[c]);
  // 5. Header and footer.
  MeasureHeaderAndFooter();

  // 6. Column bands.
  for (int col = rect_.Left; col <= rect_.Right && !cancelled_;) {
    col = PlaceBand(col);
    PrintBand();
  }
  return pageNr_;
}

void TProStringGrid::Private::PrintEngine::MeasureColumns() {
  // The fixed columns too: later bands repeat them.
  const int repeatedFixed = settings_.RepeatFixedCols ? std::min(grid_.FixedCols(), rect_.Left) : 0;
  for (int c = 0; c <= rect_.Right; ++c) {
    if (c >= repeatedFixed && c < rect_.Left) continue;
    const int screenWidth = grid_.ColWidths(c);
    int width = 0;
    if (screenWidth <= 0) {
      width = 0;  // a column the screen does not show is not printed
    } else if (settings_.NoAutoSize) {
      width = ScreenToTenths(screenWidth - kScreenCellInset, false);
    } else if (settings_.UseFixedWidth) {
      width = settings_.FixedWidth;
    } else {
      const int realCol = grid_.RealColIndex(c);
      for (int r = rect_.Top; r <= rect_.Bottom; ++r)
        if (!grid_.IsMergedCell(realCol, r)) width = std::max(width, CellExtent(realCol, r).width());
    }
    colWidths_[c] = std::max(width, 0);
  }
}

void TProStringGrid::Private::PrintEngine::FitColumnsToPage() {
  int total = 0, spacings = 0;
  for (int c = rect_.Left; c <= rect_.Right; ++c) {
    if (grid_.ColWidths(c) <= 0) continue;
    total += colWidths_[c] + Spacing();
    spacings += Spacing();
  }
  if (settings_.FitToPage == TFitToPage::fpNever || total == spacings) return;
  double factor = double(pageWidth_ - settings_.RightSize - settings_.LeftSize - spacings) / (total - spacings);
  switch (settings_.FitToPage) {
    case TFitToPage::fpShrink: factor = std::min(factor, 1.0); break;
    case TFitToPage::fpGrow: factor = std::max(factor, 1.0); break;
    case TFitToPage::fpCustom: {
      bool allow = true;
      if (grid_.OnFitToPage) grid_.OnFitToPage(&grid_, allow);
      if (!allow) factor = 1;
      break;
    }
    default: break;
  }
  if (factor <= 0) factor = 1;  // a page narrower than its margins cannot be fitted
  if (factor == 1) return;
  fit_ = factor;
  // Rounded down: widths rounded up could add up to more than the page and
  // push the last column of a fitted grid onto a band of its own.
  for (int c = rect_.Left; c <= rect_.Right; ++c) colWidths_[c] = static_cast<int>(std::floor(colWidths_[c] * factor));
}

void TProStringGrid::Private::PrintEngine::MeasureHeaderAndFooter() {
  const std::array<TPrintPosition, 4> items = {settings_.Time, settings_.Date, settings_.PageNr, settings_.Title};
  const bool top = std::any_of(items.begin(), items.end(), AtTop);
  const bool bottom = std::any_of(items.begin(), items.end(), AtBottom);
  const int extraTitleLines = settings_.TitleText.isEmpty() ? std::max<int>(settings_.TitleLines.size() - 1, 0) : 0;

  const int headerLine = QFontMetrics(headerFont_).height();
  headerHeight_ = top ? headerLine + headerLine / kLinePartsPerSpacing + settings_.HeaderSize : settings_.HeaderSize;
  if (AtTop(settings_.Title)) headerHeight_ += extraTitleLines * headerLine;

  const int footerLine = QFontMetrics(footerFont_).height();
  const int footerRow = footerLine + footerLine / kLinePartsPerSpacing;
  footerHeight_ = bottom ? footerRow * 2 + settings_.FooterSize : footerRow + settings_.FooterSize;
  if (AtBottom(settings_.Title)) footerHeight_ += extraTitleLines * footerLine;
}

int TProStringGrid::Private::PrintEngine::PlaceBand(int col) {
  bandCols_.clear();
  int width = 0;
  // a. The fixed columns again at the left of every later band.
  if (settings_.RepeatFixedCols && col != rect_.Left && grid_.FixedCols() > 0) {
    for (int c = 0; c < grid_.FixedCols() && c < col; ++c) {
      bandCols_.push_back(c);
      if (grid_.ColWidths(c) > 0) width += colWidths_[c] + Spacing();
    }
  }
  // b. Columns while they fit between the margins; every band takes at
  // least one.
  const int room = pageWidth_ - settings_.LeftSize - settings_.RightSize;
  const int first = col;
  for (; col <= rect_.Right; ++col) {
    const int w = grid_.ColWidths(col) > 0 ? colWidths_[col] + Spacing() : 0;
    if (col != first && width + w > room) break;
    width += w;
    bandCols_.push_back(col);
  }
  // c. x positions; a hidden column takes no room.
  int x = settings_.Centered ? 0 : settings_.LeftSize;
  for (int c : bandCols_) {
    colX_[c] = x;
    if (grid_.ColWidths(c) > 0) x += colWidths_[c] + Spacing();
  }
  if (settings_.Centered) {
    const int shift = (pageWidth_ - x) / 2;
    for (int c : bandCols_) colX_[c] += shift;
  }
  return col;
}

void TProStringGrid::Private::PrintEngine::PrintBand() {
  bool firstPage = true;
  for (int row = rect_.Top; row <= rect_.Bottom && !cancelled_;) {
    int y = StartPage(firstPage);
    const int pageTop = y;
    // The fixed rows head every page but the band's first, unless the rows
    // printed start below them.
    if (settings_.RepeatFixedRows && grid_.FixedRows() > 0 && (!firstPage || rect_.Top >= grid_.FixedRows())) {
      for (int fixedRow = 0; fixedRow < grid_.FixedRows(); ++fixedRow) {
        const int h = RowHeight(fixedRow);
        if (h <= 0) continue;
        PrintRow(fixedRow, y, h);
        y -= h;
      }
    }
    // Rows until the next would reach into the footer. The first row of a
    // page prints even when it is taller than the page (cut at the footer),
    // so every page moves the job on and no run of empty pages can start.
    for (bool rowOnPage = false; row <= rect_.Bottom;) {
      const int h = RowHeight(row);
      if (rowOnPage && h > 0 && y - h < FooterLine()) break;
      if (h > 0) {
        PrintRow(row, y, h);
        y -= h;
        rowOnPage = true;
      }
      ++row;
      if (row > rect_.Bottom) break;
      bool newPage = false;
      if (rowOnPage && grid_.OnPrintNewPage) grid_.OnPrintNewPage(&grid_, newPage);
      if (newPage) break;
    }
    EndPage(pageTop, y);
    firstPage = false;
  }
}

int TProStringGrid::Private::PrintEngine::StartPage(bool bandStart) {
  ++pageNr_;
  if (Drawing()) {
    if (pageOnDevice_) printer_.NewPage();
    pageOnDevice_ = true;
    if (bandStart && grid_.OnPrintPage) {
      platform::ui::TCanvas canvas(printer_.Painter());
      grid_.OnPrintPage(&grid_, canvas, platform::ui::Rect(0, 0, pageWidth_, pageHeight_), pageNr_);
    }
    DrawHeaderAndFooter();
  }
  return -headerHeight_ - settings_.TitleSpacing;
}

void TProStringGrid::Private::PrintEngine::EndPage(int pageTop, int y) {
  if (mode_ != Mode::Print) return;
  if (grid_.OnPrintPageDone) grid_.OnPrintPageDone(&grid_);
  bool cancel = false;
  if (grid_.OnPrintCancel) grid_.OnPrintCancel(&grid_, cancel);
  if (Drawing()) DrawAroundFrame(pageTop, std::max(y, FooterLine()));
  cancelled_ = cancel;
}

void TProStringGrid::Private::PrintEngine::PrintRow(int row, int y, int height) {
  if (!Drawing()) return;
  const int bottom = std::max(y - height, FooterLine());
  const bool cut = y - height < FooterLine();
  for (std::size_t i = 0; i < bandCols_.size(); ++i) {
    const int c = bandCols_[i];
    if (grid_.ColWidths(c) <= 0) continue;
    // A block merged across columns is drawn by its leftmost cell in the
    // band, over the block's columns that follow it in the band.
    int width = colWidths_[c] + Spacing();
    bool covered = false;
    const int realCol = grid_.RealColIndex(c);
    if (grid_.IsMergedCell(realCol, row)) {
      const platform::ui::TPoint base = grid_.BaseCell(realCol, row);
      const int lastCol = base.X + grid_.CellSpan(realCol, row).X;
      const auto inBlock = [&](int bandCol) {
        const int r = grid_.RealColIndex(bandCol);
        return r >= base.X && r <= lastCol && grid_.BaseCell(r, row) == base;
      };
      covered = realCol > base.X && i > 0 && inBlock(bandCols_[i - 1]);
      for (std::size_t j = i + 1; !covered && j < bandCols_.size() && inBlock(bandCols_[j]); ++j)
        if (grid_.ColWidths(bandCols_[j]) > 0) width += colWidths_[bandCols_[j]] + Spacing();
    }
    PrintCell(c, row, colX_[c], y, width, y - bottom, cut, covered);
  }
}

void TProStringGrid::Private::PrintEngine::PrintCell(int col, int row, int x, int y, int width, int height, bool cut,
                                                     bool covered) {
  QPainter& painter = printer_.Painter();
  const int realCol = grid_.RealColIndex(col);
  TGridDrawState state;
  TAlignment hAlign = TAlignment::taLeftJustify;
  TVAlignment vAlign = TVAlignment::vtaTop;
  platform::ui::TFont font;
  TBrush brush;
  grid_.PrepareCellCanvas(col, row, state, hAlign, vAlign, font, brush, true);
  const QRect cell = ToPainter(x, y, x + width, y - height);

  // Background.
  if (!covered && brush.Style != platform::ui::TBrushStyle::bsClear && brush.Color != platform::ui::clNone)
    painter.fillRect(cell, platform::ui::ToQColor(brush.Color));

  // Content, inside the column gap and the text spacing. A merged block
  // shows its content once, in its base cell.
  const bool base = !covered && grid_.IsBaseCellAt(realCol, row);
  QRect inside = cell.adjusted(Spacing() / 2, textSpacing_, -(Spacing() - Spacing() / 2), -textSpacing_);
  int graphicWidth = 0, graphicHeight = 0;
  bool textShown = true;
  TCellVAlign graphicVAlign = TCellVAlign::vaTop;
  TCellHAlign graphicHAlign = TCellHAlign::haLeft;
  const TCellGraphic* graphic =
      settings_.PrintGraphics
          ? grid_.GetCellGraphicSize(realCol, row, graphicWidth, graphicHeight, textShown, graphicVAlign, graphicHAlign)
          : nullptr;
  if (base && graphic && graphic->CellType == TCellType::ctBitmap && !graphic->Bitmap.isNull()) {
    const QSize size(ScreenToTenths(graphicWidth, false), ScreenToTenths(graphicHeight, true));
    int gx = inside.left(), gy = inside.top();
    if (graphicHAlign == TCellHAlign::haCenter)
      gx = inside.left() + (inside.width() - size.width()) / 2;
    else if (graphicHAlign == TCellHAlign::haRight)
      gx = inside.right() + 1 - size.width();
    if (graphicVAlign == TCellVAlign::vaCenter)
      gy = inside.top() + (inside.height() - size.height()) / 2;
    else if (graphicVAlign == TCellVAlign::vaBottom)
      gy = inside.bottom() + 1 - size.height();
    painter.drawImage(QRect(QPoint(gx, gy), size), graphic->Bitmap);
    if (graphicHAlign == TCellHAlign::haLeft)
      inside.setLeft(gx + size.width() + textSpacing_);
    else if (graphicHAlign == TCellHAlign::haRight)
      inside.setRight(gx - textSpacing_);
  }
  if (base && textShown) {
    const int flagsH = hAlign == TAlignment::taCenter         ? Qt::AlignHCenter
                       : hAlign == TAlignment::taRightJustify ? Qt::AlignRight
                                                              : Qt::AlignLeft;
    const int flagsV = vAlign == TVAlignment::vtaCenter   ? Qt::AlignVCenter
                       : vAlign == TVAlignment::vtaBottom ? Qt::AlignBottom
                                                          : Qt::AlignTop;
    const QString text = PrintedText(realCol, row);
    const QFont fitted = FittedFont(text, inside.width());
    if (fitted != cellFont_ && !text.contains(QLatin1Char('\n'))) {
      // A smaller line stands on the line its neighbours stand on.
      const QFontMetrics normal(cellFont_), smaller(fitted);
      const int ascent = normal.ascent() - smaller.ascent(), descent = normal.descent() - smaller.descent();
      inside.translate(0, flagsV == Qt::AlignTop      ? ascent
                          : flagsV == Qt::AlignBottom ? -descent
                                                      : (ascent - descent) / 2);
    }
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.setFont(fitted);
    painter.setPen(platform::ui::ToQColor(font.Color));
    painter.drawText(inside, flagsH | flagsV | (grid_.WordWrap() ? Qt::TextWordWrap : 0), text);
    painter.restore();
  }

  // Borders: the sides of the border kind, without the inner sides of a
  // merged block; the ask has the last word; a cut cell has no bottom.
  TCellBorders sides;
  switch (settings_.Borders) {
    case TPrintBorders::pbSingle:
    case TPrintBorders::pbDouble:
      sides = {TCellBorder::cbTop, TCellBorder::cbLeft, TCellBorder::cbRight, TCellBorder::cbBottom};
      break;
    case TPrintBorders::pbVertical:
    case TPrintBorders::pbAroundVertical: sides = {TCellBorder::cbLeft, TCellBorder::cbRight}; break;
    case TPrintBorders::pbHorizontal:
    case TPrintBorders::pbAroundHorizontal: sides = {TCellBorder::cbTop, TCellBorder::cbBottom}; break;
    default: break;
  }
  if (grid_.IsMergedCell(realCol, row)) {
    const platform::ui::TPoint baseCell = grid_.BaseCell(realCol, row);
    const platform::ui::TPoint span = grid_.CellSpan(realCol, row);  // the cells beyond the base
    if (realCol > baseCell.X) sides.Exclude(TCellBorder::cbLeft);
    if (realCol < baseCell.X + span.X) sides.Exclude(TCellBorder::cbRight);
    if (row > baseCell.Y) sides.Exclude(TCellBorder::cbTop);
    if (row < baseCell.Y + span.Y) sides.Exclude(TCellBorder::cbBottom);
  }
  TPen pen;
  pen.Style = settings_.BorderStyle;
  grid_.GetCellPrintBorder(realCol, row, pen, sides);
  if (cut) sides.Exclude(TCellBorder::cbBottom);
  if (sides.Empty() || pen.Style == TPenStyle::psClear) return;
  painter.save();
  painter.setPen(QPen(platform::ui::ToQColor(pen.Color), std::max(pen.Width, 1), ToQtPenStyle(pen.Style)));
  const int left = cell.left(), top = cell.top(), right = cell.left() + cell.width(),
            bottom = cell.top() + cell.height();
  if (sides.Contains(TCellBorder::cbTop)) painter.drawLine(left, top, right, top);
  if (sides.Contains(TCellBorder::cbBottom)) painter.drawLine(left, bottom, right, bottom);
  if (sides.Contains(TCellBorder::cbLeft)) painter.drawLine(left, top, left, bottom);
  if (sides.Contains(TCellBorder::cbRight)) painter.drawLine(right, top, right, bottom);
  painter.restore();
}

void TProStringGrid::Private::PrintEngine::DrawAroundFrame(int top, int bottom) {
  const TPrintBorders kind = settings_.Borders;
  if (kind != TPrintBorders::pbAround && kind != TPrintBorders::pbAroundVertical &&
      kind != TPrintBorders::pbAroundHorizontal)
    return;
  if (bandCols_.empty() || bottom >= top || settings_.BorderStyle == TPenStyle::psClear) return;
  const int last = bandCols_.back();
  const int left = colX_[bandCols_.front()];
  const int right = colX_[last] + (grid_.ColWidths(last) > 0 ? colWidths_[last] + Spacing() : 0);
  QPainter& painter = printer_.Painter();
  painter.save();
  painter.setPen(QPen(Qt::black, 1, ToQtPenStyle(settings_.BorderStyle)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(ToPainter(left, top, right, bottom));
  painter.restore();
}

void TProStringGrid::Private::PrintEngine::DrawHeaderAndFooter() {
  // One text per position, each item joined to its position's text with a blank.
  std::array<QString, 7> texts;
  const auto add = [&texts](TPrintPosition position, const QString& item) {
    QString& text = texts[static_cast<int>(position)];
    if (position == TPrintPosition::ppNone) return;
    text = text.isEmpty() ? item : text + QLatin1Char(' ') + item;
  };
  const QStringList titleLines =
      settings_.TitleText.isEmpty() ? settings_.TitleLines : QStringList{settings_.TitleText};
  add(settings_.Title, titleLines.value(0));
  QString pageText = QString::number(pageNr_ + settings_.PageNumberOffset);
  if (!settings_.PageNumSep.isEmpty() && pageCount_ > 1)
    pageText += settings_.PageNumSep + QString::number(pageCount_ + settings_.MaxPagesOffset);
  add(settings_.PageNr, settings_.PagePrefix + pageText + settings_.PageSuffix);
  add(settings_.Date, platform::ui::FormatDateTime(settings_.DateFormat, now_));
  add(settings_.Time, platform::ui::FormatDateTime(QString::fromLatin1(kTimeFormat), now_));

  QPainter& painter = printer_.Painter();
  painter.save();
  const int left = settings_.LeftSize, right = pageWidth_ - settings_.RightSize;
  const auto draw = [&](TPrintPosition position, const QFont& font, int top, const QStringList& lines) {
    const QString& first = texts[static_cast<int>(position)];
    if (first.isEmpty() && lines.size() <= 1) return;
    painter.setFont(font);
    painter.setPen(platform::ui::ToQColor(position == TPrintPosition::ppNone ? platform::ui::clBlack
                                          : AtTop(position)                  ? settings_.HeaderFont.Color
                                                                             : settings_.FooterFont.Color));
    const int align =
        (position == TPrintPosition::ppTopLeft || position == TPrintPosition::ppBottomLeft)     ? Qt::AlignLeft
        : (position == TPrintPosition::ppTopRight || position == TPrintPosition::ppBottomRight) ? Qt::AlignRight
                                                                                                : Qt::AlignHCenter;
    const int lineHeight = QFontMetrics(font).height();
    QStringList shown{first};
    for (int i = 1; i < lines.size(); ++i) shown << lines[i];
    for (const QString& line : shown) {
      painter.drawText(QRect(left, top, std::max(right - left, 1), lineHeight), align | Qt::AlignTop | Qt::TextDontClip,
                       line);
      top += lineHeight;
    }
  };
  const QStringList extra = settings_.TitleText.isEmpty() ? settings_.TitleLines : QStringList();
  for (TPrintPosition p : {TPrintPosition::ppTopLeft, TPrintPosition::ppTopRight, TPrintPosition::ppTopCenter})
    draw(p, headerFont_, settings_.HeaderSize, p == settings_.Title ? extra : QStringList());
  const int footerLine = QFontMetrics(footerFont_).height();
  for (TPrintPosition p :
       {TPrintPosition::ppBottomLeft, TPrintPosition::ppBottomRight, TPrintPosition::ppBottomCenter}) {
    const QStringList lines = p == settings_.Title ? extra : QStringList();
    const int count = std::max<int>(lines.size(), 1);
    draw(p, footerFont_, pageHeight_ - settings_.FooterSize - count * footerLine, lines);
  }
  painter.restore();
}

int TProStringGrid::Private::PrintEngine::RowHeight(int row) {
  if (row == cachedRow_) return cachedHeight_;
  const int screenHeight = grid_.RowHeights(row);
  int height = 0;
  if (screenHeight <= 0) {
    cachedRow_ = row;
    cachedHeight_ = 0;  // a row the screen does not show is not printed
    return 0;
  }
  if (settings_.NoAutoSizeRow) {
    height = ScreenToTenths(screenHeight - kScreenCellInset, true);
  } else if (settings_.UseFixedHeight) {
    height = settings_.FixedHeight;
  } else if (grid_.OnPrintSetRowHeight) {
    height = settings_.FixedHeight;
    grid_.OnPrintSetRowHeight(&grid_, row, height);
  } else {
    for (int c = rect_.Left; c <= rect_.Right; ++c)
      if (grid_.ColWidths(c) > 0) height = std::max(height, CellExtent(grid_.RealColIndex(c), row).height());
  }
  cachedRow_ = row;
  cachedHeight_ = std::max(height, 0) + 2 * textSpacing_ + settings_.RowSpacing;
  return cachedHeight_;
}

QSize TProStringGrid::Private::PrintEngine::CellExtent(int realCol, int row) {
  const QFontMetrics metrics(cellFont_);
  const QStringList lines = PrintedText(realCol, row).split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  QSize extent(width, metrics.height() * std::max<int>(lines.size(), 1));
  int graphicWidth = 0, graphicHeight = 0;
  bool textShown = true;
  TCellVAlign vAlign;
  TCellHAlign hAlign;
  if (settings_.PrintGraphics &&
      grid_.GetCellGraphicSize(realCol, row, graphicWidth, graphicHeight, textShown, vAlign, hAlign)) {
    extent.rwidth() += ScreenToTenths(graphicWidth, false);
    extent.setHeight(std::max(extent.height(), ScreenToTenths(graphicHeight, true)));
  }
  return extent;
}

QFont TProStringGrid::Private::PrintEngine::FittedFont(const QString& text, int room) const {
  if (grid_.WordWrap() || room <= 0) return cellFont_;
  const auto widest = [&text](const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) width = std::max(width, metrics.horizontalAdvance(line));
    return width;
  };
  const qreal natural = widest(cellFont_);
  if (natural <= room) return cellFont_;
  // Glyph advances grow with the size only nearly in proportion: start from
  // the proportional size and step down until the text fits.
  QFont font = cellFont_;
  int size = std::max(1, static_cast<int>(std::floor(cellFont_.pixelSize() * room / natural)));
  font.setPixelSize(size);
  while (size > 1 && widest(font) > room) font.setPixelSize(--size);
  return font;
}

QString TProStringGrid::Private::PrintEngine::PrintedText(int realCol, int row) {
  const QString text = grid_.Cells(realCol, row);
  switch (grid_.d_->TextKindOf(text)) {
    case kHtmlText: return grid_.StrippedCellText(realCol, row);
    case kUnicodeText: return UnicodeCellToText(text);
    case kRtfText: {
      if (!richText_) richText_ = std::make_unique<QTextDocument>();
      ReadRtf(text, *richText_);
      return richText_->toPlainText();
    }
    default: break;
  }
  QString shown = text;
  grid_.FormatCellText(realCol, row, shown);
  // Cell lines end with CR (LF); on paper they break only in a grid that
  // shows several lines in a cell.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n?|\n"));
  shown.replace(lineBreak,
                grid_.d_->multilineCells_ || grid_.d_->wordWrap_ ? QStringLiteral("\n") : QStringLiteral(" "));
  return shown;
}

void TProStringGrid::Print(TPrinter& printer) { PrintRect(printer, TGridRect{0, 0, ColCount() - 1, RowCount() - 1}); }

void TProStringGrid::PrintRect(TPrinter& printer, const TGridRect& rect) {
  // 1. The rectangle and the orientation; 2. the page in tenths of a millimetre.
  printer.SetOrientation(d_->printSettings_.Orientation);
  const TGridRect clipped{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, ColCount() - 1),
                          std::min(rect.Bottom, RowCount() - 1)};
  Private::PrintEngine engine(*this, printer, clipped);
  // 3. Count the pages.
  const int pageCount = engine.Run(Mode::CountPages);
  if (pageCount == 0) return;
  // 4. The owner may narrow the range, or refuse the job.
  int fromPage = 1, toPage = pageCount;
  if (OnPrintStart) {
    OnPrintStart(this, pageCount, fromPage, toPage);
    if (fromPage == 0 || toPage == 0 || toPage < fromPage) return;
  }
  // 5. The job.
  engine.SetRange(fromPage, toPage, pageCount);
  printer.BeginDoc(d_->printSettings_.JobName);
  try {
    engine.Run(Mode::Print);
  } catch (...) {
    printer.EndDoc();
    throw;
  }
  if (!printer.EndDoc()) throw EPrinter("The print job failed");
}

}  // namespace grid
