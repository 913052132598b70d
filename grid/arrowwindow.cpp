/*
 * Builds a small arrow-shaped tool window. The constructor cuts the window to one of four
 * seven-point outlines, and paintEvent fills the whole rectangle, so only the cut shape shows, in
 * the window's colour.
 */
#include "grid/arrowwindow.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include "platform/ui/canvas.h"

namespace grid {
namespace {

using Shape = std::array<platform::ui::TPoint, 7>;

constexpr Shape kShapes[] = {
    {{{5, 0}, {10, 5}, {7, 5}, {7, 9}, {3, 9}, {3, 5}, {0, 5}}},  // up
    {{{3, 0}, {7, 0}, {7, 4}, {9, 4}, {5, 8}, {1, 4}, {3, 4}}},   // down
    {{{0, 3}, {0, 7}, {4, 7}, {4, 10}, {8, 5}, {4, 0}, {4, 3}}},  // right
    {{{0, 5}, {4, 10}, {4, 7}, {8, 7}, {8, 3}, {4, 3}, {4, 0}}},  // left
};

}  // namespace

TArrowWindow::TArrowWindow(QWidget* owner, int direction)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), direction_(direction) {
  // Shown without being activated, and it takes no focus, so the grid keeps keyboard input while
  // the arrow is up.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Any other direction leaves every point at the origin, so the outline encloses no area.
  if (direction >= 0 && direction < 4) points_ = kShapes[direction];
  QPolygon outline;
  for (const platform::ui::TPoint& p : points_) outline << QPoint(p.X, p.Y);
  setMask(QRegion(outline, Qt::WindingFill));
  hide();
}

void TArrowWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  platform::ui::TCanvas canvas(painter);
  canvas.Brush.Color = color_;
  canvas.FillRect(platform::ui::TRect::FromQRect(rect()));
}

}  // namespace grid
