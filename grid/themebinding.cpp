#include "grid/themebinding.h"

namespace grid {
namespace {

// Binds at the first use.
struct Binding {
  ThemeEntryPoints entries;
  Binding() { Bind(entries); }
  static void Bind(ThemeEntryPoints& e) {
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
  return e.Loaded && e.IsThemeActive && e.IsThemeActive();
}

}  // namespace grid
