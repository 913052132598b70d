// Paints the tab strip of a page control and the frame around its page area
// over the classic look of the base control: strip background, page ring,
// frame, cut corners, split line, each tab's face, outline and content, the
// active tab's picture and the hover outline.
#pragma once

#include "platform/ui/canvas.h"

namespace controls {

class TProPageControl;

void PaintTabs(const TProPageControl& control, platform::ui::TCanvas& canvas);

}  // namespace controls
