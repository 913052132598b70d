#include "grid/griddraw.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "platform/ui/resources.h"

namespace grid {
namespace {

using platform::ui::TPoint;

constexpr TColor kZigzagColor = 0x0000FF;
constexpr int kZigzagWidth = 2;
constexpr int kZigzagDrop = 3;  // below the baseline
constexpr int kZigzagStep = 3;  // horizontal and vertical size of one stroke
constexpr TColor kPieOutlineColor = 0x808080;
// The focus frame's colours: dark enough for every light cell colour, the
// light one for dark cells.
constexpr TColor kFocusFrameDark = platform::ui::clNavy;
constexpr TColor kFocusFrameLight = platform::ui::clWhite;

// The share of light a colour channel (0..255) gives off, from the sRGB
// transfer curve.
double ChannelLuminance(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor color) {
  const TColor rgb = platform::ui::ColorToRGB(color);
  return 0.2126 * ChannelLuminance(platform::ui::GetRValue(rgb)) +
         0.7152 * ChannelLuminance(platform::ui::GetGValue(rgb)) +
         0.0722 * ChannelLuminance(platform::ui::GetBValue(rgb));
}

// i/n of `whole`; halves round to even, as the bands were laid out on the platform.
int BandShare(int i, int whole, int n) { return static_cast<int>(std::nearbyint(static_cast<double>(i) * whole / n)); }

// The colour of band i of n from RGB `a` to RGB `b`.
TColor BandColor(TColor a, TColor b, int i, int n) {
  return platform::ui::RGB(
      platform::ui::GetRValue(a) + BandShare(i, platform::ui::GetRValue(b) - platform::ui::GetRValue(a), n),
      platform::ui::GetGValue(a) + BandShare(i, platform::ui::GetGValue(b) - platform::ui::GetGValue(a), n),
      platform::ui::GetBValue(a) + BandShare(i, platform::ui::GetBValue(b) - platform::ui::GetBValue(a), n));
}

}  // namespace

TColor HalfColor(TColor color) {
  const TColor rgb = platform::ui::ColorToRGB(color);
  return platform::ui::RGB(platform::ui::GetRValue(rgb) / 2, platform::ui::GetGValue(rgb) / 2,
                           platform::ui::GetBValue(rgb) / 2);
}

double ContrastRatio(TColor a, TColor b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor FocusFrameColor(TColor background) {
  return ContrastRatio(kFocusFrameDark, background) >= ContrastRatio(kFocusFrameLight, background) ? kFocusFrameDark
                                                                                                   : kFocusFrameLight;
}

void DrawTransparentBitmap(TCanvas& canvas, const QImage& bitmap, TColor background, const TRect& rect) {
  if (bitmap.isNull() || rect.IsEmpty()) return;
  QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
  const QRgb seeThrough = image.pixel(0, 0);
  const QRgb replacement = platform::ui::ToQColor(background).rgba();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::replace(line, line + image.width(), seeThrough, replacement);
  }
  canvas.StretchDraw(rect, image);
}

void DrawBitmapResource(TCanvas& canvas, TColor background, const TRect& rect, const QString& name) {
  DrawTransparentBitmap(canvas, platform::ui::LoadBitmapResource(name), background, rect);
}

void DrawErrorZigzag(TCanvas& canvas, const QString& text, int from, int length, int offset, const TRect& rect) {
  const qsizetype first = from - 1;
  const qsizetype end = std::min<qsizetype>(first + static_cast<qsizetype>(length), text.size());
  if (first < 0 || first >= end) return;

  // Character positions of the text laid out on one line in the canvas font.
  const QFontMetrics metrics(canvas.Font.ToQFont());
  const int left = rect.Left + metrics.horizontalAdvance(text.left(first));
  const int right = rect.Left + metrics.horizontalAdvance(text.left(end));
  const int top = rect.Top + offset + kZigzagDrop;

  std::vector<TPoint> points;
  bool down = false;
  for (int x = left; x < right; x += kZigzagStep) {
    points.push_back({x, down ? top + kZigzagStep : top});
    down = !down;
  }
  points.push_back({right, down ? top + kZigzagStep : top});

  const platform::ui::TPen saved = canvas.Pen;
  canvas.Pen = {kZigzagColor, kZigzagWidth};
  canvas.Polyline(points);
  canvas.Pen = saved;
}

void DrawGradient(TCanvas& canvas, TColor from, TColor to, int steps, bool horizontal, const TRect& rect) {
  const int n = std::max(steps, 1);
  const TColor a = platform::ui::ColorToRGB(from), b = platform::ui::ColorToRGB(to);
  const int extent = horizontal ? rect.Width() : rect.Height();
  const int size = BandShare(1, extent, n) + 1;
  for (int i = 0; i < n; ++i) {
    const TColor color = BandColor(a, b, i, n);
    const int start = BandShare(i, extent, n);
    TRect band = horizontal ? platform::ui::Rect(rect.Left + start, rect.Top, rect.Left + start + size, rect.Bottom)
                            : platform::ui::Rect(rect.Left, rect.Top + start, rect.Right, rect.Top + start + size);
    // The last band's extra pixel would reach into the next cell.
    band = platform::ui::IntersectRect(band, rect);
    canvas.Pen = {color, 1};
    canvas.Brush.Color = color;
    canvas.Brush.Style = platform::ui::TBrushStyle::bsSolid;
    canvas.Rectangle(band);
  }
}

void TGradientCache::Draw(TCanvas& canvas, TColor from, TColor to, int steps, bool horizontal, const TRect& rect) {
  // A picture would be scaled on a device of more pixels than points, or
  // by a painter that scales.
  const QPaintDevice* device = canvas.Painter().device();
  if (rect.IsEmpty() || !device || device->devicePixelRatioF() != 1.0 ||
      canvas.Painter().worldTransform().type() > QTransform::TxTranslate) {
    DrawGradient(canvas, from, to, steps, horizontal, rect);
    return;
  }
  const TColor a = platform::ui::ColorToRGB(from), b = platform::ui::ColorToRGB(to);
  const int width = rect.Width(), height = rect.Height();
  auto same = [&](const Entry& e) {
    return e.from == a && e.to == b && e.steps == steps && e.horizontal == horizontal && e.width == width &&
           e.height == height;
  };
  auto found = std::find_if(entries_.begin(), entries_.end(), same);
  if (found == entries_.end()) {
    // A handful of sizes repeat; a grid whose columns keep changing width
    // must not pile up pictures.
    constexpr std::size_t kMostPictures = 16;
    if (entries_.size() == kMostPictures) entries_.erase(entries_.begin());
    QImage picture(width, height, QImage::Format_RGB32);
    {
      QPainter painter(&picture);
      TCanvas pictureCanvas(painter);
      DrawGradient(pictureCanvas, a, b, steps, horizontal, platform::ui::Rect(0, 0, width, height));
    }
    entries_.push_back({a, b, steps, horizontal, width, height, std::move(picture)});
    found = entries_.end() - 1;
  }
  canvas.Draw(rect.Left, rect.Top, found->picture);
  // The pen and brush of the last band, as drawing the bands leaves them.
  const TColor last = BandColor(a, b, std::max(steps, 1) - 1, std::max(steps, 1));
  canvas.Pen = {last, 1};
  canvas.Brush.Color = last;
  canvas.Brush.Style = platform::ui::TBrushStyle::bsSolid;
}

TRotatedBox RotatedTextBox(int width, int height, int angle) {
  // Turning counter-clockwise on a screen whose y axis points down.
  const double a = angle * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const double xs[] = {0, width * c, height * s, width * c + height * s};
  const double ys[] = {0, -width * s, height * c, -width * s + height * c};
  const auto [minX, maxX] = std::minmax_element(std::begin(xs), std::end(xs));
  const auto [minY, maxY] = std::minmax_element(std::begin(ys), std::end(ys));
  return {static_cast<int>(std::lround(*minX)), static_cast<int>(std::lround(*minY)),
          static_cast<int>(std::lround(*maxX - *minX)), static_cast<int>(std::lround(*maxY - *minY))};
}

void DrawProgressPie(TCanvas& canvas, const TRect& rect, TColor color, int percent) {
  if (rect.IsEmpty()) return;
  const int share = std::clamp(percent, 0, 100);
  const platform::ui::TPen savedPen = canvas.Pen;
  const platform::ui::TBrush savedBrush = canvas.Brush;
  canvas.Pen = {kPieOutlineColor, 1};
  canvas.Ellipse(rect);

  // The wedge: clockwise from twelve o'clock, in sixteenths of a degree
  // counter-clockwise from three o'clock as the painter counts.
  const QRect bounds(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1);
  if (share > 0) {
    QPainter& painter = canvas.Painter();
    painter.setPen(Qt::NoPen);
    painter.setBrush(platform::ui::ToQColor(color));
    painter.drawPie(bounds, 90 * 16, -share * 360 * 16 / 100);
  }

  // Both radii and the outline over the wedge's edge.
  const int cx = (rect.Left + rect.Right - 1) / 2;
  const int cy = (rect.Top + rect.Bottom - 1) / 2;
  const double angle = share / 100.0 * 2 * std::numbers::pi;
  const int ex = cx + static_cast<int>(std::lround(std::sin(angle) * (rect.Width() - 1) / 2.0));
  const int ey = cy - static_cast<int>(std::lround(std::cos(angle) * (rect.Height() - 1) / 2.0));
  canvas.MoveTo(cx, cy);
  canvas.LineTo(cx, rect.Top);
  canvas.MoveTo(cx, cy);
  canvas.LineTo(ex, ey);
  canvas.Brush.Style = platform::ui::TBrushStyle::bsClear;
  canvas.Ellipse(rect);

  canvas.Pen = savedPen;
  canvas.Brush = savedBrush;
}

}  // namespace grid
