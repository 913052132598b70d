// The desktop's menu settings that owner-drawn menus rely on: the menu font,
// the sizes the system proposes and adds around each measured item, and the
// menu animation switch. The desktop behind them is Qt's: the fonts and
// metrics follow the application's menu font, and the animation switch is
// the application's own menu effect, so no other program is affected.
#pragma once

#include <QSize>

#include "platform/ui/canvas.h"

namespace platform::ui {

// The font menus are drawn with by default.
TFont ScreenMenuFont();

// The height the system proposes to an owner-drawn popup item before the
// item measures itself: a desktop menu item's, room for a check glyph or a
// line of the menu font with a margin above and below.
int MenuItemProposedHeight();

// The size of one button of a menu bar.
QSize MenuBarButtonSize();

// What the system adds to the measured width of every owner-drawn item
// (twice the menu font's average character width).
int OwnerDrawMenuItemExtraWidth();

// Whether menus open with an animation.
bool MenuAnimation();
void SetMenuAnimation(bool on);

}  // namespace platform::ui
