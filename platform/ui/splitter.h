// A thin bar between aligned controls that resizes its neighbour when the
// user drags it: the neighbour is the control on the side the splitter is
// aligned to (left of a left-aligned splitter, above a top-aligned one, ...).
// The new size is applied when the button is released, with no line drawn
// meanwhile and no snapping; the neighbour keeps at least MinSize pixels and
// leaves at least MinSize pixels for the rest of the window.
#pragma once

#include <QWidget>

#include "platform/ui/alignlayout.h"

namespace platform::ui {

class TSplitter : public QWidget {
 public:
  explicit TSplitter(QWidget* parent = nullptr);

  // Its alignment in the parent's align layout; alNone outside one.
  TAlign Align() const { return TAlignLayout::AlignInParent(this); }
  int MinSize() const { return minSize_; }
  // Values below 1 count as 1.
  void SetMinSize(int value);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool Horizontal() const;  // a bar across the window between rows of controls
  QWidget* FindControl() const;
  int ControlSize() const;
  int MaxSize() const;

  int minSize_ = 30;
  QWidget* control_ = nullptr;  // the neighbour being resized, during a drag
  int downPos_ = 0;             // where the drag started, along the drag axis
};

}  // namespace platform::ui
