// The styled menu painter: the size of one menu item and its drawing (menu
// bar items, icon column, background, side bar with its turned caption,
// separators, selection, check and radio marks, submenu arrow, caption and
// shortcut text), all with the settings of the styler of the item's menu.
#pragma once

#include <QSize>
#include <QString>

#include "controls/menus/menuitem.h"
#include "platform/ui/canvas.h"
#include "platform/ui/enumset.h"

namespace controls::styledmenus {

using platform::ui::TCanvas;
using platform::ui::TRect;

enum class TOwnerDrawFlag { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive, odNoAccel };
using TOwnerDrawState = platform::ui::EnumSet<TOwnerDrawFlag>;

// Where an item sits in the window drawing it, in the canvas's coordinates.
struct TMenuItemPlace {
  TRect Menu;                // all items of the item's parent together; for a bar item the whole bar
  bool LastBarItem = false;  // the last bar item's gradient reaches the bar's right end
};

// Popup items are measured this much wider than the window shows them: the
// system's popup window kept the strip for an arrow of its own.
inline constexpr int kHiddenItemStrip = 17;

// An item directly under a menu bar.
bool IsBarItem(const TMenuItem& item);
// An item directly under any menu.
bool IsTopLevelItem(const TMenuItem& item);
// Whether the styler's side bar runs beside `item`.
bool ShowSideBar(const TMenuItem& item);
// The shortcut's text, with "Win+" in front for a shortcut with the 0x200 flag.
QString ShortCutText(TShortCut shortCut);

// The item's size, starting from the `width` and `height` the system
// proposes. `item` must belong to a menu.
void MeasureMenuItem(const TMenuItem& item, TCanvas& canvas, int& width, int& height, bool sideBarShown);
// MeasureMenuItem on a canvas of the program's own, at the layout resolution.
QSize MeasureMenuItem(const TMenuItem& item, int width, int height);

// Draws `item` into `rect`. A popup item's rectangle is the measured one less
// kHiddenItemStrip at the right. `item` must belong to a menu.
void DrawMenuItem(const TMenuItem& item, TCanvas& canvas, const TRect& rect, bool sideBarShown, TOwnerDrawState state,
                  const TMenuItemPlace& place);

}  // namespace controls::styledmenus
