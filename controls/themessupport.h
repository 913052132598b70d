// Whether the window controls may draw themed parts, and drawing one part
// through the visual-styles library. Without the library every control
// keeps its classic look.
#pragma once

#include <QString>

#include "platform/ui/canvas.h"

class QWidget;

namespace controls {

// True when the visual-styles library is present, the application is themed
// and theming is active. Throws platform::Exception("Error in Themes") when
// asking the library fails.
bool ThemesAvailable();

// Draws `part` in `state` of the first drawable class in `classList` over
// `rect` for `window`; nothing without the library.
void DrawThemedPart(QWidget* window, platform::ui::TCanvas& canvas, const platform::ui::TRect& rect, int part,
                    int state, const QString& classList);

}  // namespace controls
