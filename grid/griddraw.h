// Small drawing routines the grid's cells share: bitmaps with a see-through
// colour, the red zigzag under misspelt characters, the progress pie, the
// darker shade of a fixed cell's colour and the colour of the focus frame.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "platform/ui/canvas.h"

namespace grid {

using platform::ui::TCanvas;
using platform::ui::TColor;
using platform::ui::TRect;

// The colour (a system colour resolved first) with red, green and blue halved.
TColor HalfColor(TColor color);

// How far apart two colours (system colours resolved first) stand for the
// eye, as the accessibility guidelines measure it: the ratio of their
// relative luminances, each plus 0.05; 1 for equal colours, 21 for black and
// white.
double ContrastRatio(TColor a, TColor b);
// The colour of the frame that shows a grid's focus on a cell of
// `background`: navy, or white where that stands out more.
TColor FocusFrameColor(TColor background);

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

// Fills `rect` with `steps` bands (0 counts as 1) running from `from` to
// `to`: left to right when `horizontal`, else top to bottom. Band i starts
// at i/steps of the extent and has the colour i/steps of the way; the last
// band stops short of `to` by one step.
void DrawGradient(TCanvas& canvas, TColor from, TColor to, int steps, bool horizontal, const TRect& rect);

// Gradients drawn again and again at the same sizes, such as a grid's
// header cells on every paint, kept as pictures: drawing one is a copy of
// its picture instead of a fill of every band.
class TGradientCache {
 public:
  // Draws what DrawGradient draws, and leaves the canvas's pen and brush
  // as it leaves them.
  void Draw(TCanvas& canvas, TColor from, TColor to, int steps, bool horizontal, const TRect& rect);

 private:
  struct Entry {
    TColor from, to;  // as RGB values
    int steps;
    bool horizontal;
    int width, height;
    QImage picture;
  };
  std::vector<Entry> entries_;  // the most recently made last
};

// The box a text of `width` x `height` covers when it is turned `angle`
// degrees counter-clockwise about its top-left corner: its left and top
// relative to that corner, and its size.
struct TRotatedBox {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};
TRotatedBox RotatedTextBox(int width, int height, int angle);

// An ellipse in `rect` outlined in grey with the canvas brush inside, and
// the wedge of `percent` (0..100) clockwise from the top in `color`.
void DrawProgressPie(TCanvas& canvas, const TRect& rect, TColor color, int percent);

}  // namespace grid
