// The pictures and form controls that mini-HTML text places inside a line:
// finding the picture an IMG source names, and drawing the CONTROL elements
// (drawn only; the grid opens real editors over them when clicked).
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "platform/ui/canvas.h"
#include "platform/ui/imagelist.h"

namespace grid {

class TPictureContainer;
class THTMLPictureCache;

// A picture found for an IMG source, sized for the canvas's device.
struct TInlinePicture {
  QImage Image;
  int Width = 0;
  int Height = 0;
  bool Framed = false;  // several animation frames: drawn with a thin frame
  bool Found() const { return !Image.isNull(); }
};

// The picture `source` names: "IDX:n" in `images`, "SSYS:path" or
// "LSYS:path" the desktop's small or large icon, a name without ":" in
// `container`, a location holding "://" in `cache` (loaded into it on first
// use). Not found for anything else, a missing or empty picture, or a
// location that fails to load.
TInlinePicture FindInlinePicture(platform::ui::TCanvas& canvas, const QString& source,
                                 const platform::ui::TImageList* images, TPictureContainer* container,
                                 THTMLPictureCache* cache);

// The height a control of `type` ("EDIT", "COMBO", "CHECK", "RADIO",
// "BUTTON") takes in a line drawn with the canvas font.
int InlineControlHeight(platform::ui::TCanvas& canvas, const QString& type);

// Draws the control of `type` with `value` into `rect`, themed when the
// visual-styles library is active. `mouse` picks the hot look of a combo's
// drop button; `pressed` draws a BUTTON held down.
void DrawInlineControl(platform::ui::TCanvas& canvas, const platform::ui::TRect& rect, const QString& type,
                       const QString& value, std::optional<platform::ui::TPoint> mouse, bool pressed = false);

}  // namespace grid
