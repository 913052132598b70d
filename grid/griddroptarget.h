// The grid as a drop target: what a drag over it carries (text, rich text,
// a grid column, files) is handed to the hooks of a drop target, which the
// grid's own target fills in.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/ui/customgrid.h"
#include "platform/ui/geometry.h"
#include "platform/ui/input.h"

class QMimeData;

namespace grid {

using platform::ui::TGridCoord;
class TProStringGrid;

// The MIME type of a dragged grid column (its number as decimal text).
QString GridColumnMimeType();

// A drop target: which drags it takes, and empty hooks for what they carry.
// Points are in the grid's client coordinates.
class TPSGDropTarget {
 public:
  virtual ~TPSGDropTarget() = default;

  bool AcceptText = true;
  bool AcceptFiles = true;
  // Rich text is taken only while this is set.
  bool AcceptRTF = false;
  // The drag under way carries a grid column.
  bool ColumnDrag = false;

  // Whether the drag's data holds something this target takes.
  bool Accepts(const QMimeData& data) const;
  // Hands the data to the hook of its richest kind: a column, files, rich
  // text, then text.
  void Drop(platform::ui::TPoint point, const QMimeData& data);

  virtual void DropText(platform::ui::TPoint point, const QString& text);
  virtual void DropCol(platform::ui::TPoint point, int column);
  virtual void DropRTF(platform::ui::TPoint point, const QString& rtf);
  virtual void DropFiles(platform::ui::TPoint point, const QStringList& files);
  virtual void DragMouseMove(platform::ui::TPoint point, bool& accept, platform::ui::TShiftState shift);
  virtual void DragMouseEnter();
  virtual void DragMouseLeave();
};

class TGridDropTarget : public TPSGDropTarget {
 public:
  explicit TGridDropTarget(TProStringGrid& grid) : grid_(grid) {}

  void DropText(platform::ui::TPoint point, const QString& text) override;
  void DropCol(platform::ui::TPoint point, int column) override;
  void DropRTF(platform::ui::TPoint point, const QString& rtf) override;
  void DropFiles(platform::ui::TPoint point, const QStringList& files) override;
  void DragMouseMove(platform::ui::TPoint point, bool& accept, platform::ui::TShiftState shift) override;
  void DragMouseLeave() override;

 private:
  // The arrows that mark where a dragged column or inserted rows would go.
  void ShowDropArrows(TGridCoord cell);

  TProStringGrid& grid_;
};

// The effect of a drop: copy with Ctrl held, else move.
Qt::DropAction DropEffect(Qt::KeyboardModifiers modifiers);

}  // namespace grid
