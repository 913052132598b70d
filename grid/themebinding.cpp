/*
 * Keeps one process-wide table of visual-style entry points, filled at the first use of any
 * function here; the drawing helpers read it and answer false while it is unbound. After a release
 * only ThemeLibraryBinding fills it again, since XPVS binds just once.
 */
#include "grid/themebinding.h"

namespace grid {
namespace {

// Binds at the first use.
struct Binding {
  ThemeEntryPoints entries;
  Binding() { Bind(entries); }
  static void Bind(ThemeEntryPoints& e) {
    // Already bound: a second call leaves the table as it is.
    if (e.Loaded) return;
    if (!platform::theme::ThemeLibraryLoaded()) {
      e = {};
      return;
    }
    e.Loaded = true;
    e.IsThemeActive = &platform::theme::IsThemeActive;
    e.OpenThemeData = &platform::theme::OpenThemeData;
    e.DrawThemeBackground = &platform::theme::DrawThemeBackground;
    e.CloseThemeData = &platform::theme::CloseThemeData;
  }
};

Binding& TheBinding() {
  static Binding binding;
  return binding;
}

}  // namespace

const ThemeEntryPoints& XPVS() { return TheBinding().entries; }

void ThemeLibraryBinding() { Binding::Bind(TheBinding().entries); }

void ThemeLibraryRelease() { TheBinding().entries = {}; }

bool ThemedDrawing() {
  const ThemeEntryPoints& e = XPVS();
  // The pointer is tested before the call, since a released table holds null.
  return e.Loaded && e.IsThemeActive && e.IsThemeActive();
}

bool DrawThemedButtonPart(QWidget* window, platform::ui::TCanvas& canvas, int part, int state,
                          const platform::ui::TRect& rect) {
  const ThemeEntryPoints& theme = XPVS();
  if (!theme.Loaded) return false;
  platform::theme::HTHEME data = theme.OpenThemeData(window, QStringLiteral("button"));
  if (!data) return false;
  const bool drawn = theme.DrawThemeBackground(data.get(), canvas, part, state, rect);
  theme.CloseThemeData(std::move(data));
  return drawn;
}

}  // namespace grid
