/*
 * Draws a bevelled panel and keeps its children inside the frame. From outside in, the frame is an
 * optional outer bevel, then a border in the panel colour, then an optional inner bevel. Each
 * setter that changes the frame's thickness goes through UpdateMargins, so the contents margins
 * always equal the frame depth. Paint draws the frames first, fills only what they leave, and then
 * centres the caption in that face.
 */
#include "controls/panels/panelbase.h"

#include <QPainter>
#include <algorithm>

#include "platform/ui/drawtext.h"
#include "platform/ui/frames.h"

namespace controls {

using namespace platform::ui;

namespace {

constexpr int kDefaultWidth = 185;
constexpr int kDefaultHeight = 41;

// A bevel of `cut` `width` pixels deep around `rect`, which shrinks by it:
// light at the top left of a raised bevel, dark there on a lowered one.
void DrawBevel(TCanvas& canvas, TRect& rect, TBevelCut cut, int width) {
  // With bvNone the rect is not shrunk, so a missing bevel takes no space, matching UpdateMargins.
  if (cut == TBevelCut::bvNone) return;
  if (cut == TBevelCut::bvRaised) Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, width);
  else Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, width);
}

// Any alignment other than left or right justify falls through to centred text.
unsigned AlignmentFlag(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taLeftJustify: return DT_LEFT;
    case TAlignment::taRightJustify: return DT_RIGHT;
    case TAlignment::taCenter: break;
  }
  return DT_CENTER;
}

}  // namespace

TPanel::TPanel(QWidget* parent) : TCustomControl(parent) {
  // UpdateMargins runs after the resize so the default raised outer bevel's width becomes the
  // contents margin from the start.
  resize(kDefaultWidth, kDefaultHeight);
  UpdateMargins();
}

void TPanel::SetCaption(const QString& value) {
  caption_ = value;
  update();
}

void TPanel::SetAlignment(TAlignment value) {
  alignment_ = value;
  update();
}

void TPanel::SetBevelInner(TBevelCut value) {
  bevelInner_ = value;
  UpdateMargins();
}

void TPanel::SetBevelOuter(TBevelCut value) {
  bevelOuter_ = value;
  UpdateMargins();
}

void TPanel::SetBevelWidth(int value) {
  bevelWidth_ = std::max(1, value);
  UpdateMargins();
}

void TPanel::SetBorderWidth(int value) {
  borderWidth_ = std::max(0, value);
  UpdateMargins();
}

void TPanel::SetColor(TColor value) {
  color_ = value;
  update();
}

void TPanel::SetFont(const TFont& value) {
  font_ = value;
  update();
}

void TPanel::UpdateMargins() {
  // Children are laid out in what the bevels and the border leave free.
  int margin = borderWidth_;
  // For example, with both bevels at width 2 and a border of 3, every margin is 2 + 3 + 2 = 7.
  if (bevelOuter_ != TBevelCut::bvNone) margin += bevelWidth_;
  if (bevelInner_ != TBevelCut::bvNone) margin += bevelWidth_;
  setContentsMargins(margin, margin, margin, margin);
  update();
}

TRect TPanel::DrawFrames(TCanvas& canvas) {
  TRect rect = Rect(0, 0, width(), height());
  DrawBevel(canvas, rect, bevelOuter_, bevelWidth_);
  // The border sits between the bevels and uses the face colour for both sides, so it reads as
  // part of the face.
  Frame3D(canvas, rect, color_, color_, borderWidth_);
  DrawBevel(canvas, rect, bevelInner_, bevelWidth_);
  return rect;
}

void TPanel::DrawCaption(TCanvas& canvas, TRect rect) {
  canvas.Font = font_;
  const int fontHeight = canvas.TextHeight(QStringLiteral("W"));
  // This gives a band one font line high, centred in the face. For a face from 1 to 40 and a
  // 13-pixel font, Top = (40 + 1 - 13) / 2 = 14 and Bottom = 27.
  rect.Top = (rect.Bottom + rect.Top - fontHeight) / 2;
  rect.Bottom = rect.Top + fontHeight;
  DrawText(canvas, caption_, rect, DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE | AlignmentFlag(alignment_));
}

void TPanel::Paint(TCanvas& canvas) {
  const TRect inside = DrawFrames(canvas);
  canvas.Brush.Color = color_;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  // Only the rect inside the frames is filled, so the bevels drawn just before are not painted
  // over.
  canvas.FillRect(inside);
  DrawCaption(canvas, inside);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TCanvas canvas(painter);
  Paint(canvas);
}

}  // namespace controls
