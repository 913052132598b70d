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
  leastWidths_ = designWidths_;
  grid->viewport()->installEventFilter(this);
  pageColumn->installEventFilter(this);
}

void GridWidthFit::LetGiveWay(int col, int leastWidth) {
  leastWidths_[static_cast<std::size_t>(col)] = std::min(leastWidth, designWidths_[static_cast<std::size_t>(col)]);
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
    const std::vector<int> widths = FittedWidths();
    for (std::size_t i = 0; i < stretching_.size(); ++i) grid_->SetColWidths(stretching_[i], widths[i]);
    if (!fitAgain_) break;
  }
  fitting_ = false;
}

std::vector<int> GridWidthFit::FittedWidths() const {
  std::vector<int> design, least;
  std::vector<double> shares;
  for (int col : stretching_) {
    design.push_back(designWidths_[static_cast<std::size_t>(col)]);
    least.push_back(leastWidths_[static_cast<std::size_t>(col)]);
    shares.push_back(design.back());
  }
  // The room right of the columns that keep their widths.
  int room = grid_->ClientWidth();
  for (int col = 0; col < grid_->ColCount(); ++col)
    if (std::find(stretching_.begin(), stretching_.end(), col) == stretching_.end()) room -= grid_->ColWidths(col);
  // Wider than designed, the room is shared as the design shares it, never
  // narrower than designed.
  if (pageColumn_->width() > pageColumnDesign_) return ShareWidths(room, shares, design);
  // Otherwise no column is wider than designed; the room a narrower grid
  // lacks comes from the columns that give way.
  std::vector<int> widths = ShareWidths(room, shares, least);
  for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = std::min(widths[i], design[i]);
  return widths;
}

}  // namespace editor
