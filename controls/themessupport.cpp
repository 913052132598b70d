/*
 * Reports whether themed drawing can be used, turning any standard exception from the theme layer
 * into a platform exception, and draws one themed part by opening theme data for the window,
 * drawing with it and closing it.
 */
#include "controls/themessupport.h"

#include <exception>

#include "platform/exception/exception.h"
#include "platform/theme/theme.h"

namespace controls {

namespace theme = platform::theme;

bool ThemesAvailable() {
  try {
    return theme::ThemeLibraryLoaded() && theme::IsAppThemed() && theme::IsThemeActive();
  } catch (const std::exception&) {
    throw platform::Exception("Error in Themes");
  }
}

void DrawThemedPart(QWidget* window, platform::ui::TCanvas& canvas, const platform::ui::TRect& rect, int part,
                    int state, const QString& classList) {
  // The handle lives only for this call: it is moved into CloseThemeData after drawing, so none is
  // kept between calls.
  theme::HTHEME data = theme::OpenThemeData(window, classList);
  theme::DrawThemeBackground(data.get(), canvas, part, state, rect);
  theme::CloseThemeData(std::move(data));
}

}  // namespace controls
