// A column of the main window with a grid above a pane (the favourite
// groups under the satellites) and a splitter between them. The pane keeps
// its height, as designed or as the user dragged the splitter, while the
// grid above keeps at least its least height; in a shorter column the pane
// gives up height, down to its own least, before anything is cut. Both
// grids scroll to what they no longer show.
#pragma once

#include <QRect>
#include <QWidget>

#include "platform/ui/alignlayout.h"

namespace editor {

class ColumnPaneLayout : public platform::ui::TAlignLayout {
 public:
  explicit ColumnPaneLayout(QWidget* column);

  // Adds `pane` at the bottom, `height` high and never lower than `leastHeight`.
  void AddPane(QWidget* pane, int height, int leastHeight);
  // Adds the grid that takes the rest of the column, at least `leastHeight`.
  void AddGrid(QWidget* grid, int leastHeight);

  void setGeometry(const QRect& rect) override;

 private:
  QWidget* pane_ = nullptr;
  int paneHeight_ = 0;  // as designed or dragged
  int paneLeast_ = 0;
  int gridLeast_ = 0;
  int placed_ = -1;              // the pane's height last given
  int placedColumnHeight_ = -1;  // the column's height at the last layout
};

}  // namespace editor
