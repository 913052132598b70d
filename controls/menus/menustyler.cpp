/*
 * Keeps the styler's settings and the list of menus linked to it: each writer stores its value and
 * then refreshes every linked menu, and only SetUseSystemFont asks for a rebuild, that is, a fresh
 * measure. The appearance objects are built with the styler as owner, so their own changes reach
 * RefreshMenus through AppearanceChanged. Menus are linked by raw pointer; a menu unlinks itself
 * when it goes away, and the destructor tells the menus still linked to take another styler.
 */
#include "controls/menus/menustyler.h"

#include <algorithm>

#include "controls/menus/menuitem.h"
#include "platform/ui/menusystem.h"

namespace controls::styledmenus {

TCustomProMenuStyler::TCustomProMenuStyler()
    : separator_(this),
      background_(this),
      font_(platform::ui::ScreenMenuFont()),
      iconBar_(this),
      rootItem_(this),
      selectedItem_(this),
      sideBar_(this) {}

TCustomProMenuStyler::~TCustomProMenuStyler() {
  // A menu answers the notice by taking a styler of its own, which unlinks
  // it from this one; work on a copy of the list for that reason.
  const std::vector<TMenu*> linked = menus_;
  for (TMenu* menu : linked) menu->StylerRemoved(*this);
}

void TCustomProMenuStyler::SetUseSystemFont(bool value) {
  useSystemFont_ = value;
  RefreshMenus(true);
}

void TCustomProMenuStyler::SetSeparator(const TSeparator& value) {
  separator_.Assign(value);
  RefreshMenus(false);
}

void TCustomProMenuStyler::SetBackground(const TBackground& value) {
  background_.Assign(value);
  RefreshMenus(false);
}

void TCustomProMenuStyler::SetFont(const TFont& value) {
  font_ = value;
  RefreshMenus(false);
}

void TCustomProMenuStyler::SetIconBar(const TIconBar& value) {
  iconBar_.Assign(value);
  RefreshMenus(false);
}

void TCustomProMenuStyler::SetGlyphs(const TMenuGlyphs& value) {
  glyphs_.Assign(value);
  RefreshMenus(false);
}

void TCustomProMenuStyler::SetRootItem(const TRootItem& value) {
  rootItem_.Assign(value);
  RefreshMenus(false);
}

void TCustomProMenuStyler::SetSelectedItem(const TSelectedItem& value) {
  selectedItem_.Assign(value);
  RefreshMenus(false);
}

void TCustomProMenuStyler::SetSideBar(const TSideBar& value) {
  sideBar_.Assign(value);
  RefreshMenus(false);
}

void TCustomProMenuStyler::SetMenuBorderColor(TColor value) {
  menuBorderColor_ = value;
  RefreshMenus(false);
}

// Each writer refreshes the linked menus, so an assignment repaints them once per setting, ten
// times in all, and measures them again once, at SetUseSystemFont.
void TCustomProMenuStyler::Assign(const TCustomProMenuStyler& source) {
  SetBackground(source.background_);
  SetIconBar(source.iconBar_);
  SetSelectedItem(source.selectedItem_);
  SetRootItem(source.rootItem_);
  SetGlyphs(source.glyphs_);
  SetSideBar(source.sideBar_);
  SetSeparator(source.separator_);
  SetFont(source.font_);
  SetUseSystemFont(source.useSystemFont_);
  // The border belongs to the look as much as the rest does.
  SetMenuBorderColor(source.menuBorderColor_);
}

void TCustomProMenuStyler::SetStylerMenu(TMenu& menu) {
  // A menu linked twice stays in the list once, but it is still refreshed with a rebuild on each
  // call.
  if (std::find(menus_.begin(), menus_.end(), &menu) == menus_.end()) menus_.push_back(&menu);
  menu.RefreshMenu(true);
}

// Erases every entry for the menu; unlinking a menu that is not in the list does nothing.
void TCustomProMenuStyler::RemoveStylerMenu(TMenu& menu) { std::erase(menus_, &menu); }

void TCustomProMenuStyler::RefreshMenus(bool rebuild) {
  for (TMenu* menu : menus_) menu->RefreshMenu(rebuild);
}

}  // namespace controls::styledmenus
