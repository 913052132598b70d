#include "editor/gridwidthfit.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "editor/pagecolumns.h"
#include "grid/prostringgrid.h"

namespace editor {
namespace {

// Fitting can show or hide a scroll bar, which changes the grid's client
// width once more; the widths settle within a few passes.
constexpr int kFitPasses = 3;

}  // namespace

GridWidthFit::GridWidthFit(grid::TProStringGrid* grid, std::vector<int> stretching, QWidget* pageColumn,
                           int designWidth)
    : QObject(grid),
      grid_(grid),
      stretching_(std::move(stretching)),
      pageColumn_(pageColumn),
      pageColumnDesign_(designWidth) {
  for (int col = 0; col < grid->ColCount(); ++col) designWidths_.push_back(grid->ColWidths(col));
  grid->viewport()->installEventFilter(this);
  pageColumn->installEventFilter(this);
}

bool GridWidthFit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && (watched == grid_->viewport() || watched == pageColumn_)) Fit();
  return QObject::eventFilter(watched, event);
}

void GridWidthFit::Fit() {
  if (fitting_) {
    fitAgain_ = true;
    return;
  }
  fitting_ = true;
  for (int pass = 0; pass < kFitPasses; ++pass) {
    fitAgain_ = false;
    const std::vector<int> widths = StretchedWidths();
    for (std::size_t i = 0; i < stretching_.size(); ++i) grid_->SetColWidths(stretching_[i], widths[i]);
    if (!fitAgain_) break;
  }
  fitting_ = false;
}

std::vector<int> GridWidthFit::StretchedWidths() const {
  std::vector<int> design;
  std::vector<double> shares;
  for (int col : stretching_) {
    design.push_back(designWidths_[static_cast<std::size_t>(col)]);
    shares.push_back(design.back());
  }
  if (pageColumn_->width() <= pageColumnDesign_) return design;
  // The room right of the columns that keep their widths, shared as the
  // design shares it; never narrower than designed.
  int room = grid_->ClientWidth();
  for (int col = 0; col < grid_->ColCount(); ++col)
    if (std::find(stretching_.begin(), stretching_.end(), col) == stretching_.end()) room -= grid_->ColWidths(col);
  return ShareWidths(room, shares, design);
}

}  // namespace editor
