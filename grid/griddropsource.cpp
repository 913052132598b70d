/*
 * Runs a drag for the grid and reports where the cursor goes while it lasts. Execute starts a
 * QDrag, and for as long as its exec runs it keeps a CursorWatch whose timer polls the cursor. The
 * watch calls DragMoved only when the position has changed. The grid's drop source moves the
 * column drag window to the cursor and then fires OnOleDrag.
 */
#include "grid/griddropsource.h"

#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <utility>

#include "grid/popupbutton.h"
#include "grid/prostringgrid.h"
#include "platform/ui/eventexception.h"

namespace grid {
namespace {

// How often a drag looks where the cursor went: about once a screen frame.
constexpr int kCursorWatchInterval = 15;  // ms

}  // namespace

CursorWatch::CursorWatch(std::function<void(QPoint)> moved, int interval)
    : moved_(std::move(moved)), last_(QCursor::pos()) {
  platform::ui::GuardedConnect(&timer_, &QTimer::timeout, &timer_, [this] { Check(); });
  timer_.start(interval);
}

void CursorWatch::Check() {
  const QPoint now = QCursor::pos();
  if (now == last_) return;
  last_ = now;
  moved_(now);
}

Qt::DropAction TPSGDropSource::Execute(QObject* source, QMimeData* data, Qt::DropActions allowed) {
  auto* drag = new QDrag(source);
  drag->setMimeData(data);
  // The watch is destroyed when Execute returns, so polling ends with the drag.
  const CursorWatch watch([this](QPoint cursor) { DragMoved({cursor.x(), cursor.y()}); }, kCursorWatchInterval);
  return drag->exec(allowed, Qt::MoveAction);
}

void TPSGDropSource::DragMoved(platform::ui::TPoint) {}

void TGridDropSource::MoveColumnDragWindow(platform::ui::TPoint cursor) {
  TPopupButton* window = grid_.ColumnDragButton();
  // This puts the window's bottom-left corner at the cursor.
  window->move(cursor.X, cursor.Y - window->height());
}

void TGridDropSource::DragMoved(platform::ui::TPoint cursor) {
  MoveColumnDragWindow(cursor);
  if (grid_.OnOleDrag) grid_.OnOleDrag(&grid_);
}

}  // namespace grid
