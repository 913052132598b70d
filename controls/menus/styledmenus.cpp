/*
 * Runs the styled menus on Qt's widgets: a menu bar (TProMainMenu) or a popup (TProPopupMenu)
 * mirrors its item tree as actions, with one MenuWindow for each item that has sub-items, gives
 * them a MenuStyle, and draws its items with the styled menu painter. Start, called from each
 * derived constructor, installs the style and links an internal styler, which SetMenuStyler can
 * swap for a shared one. Item and styler changes come back through RefreshMenu, which first makes
 * windows and actions match the tree and then repaints, measuring again when asked.
 */
#include "controls/menus/styledmenus.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionMenuItem>

#include "controls/menus/menuanimation.h"
#include "controls/menus/menupainter.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/menusystem.h"

namespace controls::styledmenus {

using namespace platform::ui;

namespace {

// GetVersionNr packs these into one byte each, with the major version in the highest byte.
constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 1;
constexpr int kReleaseVersion = 0;
constexpr int kBuildVersion = 0;

// The system's popup window has a one-pixel ring on the left, top and bottom
// that the styled menus cut off, and on the right that ring and the strip
// kept for its own arrow.
constexpr int kSystemRingWidth = 1;
// 1 + 1 + 17 = 19 pixels wider than the styled window.
constexpr int kSystemExtraWidth = 2 * kSystemRingWidth + kHiddenItemStrip;
// The styled menus move a first-level window one pixel left and two up.
constexpr int kFirstLevelShiftX = -1;
constexpr int kFirstLevelShiftY = -2;
// How far a centred popup is moved right of its point.
constexpr int kCentredPopupShift = 8;

// The flags a bar item gets whether or not it is active; odNoAccel is set when the style does not
// underline shortcuts in this window.
TOwnerDrawState CommonState(const TMenuItem& item, const QStyle& style, const QWidget& window) {
  TOwnerDrawState state;
  if (!item.Enabled()) state.Include(TOwnerDrawFlag::odDisabled).Include(TOwnerDrawFlag::odGrayed);
  if (item.Default()) state.Include(TOwnerDrawFlag::odDefault);
  if (!style.styleHint(QStyle::SH_UnderlineShortcut, nullptr, &window)) state.Include(TOwnerDrawFlag::odNoAccel);
  return state;
}

}  // namespace

// ---------------------------------------------------------------------------

TCustomProMenu::~TCustomProMenu() {
  // A shared styler is unlinked here and the internal one on the next line, so that neither keeps
  // a pointer to this menu.
  if (styler_ && styler_ != internalStyler_.get()) styler_->RemoveStylerMenu(*this);
  if (internalStyler_) internalStyler_->RemoveStylerMenu(*this);
}

// RefreshMenu does nothing until started_ is set, and that happens only after the root window has
// its MenuStyle, which it owns as a Qt child; UseInternalStyler then links a styler, which
// triggers the first sync and measured repaint.
void TCustomProMenu::Start() {
  SwitchMenuAnimationOffUntilExit();
  QWidget& window = RootWindow();
  style_ = new MenuStyle;
  style_->setParent(&window);
  window.setStyle(style_);
  started_ = true;
  UseInternalStyler();
}

// closing_ makes RefreshMenu and StylerRemoved ignore the clearing of the items and any later
// notice, so no window is rebuilt while the menu is taken down.
void TCustomProMenu::Finish() {
  closing_ = true;
  Items().Clear();
}

void TCustomProMenu::UseInternalStyler() {
  internalStyler_ = NewInternalStyler();
  styler_ = internalStyler_.get();
  styler_->SetStylerMenu(*this);
}

// A null styler means going back to an internal styler, and it changes nothing if one is already
// in use. Going from the internal styler to a shared one links the shared styler and destroys the
// internal one; going from shared A to shared B unlinks A first.
void TCustomProMenu::SetMenuStyler(TCustomProMenuStyler* styler) {
  if (styler == styler_) return;
  if (!styler && internalStyler_) return;
  if (styler_ != internalStyler_.get()) styler_->RemoveStylerMenu(*this);
  if (!styler) {
    UseInternalStyler();
    return;
  }
  styler_ = styler;
  if (internalStyler_) {
    internalStyler_->RemoveStylerMenu(*this);
    internalStyler_.reset();
  }
  styler_->SetStylerMenu(*this);
}

QString TCustomProMenu::Version() const {
  const int version = GetVersionNr();
  return QString("%1.%2.%3.%4")
      .arg((version >> 24) & 0xFF)
      .arg((version >> 16) & 0xFF)
      .arg((version >> 8) & 0xFF)
      .arg(version & 0xFF);
}

int TCustomProMenu::GetVersionNr() const {
  return kMajorVersion << 24 | kMinorVersion << 16 | kReleaseVersion << 8 | kBuildVersion;
}

void TCustomProMenu::MenuChanged(TMenuItem&, bool rebuild) { RefreshMenu(rebuild); }

void TCustomProMenu::RefreshMenu(bool rebuild) {
  // Before Start and after Finish there is no window tree to keep in step.
  if (!started_ || closing_) return;
  SyncWindows(RootWindow(), Items());
  RepaintWindows(RootWindow(), Items(), rebuild);
}

void TCustomProMenu::StylerRemoved(TCustomProMenuStyler& styler) {
  // A notice from a styler this menu no longer uses, or one that arrives while closing, is
  // ignored.
  if (&styler != styler_ || closing_) return;
  styler_ = nullptr;
  UseInternalStyler();
}

// Gives `window` exactly the actions of `parent`'s items, in order, replacing all of them if the
// lists differ at all. It then binds each item's shortcut, creates a MenuWindow for an item that
// has sub-items and drops the window of an item that has none, recursing into every sub-window.
void TCustomProMenu::SyncWindows(QWidget& window, TMenuItem& parent) {
  QList<QAction*> wanted;
  for (int i = 0; i < parent.Count(); ++i) wanted.append(&parent.Items(i)->Action());
  if (window.actions() != wanted) {
    for (QAction* action : window.actions()) window.removeAction(action);
    window.addActions(wanted);
  }
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem& item = *parent.Items(i);
    item.BindShortCut(ShortCutOwner());
    if (item.Count() > 0) {
      // The new window shares this menu's style_.
      if (!item.Window()) item.SetWindow(std::make_unique<MenuWindow>(&item, style_));
      if (item.Action().menu() != item.Window()) item.Action().setMenu(item.Window());
      SyncWindows(*item.Window(), item);
    } else if (item.Window()) {
      item.Action().setMenu(static_cast<QMenu*>(nullptr));
      item.SetWindow(nullptr);
    }
  }
}

void TCustomProMenu::RepaintWindows(QWidget& window, TMenuItem& parent, bool rebuild) {
  if (rebuild) {
    if (!window.isVisible() && qobject_cast<QMenuBar*>(&window) && !window.actions().isEmpty()) {
      // A hidden bar only forgets its items' sizes and measures them when it
      // is next laid out or asked: a window being built changes its bar item
      // by item, and measuring the bar after each would cost dearly.
      QActionEvent itemChanged(QEvent::ActionChanged, window.actions().constFirst());
      QCoreApplication::sendEvent(&window, &itemChanged);
    } else {
      // Qt measures a window's items again after its style changed.
      QEvent styleChanged(QEvent::StyleChange);
      QCoreApplication::sendEvent(&window, &styleChanged);
    }
  }
  // Repaints even without a rebuild, and the recursion reaches every sub-window, whether shown or
  // hidden.
  window.update();
  for (int i = 0; i < parent.Count(); ++i)
    if (QMenu* sub = parent.Items(i)->Window()) RepaintWindows(*sub, *parent.Items(i), rebuild);
}

// ---------------------------------------------------------------------------

TProMainMenu::TProMainMenu(QWidget* parent) : QMenuBar(parent) {
  // Keeps the bar inside the window, so it is painted by paintEvent here.
  setNativeMenuBar(false);
  Start();
}

TProMainMenu::~TProMainMenu() { Finish(); }

std::unique_ptr<TCustomProMenuStyler> TProMainMenu::NewInternalStyler() const {
  return std::make_unique<TProMenuStyler>();
}

// Remembers which action Qt is about to size; StyledItemSize reads it straight after.
void TProMainMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  sizing_ = action;
}

QSize TProMainMenu::StyledItemSize() const {
  const TMenuItem* item = sizing_ ? Items().ItemOfAction(sizing_) : nullptr;
  if (!item) return {};
  // Bar items get no proposed size. The system's owner-draw extra width is added back in full,
  // because bar items have no hidden strip.
  const QSize measured = MeasureMenuItem(*item, 0, 0);
  return {measured.width() + OwnerDrawMenuItemExtraWidth(), measured.height()};
}

void TProMainMenu::paintEvent(QPaintEvent*) {
  GuardEventHandler([&] {
    QPainter painter(this);
    TCanvas canvas(painter);
    const TRect bar = TRect::FromQRect(rect());
    // The bar itself, where no item reaches.
    canvas.Brush.Color = clMenu;
    canvas.FillRect(bar);

    // The last visible, laid-out action gets LastBarItem, so its gradient runs to the bar's right
    // end.
    const QAction* last = nullptr;
    for (QAction* action : actions())
      if (action->isVisible() && !actionGeometry(action).isEmpty()) last = action;
    for (QAction* action : actions()) {
      const TMenuItem* item = Items().ItemOfAction(action);
      const TRect r = TRect::FromQRect(actionGeometry(action));
      if (!item || !item->Visible() || r.IsEmpty()) continue;
      TOwnerDrawState state = CommonState(*item, *style(), *this);
      // The active action is drawn selected only while its drop-down is open; otherwise it is
      // drawn hot-lit.
      if (action == activeAction()) {
        const bool open = action->menu() && action->menu()->isVisible();
        state.Include(open ? TOwnerDrawFlag::odSelected : TOwnerDrawFlag::odHotLight);
      }
      // Bar items never have a side bar, and their place is the whole bar.
      DrawMenuItem(*item, canvas, r, false, state, {bar, action == last});
    }
  });
}

// ---------------------------------------------------------------------------

TProPopupMenu::TProPopupMenu(QWidget* parent) : MenuWindow(nullptr, nullptr, parent) {
  // The window was built with no parent item and no style; the popup's own item list becomes its
  // parent item, and Start then installs the style.
  SetParentItem(&Items());
  Start();
}

TProPopupMenu::~TProPopupMenu() {
  Finish();
  // From here on, ItemOf returns null for every action.
  SetParentItem(nullptr);
}

std::unique_ptr<TCustomProMenuStyler> TProPopupMenu::NewInternalStyler() const {
  return std::make_unique<TCustomProMenuStyler>();
}

void TProPopupMenu::SetAlignment(TPopupAlignment value) {
  alignment_ = value;
  RefreshMenu(false);
}

void TProPopupMenu::Popup(int X, int Y) {
  // An empty popup is not shown.
  if (Items().Count() == 0) return;
  // The first item's width, with the hidden strip added back as the system measured it, decides
  // whether the point is corrected.
  const int firstItemWidth = MeasureMenuItem(*Items().Items(0), 10, 10).width() + kHiddenItemStrip;
  const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
  const int x = CorrectedPopupX(X, alignment_, firstItemWidth, screenWidth);
  // The system places its window, of which this window is the visible part,
  // at x; the styled menus then move it, and cut off its ring.
  ensurePolished();
  const int systemLeft = SystemPopupLeft(x, alignment_, sizeHint().width() + kSystemExtraWidth, screenWidth);
  // Example: paLeft at x=100 on a wide screen gives systemLeft 100, so the window pops up at (100
  // - 1 + 1, Y - 2 + 1) = (100, Y - 1).
  popup(QPoint(systemLeft + kFirstLevelShiftX + kSystemRingWidth, Y + kFirstLevelShiftY + kSystemRingWidth));
}

// ---------------------------------------------------------------------------

int CorrectedPopupX(int x, TPopupAlignment alignment, int firstItemWidth, int screenWidth) {
  // Example: paRight, x=300, w=120 on a 1920-pixel screen: 300 - 17 - 120 = 163 is not negative,
  // so x becomes 317. paCenter always adds 8, and the result never passes the screen's last
  // column.
  const int w = firstItemWidth;
  if ((alignment == TPopupAlignment::paRight && x - kHiddenItemStrip - w >= 0) ||
      (alignment == TPopupAlignment::paLeft && x + w + 2 * kHiddenItemStrip >= screenWidth))
    x += kHiddenItemStrip;
  else if (alignment == TPopupAlignment::paCenter)
    x += kCentredPopupShift;
  return std::min(x, screenWidth - 1);
}

// Finds where the system's window of `width` would start for the point x. A right-aligned window
// ends at x and a centred one straddles it. If the window passes the right edge, a left-aligned
// one flips to end at x and any other is pushed flush right. If it passes the left edge, a
// right-aligned one flips to start at x and any other moves to 0. Example: paRight, x=100,
// width=219 gives -119, so left becomes 100.
int SystemPopupLeft(int x, TPopupAlignment alignment, int width, int screenWidth) {
  int left = x;
  if (alignment == TPopupAlignment::paRight) left = x - width;
  else if (alignment == TPopupAlignment::paCenter) left = x - width / 2;
  if (left + width > screenWidth) left = alignment == TPopupAlignment::paLeft ? x - width : screenWidth - width;
  if (left < 0) left = alignment == TPopupAlignment::paRight ? x : 0;
  return left;
}

}  // namespace controls::styledmenus
