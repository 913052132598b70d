#include "editor/pagecolumns.h"

#include <algorithm>
#include <cmath>

namespace editor {

using platform::ui::TAlign;

std::vector<int> ShareWidths(int room, const std::vector<double>& shares, const std::vector<int>& least) {
  const std::size_t n = shares.size();
  std::vector<bool> atLeast(n, false);
  // Each pass keeps the columns whose share falls short at their least
  // width, which leaves less to share among the others; it ends when every
  // other column's share is wide enough.
  for (;;) {
    double sharing = 0;
    int shared = room;
    for (std::size_t i = 0; i < n; ++i) {
      if (atLeast[i]) shared -= least[i];
      else sharing += shares[i];
    }
    bool shortfall = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (atLeast[i] || (sharing > 0 && shares[i] * shared / sharing >= least[i])) continue;
      atLeast[i] = true;
      shortfall = true;
    }
    if (shortfall) continue;
    // Rounded as they add up, so that no column is more than a pixel off
    // its share and together they fill the room.
    std::vector<int> widths(n);
    double upTo = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (atLeast[i]) {
        widths[i] = least[i];
        continue;
      }
      const double before = upTo;
      upTo += shares[i] * shared / sharing;
      widths[i] = static_cast<int>(std::floor(upTo + 1e-9)) - static_cast<int>(std::floor(before + 1e-9));
    }
    return widths;
  }
}

PageColumnsLayout::PageColumnsLayout(QWidget* page, int designWidth) : TAlignLayout(page), designWidth_(designWidth) {}

void PageColumnsLayout::AddColumn(QWidget* column, int designWidth, int leastWidth) {
  AddControl(column, TAlign::alLeft);
  columns_.push_back({column, static_cast<double>(designWidth), leastWidth, designWidth});
}

void PageColumnsLayout::AddLastColumn(QWidget* column, int leastWidth) {
  AddControl(column, TAlign::alClient);
  int designWidth = designWidth_ - SplittersWidth();
  for (const Column& c : columns_) designWidth -= static_cast<int>(c.share);
  designWidth = std::max(designWidth, 0);
  columns_.push_back({column, static_cast<double>(designWidth), leastWidth, designWidth});
}

void PageColumnsLayout::AddSplitter(QWidget* splitter) {
  AddControl(splitter, TAlign::alLeft);
  splitters_.push_back(splitter);
}

int PageColumnsLayout::SplittersWidth() const {
  int width = 0;
  for (const QWidget* splitter : splitters_) width += splitter->width();
  return width;
}

int PageColumnsLayout::LeastWidth() const {
  int width = SplittersWidth();
  for (const Column& c : columns_) width += c.least;
  return width;
}

int PageColumnsLayout::DesignWidth(const QWidget* column) const {
  for (const Column& c : columns_)
    if (c.widget == column) return c.design;
  return 0;
}

void PageColumnsLayout::TakeDraggedWidths(int room) {
  int rest = room;
  for (std::size_t i = 0; i + 1 < columns_.size(); ++i) {
    columns_[i].share = columns_[i].widget->width();
    rest -= columns_[i].widget->width();
  }
  columns_.back().share = std::max(rest, 0);
}

void PageColumnsLayout::setGeometry(const QRect& rect) {
  if (!columns_.empty()) {
    const int room = rect.width() - SplittersWidth();
    // A splitter resizes the column left of it and lays the page out again
    // at the same width: the columns then stand as the user left them.
    const bool dragged =
        rect.width() == placedWidth_ && std::any_of(columns_.begin(), columns_.end() - 1,
                                                    [](const Column& c) { return c.widget->width() != c.placed; });
    if (dragged) TakeDraggedWidths(room);
    std::vector<double> shares;
    std::vector<int> least;
    for (const Column& c : columns_) {
      shares.push_back(c.share);
      least.push_back(c.least);
    }
    const std::vector<int> widths = ShareWidths(room, shares, least);
    // The last column takes what the others leave.
    for (std::size_t i = 0; i + 1 < columns_.size(); ++i) {
      columns_[i].widget->resize(widths[i], columns_[i].widget->height());
      columns_[i].placed = widths[i];
    }
    placedWidth_ = rect.width();
  }
  TAlignLayout::setGeometry(rect);
}

}  // namespace editor
