/*
 * Draws a progress bar into an off-screen image on each paint: paintEvent lays down the optional
 * rounded frame, PaintBar copies cached per-column colour arrays onto pixels up to the filled
 * extent, and the caption is then drawn over it on the widget. Relayout derives the border and the
 * usable length from the size whenever the size or orientation changes, rebuilds the block map,
 * marks the colours stale and recomputes the extent from the stored position. Colours are made
 * lazily: RebuildColours clears coloursMade_, and the next PaintBar rebuilds them through
 * MakeColours. SetPosition turns the position into a percentage and a pixel extent, refreshes the
 * tool tip and may start the hide timer.
 */
#include "controls/shadedprogressbar.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controls/hlscolor.h"

namespace controls {

using namespace platform::ui;

namespace {

constexpr int kCornerRadius = 5;
constexpr int kThinBar = 10;        // thinner bars get a one-pixel border
constexpr int kFirstBlock = 3;      // blocks start at this pixel from the left or top
constexpr int kMetalBase = 212;     // metal shifts a colour's luminance by curve - this
constexpr int kHideDelayMs = 100;

// Luminance across the thickness, x from 0 (one edge) towards 1.
double ShadingCurve(double x) {
  // Called with x = k / thickness for k below thickness, so x runs over [0, 1).
  return -4342.9 * std::pow(x, 5) + 10543 * std::pow(x, 4) - 8216 * std::pow(x, 3) + 2018.1 * x * x + 11.096 * x +
         164.6;
}

// Under the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

TQProgressBar::TQProgressBar(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(kHideDelayMs);
  QObject::connect(&hideTimer_, &QTimer::timeout, this, [this] { hide(); });
  resize(64, 16);
  Relayout();
}

void TQProgressBar::Relayout() {
  const int thickness = Horizontal() ? height() : width();
  // A 64 by 16 horizontal bar gets border 2 and usable length 64 - 4 = 60.
  border_ = thickness < kThinBar ? 1 : 2;
  usable_ = (Horizontal() ? width() : height()) - 2 * border_;
  RebuildBlocks();
  RebuildColours();
  SetPosition(position_);
}

void TQProgressBar::resizeEvent(QResizeEvent*) {
  if (!suspended_) Relayout();
}

void TQProgressBar::SetOrientation(TQBarOrientation value) {
  if (value == orientation_) return;
  // While suspended_ is set, resizeEvent, RebuildBlocks and RebuildColours do nothing, so the
  // half-changed state is never laid out; the one Relayout at the end uses the new orientation.
  suspended_ = true;
  orientation_ = value;
  const bool wantTall = value == TQBarOrientation::boVertical;
  // A 64 by 16 bar turned vertical becomes 16 by 64; a bar already taller than wide keeps its
  // size.
  if (wantTall ? width() > height() : height() > width()) resize(height(), width());
  suspended_ = false;
  Relayout();
}

void TQProgressBar::SetBarKind(TQBarKind value) {
  barKind_ = value;
  RebuildColours();
  update();
}

void TQProgressBar::SetBarLook(TQBarLook value) {
  barLook_ = value;
  RebuildColours();
  update();
}

void TQProgressBar::SetRoundCorner(bool value) {
  cornerRadius_ = value ? kCornerRadius : 0;
  update();
}

void TQProgressBar::SetBackgroundColor(TColor value) {
  backgroundColor_ = value;
  update();
}

void TQProgressBar::SetBarColor(TColor value) {
  startColor_ = finalColor_ = value;
  RebuildColours();
  update();
}

void TQProgressBar::SetStartColor(TColor value) {
  startColor_ = value;
  RebuildColours();
  update();
}

void TQProgressBar::SetFinalColor(TColor value) {
  finalColor_ = value;
  RebuildColours();
  update();
}

void TQProgressBar::SetShowInactivePos(bool value) {
  showInactivePos_ = value;
  update();
}

void TQProgressBar::SetInactivePosColor(TColor value) {
  inactivePosColor_ = value;
  RebuildColours();
  update();
}

void TQProgressBar::SetInvertInactPos(bool value) {
  invertInactPos_ = value;
  RebuildColours();
  update();
}

void TQProgressBar::SetShaped(bool value) {
  shaped_ = value;
  update();
}

void TQProgressBar::SetShapeColor(TColor value) {
  shapeColor_ = value;
  update();
}

void TQProgressBar::SetBlockSize(int value) {
  value = std::abs(value);
  // The limit is the usable length at the current size, so a block that fits later is still
  // refused now.
  if (value > usable_) return;
  blockSize_ = value;
  RebuildBlocks();
  RebuildColours();
  update();
}

void TQProgressBar::SetSpaceSize(int value) {
  value = std::abs(value);
  if (value > usable_) return;
  spaceSize_ = value;
  RebuildBlocks();
  RebuildColours();
  update();
}

void TQProgressBar::SetShowFullBlock(bool value) {
  showFullBlock_ = value;
  update();
}

void TQProgressBar::SetMaximum(int value) {
  // The position is applied again so the extent and percentage follow the new maximum.
  maximum_ = std::max(0, value);
  SetPosition(position_);
  update();
}

QString TQProgressBar::PositionText(const char* percentSuffix) const {
  // Up to 15 significant digits, so 1 of 3 shows as 33.3333333333333 followed by the suffix.
  return showPosAsPct_ ? QString::number(percentage_, 'g', 15) + percentSuffix : QString::number(position_);
}

void TQProgressBar::SetPosition(int value) {
  position_ = value;
  // With a maximum of 0 the position is stored, but the extent, percentage, tool tip and repaint
  // stay as they were.
  if (maximum_ == 0) return;
  const int room = std::max(0, usable_);
  if (value <= 0) {
    extent_ = 0;
    percentage_ = 0;
  } else {
    // Positions above the maximum count as the maximum. With usable 60, border 2 and maximum 100:
    // position 1 gives exact 0.6, raised to least 5; position 50 gives 30; position 250 gives 60.
    percentage_ = std::min(value, maximum_) * 100.0 / maximum_;
    const double exact = room * percentage_ / 100;
    // A little progress is still shown as more than the border.
    const int least = 2 * border_ + 1;
    extent_ = std::min(exact > 0 && exact < least ? least : RoundHalfEven(exact), room);
  }
  UpdateHint();
  update();
  // The window thread never waits: the bar hides itself a moment later.
  if (hideOnTerminate_ && value >= maximum_) hideTimer_.start();
}

void TQProgressBar::SetCaption(const QString& value) {
  caption_ = value;
  update();
}

void TQProgressBar::SetCaptionAlign(TAlignment value) {
  captionAlign_ = value;
  update();
}

void TQProgressBar::SetFont(const TFont& value) {
  font_ = value;
  update();
}

void TQProgressBar::SetAutoCaption(bool value) {
  autoCaption_ = value;
  update();
}

void TQProgressBar::SetAutoHint(bool value) {
  autoHint_ = value;
  UpdateHint();
}

void TQProgressBar::SetShowPosAsPct(bool value) {
  showPosAsPct_ = value;
  UpdateHint();
  update();
}

void TQProgressBar::UpdateHint() {
  if (autoHint_) setToolTip(PositionText(" %"));
}

void TQProgressBar::RebuildBlocks() {
  if (suspended_) return;
  // Indexed by pixel along the bar and sized to the longer side plus one, so every pixelAlong
  // value up to usable_ fits; cleared on every call, so with blocks off no cell is in a block.
  blocks_.assign(std::max(width(), height()) + 1, BlockCell{});
  if (!BlocksOn()) return;
  // With block size 4, space 2 and usable 20, blocks cover 3..6, 9..12 and 15..18; the next start,
  // 21, ends the loop.
  for (int start = kFirstBlock; start <= usable_;) {
    const int end = std::min(start + blockSize_ - 1, usable_);
    // A bar filling upwards completes a block when it reaches the block's top.
    const int fillEnd = Horizontal() ? end : start;
    for (int p = start; p <= end; ++p) blocks_[p] = {true, fillEnd};
    start = end + spaceSize_ + 1;
  }
}

// A linear blend from the start colour at column 0 to the final colour at column n, each channel
// truncated towards the start: red 0 to 255 over n 60 gives 127 at column 30.
TColor TQProgressBar::ColumnColour(int i, int n) const {
  if (startColor_ == finalColor_ || i <= 0) return startColor_;
  if (i >= n) return finalColor_;
  const TColor s = ColorToRGB(startColor_), f = ColorToRGB(finalColor_);
  auto channel = [&](int from, int to) {
    if (from < to) return from + static_cast<int>(std::trunc((to - from) * static_cast<double>(i) / n));
    if (from > to) return from - static_cast<int>(std::trunc((from - to) * static_cast<double>(i) / n));
    return from;
  };
  return RGB(channel(GetRValue(s), GetRValue(f)), channel(GetGValue(s), GetGValue(f)),
             channel(GetBValue(s), GetBValue(f)));
}

TCLRArray TQProgressBar::Shaded(TColor color, int thickness, bool invert) const {
  const THLSColor hls = RGBToHLS(color);
  TCLRArray column(std::max(0, thickness));
  for (int k = 0; k < thickness; ++k) {
    const double curve = ShadingCurve(static_cast<double>(k) / thickness);
    int lum = barLook_ == TQBarLook::blGlass
                  ? RoundHalfEven(curve)
                  : std::clamp(hls.Luminance - kMetalBase + static_cast<int>(std::trunc(curve)), 0, HLSMAX);
    if (invert) lum = HLSMAX - lum;
    column[k] = HLSToRGB({hls.Hue, lum, hls.Saturation});
  }
  return column;
}

void TQProgressBar::RebuildColours() {
  // While suspended the flag is left alone; the Relayout after the orientation change clears it.
  if (!suspended_) coloursMade_ = false;
}

void TQProgressBar::MakeColours() const {
  if (coloursMade_) return;
  coloursMade_ = true;
  // With height 16 and border 2 this is 13 entries; drawColumn reads from entry 0 at pixel first
  // (3) through last (12), so it uses entries 0..9.
  const int thickness = (Horizontal() ? height() : width()) - 2 * border_ + 1;
  const int n = std::max(0, usable_);
  const bool cylinder = barKind_ == TQBarKind::bkCylinder;
  // One array per column 0..usable_, so columns_[c] is in range for every c up to extent_.
  columns_.assign(n + 1, TCLRArray{});
  for (int i = 0; i <= n; ++i) {
    const TColor color = ColumnColour(i, n);
    columns_[i] = cylinder ? Shaded(color, thickness, false) : TCLRArray(std::max(0, thickness), color);
  }
  // A bar too thin for a column still gets one entry, so inactive_ is never empty.
  if (thickness < 1) inactive_ = {inactivePosColor_};
  else if (cylinder) inactive_ = Shaded(inactivePosColor_, thickness, invertInactPos_);
  else inactive_ = TCLRArray(thickness, inactivePosColor_);
}

void TQProgressBar::PaintBar(QImage& image) const {
  MakeColours();
  const int w = image.width(), h = image.height();
  const int b = border_;
  // Border 2 gives first 3 and last size - 4; border 1 gives first 1 and last size - 2.
  const int first = 2 * b - 1;                         // first pixel across the bar
  const int last = (Horizontal() ? h : w) - 2 * b;     // last pixel across the bar
  // Column c along the bar, counted from where the fill starts; a vertical
  // bar fills from the bottom.
  auto pixelAlong = [&](int c) { return Horizontal() ? c : h - 1 - c; };
  auto drawColumn = [&](int c, const TCLRArray& colours) {
    const int along = pixelAlong(c);
    for (int across = first; across <= last; ++across) {
      const std::size_t k = static_cast<std::size_t>(across - first);
      if (k >= colours.size()) break;
      const int x = Horizontal() ? along : across, y = Horizontal() ? across : along;
      if (image.valid(x, y)) image.setPixel(x, y, ToQColor(colours[k]).rgba());
    }
  };
  auto blockAt = [&](int c) -> const BlockCell& { return blocks_[static_cast<std::size_t>(pixelAlong(c))]; };
  auto reached = [&](const BlockCell& cell) {
    // Horizontal: a block counts as reached once the extent covers its last pixel. Vertical:
    // fillEnd is the block's top row, reached once the fill, rising from row h - 1, is at or above
    // it; with h 64 and extent 20, a block topped at row 50 is reached.
    return Horizontal() ? cell.fillEnd <= extent_ : cell.fillEnd >= h - 1 - extent_;
  };
  // Columns before first are never drawn, leaving the border clear; gaps between blocks are
  // skipped, and an unfinished block under showFullBlock_ shows the inactive colours or nothing.
  for (int c = first; c <= extent_; ++c) {
    if (BlocksOn()) {
      const BlockCell& cell = blockAt(c);
      if (!cell.inBlock) continue;
      if (showFullBlock_ && !reached(cell)) {
        if (showInactivePos_) drawColumn(c, inactive_);
        continue;
      }
    }
    drawColumn(c, columns_[static_cast<std::size_t>(c)]);
  }
  if (!showInactivePos_) return;
  // The unfilled part starts after the extent but never before kFirstBlock.
  for (int c = std::max(kFirstBlock, extent_ + 1); c <= usable_; ++c) {
    if (BlocksOn() && !blockAt(c).inBlock) continue;
    drawColumn(c, inactive_);
  }
}

void TQProgressBar::paintEvent(QPaintEvent*) {
  const int w = width(), h = height();
  // A zero-sized widget gives nothing to draw.
  if (w <= 0 || h <= 0) return;
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The painter on the image closes at the end of this block, before PaintBar writes pixels into
    // the image directly.
    QPainter painter(&image);
    TCanvas canvas(painter);
    if (shaped_) {
      canvas.Pen.Color = shapeColor_;
      canvas.Pen.Width = 1;
      canvas.Brush.Color = backgroundColor_;
      canvas.Brush.Style = TBrushStyle::bsSolid;
      canvas.RoundRect(Rect(0, 0, w, h), cornerRadius_, cornerRadius_);
    }
  }
  PaintBar(image);
  QPainter painter(this);
  painter.drawImage(0, 0, image);
  TCanvas canvas(painter);
  // While AutoCaption is on, each paint overwrites the caption with the position text, replacing
  // one set through SetCaption.
  if (autoCaption_) caption_ = PositionText("%");
  const QString& text = caption_;
  if (text.isEmpty()) return;
  canvas.Font = font_;
  canvas.Brush.Style = TBrushStyle::bsClear;
  const int textWidth = canvas.TextWidth(text);
  int x = 0;
  // Right alignment leaves one pixel free at the edge; centring uses integer division.
  if (captionAlign_ == TAlignment::taRightJustify) x = w - textWidth - 1;
  else if (captionAlign_ == TAlignment::taCenter) x = (w - textWidth) / 2;
  // "Pg" has both an ascender and a descender, so the text is centred on the full line height.
  canvas.TextOut(x, (h - canvas.TextHeight("Pg")) / 2, text);
}

}  // namespace controls
