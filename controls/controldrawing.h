// TGraphicsProvider, TMaskProvider and TDrawProvider, the drawing routines
// the window controls share: colour blending, two-colour gradients, the focus
// frame, single- and multi-line text, and drawing a picture that carries its
// own opacity per pixel.
#pragma once

#include <QImage>
#include <QString>

#include "platform/ui/alignment.h"
#include "platform/ui/canvas.h"

namespace controls {

enum class TVerticalAlignment { vaTop, vaMiddle, vaBottom };
// Which way the colour of a gradient changes: from top to bottom, or from
// left to right.
enum class TGradientDirection { gdVertical, gdHorizontal };

class TGraphicsProvider {
 public:
  // Per channel (colour1 * alpha + colour2 * (255 - alpha)) >> 8; alpha must
  // be 0..255. System colours are resolved first.
  static platform::ui::TColor BlendColors(platform::ui::TColor colour1, platform::ui::TColor colour2, int alpha);
  // Per channel colour1 * (1 - factor) + colour2 * factor, rounded to the
  // nearest integer with halves going to the even one.
  static platform::ui::TColor BlendColorsByFactor(platform::ui::TColor colour1, platform::ui::TColor colour2,
                                                  double factor);
  // A one-pixel highlight-coloured frame (solid), or the dotted focus frame.
  static void DrawFocusFrame(platform::ui::TCanvas& canvas, const platform::ui::TRect& rect, bool solid);
  // One line per row from fromColor at the top towards toColor; nothing for
  // an empty rectangle.
  static void DrawVerticalGradient(platform::ui::TCanvas& canvas, const platform::ui::TRect& rect,
                                   platform::ui::TColor fromColor, platform::ui::TColor toColor);
  // One line per column from fromColor at the left towards toColor.
  static void DrawHorizontalGradient(platform::ui::TCanvas& canvas, const platform::ui::TRect& rect,
                                     platform::ui::TColor fromColor, platform::ui::TColor toColor);
  // One line of text centred vertically, cut with an ellipsis when too long.
  static void DrawText(platform::ui::TCanvas& canvas, const platform::ui::TRect& rect, bool rightToLeft,
                       const QString& text, platform::ui::TAlignment alignment);
  static void DrawTextEx(platform::ui::TCanvas& canvas, const platform::ui::TRect& rect, const QString& text,
                         bool wordWrap, TVerticalAlignment verticalAlignment, platform::ui::TAlignment alignment);
};

class TMaskProvider {
 public:
  // The same blend as TGraphicsProvider::BlendColors.
  static platform::ui::TColor BlendColors(platform::ui::TColor colour1, platform::ui::TColor colour2, int alpha);
};

class TDrawProvider {
 public:
  // A picture with an alpha channel is blended pixel by pixel over what the
  // canvas holds, with TMaskProvider::BlendColors, and the result drawn
  // opaque; any other picture is simply drawn. On a canvas that is not an
  // image the painter blends by itself.
  static void DrawAlphaBitmap(platform::ui::TCanvas& canvas, int x, int y, const QImage& bitmap);
};

}  // namespace controls
