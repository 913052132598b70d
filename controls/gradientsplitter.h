// TViewSplit, the splitter between the main window's lists: a two-colour gradient
// across the bar with a grip picture in its middle. Dragging is the plain
// splitter's.
#pragma once

#include <QImage>

#include "platform/ui/splitter.h"

namespace controls {

class TViewSplit : public platform::ui::TSplitter {
 public:
  explicit TViewSplit(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage horizontalGrip_;  // lies across a bar between rows of controls
  QImage verticalGrip_;
};

}  // namespace controls
