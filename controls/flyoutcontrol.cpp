/*
 * Gives floating windows a base whose paint event hands a canvas to the subclass's Paint, and
 * implements the roll marker. Place shapes the marker with a mask and moves it so its dot sits
 * over the given point; Paint then fills the whole window in grey, and only the masked shape
 * shows.
 */
#include "controls/flyoutcontrol.h"

#include <QPainter>
#include <QPolygon>

namespace controls {

using namespace platform::ui;

namespace {

// The marker's window relative to the point it marks, and its size.
constexpr int kMarkerOffsetX = 7;
// The dot's circle, QRect(5, 9, 5, 5), centres near (7, 11), so these offsets put the marked point
// under the dot.
constexpr int kMarkerOffsetY = 11;
constexpr int kMarkerSize = 32;

}  // namespace

void MakeFlyoutWindow(QWidget& widget) {
  widget.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
  widget.setAttribute(Qt::WA_ShowWithoutActivating);
}

TFlyoutControl::TFlyoutControl(QWidget* owner) : TCustomControl(owner) {
  MakeFlyoutWindow(*this);
  // Paint covers the whole window, so Qt can skip erasing the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFlyoutControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TCanvas canvas(painter);
  Paint(canvas);
}

TRollShadow::TRollShadow(QWidget* owner) : TFlyoutControl(owner) { resize(kMarkerSize, kMarkerSize); }

QRegion TRollShadow::Shape() {
  const QPolygon up({QPoint(-1, 7), QPoint(7, -1), QPoint(8, 0), QPoint(14, 7), QPoint(0, 6)});
  const QPolygon down({QPoint(-1, 15), QPoint(14, 15), QPoint(6, 22), QPoint(6, 22), QPoint(-1, 14)});
  return QRegion(up, Qt::WindingFill) | QRegion(down, Qt::WindingFill) | QRegion(QRect(5, 9, 5, 5), QRegion::Ellipse);
}

void TRollShadow::Place(TPoint point) {
  point_ = point;
  // Without the mask the grey fill would show as a full 32-pixel square.
  setMask(Shape());
  setGeometry(point.X - kMarkerOffsetX, point.Y - kMarkerOffsetY, kMarkerSize, kMarkerSize);
}

void TRollShadow::Paint(TCanvas& canvas) {
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = clGrayText;
  canvas.FillRect(Rect(0, 0, width(), height()));
}

}  // namespace controls
