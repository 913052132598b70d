/*
 * A frameless, top-most tool window that draws a caption on a fill of color_, inside a one-pixel
 * window-frame border and a raised 3D edge unless flat; both setters repaint.
 */
#include "grid/popupbutton.h"

#include <QPainter>

#include "platform/ui/canvas.h"
#include "platform/ui/drawtext.h"
#include "platform/ui/frames.h"

namespace grid {

using namespace platform::ui;

TPopupButton::TPopupButton(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::WindowTransparentForInput) {
  // Showing it does not activate it, and mouse events pass to what lies beneath, so the grid keeps
  // focus and input.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setEnabled(false);
}

void TPopupButton::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TPopupButton::SetFlat(bool flat) {
  flat_ = flat;
  update();
}

void TPopupButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TCanvas canvas(painter);
  // The one-pixel window border lies outside the client area.
  TRect r = TRect::FromQRect(rect());
  canvas.Brush.Color = clWindowFrame;
  canvas.FrameRect(r);
  InflateRect(r, -1, -1);
  canvas.Brush.Color = color_;
  canvas.FillRect(r);
  if (!flat_) Frame3D(canvas, r, clWhite, clBtnFace, 1);
  // A clear brush draws the caption without painting a background over the fill.
  canvas.Brush.Style = TBrushStyle::bsClear;
  DrawText(canvas, caption_, r, DT_CENTER | DT_END_ELLIPSIS);
}

}  // namespace grid
