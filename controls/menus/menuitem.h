// The item tree of a menu: captions, shortcuts, check marks, pictures, click
// handlers and sub-items, each item shown through a QAction (and, when it has
// sub-items, a popup window of its own), and the menu the tree belongs to.
#pragma once

#include <QImage>
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QShortcut;
class QWidget;

namespace controls::styledmenus {

class TCustomProMenuStyler;
class TMenu;

// A key with its modifiers: the virtual key code in the low byte.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scWin = 0x0200;  // shown as "Win+" before the rest

// The shortcut as menus show it ("Ctrl+O", "Shift+Del", "F5"), the keys
// named in the interface's language by the loaded Qt catalogue (German
// "Strg+O", "Umschalt+Entf"); empty for a key without a name.
QString ShortCutToText(TShortCut shortCut);
// The same keys as Qt knows them; empty for a key without a name.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);

enum class TPopupAlignment { paLeft, paRight, paCenter };

class TMenuItem {
 public:
  TMenuItem();
  explicit TMenuItem(const QString& caption);
  ~TMenuItem();
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  // The caption; "&x" marks the accelerator, "-" makes the item a separator line.
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& value);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut value);
  // Shows `value` as the item's shortcut without making the key choose the
  // item: for a key that the control under a popup already answers by
  // choosing the item, which a bound shortcut would choose a second time.
  // SetShortCut binds again.
  void ShowShortCut(TShortCut value);
  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  bool RadioItem() const { return radioItem_; }  // a checked radio item shows a dot, not a tick
  void SetRadioItem(bool value);
  // Whether the item is a check or radio item, whose state assistive
  // technology announces even while it is unchecked. Radio items and checked
  // items are; an option that the program checks and unchecks says so here.
  bool Checkable() const { return checkable_ || radioItem_ || checked_; }
  void SetCheckable(bool value);
  bool Default() const { return default_; }  // drawn bold
  void SetDefault(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // A picture shown in the icon column; a null image for none.
  const QImage& Bitmap() const { return bitmap_; }
  void SetBitmap(const QImage& value);

  // Called when the user chooses the item (never by the writers).
  std::function<void(TMenuItem& sender)> OnClick;
  // What choosing the item does: OnClick when it is set.
  void Click();
  // Makes the shortcut work: while the window of `owner` is active, the key
  // chooses the item (when it is enabled). Null, a separator, no shortcut
  // with a name or one only shown leaves the key unbound.
  void BindShortCut(QWidget* owner);

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)).get(); }
  TMenuItem* Parent() const { return parent_; }
  // Adds `item` as the last sub-item and returns it.
  TMenuItem* Add(std::unique_ptr<TMenuItem> item);
  // Inserts `item` before the sub-item at `index` (at the end when `index` is Count()) and returns it.
  TMenuItem* Insert(int index, std::unique_ptr<TMenuItem> item);
  void Delete(int index);
  void Clear();

  // The sub-item `action` shows; null for an action of no sub-item.
  TMenuItem* ItemOfAction(const QAction* action) const;

  bool IsLine() const { return caption_ == "-"; }
  // The menu whose tree holds this item; null for a tree not in a menu.
  TMenu* GetParentMenu() const;

  // The action that shows the item in its parent's window.
  QAction& Action() const { return *action_; }
  // The popup window showing the sub-items; null while the menu has made none.
  QMenu* Window() const { return window_.get(); }
  void SetWindow(std::unique_ptr<QMenu> window);

 private:
  friend class TMenu;
  void Changed(bool rebuild);
  // The action carries the check state for assistive technology, as the
  // actions of the desktop's own menus do; choosing the item changes it only
  // through the click handler.
  void ShowCheckState();

  QString caption_;
  TShortCut shortCut_ = 0;
  bool shortCutShownOnly_ = false;
  bool checked_ = false;
  bool radioItem_ = false;
  bool checkable_ = false;
  bool default_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  QImage bitmap_;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on the root item of a menu only
  std::vector<std::unique_ptr<TMenuItem>> items_;
  std::unique_ptr<QAction> action_;
  std::unique_ptr<QMenu> window_;
  QPointer<QShortcut> shortCutKey_;  // owned by its window, which may go first
};

// A menu: the root of an item tree, drawn by the styled menu painter.
class TMenu {
 public:
  TMenu();
  virtual ~TMenu();
  TMenu(const TMenu&) = delete;
  TMenu& operator=(const TMenu&) = delete;

  // The root item; its sub-items are the menu's top-level items.
  TMenuItem& Items() const { return *items_; }

  // The styler the menu is drawn with; never null.
  virtual TCustomProMenuStyler* MenuStyler() const = 0;
  // True for a menu bar, whose top-level items are bar items.
  virtual bool IsMainMenu() const = 0;
  // How a popup aligns to the point it opens at and its texts; left for a menu bar.
  virtual TPopupAlignment Alignment() const = 0;

  // `source` changed; `rebuild` when items came or went or their size may differ.
  virtual void MenuChanged(TMenuItem& source, bool rebuild) = 0;
  // Repaints the menu; with `rebuild`, its items are measured again first.
  virtual void RefreshMenu(bool rebuild) = 0;
  // The removal notice: `styler`, which this menu uses, is going away.
  virtual void StylerRemoved(TCustomProMenuStyler& styler) = 0;

 private:
  std::unique_ptr<TMenuItem> items_;
};

}  // namespace controls::styledmenus
