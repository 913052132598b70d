// Text written at an angle, as a font with an escapement writes it.
#pragma once

#include <QString>

#include "platform/ui/canvas.h"

namespace platform::ui {

// Writes `text` in the canvas font turned `escapement` tenths of a degree
// counter-clockwise about its top-left corner at (x, y): -900 runs downward,
// -2700 (or 900) upward. A solid brush fills the text's turned box first.
void TextOutRotated(TCanvas& canvas, int x, int y, const QString& text, int escapement);

}  // namespace platform::ui
