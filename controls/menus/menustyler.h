// The menu styler: every colour, font, size and picture the styled menus are
// drawn with, grouped in one appearance object per part of a menu. One styler
// may serve several menus (a menu bar and its popups); a change that needs it
// repaints all of them.
#pragma once

#include <vector>

#include "controls/menus/menuappearance.h"

namespace controls::styledmenus {

class TMenu;

class TCustomProMenuStyler : private TAppearanceOwner {
 public:
  TCustomProMenuStyler();
  // Sends the removal notice to every menu still linked.
  virtual ~TCustomProMenuStyler();
  TCustomProMenuStyler(const TCustomProMenuStyler&) = delete;
  TCustomProMenuStyler& operator=(const TCustomProMenuStyler&) = delete;

  // Whether plain items are written in the desktop's menu font rather than Font.
  bool UseSystemFont() const { return useSystemFont_; }
  void SetUseSystemFont(bool value);
  const TSeparator& Separator() const { return separator_; }
  TSeparator& Separator() { return separator_; }
  void SetSeparator(const TSeparator& value);
  const TBackground& Background() const { return background_; }
  TBackground& Background() { return background_; }
  void SetBackground(const TBackground& value);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value);
  const TIconBar& IconBar() const { return iconBar_; }
  TIconBar& IconBar() { return iconBar_; }
  void SetIconBar(const TIconBar& value);
  const TMenuGlyphs& Glyphs() const { return glyphs_; }
  TMenuGlyphs& Glyphs() { return glyphs_; }
  void SetGlyphs(const TMenuGlyphs& value);
  const TRootItem& RootItem() const { return rootItem_; }
  TRootItem& RootItem() { return rootItem_; }
  void SetRootItem(const TRootItem& value);
  const TSelectedItem& SelectedItem() const { return selectedItem_; }
  TSelectedItem& SelectedItem() { return selectedItem_; }
  void SetSelectedItem(const TSelectedItem& value);
  const TSideBar& SideBar() const { return sideBar_; }
  TSideBar& SideBar() { return sideBar_; }
  void SetSideBar(const TSideBar& value);
  // The one-pixel border around every popup window.
  TColor MenuBorderColor() const { return menuBorderColor_; }
  void SetMenuBorderColor(TColor value);

  // Takes over every setting of `source` through the writers.
  void Assign(const TCustomProMenuStyler& source);

  // Links `menu`: from now on this styler's refreshes reach it. Refreshes it at once.
  void SetStylerMenu(TMenu& menu);
  // Unlinks `menu`, which takes another styler or goes away.
  void RemoveStylerMenu(TMenu& menu);
  const std::vector<TMenu*>& StylerMenus() const { return menus_; }
  // Repaints every linked menu; with `rebuild`, their items are measured again first.
  void RefreshMenus(bool rebuild);

 private:
  void AppearanceChanged(bool rebuild) override { RefreshMenus(rebuild); }

  bool useSystemFont_ = true;
  TSeparator separator_;
  TBackground background_;
  TFont font_;
  TIconBar iconBar_;
  TMenuGlyphs glyphs_;
  TRootItem rootItem_;
  TSelectedItem selectedItem_;
  TSideBar sideBar_;
  TColor menuBorderColor_ = 0x7C7C94;
  std::vector<TMenu*> menus_;
};

// The styler as a form places it.
class TProMenuStyler : public TCustomProMenuStyler {};

}  // namespace controls::styledmenus
