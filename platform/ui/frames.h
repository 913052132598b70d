// The platform's classic 3-D frames: bevels, edges and the standard frame
// controls (check box, radio button, push button, scroll arrows, close box).
#pragma once

#include "platform/ui/canvas.h"

namespace platform::ui {

// Bevel lines `width` pixels deep: top and left in `topColor`, bottom and
// right in `bottomColor`. `rect` shrinks by `width` on every side.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);

enum : unsigned {
  BDR_RAISEDOUTER = 0x1,
  BDR_SUNKENOUTER = 0x2,
  BDR_RAISEDINNER = 0x4,
  BDR_SUNKENINNER = 0x8,
  EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
  EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
  EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
  EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
};

enum : unsigned {
  BF_LEFT = 0x1,
  BF_TOP = 0x2,
  BF_RIGHT = 0x4,
  BF_BOTTOM = 0x8,
  BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
  BF_MIDDLE = 0x800,
  BF_SOFT = 0x1000,
  BF_ADJUST = 0x2000,
  BF_FLAT = 0x4000,
  BF_MONO = 0x8000,
};

// Draws the outer and inner edge on the chosen sides; BF_MIDDLE fills the
// inside with the button face; BF_ADJUST shrinks `rect` by the edge drawn.
void DrawEdge(TCanvas& canvas, TRect& rect, unsigned edge, unsigned flags);

enum : unsigned { DFC_CAPTION = 1, DFC_SCROLL = 3, DFC_BUTTON = 4 };
enum : unsigned {
  DFCS_BUTTONCHECK = 0x0,
  DFCS_BUTTONRADIO = 0x4,
  DFCS_BUTTONPUSH = 0x10,
  DFCS_CAPTIONCLOSE = 0x0,
  DFCS_SCROLLUP = 0x0,
  DFCS_SCROLLDOWN = 0x1,
  DFCS_SCROLLLEFT = 0x2,
  DFCS_SCROLLRIGHT = 0x3,
  DFCS_SCROLLCOMBOBOX = 0x5,
  DFCS_INACTIVE = 0x100,
  DFCS_PUSHED = 0x200,
  DFCS_CHECKED = 0x400,
  DFCS_ADJUSTRECT = 0x2000,
  DFCS_FLAT = 0x4000,
  DFCS_MONO = 0x8000,
};

// Draws a standard frame control of `type` in the state `state` (the kind in
// its low byte). DFCS_ADJUSTRECT shrinks `rect` to the content area of a push
// button.
void DrawFrameControl(TCanvas& canvas, TRect& rect, unsigned type, unsigned state);

}  // namespace platform::ui
