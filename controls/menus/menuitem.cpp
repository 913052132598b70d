/*
 * Converts shortcuts to shown text and Qt key sequences, and implements the item tree. Each
 * TMenuItem owns its sub-items, a QAction, an optional popup window and an optional QShortcut.
 * Setters store the value, copy it to the action where the action has a matching property, and
 * call Changed. Changed climbs parent_ to the root and, when TMenu has set menu_ there, notifies
 * the menu, with `rebuild` true when an item's size may change. The action's trigger and a bound
 * shortcut both end in Click.
 */
#include "controls/menus/menuitem.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>
#include <algorithm>

#include "platform/ui/eventexception.h"
#include "platform/ui/input.h"

namespace controls::styledmenus {

namespace {

// A key's or a modifier's name as the loaded Qt catalogue gives it in the
// interface's language, the names Qt's own shortcut texts use (a German
// keyboard's Delete key reads "Entf", its Ctrl "Strg"); a name the catalogue
// lacks stays as it is.
QString Named(const char* name) { return QCoreApplication::translate("QShortcut", name); }

// Names of the keys that have one besides letters, digits and function keys.
QString KeyName(int key) {
  switch (key) {
    case 0x08: return Named("BkSp");
    case 0x09: return Named("Tab");
    case 0x0D: return Named("Enter");
    case 0x1B: return Named("Esc");
    case 0x20: return Named("Space");
    case 0x21: return Named("PgUp");
    case 0x22: return Named("PgDn");
    case 0x23: return Named("End");
    case 0x24: return Named("Home");
    case 0x25: return Named("Left");
    case 0x26: return Named("Up");
    case 0x27: return Named("Right");
    case 0x28: return Named("Down");
    case 0x2D: return Named("Ins");
    case 0x2E: return Named("Del");
    default: break;
  }
  if (key >= '0' && key <= '9') return QString(QChar(key));
  if (key >= 'A' && key <= 'Z') return QString(QChar(key));
  if (key >= 0x60 && key <= 0x69) return QString(QChar('0' + key - 0x60));  // number pad digits
  if (key >= 0x70 && key <= 0x87) return "F" + QString::number(key - 0x6F);
  return {};
}

}  // namespace

QString ShortCutToText(TShortCut shortCut) {
  // The key is the low byte. Modifiers are named Shift, Ctrl, Alt in that order, and scWin is not
  // named here. Example: scCtrl | 'O' gives "Ctrl+O".
  const QString name = KeyName(shortCut & 0xFF);
  if (name.isEmpty()) return {};
  QString text;
  if (shortCut & scShift) text += Named("Shift") + '+';
  if (shortCut & scCtrl) text += Named("Ctrl") + '+';
  if (shortCut & scAlt) text += Named("Alt") + '+';
  return text + name;
}

QKeySequence ShortCutToKeySequence(TShortCut shortCut) {
  // Keys without a name give an empty sequence, so a shortcut binds only when it can also be
  // shown.
  if (KeyName(shortCut & 0xFF).isEmpty()) return {};
  const auto key = platform::ui::QtKeyOfVirtualKey(shortCut & 0xFF);
  if (!key) return {};
  // Modifiers that the mapped Qt key already carries are kept, and the shortcut's own are added to
  // them.
  Qt::KeyboardModifiers modifiers = key->keyboardModifiers();
  if (shortCut & scShift) modifiers |= Qt::ShiftModifier;
  if (shortCut & scCtrl) modifiers |= Qt::ControlModifier;
  if (shortCut & scAlt) modifiers |= Qt::AltModifier;
  if (shortCut & scWin) modifiers |= Qt::MetaModifier;
  return QKeySequence(QKeyCombination(modifiers, key->key()));
}

// ---------------------------------------------------------------------------

TMenuItem::TMenuItem() : action_(std::make_unique<QAction>()) {
  platform::ui::GuardedConnect(action_.get(), &QAction::triggered, action_.get(), [this] {
    // Qt turns a checkable action over before it reports the choice; the
    // item's state is the program's to set.
    ShowCheckState();
    // Runs after the action's check state has been reset from checked_, so a handler sees the
    // item's own state.
    Click();
  });
}

TMenuItem::TMenuItem(const QString& caption) : TMenuItem() { SetCaption(caption); }

TMenuItem::~TMenuItem() {
  delete shortCutKey_;
  // The window goes first, so no window measures sub-items that are half gone.
  window_.reset();
  // items_ is emptied before the sub-items are destroyed at the end of this scope, so while they
  // die this item already has no sub-items.
  std::vector<std::unique_ptr<TMenuItem>> gone;
  gone.swap(items_);
}

void TMenuItem::SetCaption(const QString& value) {
  caption_ = value;
  action_->setText(value);
  // A "-" caption turns the action into a separator.
  action_->setSeparator(IsLine());
  Changed(true);
}

void TMenuItem::SetShortCut(TShortCut value) {
  shortCut_ = value;
  shortCutShownOnly_ = false;
  Changed(true);
}

void TMenuItem::ShowShortCut(TShortCut value) {
  shortCut_ = value;
  shortCutShownOnly_ = true;
  Changed(true);
}

void TMenuItem::SetChecked(bool value) {
  checked_ = value;
  ShowCheckState();
  // A check mark does not change the item's size, so the menu repaints without measuring again.
  Changed(false);
}

void TMenuItem::SetRadioItem(bool value) {
  radioItem_ = value;
  ShowCheckState();
  Changed(false);
}

void TMenuItem::SetCheckable(bool value) {
  checkable_ = value;
  // Only the action changes; the menu is not notified.
  ShowCheckState();
}

void TMenuItem::ShowCheckState() {
  action_->setCheckable(Checkable());
  action_->setChecked(checked_);
}

void TMenuItem::SetDefault(bool value) {
  default_ = value;
  Changed(true);
}

void TMenuItem::SetEnabled(bool value) {
  enabled_ = value;
  action_->setEnabled(value);
  Changed(false);
}

void TMenuItem::SetVisible(bool value) {
  visible_ = value;
  action_->setVisible(value);
  Changed(true);
}

void TMenuItem::SetBitmap(const QImage& value) {
  bitmap_ = value;
  Changed(true);
}

void TMenuItem::Click() {
  if (!OnClick) return;
  // A handler may delete this very item; it runs from a copy that outlives it.
  const auto handler = OnClick;
  handler(*this);
}

void TMenuItem::BindShortCut(QWidget* owner) {
  const QKeySequence keys = IsLine() || shortCutShownOnly_ ? QKeySequence() : ShortCutToKeySequence(shortCut_);
  // An existing QShortcut is deleted when unbinding or when the owner changes. The QPointer then
  // reads null, so a new one is made with the new owner as its parent.
  if (shortCutKey_ && (!owner || keys.isEmpty() || shortCutKey_->parent() != owner)) delete shortCutKey_;
  if (!owner || keys.isEmpty()) return;
  if (!shortCutKey_) {
    shortCutKey_ = new QShortcut(owner);
    platform::ui::GuardedConnect(shortCutKey_.get(), &QShortcut::activated, shortCutKey_, [this] {
      // enabled_ is read when the key is pressed, so disabling the item silences its key without
      // binding again.
      if (enabled_) Click();
    });
  }
  shortCutKey_->setKey(keys);
}

TMenuItem* TMenuItem::Add(std::unique_ptr<TMenuItem> item) { return Insert(Count(), std::move(item)); }

TMenuItem* TMenuItem::Insert(int index, std::unique_ptr<TMenuItem> item) {
  TMenuItem* added = item.get();
  added->parent_ = this;
  // Out-of-range indexes clamp to an end: Insert(-3, ...) puts the item first, Insert(99, ...)
  // last.
  items_.insert(items_.begin() + std::clamp(index, 0, Count()), std::move(item));
  Changed(true);
  return added;
}

void TMenuItem::Delete(int index) {
  // at() throws std::out_of_range for a bad index. The item leaves items_ before it is destroyed.
  std::unique_ptr<TMenuItem> gone = std::move(items_.at(static_cast<std::size_t>(index)));
  items_.erase(items_.begin() + index);
  gone.reset();
  Changed(true);
}

void TMenuItem::Clear() {
  std::vector<std::unique_ptr<TMenuItem>> gone;
  gone.swap(items_);
  gone.clear();
  Changed(true);
}

// Only direct sub-items are searched, not deeper levels.
TMenuItem* TMenuItem::ItemOfAction(const QAction* action) const {
  for (const auto& item : items_)
    if (item->action_.get() == action) return item.get();
  return nullptr;
}

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  // Null when the root's menu_ was never set by a TMenu.
  return root->menu_;
}

void TMenuItem::SetWindow(std::unique_ptr<QMenu> window) { window_ = std::move(window); }

void TMenuItem::Changed(bool rebuild) {
  // A tree outside a menu notifies nobody.
  if (TMenu* menu = GetParentMenu()) menu->MenuChanged(*this, rebuild);
}

// ---------------------------------------------------------------------------

TMenu::TMenu() : items_(std::make_unique<TMenuItem>()) { items_->menu_ = this; }

TMenu::~TMenu() = default;

}  // namespace controls::styledmenus
