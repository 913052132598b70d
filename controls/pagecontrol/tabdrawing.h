// Drawing routines of the tabbed page control and its sheets: the banded
// gradient, the copy of a picture that leaves out its transparent colour, the
// three-slice stretch of a tab picture and the tab's close button.
#pragma once

#include <QImage>

#include "controls/controldrawing.h"
#include "platform/ui/canvas.h"

namespace controls {

enum class CloseButtonState { Normal, Hot, Pressed };

// Fills `rect` with `steps` bands (0 counts as 1) running from `fromColor` to
// `toColor`, left to right when `horizontal`, else top to bottom. Each band
// overlaps the next by one pixel; colours and band edges round to the
// nearest integer, halves to even.
void DrawTabGradient(platform::ui::TCanvas& canvas, platform::ui::TColor fromColor, platform::ui::TColor toColor,
                     bool horizontal, const platform::ui::TRect& rect, int steps);

// Copies the piece of `bitmap` at (xSrc, ySrc) of width x height to (xDest,
// yDest), leaving out the pixels of `transparentColor`.
void DrawTransparentBitmap(platform::ui::TCanvas& canvas, const QImage& bitmap, int xDest,
                           platform::ui::TColor transparentColor, int ySrc, int xSrc, int height, int width, int yDest);
// The same with the piece (xSrc, ySrc, wSrc, hSrc) stretched to destWidth x
// destHeight at (xDest, yDest).
void DrawTransparentBitmapStretched(platform::ui::TCanvas& canvas, const QImage& bitmap, int xDest,
                                    platform::ui::TColor transparentColor, int hSrc, int wSrc, int ySrc, int xSrc,
                                    int destHeight, int destWidth, int yDest);

// Draws a tab picture `length` pixels long at (x, y): its first half as it
// is, its two middle columns (rows for the vertical form) stretched over the
// extra length, then its second half. The picture's bottom-left pixel gives
// the colour left out.
void DrawTabPictureHorizontal(const QImage& bitmap, platform::ui::TCanvas& canvas, int x, int length, int y);
void DrawTabPictureVertical(const QImage& bitmap, platform::ui::TCanvas& canvas, int x, int length, int y);

// Draws a tab's close button for the origin (x, y): a 12 x 11 box at
// (x + 2, y + 2) with a cross, or `glyph` there when it is not null. With
// `upward` (tabs on the left) the box lies above y instead: rows y - 13 to
// y - 3, the cross mirrored.
void DrawCloseButton(platform::ui::TCanvas& canvas, int x, int y, CloseButtonState state, bool upward,
                     const QImage& glyph);

}  // namespace controls
