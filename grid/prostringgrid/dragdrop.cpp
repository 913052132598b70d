// Drags over the grid, handed to its drop target.
#include <QDragEnterEvent>
#include <QMimeData>

#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "platform/ui/eventexception.h"

namespace grid {
namespace {

// The floating drop position is rounded to whole pixels.
platform::ui::TPoint PointOf(const QDropEvent* e) {
  const QPoint p = e->position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

bool TProStringGrid::Private::TakesDrag(const QMimeData* data) {
  // The accept flags are copied from the settings on every call, so a change to them applies from
  // the next drag event on.
  if (!dragDropSettings_.OleDropTarget || !data) return false;
  dropTarget_.AcceptText = dragDropSettings_.OleAcceptText;
  dropTarget_.AcceptFiles = dragDropSettings_.OleAcceptFiles;
  dropTarget_.AcceptRTF = dragDropSettings_.OleDropRTF;
  dropTarget_.ColumnDrag = data->hasFormat(GridColumnMimeType());
  return dropTarget_.Accepts(*data);
}

void TProStringGrid::dragEnterEvent(QDragEnterEvent* e) {
  // The event starts ignored, so it stays refused if the drag is not taken or the handler throws.
  e->ignore();
  platform::ui::GuardEventHandler([&] {
    if (!d_->TakesDrag(e->mimeData())) return;
    d_->dropTarget_.DragMouseEnter();
    e->setDropAction(DropEffect(e->modifiers()));
    e->accept();
  });
}

void TProStringGrid::dragMoveEvent(QDragMoveEvent* e) {
  e->ignore();
  platform::ui::GuardEventHandler([&] {
    bool accept = d_->TakesDrag(e->mimeData());
    // DragMouseMove can clear accept, which then leaves the event ignored.
    if (accept)
      d_->dropTarget_.DragMouseMove(PointOf(e), accept, platform::ui::ShiftStateOf(e->modifiers(), e->buttons()));
    if (!accept) return;
    e->setDropAction(DropEffect(e->modifiers()));
    e->accept();
  });
}

void TProStringGrid::dragLeaveEvent(QDragLeaveEvent*) {
  platform::ui::GuardEventHandler([&] { d_->dropTarget_.DragMouseLeave(); });
}

void TProStringGrid::dropEvent(QDropEvent* e) {
  e->ignore();
  platform::ui::GuardEventHandler([&] {
    if (!d_->TakesDrag(e->mimeData())) return;
    e->setDropAction(DropEffect(e->modifiers()));
    // The event is accepted before the drop target handles the data.
    e->accept();
    d_->dropTarget_.Drop(PointOf(e), *e->mimeData());
  });
}

}  // namespace grid
