// Small windows that float above every other: the base of such a control,
// and the arrow-shaped marker that shows where middle-button rolling of a
// scroll view started.
#pragma once

#include <QRegion>

#include "platform/ui/canvas.h"
#include "platform/ui/customcontrol.h"

namespace controls {

// Makes `widget` a frameless tool window that stays on top and shows
// without taking the focus from the window under it.
void MakeFlyoutWindow(QWidget& widget);

// An owner-painted window that floats above the others; it paints all of
// itself, so nothing erases its background first.
class TFlyoutControl : public platform::ui::TCustomControl {
 public:
  explicit TFlyoutControl(QWidget* owner = nullptr);

 protected:
  virtual void Paint(platform::ui::TCanvas& canvas) = 0;
  void paintEvent(QPaintEvent* event) override;
};

// The roll marker: an up arrow, a dot and a down arrow in grey text colour,
// shaped to just those.
class TRollShadow : public TFlyoutControl {
 public:
  explicit TRollShadow(QWidget* owner = nullptr);

  // Puts the marker's dot over the screen point `point`.
  void Place(platform::ui::TPoint point);
  platform::ui::TPoint Point() const { return point_; }

  // The marker's shape in its own coordinates.
  static QRegion Shape();

 protected:
  void Paint(platform::ui::TCanvas& canvas) override;

 private:
  platform::ui::TPoint point_;
};

}  // namespace controls
