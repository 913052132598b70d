/*
 * Answers Qt's layout questions for the styled menus: the popup border is kMenuFrameWidth wide,
 * every other menu and bar margin or spacing is zero, and an item's size is taken from the
 * StyledItemSizer window asking, so Qt adds nothing around what the painter measured.
 */
#include "controls/menus/menustyle.h"

#include <QWidget>

namespace controls::styledmenus {

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_MenuPanelWidth: return kMenuFrameWidth;
    // A submenu's border lies on its parent's border.
    case PM_SubMenuOverlap: return kMenuFrameWidth - 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuDesktopFrameWidth:
    case PM_MenuBarPanelWidth:
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin:
    case PM_MenuBarItemSpacing: return 0;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
  if (type == CT_MenuItem || type == CT_MenuBarItem) {
    // Only a window that is a StyledItemSizer is asked; for any other widget the base style sizes
    // the item.
    if (const auto* sizer = dynamic_cast<const StyledItemSizer*>(widget)) return sizer->StyledItemSize();
  }
  // A whole menu or bar keeps the size Qt passes in, with no padding added.
  if (type == CT_Menu || type == CT_MenuBar) return size;
  return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  // Disabled items take the selection too, and are drawn selected.
  if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace controls::styledmenus
