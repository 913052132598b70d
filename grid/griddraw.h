// Small drawing routines the grid's cells share: bitmaps with a see-through
// colour, the red zigzag under misspelt characters, the progress pie, and
// the darker shade of a fixed cell's colour.
#pragma once

#include <QImage>
#include <QString>

#include "platform/ui/canvas.h"

namespace grid {

using platform::ui::TCanvas;
using platform::ui::TColor;
using platform::ui::TRect;

// The colour (a system colour resolved first) with red, green and blue halved.
TColor HalfColor(TColor color);

// Stretches `bitmap` over `rect`, every pixel of the colour of its top-left
// pixel drawn in `background` instead. A null bitmap draws nothing.
void DrawTransparentBitmap(TCanvas& canvas, const QImage& bitmap, TColor background, const TRect& rect);
// DrawTransparentBitmap of the picture resource `name`; nothing when the
// program has no such picture.
void DrawBitmapResource(TCanvas& canvas, TColor background, const TRect& rect, const QString& name);

// Underlines characters from .. from + length - 1 (1-based) of `text`, shown
// single-line at the left of `rect` in the canvas font, with a red zigzag of
// width 2 starting 3 pixels below the baseline, which lies `offset` pixels
// below the top of `rect`. Characters beyond the text are left out.
void DrawErrorZigzag(TCanvas& canvas, const QString& text, int from, int length, int offset, const TRect& rect);

// An ellipse in `rect` outlined in grey with the canvas brush inside, and
// the wedge of `percent` (0..100) clockwise from the top in `color`.
void DrawProgressPie(TCanvas& canvas, const TRect& rect, TColor color, int percent);

}  // namespace grid
