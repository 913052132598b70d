// A list of equally sized pictures addressed by index, as the platform's
// image lists were: grids and the mini-HTML text draw their icons from one.
#pragma once

#include <QImage>
#include <vector>

#include "platform/ui/canvas.h"

namespace platform::ui {

class TImageList {
 public:
  TImageList(int width = 16, int height = 16) : width_(width), height_(height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }

  // Appends `image`, scaled to the list's size, and returns its index.
  int Add(const QImage& image);
  // The picture at `index`; a null image outside the list.
  QImage Image(int index) const;
  // Draws the picture at `index` with its top-left corner at (x, y); nothing
  // outside the list.
  void Draw(TCanvas& canvas, int x, int y, int index) const;

 private:
  int width_;
  int height_;
  std::vector<QImage> images_;
};

}  // namespace platform::ui
