// A cell picture kept as a file name: the file is read again whenever the
// picture is drawn, so the grid stores only the name and the size.
#pragma once

#include <QString>

#include "platform/ui/canvas.h"

namespace grid {

class TFilePicture {
 public:
  void Assign(const TFilePicture& source);

  const QString& Filename() const { return filename_; }
  // Stores the name and takes the size of the picture in the file (0 x 0
  // when it cannot be read).
  void SetFilename(const QString& filename);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Reads the file and stretches its picture into `rect`; nothing without a
  // file name or when the file cannot be read.
  void Draw(platform::ui::TCanvas& canvas, const platform::ui::TRect& rect) const;

 private:
  QString filename_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace grid
