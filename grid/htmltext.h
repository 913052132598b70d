// Draws, measures and hit-tests mini-HTML text in a rectangle of a canvas:
// fonts, colours, lists, pictures, hyperlink anchors and drawn-only form
// controls, laid out one visual line at a time. It keeps nothing between
// calls; everything comes in through the settings and goes out through the
// result.
#pragma once

#include <QString>
#include <optional>

#include "platform/ui/canvas.h"
#include "platform/ui/imagelist.h"

namespace grid {

class TPictureContainer;
class THTMLPictureCache;

struct THTMLDrawSettings {
  const platform::ui::TImageList* Images = nullptr;  // for "IDX:n" pictures
  std::optional<platform::ui::TPoint> Mouse;          // the point to hit-test, if any
  int FocusLink = -1;                                 // anchor with the keyboard focus
  int HoverLink = -1;                                 // anchor under the mouse
  platform::ui::TColor ShadowColor = platform::ui::clGray;
  int ShadowOffset = 1;
  bool MeasureOnly = false;  // lay out only: nothing drawn, nothing hit
  bool HitTestOnly = false;  // lay out and hit-test, nothing drawn
  bool Selected = false;     // anchors keep the selection colours
  bool BlinkOn = true;       // the blink phase; off hides blinking text
  // Lines wrap at blanks; without it a run too long for its line is cut with
  // an ellipsis.
  bool WordWrap = false;
  bool AnchorLook = true;    // anchors underlined in URLColor
  double ResFactor = 1.0;    // scales the pixel sizes written in the markup
  platform::ui::TColor URLColor = platform::ui::clBlue;
  platform::ui::TColor HoverColor = platform::ui::clNone;
  platform::ui::TColor HoverFontColor = platform::ui::clNone;
  TPictureContainer* PictureContainer = nullptr;
  THTMLPictureCache* PictureCache = nullptr;  // receives pictures loaded from locations
  int LineSpacing = 0;
  QString PressedControl;  // ID of a BUTTON control drawn held down
};

struct THTMLDrawResult {
  QString AnchorVal;    // HREF under the mouse, or "ctrl" on a control
  QString StripVal;     // the text as shown, without tags
  QString FocusAnchor;  // HREF of the anchor with the keyboard focus
  int XSize = 0;        // widest line
  int YSize = 0;        // sum of the line heights
  int HyperLinks = 0;   // anchors laid out
  int MouseLink = -1;   // index of the anchor under the mouse
  platform::ui::TRect HoverRect;  // where that anchor lies
  // The control under the mouse, when AnchorVal is "ctrl": its TYPE (in
  // capitals), ID and VALUE, and where it is drawn.
  QString ControlType;
  QString ControlID;
  QString ControlValue;
  platform::ui::TRect ControlRect;
};

// Lays `text` out in `rect` and draws it unless measuring or hit-testing.
// True when the mouse lies on an anchor or a control. Malformed markup is
// drawn as far as it can be read; nothing is thrown. The canvas's font,
// brush and pen are as before afterwards.
bool DrawHTMLText(platform::ui::TCanvas& canvas, const QString& text, const platform::ui::TRect& rect,
                  const THTMLDrawSettings& settings, THTMLDrawResult& result);

// Turns the canvas font by `angle` degrees, keeping the font it had in
// `saved`; RestoreRotatedFont puts it back.
void SelectRotatedFont(platform::ui::TCanvas& canvas, int angle, platform::ui::TFont& saved);
void RestoreRotatedFont(platform::ui::TCanvas& canvas, const platform::ui::TFont& saved);

}  // namespace grid
