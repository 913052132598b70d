// The grid family's binding to the visual-styles library: bound once per
// process, it holds whether the library was found and the entry points the
// grid's controls draw through. Without the library every entry point stays
// empty and the controls keep their classic look.
#pragma once

#include <QString>

#include "platform/theme/theme.h"

class QWidget;

namespace grid {

struct ThemeEntryPoints {
  bool Loaded = false;
  bool (*IsThemeActive)() = nullptr;
  platform::theme::HTHEME (*OpenThemeData)(QWidget* window, const QString& classList) = nullptr;
  bool (*DrawThemeBackground)(const platform::theme::ThemeData* theme, platform::ui::TCanvas& canvas, int part,
                              int state, const platform::ui::TRect& rect) = nullptr;
  void (*CloseThemeData)(platform::theme::HTHEME theme) = nullptr;
};

// The process-wide binding; the first use binds the library.
const ThemeEntryPoints& XPVS();

// Looks for the library when it is not loaded yet: found, it sets the loaded
// flag and binds every entry point; otherwise the flag stays false and
// nothing is bound.
void ThemeLibraryBinding();
// Lets the library go: the flag drops and every entry point is emptied.
void ThemeLibraryRelease();

// Whether a control should draw with the visual style right now: the library
// is bound and reports an active theme.
bool ThemedDrawing();

// Draws `part` of the "button" class in `state` over `rect` for `window`;
// false when the library is not bound or cannot draw it.
bool DrawThemedButtonPart(QWidget* window, platform::ui::TCanvas& canvas, int part, int state,
                          const platform::ui::TRect& rect);

}  // namespace grid
