/*
 * Turns the canvas's Pen, Brush and Font into QPainter calls while keeping the platform's pixel
 * rules. Fills and frames treat Right and Bottom as outside the rectangle. Thin lines are plotted
 * pixel by pixel, so the end point stays out and dash patterns land on exact pixels. Text is
 * placed by its top-left corner. Methods that use Pen.Mode set the painter's composition mode just
 * before drawing; the line, polygon, rounded-rectangle and focus-frame methods put SourceOver back
 * afterwards. Rectangle and Polyline draw through LineTo and then restore penPos_, so the caller's
 * pen position survives them.
 */
#include "platform/ui/canvas.h"

#include <QApplication>
#include <QFontMetrics>
#include <cstdlib>

#include "platform/ui/paintmemo.h"

namespace platform::ui {
namespace {

// pmCopy, and any value not listed, draws normally. The other modes become Qt raster operations:
// pmNot inverts the destination whatever the pen colour, and pmXor drawn twice restores the
// pixels.
QPainter::CompositionMode CompositionFor(TPenMode mode) {
  switch (mode) {
    case TPenMode::pmNot: return QPainter::RasterOp_NotDestination;
    case TPenMode::pmXor: return QPainter::RasterOp_SourceXorDestination;
    case TPenMode::pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case TPenMode::pmCopy: break;
  }
  return QPainter::CompositionMode_SourceOver;
}

// On/off run lengths of the dashed cosmetic pens.
std::vector<int> DashPattern(TPenStyle style) {
  // psSolid, psClear and psInsideFrame give an empty pattern, which PatternOn treats as always on.
  switch (style) {
    case TPenStyle::psDash: return {18, 6};
    case TPenStyle::psDot: return {3, 3};
    case TPenStyle::psDashDot: return {9, 6, 3, 6};
    case TPenStyle::psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

// Whether dash step `step` is drawn. The step is wrapped into one period and walked through the
// runs, with even-indexed runs on. For psDashDot {9, 6, 3, 6} the period is 24. Step 30 wraps to
// 6, inside the first run, so it is on. Step 12 leaves 3 after the first run, inside the 6-pixel
// gap, so it is off.
bool PatternOn(const std::vector<int>& pattern, int step) {
  if (pattern.empty()) return true;
  int period = 0;
  for (int run : pattern) period += run;
  int pos = step % period;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pos < pattern[i]) return i % 2 == 0;
    pos -= pattern[i];
  }
  return true;
}

Qt::BrushStyle QtBrushStyle(TBrushStyle style) {
  switch (style) {
    case TBrushStyle::bsSolid: return Qt::SolidPattern;
    case TBrushStyle::bsClear: return Qt::NoBrush;
    case TBrushStyle::bsHorizontal: return Qt::HorPattern;
    case TBrushStyle::bsVertical: return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal: return Qt::BDiagPattern;
    case TBrushStyle::bsBDiagonal: return Qt::FDiagPattern;
    case TBrushStyle::bsCross: return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

QBrush ToQBrush(const TBrush& brush) { return QBrush(ToQColor(brush.Color), QtBrushStyle(brush.Style)); }

}  // namespace

// An empty Name takes the application font's family. The pixel size is held at least 1, so a zero
// or negative Size still gives a usable QFont.
QFont TFont::ToQFont() const {
  QFont font(Name.isEmpty() ? QApplication::font().family() : Name);
  font.setPixelSize(std::max(1, PixelHeight()));
  font.setBold(Style.Contains(TFontStyle::fsBold));
  font.setItalic(Style.Contains(TFontStyle::fsItalic));
  font.setUnderline(Style.Contains(TFontStyle::fsUnderline));
  font.setStrikeOut(Style.Contains(TFontStyle::fsStrikeOut));
  return font;
}

// Antialiasing is off so edges land on whole pixels as the layout expects; text keeps its
// smoothing.
TCanvas::TCanvas(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

// The cache is rebuilt whenever any TFont field differs from the last one converted, colour and
// orientation included, because operator== compares the whole struct. The mutable members let this
// const accessor refill it.
const QFont& TCanvas::QtFont() const {
  if (!qtFontMade_ || !(qtFontOf_ == Font)) {
    qtFontOf_ = Font;
    qtFont_ = Font.ToQFont();
    qtFontMade_ = true;
  }
  return qtFont_;
}

void TCanvas::ApplyPenMode() { painter_.setCompositionMode(CompositionFor(Pen.Mode)); }

void TCanvas::FillRect(const TRect& r) {
  // A clear brush fills nothing. SourceOver is set so a pen mode left by earlier drawing never
  // applies to a fill.
  if (r.IsEmpty() || Brush.Style == TBrushStyle::bsClear) return;
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // A plain colour takes the painter's quicker road.
  if (Brush.Style == TBrushStyle::bsSolid) painter_.fillRect(r.ToQRect(), ToQColor(Brush.Color));
  else painter_.fillRect(r.ToQRect(), ToQBrush(Brush));
}

// Draws the border in the brush colour, not the pen, as four one-pixel strips inside r. For
// {0,0,10,5} the top row is y 0, the bottom row y 4, and the sides x 0 and x 9.
void TCanvas::FrameRect(const TRect& r) {
  if (r.IsEmpty()) return;
  const QColor color = ToQColor(Brush.Color);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(QRect(r.Left, r.Top, r.Width(), 1), color);
  painter_.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), color);
  painter_.fillRect(QRect(r.Left, r.Top, 1, r.Height()), color);
  painter_.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), color);
}

void TCanvas::Rectangle(const TRect& r) {
  if (r.IsEmpty()) return;
  if (Pen.Style == TPenStyle::psClear) {
    // Without a pen the filled area is one pixel smaller on the right and bottom.
    FillRect({r.Left, r.Top, r.Right - 1, r.Bottom - 1});
    return;
  }
  // w is the pen width with 0 treated as 1. The brush fills what lies inside the outline: for
  // {0,0,10,10} and w 1 that is {1,1,9,9}.
  const int w = std::max(1, Pen.Width);
  const bool thinSolidPen = Pen.Width <= 1 && Pen.Style == TPenStyle::psSolid;
  // Only a plain copy pen and a solid brush of the same colour may merge into one fill; a raster
  // pen mode needs the outline drawn separately.
  if (thinSolidPen && Pen.Mode == TPenMode::pmCopy && Brush.Style == TBrushStyle::bsSolid && Pen.Color == Brush.Color) {
    // Outline and inside in one colour: the whole rectangle at once.
    FillRect(r);
    return;
  }
  FillRect({r.Left + w, r.Top + w, r.Right - w, r.Bottom - w});
  if (thinSolidPen) {
    // The four sides the lines below would draw, each pixel once.
    const QColor color = ToQColor(Pen.Color);
    ApplyPenMode();
    // Each side starts or stops one pixel short, so every corner pixel is covered once and an XOR
    // or NOT pen does not cancel itself. The top covers x Left..Right-2, the right side y
    // Top..Bottom-2, the bottom x Left+1..Right-1, and the left side y Top+1..Bottom-1.
    painter_.fillRect(QRect(r.Left, r.Top, r.Width() - 1, 1), color);
    painter_.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height() - 1), color);
    painter_.fillRect(QRect(r.Left + 1, r.Bottom - 1, r.Width() - 1, 1), color);
    painter_.fillRect(QRect(r.Left, r.Top + 1, 1, r.Height() - 1), color);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return;
  }
  // Wide or dashed pens go round the corners with LineTo, and i % 4 closes the outline back on the
  // first corner.
  const TPoint corners[] = {{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}};
  const TPoint saved = penPos_;
  MoveTo(corners[0].X, corners[0].Y);
  for (int i = 1; i <= 4; ++i) LineTo(corners[i % 4].X, corners[i % 4].Y);
  // LineTo leaves out the closing corner's last pixel; the start pixel was drawn first.
  penPos_ = saved;
}

// A pen of width 0 or 1 becomes Qt's width-0 cosmetic pen, one pixel wide. The QRect is one pixel
// narrower and shorter than r: {0,0,10,10} gives QRect(0,0,9,9).
void TCanvas::Ellipse(const TRect& r) {
  if (r.IsEmpty()) return;
  ApplyPenMode();
  painter_.setBrush(ToQBrush(Brush));
  if (Pen.Style == TPenStyle::psClear) painter_.setPen(Qt::NoPen);
  else painter_.setPen(QPen(ToQColor(Pen.Color), Pen.Width <= 1 ? 0 : Pen.Width));
  painter_.drawEllipse(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TCanvas::RoundRect(const TRect& r, int ellipseWidth, int ellipseHeight) {
  // A zero or negative corner size falls back to Rectangle and its exact pixel rules. Qt takes
  // radii, half the ellipse size, so 8 by 6 gives radii 4 and 3.
  if (ellipseWidth <= 0 || ellipseHeight <= 0) {
    Rectangle(r);
    return;
  }
  if (r.IsEmpty()) return;
  ApplyPenMode();
  painter_.setBrush(ToQBrush(Brush));
  if (Pen.Style == TPenStyle::psClear) painter_.setPen(Qt::NoPen);
  else painter_.setPen(QPen(ToQColor(Pen.Color), Pen.Width <= 1 ? 0 : Pen.Width));
  painter_.drawRoundedRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1), ellipseWidth / 2.0, ellipseHeight / 2.0);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A solid line along an axis becomes one fillRect span. Every other line is plotted with
// Bresenham's integer steps, one pixel at a time, so a dash pattern counts real pixel positions.
void TCanvas::StraightOrBresenham(TPoint from, TPoint to) {
  const QColor color = ToQColor(Pen.Color);
  const std::vector<int> pattern = Pen.Style == TPenStyle::psSolid ? std::vector<int>() : DashPattern(Pen.Style);
  if (pattern.empty() && from.Y == to.Y) {  // one span, the end point left out
    // A line from (5,2) to (2,2) fills x 3..5 and leaves out the end point at x 2.
    painter_.fillRect(to.X > from.X ? QRect(from.X, from.Y, to.X - from.X, 1) : QRect(to.X + 1, from.Y, from.X - to.X, 1), color);
    return;
  }
  if (pattern.empty() && from.X == to.X) {
    painter_.fillRect(to.Y > from.Y ? QRect(from.X, from.Y, 1, to.Y - from.Y) : QRect(from.X, to.Y + 1, 1, from.Y - to.Y), color);
    return;
  }
  // dy is kept negative so that err = dx + dy balances the two axes; e2 then decides whether x, y
  // or both advance.
  const int dx = std::abs(to.X - from.X), sx = from.X < to.X ? 1 : -1;
  const int dy = -std::abs(to.Y - from.Y), sy = from.Y < to.Y ? 1 : -1;
  int err = dx + dy;
  int x = from.X, y = from.Y;
  // The loop stops on reaching `to` without plotting it. From (0,0) to (3,1) it plots (0,0), (1,0)
  // and (2,1), then ends at (3,1).
  for (int step = 0; x != to.X || y != to.Y; ++step) {
    if (PatternOn(pattern, step)) painter_.fillRect(QRect(x, y, 1, 1), color);
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

void TCanvas::WideLine(TPoint from, TPoint to) {
  // A wide pen is drawn solid with round ends and joins, whatever Pen.Style says.
  QPen pen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter_.setPen(pen);
  painter_.drawLine(from.X, from.Y, to.X, to.Y);
}

void TCanvas::LineTo(int x, int y) {
  const TPoint to{x, y};
  // A clear pen draws nothing but still moves the pen position.
  if (Pen.Style != TPenStyle::psClear) {
    ApplyPenMode();
    if (Pen.Width > 1) WideLine(penPos_, to);
    else StraightOrBresenham(penPos_, to);
    // SourceOver is put back so the pen mode does not reach later fills and text.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  penPos_ = to;
}

// Each segment leaves out its end point. An inner point is therefore drawn once, as the start of
// the next segment, and the last point is not drawn. The pen position is restored afterwards.
void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  const TPoint saved = penPos_;
  MoveTo(points[0].X, points[0].Y);
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
  penPos_ = saved;
}

// Fewer than two points draw nothing. Qt's drawPolygon closes the outline back to the first point.
void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.size() < 2) return;
  QPolygon polygon;
  for (const TPoint& p : points) polygon << QPoint(p.X, p.Y);
  ApplyPenMode();
  painter_.setBrush(ToQBrush(Brush));
  if (Pen.Style == TPenStyle::psClear) painter_.setPen(Qt::NoPen);
  else painter_.setPen(QPen(ToQColor(Pen.Color), Pen.Width <= 1 ? 0 : Pen.Width));
  painter_.drawPolygon(polygon);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// XOR with white inverts each dot, so a second call on the same r restores the pixels. Dots fall
// on every second pixel. The sides start two below Top and stop above the bottom row, so no pixel
// is touched twice. The Height and Width checks keep a one-pixel frame from XOR-ing the same row
// or column twice.
void TCanvas::DrawFocusRect(const TRect& r) {
  if (r.IsEmpty()) return;
  painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  const QColor white(255, 255, 255);
  auto dot = [&](int x, int y) { painter_.fillRect(QRect(x, y, 1, 1), white); };
  for (int x = r.Left; x < r.Right; x += 2) {
    dot(x, r.Top);
    if (r.Height() > 1) dot(x, r.Bottom - 1);
  }
  for (int y = r.Top + 2; y < r.Bottom - 1; y += 2) {
    dot(r.Left, y);
    if (r.Width() > 1) dot(r.Right - 1, y);
  }
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::TextOut(int x, int y, const QString& text) {
  const QFont& font = QtFont();
  const QFontMetrics metrics(font);
  // A non-zero angle turns the painter about (x, y) and draws the text again at the origin with
  // Orientation cleared, then restores both. Qt turns clockwise for positive angles on a y-down
  // surface, so 900 tenths becomes rotate(-90) and the text runs upwards. Any multiple of 3600
  // counts as unrotated. The pen position still advances along x only.
  if (const int orientation = Font.Orientation; orientation % 3600 != 0) {
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-orientation / 10.0);
    Font.Orientation = 0;
    TextOut(0, 0, text);
    Font.Orientation = orientation;
    painter_.restore();
    penPos_ = {x + metrics.horizontalAdvance(text), y};
    return;
  }
  // The brush fills the text's box, its advance width by the line height from (x, y), before the
  // text is drawn over it.
  if (Brush.Style != TBrushStyle::bsClear)
    FillRect(Bounds(x, y, metrics.horizontalAdvance(text), metrics.height()));
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.setFont(font);
  painter_.setPen(ToQColor(Font.Color));
  // drawText places text on its base line, so the ascent is added to position the text by its top.
  painter_.drawText(x, y + metrics.ascent(), text);
  penPos_ = {x + metrics.horizontalAdvance(text), y};
}

// The clip is narrowed inside save/restore, so the caller's clip returns afterwards. Once r is
// filled, the brush is cleared so TextOut does not fill the text's own box again; it is then
// restored.
void TCanvas::TextRect(const TRect& r, int x, int y, const QString& text) {
  painter_.save();
  painter_.setClipRect(r.ToQRect(), Qt::IntersectClip);
  if (Brush.Style != TBrushStyle::bsClear) FillRect(r);
  const TBrushStyle style = Brush.Style;
  Brush.Style = TBrushStyle::bsClear;
  TextOut(x, y, text);
  Brush.Style = style;
  painter_.restore();
}

int TCanvas::TextWidth(const QString& text) const { return QFontMetrics(QtFont()).horizontalAdvance(text); }

// The height is the font's line height; the text itself is not measured.
int TCanvas::TextHeight(const QString&) const { return QFontMetrics(QtFont()).height(); }

void TCanvas::Draw(int x, int y, const QImage& image) {
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.drawImage(x, y, image);
}

void TCanvas::StretchDraw(const TRect& r, const QImage& image) {
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.drawImage(r.ToQRect(), image);
}

void TCanvas::DrawTransparent(int x, int y, const QImage& image, TColor transparentColor) {
  if (image.isNull()) return;
  if (memo_) Draw(x, y, memo_->SeeThrough(image, transparentColor));
  else Draw(x, y, SeeThroughCopy(image, transparentColor));
}

void TCanvas::DrawTransparent(int x, int y, const QImage& image) {
  if (image.isNull()) return;
  // The picture's bottom-left pixel, (0, height-1), decides which colour is left out.
  DrawTransparent(x, y, image, FromQColor(image.pixelColor(0, image.height() - 1)));
}

// Only a painter that draws into a QImage can be read back. Other devices, and points outside the
// image, answer clNone.
TColor TCanvas::Pixel(int x, int y) const {
  const auto* image = dynamic_cast<const QImage*>(painter_.device());
  if (!image || !image->valid(x, y)) return clNone;
  return FromQColor(image->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

// With no clip set yet, r becomes the clip; otherwise it narrows the current one. After ResetClip,
// hasClipping is false, so the next call starts from r alone.
void TCanvas::IntersectClipRect(const TRect& r) {
  painter_.setClipRect(r.ToQRect(), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void TCanvas::ResetClip() { painter_.setClipping(false); }

}  // namespace platform::ui
