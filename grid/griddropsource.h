// The grid as a drag source: runs the drag loop of a drag that starts in the
// grid and tells a hook where the cursor goes while the drag is under way,
// so the grid can carry its column drag window along.
#pragma once

#include <QPoint>
#include <QTimer>
#include <Qt>
#include <functional>

#include "platform/ui/geometry.h"

class QMimeData;
class QObject;

namespace grid {

class TProStringGrid;

// Calls `moved` with the cursor's screen position whenever it differs from
// the last one seen, checked every `interval` milliseconds while the watch
// lives. Qt's drag loop keeps the mouse events to itself, but timers still
// run inside it.
class CursorWatch {
 public:
  CursorWatch(std::function<void(QPoint)> moved, int interval);

 private:
  void Check();

  std::function<void(QPoint)> moved_;
  QPoint last_;
  QTimer timer_;
};

// A drop source: Execute runs a drag; DragMoved is its hook for the cursor's
// moves, empty here.
class TPSGDropSource {
 public:
  virtual ~TPSGDropSource() = default;

  // Runs the drag of `data` (taken over) from `source` until it is dropped
  // (left button released) or cancelled (Esc). Returns the effect the drop
  // target chose; IgnoreAction when cancelled or refused.
  Qt::DropAction Execute(QObject* source, QMimeData* data, Qt::DropActions allowed);

  // The cursor moved to `cursor` (screen coordinates) during the drag.
  virtual void DragMoved(platform::ui::TPoint cursor);
};

class TGridDropSource : public TPSGDropSource {
 public:
  explicit TGridDropSource(TProStringGrid& grid) : grid_(grid) {}

  // Places the grid's column drag window with its left edge at the cursor
  // and its bottom edge at the cursor's height.
  void MoveColumnDragWindow(platform::ui::TPoint cursor);
  // Carries the column drag window along, then fires the grid's OnOleDrag.
  void DragMoved(platform::ui::TPoint cursor) override;

 private:
  TProStringGrid& grid_;
};

}  // namespace grid
