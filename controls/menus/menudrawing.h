// Drawing primitives of the styled menus: gradients that pieces drawn item by
// item join into one, gradient boxes, separator lines with faded ends,
// background pictures placed on a gradient, and monochrome glyphs.
#pragma once

#include <QImage>

#include "controls/menus/menuappearance.h"
#include "platform/ui/canvas.h"

namespace controls::styledmenus {

using platform::ui::TCanvas;
using platform::ui::TRect;

// Fills `rect` with `color`; nothing for clNone.
void FillSolid(TCanvas& canvas, const TRect& rect, TColor color);
// A one-pixel frame in `color` along the inside of `rect`.
void FrameSolid(TCanvas& canvas, const TRect& rect, TColor color);

// A w x h rectangle centred in `rect` (halves rounded towards the bottom right).
TRect CenterRect(const TRect& rect, int w, int h);

// Fills `rect` from `color` to `colorTo`, one line per row (or column when
// `horizontal`): line i of n gets color + (colorTo - color) * i / n per
// channel. A colorTo of clNone counts as `color`; a `color` of clNone draws nothing.
void DrawGradient(TCanvas& canvas, const TRect& rect, bool horizontal, TColor colorTo, TColor color);

// Draws the piece of the gradient over `whole` that lies in `part`, so pieces
// drawn one at a time join into the one gradient.
void DrawGradientPart(TCanvas& canvas, const TRect& part, bool horizontal, TColor colorTo, TColor color,
                      const TRect& whole);

// A gradient (when `fill` and `color` are not clNone) framed in `border`
// (when that is not clNone).
void DrawGradientBox(TCanvas& canvas, const TRect& rect, TColor fill, TColor border, bool horizontal, TColor colorTo,
                     TColor color);

// A line filling `rect`, `margin` short at both ends, fading over
// `gradientWidth` pixels at the end(s) `type` names. A horizontal line runs
// along x; a vertical one along y, with gtLeft fading at the bottom and
// gtRight at the top.
void DrawSeparatorLine(TCanvas& canvas, const TRect& rect, int margin, int gradientWidth, TGradientType type,
                       bool horizontal, TColor colorTo, TColor color);

// Paints `background` into `rect` less its margins: its gradient, then its
// picture at its position.
void DrawBackground(TCanvas& canvas, const TRect& rect, const TBackground& background);

// Draws `glyph` with its top-left corner at (x, y), leaving out its
// bottom-left colour; a black-and-white glyph has its other pixels drawn in
// `color`, a coloured one keeps its colours.
void DrawGlyph(TCanvas& canvas, int x, int y, const QImage& glyph, TColor color);

}  // namespace controls::styledmenus
