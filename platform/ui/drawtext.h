// Formatted text in a rectangle with the platform's DT_ flags: alignment,
// single line or word wrap, ellipses, "&" prefixes, measuring only.
#pragma once

#include <QString>

#include "platform/ui/canvas.h"

namespace platform::ui {

enum : unsigned {
  DT_TOP = 0x0,
  DT_LEFT = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,
  DT_BOTTOM = 0x8,
  DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20,
  DT_EXPANDTABS = 0x40,
  DT_NOCLIP = 0x100,
  DT_EXTERNALLEADING = 0x200,
  DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800,
  DT_EDITCONTROL = 0x2000,
  DT_PATH_ELLIPSIS = 0x4000,
  DT_END_ELLIPSIS = 0x8000,
  DT_RTLREADING = 0x20000,
  DT_WORD_ELLIPSIS = 0x40000,
  DT_HIDEPREFIX = 0x100000,  // "&" prefixes are resolved but nothing is underlined
};

// Draws `text` in `rect` with the canvas font and colour (the background is
// left as it is) and returns the height of the text drawn. With DT_CALCRECT
// nothing is drawn: `rect` gets the text's extent (Right and Bottom moved)
// and the height is returned. DT_VCENTER and DT_BOTTOM apply to a single
// line only. Without DT_NOPREFIX, "&x" underlines x (unless DT_HIDEPREFIX)
// and "&&" shows "&". DT_EXTERNALLEADING adds the font's leading to each
// line's height; DT_RTLREADING orders the characters right to left. On a
// canvas with a memo a line drawn before is drawn from its kept glyphs, in
// the same pixels.
int DrawText(TCanvas& canvas, const QString& text, TRect& rect, unsigned flags);
// The same, clipped to `clip` instead of `rect` (whatever DT_NOCLIP says):
// a line may be placed by a rectangle smaller than the room its letters may
// use, as a grid cell's text is placed below the cell's top margin.
int DrawText(TCanvas& canvas, const QString& text, TRect& rect, unsigned flags, const TRect& clip);

// `text` as DrawText shows it without DT_NOPREFIX: each "&" prefix resolved,
// "&&" as "&".
QString WithPrefixesResolved(const QString& text);

}  // namespace platform::ui
