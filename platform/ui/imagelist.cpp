#include "platform/ui/imagelist.h"

namespace platform::ui {

int TImageList::Add(const QImage& image) {
  images_.push_back(image.size() == QSize(width_, height_) ? image : image.scaled(width_, height_));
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
