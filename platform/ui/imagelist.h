// An image list as the class library keeps one: pictures of one size, drawn
// by their index. Controls refer to a list they do not own; QPointer lets them
// notice when it goes away.
#pragma once

#include <QImage>
#include <QObject>
#include <vector>

#include "platform/ui/canvas.h"

namespace platform::ui {

class TImageList : public QObject {
 public:
  TImageList(int width = 16, int height = 16, QObject* parent = nullptr);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // A new size empties the list, as its pictures no longer fit.
  void SetSize(int width, int height);
  int Count() const { return static_cast<int>(images_.size()); }

  // Adds `image` scaled to the list's size and answers its index.
  int Add(const QImage& image);
  // The picture at `index`; a null image outside the list.
  QImage Image(int index) const;
  // Draws picture `index` with its top-left corner at (x, y); an index
  // outside the list draws nothing.
  void Draw(TCanvas& canvas, int x, int y, int index) const;

 private:
  int width_;
  int height_;
  std::vector<QImage> images_;
};

}  // namespace platform::ui
