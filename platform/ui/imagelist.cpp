/*
 * Holds pictures at one fixed size in a vector and hands them out or draws them by index. Each
 * picture is brought to the list's size on Add. An index outside the list gives a null image or
 * draws nothing.
 */
#include "platform/ui/imagelist.h"

#include <algorithm>

namespace platform::ui {

TImageList::TImageList(int width, int height, QObject* parent)
    : QObject(parent), width_(std::max(0, width)), height_(std::max(0, height)) {}

void TImageList::SetSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  // An unchanged size keeps the pictures.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  images_.clear();
}

int TImageList::Add(const QImage& image) {
  if (image.width() == width_ && image.height() == height_) images_.push_back(image);
  else images_.push_back(image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  return Count() - 1;
}

QImage TImageList::Image(int index) const {
  if (index < 0 || index >= Count()) return QImage();
  return images_[static_cast<std::size_t>(index)];
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return;
  canvas.Draw(x, y, images_[static_cast<std::size_t>(index)]);
}

}  // namespace platform::ui
