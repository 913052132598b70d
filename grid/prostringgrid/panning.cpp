// Panning with the middle button: a press marks an origin, and while the
// mouse stays away from it the grid scrolls one cell per tick towards the
// mouse; any button or key ends it. The cursors and the origin mark are
// drawn here.
#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <array>

#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {
namespace {

constexpr int kPanInterval = 10;  // ms between two scroll steps
// A mouse within 5 pixels of the origin on an axis gives 0 on that axis. With the origin at x 100,
// x 95 to 105 give 0, x 94 gives -1 and x 106 gives 1.
constexpr int kDeadZone = 5;      // pixels around the origin that scroll nothing
// The side of the cursor pictures and of the square repainted around the origin. The origin sits
// at its centre, so the square starts 16 pixels up and left of it.
constexpr int kMarkSize = 32;
constexpr int kMarkRadius = 12;
// Cursor numbers: at rest, then by direction.
constexpr platform::ui::TCursor kPanRest = 8000, kPanDown = 8001, kPanLeft = 8002, kPanRight = 8003, kPanUp = 8004,
                                kPanUpRight = 8005, kPanUpLeft = 8006, kPanDownRight = 8007, kPanDownLeft = 8008;

// A small triangle pointing in (dx, dy) from the centre of a 32-pixel square.
void DrawArrow(QPainter& painter, int dx, int dy) {
  // The centre is (16, 16). For a direction along one axis the tip lies 13 pixels out, just past
  // the disc of radius 12.
  const QPointF centre(kMarkSize / 2.0, kMarkSize / 2.0);
  const QPointF dir(dx, dy);
  // A perpendicular to the direction that gives the arrow its width. For (1, 0) the tip is (29,
  // 16) and the base corners are (23, 21) and (23, 11).
  const QPointF normal(-dy, dx);
  const QPointF tip = centre + dir * 13;
  QPainterPath arrow;
  arrow.moveTo(tip);
  arrow.lineTo(tip - dir * 6 + normal * 5);
  arrow.lineTo(tip - dir * 6 - normal * 5);
  arrow.closeSubpath();
  painter.fillPath(arrow, Qt::black);
}

// A non-zero direction draws a single arrow. At rest, it draws a pair of arrows for each axis that
// is switched on.
QPixmap PanPicture(int dx, int dy, bool vertical, bool horizontal) {
  QPixmap pixmap(kMarkSize, kMarkSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(kMarkSize / 2.0, kMarkSize / 2.0), kMarkRadius, kMarkRadius);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(kMarkSize / 2.0, kMarkSize / 2.0), 2, 2);
  if (dx != 0 || dy != 0) {
    DrawArrow(painter, dx, dy);
  } else {
    if (vertical) {
      DrawArrow(painter, 0, -1);
      DrawArrow(painter, 0, 1);
    }
    if (horizontal) {
      DrawArrow(painter, -1, 0);
      DrawArrow(painter, 1, 0);
    }
  }
  return pixmap;
}

// The static's initialiser runs once per process, so all nine cursors are built on the first pan
// only.
void RegisterPanCursors() {
  static const bool registered = [] {
    struct Entry {
      platform::ui::TCursor id;
      int dx, dy;
    };
    for (const Entry e : std::array<Entry, 9>{{{kPanRest, 0, 0},
                                               {kPanDown, 0, 1},
                                               {kPanLeft, -1, 0},
                                               {kPanRight, 1, 0},
                                               {kPanUp, 0, -1},
                                               {kPanUpRight, 1, -1},
                                               {kPanUpLeft, -1, -1},
                                               {kPanDownRight, 1, 1},
                                               {kPanDownLeft, -1, 1}}})
      platform::ui::SetScreenCursor(e.id, QCursor(PanPicture(e.dx, e.dy, true, true)));
    return true;
  }();
  (void)registered;
}

// Maps the signs of the step to a cursor number; (0, 0) gives the resting cursor.
platform::ui::TCursor PanCursor(int dx, int dy) {
  if (dy > 0) return dx > 0 ? kPanDownRight : dx < 0 ? kPanDownLeft : kPanDown;
  if (dy < 0) return dx > 0 ? kPanUpRight : dx < 0 ? kPanUpLeft : kPanUp;
  return dx > 0 ? kPanRight : dx < 0 ? kPanLeft : kPanRest;
}

}  // namespace

bool TProStringGrid::Private::StartPanning(int x, int y) {
  // A grid without data rows, or with panning off, does not start a pan, and the caller gets
  // false.
  if (intelliPan_ == TIntelliPan::ipNone || owner.RowCount() <= owner.FixedRows()) return false;
  // The cursors must exist before the screen cursor below is looked up.
  RegisterPanCursors();
  panning_ = true;
  panOrigin_ = {x, y};
  owner.viewport()->setCursor(platform::ui::ScreenCursor(kPanRest));
  // The grab keeps mouse events coming while the mouse is outside the viewport.
  owner.viewport()->grabMouse();
  panTimer_.start(kPanInterval);
  // Repaints the origin square so that Paint draws the mark through DrawPanMark.
  owner.viewport()->update(panOrigin_.X - kMarkSize / 2, panOrigin_.Y - kMarkSize / 2, kMarkSize, kMarkSize);
  return true;
}

void TProStringGrid::Private::StopPanning() {
  // A second call does nothing, so the cursor and the grab are restored only once.
  if (!panning_) return;
  panning_ = false;
  owner.viewport()->releaseMouse();
  panTimer_.stop();
  owner.viewport()->setCursor(platform::ui::ScreenCursor(cursor_));
  // With panning_ now false, this repaint erases the mark.
  owner.viewport()->update(panOrigin_.X - kMarkSize / 2, panOrigin_.Y - kMarkSize / 2, kMarkSize, kMarkSize);
}

void TProStringGrid::PanTick(TPoint mouse) {
  if (!d_->panning_) return;
  auto direction = [](int at, int origin) { return at < origin - kDeadZone ? -1 : at > origin + kDeadZone ? 1 : 0; };
  // A vertical-only pan never moves across columns, and a horizontal-only pan never moves across
  // rows.
  const int dx = d_->intelliPan_ == TIntelliPan::ipVertical ? 0 : direction(mouse.X, d_->panOrigin_.X);
  const int dy = d_->intelliPan_ == TIntelliPan::ipHorizontal ? 0 : direction(mouse.Y, d_->panOrigin_.Y);
  const int firstCol = FixedCols(), lastCol = ColCount() - 1 - d_->fixedRightCols_;
  const int firstRow = FixedRows(), lastRow = RowCount() - 1 - d_->fixedFooters_;
  // With no data columns or rows the cell stays put, but the cursor still follows the mouse.
  if (firstCol <= lastCol && firstRow <= lastRow) {
    // The inner clamp brings a current cell that lies in the fixed area into data range before
    // stepping. With firstCol 1, lastCol 5, Col 0 and dx -1: clamp gives 1, the step gives 0, and
    // the outer clamp gives 1.
    const int col = std::clamp(std::clamp(Col(), firstCol, lastCol) + dx, firstCol, lastCol);
    const int row = std::clamp(std::clamp(Row(), firstRow, lastRow) + dy, firstRow, lastRow);
    if (col != Col()) SetCol(col);
    if (row != Row()) SetRow(row);
  }
  viewport()->setCursor(platform::ui::ScreenCursor(PanCursor(dx, dy)));
  viewport()->update(d_->panOrigin_.X - kMarkSize / 2, d_->panOrigin_.Y - kMarkSize / 2, kMarkSize, kMarkSize);
}

void TProStringGrid::Private::DrawPanMark(TCanvas& canvas) {
  if (!panning_) return;
  const bool vertical = intelliPan_ != TIntelliPan::ipHorizontal;
  const bool horizontal = intelliPan_ != TIntelliPan::ipVertical;
  // The picture is rebuilt on each paint from the current pan axes.
  canvas.Painter().drawPixmap(panOrigin_.X - kMarkSize / 2, panOrigin_.Y - kMarkSize / 2,
                              PanPicture(0, 0, vertical, horizontal));
}

}  // namespace grid
