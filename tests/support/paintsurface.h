// Test fixture: an offscreen image at the layout resolution with a painter
// and a TCanvas on it, and pixel sampling for assertions.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/ui/canvas.h"

namespace testsupport {

class PaintSurface {
 public:
  PaintSurface(int width, int height, platform::ui::TColor background = platform::ui::clWhite)
      : image_(width, height, QImage::Format_RGB32) {
    constexpr int kDotsPerMeter = 3780;  // 96 dpi, the layout resolution
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    image_.fill(platform::ui::ToQColor(background));
    painter_ = std::make_unique<QPainter>(&image_);
    canvas_ = std::make_unique<platform::ui::TCanvas>(*painter_);
  }

  platform::ui::TCanvas& Canvas() { return *canvas_; }
  QPainter& Painter() { return *painter_; }

  // Ends painting (once) and gives the image.
  const QImage& Image() {
    if (painter_) {
      canvas_.reset();
      painter_->end();
      painter_.reset();
    }
    return image_;
  }
  platform::ui::TColor At(int x, int y) { return platform::ui::FromQColor(Image().pixelColor(x, y)); }

  // Bounding box of every pixel that differs from `background`; empty when none.
  QRect InkBox(platform::ui::TColor background = platform::ui::clWhite) {
    const QImage& image = Image();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (platform::ui::FromQColor(image.pixelColor(x, y)) != background) box |= QRect(x, y, 1, 1);
    return box;
  }

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<platform::ui::TCanvas> canvas_;
};

}  // namespace testsupport
