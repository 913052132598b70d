// A popup window showing the sub-items of one menu item, in place of the
// system's popup-menu window: its items are measured and painted by the
// styled menu painter, inside a border in the styler's colours.
#pragma once

#include <QMenu>

#include "controls/menus/menuitem.h"
#include "controls/menus/menupainter.h"
#include "controls/menus/menustyle.h"

namespace controls::styledmenus {

class MenuWindow : public QMenu, public StyledItemSizer {
 public:
  // Shows the sub-items of `parentItem` (which may come later through
  // SetParentItem) in `style`, which must outlive the window.
  MenuWindow(TMenuItem* parentItem, QStyle* style, QWidget* parent = nullptr);

  void SetParentItem(TMenuItem* item) { parentItem_ = item; }
  // The sub-item `action` shows; null for an action of no sub-item.
  TMenuItem* ItemOf(const QAction* action) const;

  QSize StyledItemSize() const override;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Whether this is the drop-down of a menu-bar item.
  bool IsBarDropDown() const;

  TMenuItem* parentItem_;
  mutable const QAction* sizing_ = nullptr;
};

}  // namespace controls::styledmenus
