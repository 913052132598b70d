// TProMainMenu and TProPopupMenu, on TCustomProMenu: the styled main and
// popup menus, a menu bar and a popup menu whose items are measured and drawn
// by the styled menu painter with the settings of a styler. A menu uses a
// styler of its own until it is given one; when that styler goes away, the
// menu takes a fresh one of its own again.
#pragma once

#include <QMenuBar>
#include <memory>

#include "controls/menus/menuitem.h"
#include "controls/menus/menustyle.h"
#include "controls/menus/menustyler.h"
#include "controls/menus/menuwindow.h"
#include "platform/ui/geometry.h"
#include "platform/ui/popupmenu.h"

namespace controls::styledmenus {

// What the main and the popup menu share: the styler in use and the windows
// of the items.
class TCustomProMenu : public TMenu {
 public:
  TCustomProMenuStyler* MenuStyler() const override { return styler_; }
  // Draws the menu with `styler`, which the caller keeps alive or deletes
  // (the menu then takes a styler of its own). Null goes back to a styler of
  // the menu's own; it changes nothing while the menu uses one.
  void SetMenuStyler(TCustomProMenuStyler* styler);

  // The component's version, "1.1.0.0".
  QString Version() const;
  // The version as major, minor, release and build bytes, major first.
  int GetVersionNr() const;

  void MenuChanged(TMenuItem& source, bool rebuild) override;
  void RefreshMenu(bool rebuild) override;
  void StylerRemoved(TCustomProMenuStyler& styler) override;

 protected:
  TCustomProMenu() = default;
  ~TCustomProMenu() override;
  // The derived constructor calls Start once its window exists, and its
  // destructor Finish while the window still exists.
  void Start();
  void Finish();

  // The window showing the top-level items.
  virtual QWidget& RootWindow() = 0;
  // The widget in whose window the items' shortcuts work; null for none.
  virtual QWidget* ShortCutOwner() = 0;
  virtual std::unique_ptr<TCustomProMenuStyler> NewInternalStyler() const = 0;

 private:
  void UseInternalStyler();
  // Makes the windows show the item tree as it is now.
  void SyncWindows(QWidget& window, TMenuItem& parent);
  void RepaintWindows(QWidget& window, TMenuItem& parent, bool rebuild);

  std::unique_ptr<TCustomProMenuStyler> internalStyler_;
  TCustomProMenuStyler* styler_ = nullptr;
  MenuStyle* style_ = nullptr;  // owned by the root window
  bool started_ = false;
  bool closing_ = false;
};

// A menu bar (never the desktop's native one).
class TProMainMenu : public QMenuBar, public TCustomProMenu, public StyledItemSizer {
 public:
  explicit TProMainMenu(QWidget* parent = nullptr);
  ~TProMainMenu() override;

  bool IsMainMenu() const override { return true; }
  TPopupAlignment Alignment() const override { return TPopupAlignment::paLeft; }
  QSize StyledItemSize() const override;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
  void paintEvent(QPaintEvent* event) override;
  QWidget& RootWindow() override { return *this; }
  QWidget* ShortCutOwner() override { return this; }
  std::unique_ptr<TCustomProMenuStyler> NewInternalStyler() const override;

 private:
  mutable const QAction* sizing_ = nullptr;
};

class TProPopupMenu : public MenuWindow, public TCustomProMenu, public platform::ui::TPopupMenu {
 public:
  explicit TProPopupMenu(QWidget* parent = nullptr);
  ~TProPopupMenu() override;

  bool IsMainMenu() const override { return false; }
  TPopupAlignment Alignment() const override { return alignment_; }
  void SetAlignment(TPopupAlignment value);

  // Opens the menu at the screen point (X, Y), aligned to it by Alignment;
  // nothing happens for a menu without items. The menu stays open after
  // the call returns.
  void Popup(int X, int Y) override;
  void Popup(platform::ui::TPoint point) { Popup(point.X, point.Y); }

 protected:
  QWidget& RootWindow() override { return *this; }
  // The popup's shortcuts work in the window of the widget it belongs to.
  QWidget* ShortCutOwner() override { return parentWidget(); }
  std::unique_ptr<TCustomProMenuStyler> NewInternalStyler() const override;

 private:
  TPopupAlignment alignment_ = TPopupAlignment::paLeft;
};

// The x a popup is opened at: the system's popup window, whose visible part
// ends kHiddenItemStrip short of its right edge, is moved so that the visible
// menu meets the point. `firstItemWidth` is the first item's measured width
// plus that strip; the result stays left of `screenWidth`.
int CorrectedPopupX(int x, TPopupAlignment alignment, int firstItemWidth, int screenWidth);

// The left edge the system gives a popup window `width` wide opened at `x`
// with `alignment` on a screen `screenWidth` wide: a window that does not fit
// on the right of the point opens on its left.
int SystemPopupLeft(int x, TPopupAlignment alignment, int width, int screenWidth);

}  // namespace controls::styledmenus
