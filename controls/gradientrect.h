// The gradient engine of the gradient push button: a rectangle filled with
// one of nine colour runs (along x or y, concentric, from the edges to the
// middle, from corners), and a gradient frame.
#pragma once

#include "platform/ui/canvas.h"

namespace controls {

// Fills (left, top, right, bottom), right and bottom exclusive, by `mode`:
// 0 start colour, 1 along x, 2 along y, 3 concentric rectangles, 4 from top
// and bottom to the middle, 5 from left and right to the middle, 6 from the
// top-left corner, 7 from the top-right corner, 8 from the top-left and
// bottom-right corners, 9 from the top-right and bottom-left corners, 10
// nothing. Other modes count as 2. A rectangle without area draws nothing.
void DrawGradientRect(platform::ui::TCanvas& canvas, int mode, int left, int top, int right, int bottom,
                      platform::ui::TColor startColor, platform::ui::TColor endColor);

// Between the corners (x1, y1) and (x2, y2), both inclusive: modes 1..9 fill
// as DrawGradientRect; mode 0 draws a frame `frameWidth` wide, the start
// colour at its edges and the end colour along its middle (a solid frame
// when both colours are equal); modes from 10 up draw that frame and fill
// its inside with the start colour. A mode-0 frame that would not fit
// becomes a mode-1 fill. A negative width counts as 0.
void DrawGradientFrame(platform::ui::TCanvas& canvas, int mode, int x1, int y1, int x2, int y2, int frameWidth,
                       platform::ui::TColor startColor, platform::ui::TColor endColor);

// Step `i` of `n` (n > 0) from start to end, per channel
// start + (end - start) * i / n truncated toward zero.
platform::ui::TColor GradientStep(platform::ui::TColor startColor, platform::ui::TColor endColor, int i, int n);

}  // namespace controls
