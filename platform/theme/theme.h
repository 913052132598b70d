// Stand-in for the desktop's visual-styles library. Linux has none, so by
// default the library counts as absent and every control draws its classic
// look. Tests (and only tests) can switch it on; themed parts are then drawn
// with the application's QStyle.
#pragma once

#include <QString>
#include <memory>

#include "platform/ui/canvas.h"

class QWidget;

namespace platform::theme {

// Whether the library is present; false unless switched on.
bool ThemeLibraryLoaded();
void SetThemeLibraryLoaded(bool loaded);

// Both follow the library's presence: a present library is active.
bool IsThemeActive();
bool IsAppThemed();

// Parts and states of the classes the controls draw.
enum : int { BP_PUSHBUTTON = 1, BP_RADIOBUTTON = 2, BP_CHECKBOX = 3 };
enum : int { PBS_NORMAL = 1, PBS_HOT = 2, PBS_PRESSED = 3, PBS_DISABLED = 4, PBS_DEFAULTED = 5 };
// Check boxes and radio buttons: 1..4 unchecked (normal, hot, pressed,
// disabled), 5..8 checked in the same order.
enum : int { CBS_UNCHECKEDNORMAL = 1, CBS_UNCHECKEDDISABLED = 4, CBS_CHECKEDNORMAL = 5, CBS_CHECKEDDISABLED = 8 };
enum : int { CP_DROPDOWNBUTTON = 1 };
enum : int { EP_EDITTEXT = 1 };
enum : int { ETS_NORMAL = 1 };
enum : int { SPNP_UP = 1, SPNP_DOWN = 2, SPNP_UPHORZ = 3, SPNP_DOWNHORZ = 4 };

// An open theme: the window it draws for and its class ("button",
// "combobox", "spin", "edit"). Owned by the caller until CloseThemeData.
struct ThemeData {
  QWidget* window = nullptr;
  QString className;
};
using HTHEME = std::unique_ptr<ThemeData>;

// Null when the library is absent or the class list names no class we draw.
HTHEME OpenThemeData(QWidget* window, const QString& classList);
void CloseThemeData(HTHEME theme);

// Draws `part` in `state` over `rect`; false when the theme cannot draw it.
bool DrawThemeBackground(const ThemeData* theme, ui::TCanvas& canvas, int part, int state, const ui::TRect& rect);
// Draws a theme edge like the classic DrawEdge; false without a theme.
bool DrawThemeEdge(const ThemeData* theme, ui::TCanvas& canvas, int part, int state, ui::TRect& rect, unsigned edge,
                   unsigned flags);

}  // namespace platform::theme
