// A small borderless window shaped like an arrow: the grid shows it beside a
// row or column to mark where a move or a drop will land.
#pragma once

#include <QWidget>
#include <array>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace grid {

class TArrowWindow : public QWidget {
 public:
  // `direction`: 0 up, 1 down, 2 right, 3 left. The window starts hidden.
  TArrowWindow(QWidget* owner, int direction);

  int Direction() const { return direction_; }
  platform::ui::TColor Color() const { return color_; }
  // The outline the window is cut to, in its own pixels; all zero for a
  // direction outside 0..3.
  const std::array<platform::ui::TPoint, 7>& Points() const { return points_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int direction_;
  platform::ui::TColor color_ = platform::ui::clNavy;
  std::array<platform::ui::TPoint, 7> points_{};
};

}  // namespace grid
