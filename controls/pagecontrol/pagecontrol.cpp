/*
 * Implements the page control. Sheets sit in `pages_` in insertion order; only sheets whose tab is
 * visible get a tab, so tab and page indices are converted through `PageIndexOfTab`. Selecting a
 * tab goes through `CanChange`, then `Change`, then `UpdateActivePage`, then `SetActivePage`, and
 * finally `ChangeActivePage`, which swaps the shown sheet and carries the focus across. Unless
 * `TabBorder3D` is set, the base draws owner-draw tabs whose size comes from the picture-less
 * `marginImages_`, and `PaintTabs` paints over them. An application-wide event filter catches
 * Ctrl+Tab and follows the title and visibility of docked clients.
 */
#include "controls/pagecontrol/pagecontrol.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "controls/pagecontrol/tabpainting.h"
#include "platform/exception/exception.h"
#include "platform/ui/eventexception.h"

namespace controls {

using namespace platform::ui;

namespace {

constexpr int kVersion[] = {1, 4, 0, 4};  // major, minor, release, build
// Upper bound for `SetTabOverlap`: 20 becomes 15 and -3 becomes 0.
constexpr int kMaxTabOverlap = 15;

int TextWidth(const QString& text, const TFont& font) { return QFontMetrics(font.ToQFont()).horizontalAdvance(text); }

// The page control whose pages hold `widget` most closely, stopping at the
// widget's window.
TProPageControl* NearestPageControl(QWidget* widget) {
  // Walks up from the widget, so the innermost page control wins, including the window itself. A
  // widget in a nested control's page therefore steps that control, not the outer one.
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* control = dynamic_cast<TProPageControl*>(w)) return control;
    if (w->isWindow()) break;
  }
  return nullptr;
}

// Gives the focus to the first control inside `page` that takes it by Tab.
void SelectFirst(QWidget* page) {
  // Follows the focus chain from the page until it comes back round to it. The first descendant
  // that accepts Tab focus and is enabled and visible within the page gets the focus. If there is
  // none, the focus stays on the page.
  for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace

// The margin callback is hooked up before `SizeMarginImages` runs. Owner-draw is switched on to
// match `tabBorder3D_` being false, the same pairing `SetTabBorder3D` keeps.
TProPageControl::TProPageControl(QWidget* parent) : TCustomTabControl(parent) {
  TFont font = Font();
  font.Name = QStringLiteral("Tahoma");
  SetFont(font);
  activeFont_.Name = QStringLiteral("Tahoma");
  tabMargin_.OnChange = [this](int newValue, int oldValue, int index) { MarginChanged(newValue, oldValue, index); };
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  SizeMarginImages();
  SetOwnerDraw(true);
  // Ctrl+Tab is a dialog key: it reaches the control before the focused window inside it.
  qApp->installEventFilter(this);
}

// The filter is removed first so no application event reaches a control being torn down. Sheets
// are only detached, not deleted, since `pages_` does not own them.
TProPageControl::~TProPageControl() {
  qApp->removeEventFilter(this);
  for (TProTabSheet* page : pages_) {
    page->pageControl_ = nullptr;
    page->tabShowing_ = false;
  }
  pages_.clear();
  activePage_ = nullptr;
}

TProTabSheet* TProPageControl::Pages(int index) const {
  return index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

void TProPageControl::SetActivePage(TProTabSheet* page) {
  // `ChangeActivePage` can refuse a disabled tab, or a change the focus could not leave, so the
  // strip is reset to whichever page ended up active.
  if (page && page->pageControl_ != this) return;
  ChangeActivePage(page);
  // A refused change leaves the strip on the page still shown.
  SetTabIndex(activePage_ ? activePage_->TabIndex() : -1);
}

int TProPageControl::ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }

void TProPageControl::SetActivePageIndex(int index) { SetActivePage(Pages(index)); }

TProTabSheet* TProPageControl::FindNextPage(TProTabSheet* current, bool goForward, bool checkTabVisible) const {
  const int count = PageCount();
  if (count == 0) return nullptr;
  // If `current` is not in the list (null included), `start` becomes `count`. It is then placed so
  // the first step lands on page 0 going forward or on the last page going back. For example, with
  // 3 pages going forward, start is 2 and the first candidate is 0. The start position is always
  // examined last.
  int start = static_cast<int>(std::find(pages_.begin(), pages_.end(), current) - pages_.begin());
  if (start == count) start = goForward ? count - 1 : 0;
  int i = start;
  do {
    i = goForward ? (i + 1) % count : (i == 0 ? count - 1 : i - 1);
    TProTabSheet* page = pages_[static_cast<std::size_t>(i)];
    if (!checkTabVisible || page->TabVisible()) return page;
  } while (i != start);
  return nullptr;
}

void TProPageControl::SelectNextPage(bool goForward) {
  TProTabSheet* page = FindNextPage(activePage_, goForward, true);
  // `page` equals the active page when it is the only page with a visible tab. `Change` then makes
  // the new tab's page active.
  if (!page || page == activePage_ || !CanChange(page->TabIndex())) return;
  SetTabIndex(page->TabIndex());
  Change();
}

void TProPageControl::SetTabMargin(const TTabMargin& margin) {
  tabMargin_.Assign(margin);
  update();
}

void TProPageControl::SetImages(TImageList* images) {
  if (images == images_) return;
  images_ = images;
  SizeMarginImages();
  // In the 3D look the base shows the real pictures. Otherwise it keeps `marginImages_`, which
  // `SizeMarginImages` has just widened by the new list's size. `images_` reads as null once the
  // list is deleted.
  if (tabBorder3D_) TCustomTabControl::SetImages(images);
  update();
}

void TProPageControl::SetTabPosition(TTabPosition position) {
  TCustomTabControl::SetTabPosition(position);
  // The margin list's shape depends on whether tabs run horizontally or vertically.
  SizeMarginImages();
}

void TProPageControl::SetDefaultTextColor(TColor color) {
  ReplaceDefault(defaultTextColor_, color, &TProTabSheet::TextColor, &TProTabSheet::SetTextColor);
}

void TProPageControl::SetDefaultTabColor(TColor color) {
  ReplaceDefault(defaultTabColor_, color, &TProTabSheet::TabColor, &TProTabSheet::SetTabColor);
}

void TProPageControl::SetDefaultTabColorTo(TColor color) {
  ReplaceDefault(defaultTabColorTo_, color, &TProTabSheet::TabColorTo, &TProTabSheet::SetTabColorTo);
}

void TProPageControl::ReplaceDefault(TColor& defaultColor, TColor color, TColor (TProTabSheet::*get)() const,
                                     void (TProTabSheet::*set)(TColor)) {
  // Example: the default is clBtnFace, sheet A has clBtnFace and sheet B has red. Setting the
  // default to white turns A white and leaves B red.
  for (TProTabSheet* page : pages_)
    if ((page->*get)() == defaultColor) (page->*set)(color);
  defaultColor = color;
  update();
}

void TProPageControl::SetTabBorder3D(bool value) {
  if (value == tabBorder3D_) return;
  tabBorder3D_ = value;
  // The two looks swap both the base's image list and owner-draw. Every tab's text is reset
  // because `SystemTabText` differs between them.
  TCustomTabControl::SetImages(value ? images_.data() : &marginImages_);
  SetOwnerDraw(!value);
  for (TProTabSheet* page : pages_) UpdateTab(page);
  update();
}

void TProPageControl::SetTabOverlap(int value) { SetAndRepaint(tabOverlap_, std::clamp(value, 0, kMaxTabOverlap)); }

void TProPageControl::SetTabSplitLine(bool value) {
  // The exception is thrown before anything is stored, so the old value stays.
  if (value && tabStyle_ == TTabStyle::tsDotNet)
    throw platform::Exception("TabSplitLine must be false when TabStyle is tsDotNet");
  SetAndRepaint(tabSplitLine_, value);
}

void TProPageControl::SetTabBackGround(const QImage& picture) {
  tabBackGround_ = picture;
  update();
}

void TProPageControl::SetTabBackGroundActive(const QImage& picture) {
  tabBackGroundActive_ = picture;
  update();
}

void TProPageControl::SetActiveFont(const TFont& font) {
  activeFont_ = font;
  UpdateTab(activePage_);
  update();
}

void TProPageControl::SetCloseGlyph(const QImage& glyph) {
  closeGlyph_ = glyph;
  update();
}

QString TProPageControl::Version() {
  return QStringLiteral("%1.%2.%3.%4").arg(kVersion[0]).arg(kVersion[1]).arg(kVersion[2]).arg(kVersion[3]);
}

CloseButtonState TProPageControl::CloseButtonDrawState() const {
  // Pressed takes precedence over hot.
  if (closeButtonPressed_) return CloseButtonState::Pressed;
  return closeButtonHot_ ? CloseButtonState::Hot : CloseButtonState::Normal;
}

TRect TProPageControl::CloseButtonRect() const {
  // Empty for the 3D look, for no active page, for no close button, or when the active page has no
  // tab.
  if (tabBorder3D_ || !activePage_ || !activePage_->ShowClose() || activePage_->TabIndex() < 0) return {};
  const TRect r = TabRect(activePage_->TabIndex());
  // Left-side tabs put the button at the tab's bottom. Example: with Left 0, Bottom 80, left
  // margin 4, top margin 6, overlap 5 and no active picture, x=6, y=79 and the rect is
  // (6,66)-(18,77). Other positions use a 12×11 box at the margins plus 2.
  if (TabPosition() == TTabPosition::tpLeft) {
    const bool plain = tabBackGroundActive_.isNull();
    const int x = r.Left + tabMargin_.LeftMargin() + (plain ? 2 : 0);
    const int y = r.Bottom - tabMargin_.TopMargin() + (plain ? tabOverlap_ : 0);
    return Rect(x, y - 13, x + 12, y - 2);
  }
  return Bounds(r.Left + tabMargin_.LeftMargin() + 2, r.Top + tabMargin_.TopMargin() + 2, 12, 11);
}

TProTabSheet* TProPageControl::DockClient(QWidget* client) {
  auto* sheet = new TProTabSheet(this);
  if (client->isWindow()) sheet->SetCaption(client->windowTitle());
  sheet->SetPageControl(this);
  // Visibility is read before reparenting because Qt hides a widget whose parent changes. A hidden
  // client gets a hidden tab, which the event filter shows again on `ShowToParent`.
  const bool visible = !client->isHidden();
  client->setParent(sheet);
  client->setGeometry(sheet->rect());
  sheet->dockClient_ = client;
  if (visible) client->show();
  sheet->SetTabVisible(visible);
  if (visible) SetActivePage(sheet);
  return sheet;
}

void TProPageControl::UndockClient(QWidget* client, QWidget* newParent) {
  // Only clients docked in this control's sheets are moved. They are shown again if they were
  // visible, since reparenting hides them.
  if (!SheetOfClient(client)) return;
  const bool visible = !client->isHidden();
  client->setParent(newParent);
  if (visible) client->show();
}

bool TProPageControl::CanChange(int newTabIndex) {
  bool allow = true;
  // The handler receives page indices, converted from tab indices. Either the handler or the base
  // can veto the change.
  if (OnCanChange) OnCanChange(this, ActivePageIndex(), PageIndexOfTab(newTabIndex), allow);
  return allow && TCustomTabControl::CanChange(newTabIndex);
}

void TProPageControl::Change() {
  // The active page is brought in line with the new tab before the base reports the change.
  UpdateActivePage();
  TCustomTabControl::Change();
  update();
}

int TProPageControl::GetImageIndex(int tabIndex) {
  // If the handler is set, the base decides. Otherwise a page's negative index is raised to 0, and
  // a tab without a page gives -1.
  if (OnGetImageIndex) return TCustomTabControl::GetImageIndex(tabIndex);
  const TProTabSheet* page = Pages(PageIndexOfTab(tabIndex));
  return page ? std::max(page->ImageIndex(), 0) : -1;
}

void TProPageControl::DisplayRectChanged() {
  // Every sheet is sized, hidden ones included, so each fits the page area when shown.
  for (TProTabSheet* page : pages_) page->setGeometry(DisplayRect().ToQRect());
}

void TProPageControl::PaintControl(TCanvas& canvas) {
  TCustomTabControl::PaintControl(canvas);
  if (!tabBorder3D_) PaintTabs(*this, canvas);
}

void TProPageControl::UpdateActivePage() {
  const int tab = TabIndex();
  // A tab whose object is not a sheet leaves no page active.
  SetActivePage(tab >= 0 ? dynamic_cast<TProTabSheet*>(TabObject(tab)) : nullptr);
}

bool TProPageControl::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool tabKey = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
      // Only Ctrl with Tab or Backtab is handled. Shift or Backtab steps backwards.
      if (!tabKey || !(key->modifiers() & Qt::ControlModifier) || !watched->isWidgetType()) break;
      // Each control's filter sees every key. Only the control nearest the widget with the key
      // handles it, and returning true keeps the key from that widget.
      if (NearestPageControl(static_cast<QWidget*>(watched)) != this) break;
      HandleCtrlTab(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
    case QEvent::WindowTitleChange:
      if (TProTabSheet* sheet = SheetOfClient(watched)) {
        const QString title = static_cast<QWidget*>(watched)->windowTitle();
        // Only the first line of the title becomes the caption: "Report\nDraft" gives "Report".
        const auto lineEnd = std::find_if(title.begin(), title.end(), [](QChar c) { return c == '\r' || c == '\n'; });
        sheet->SetCaption(title.left(static_cast<int>(lineEnd - title.begin())));
      }
      break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      // A docked client's tab follows its visibility.
      if (TProTabSheet* sheet = SheetOfClient(watched)) sheet->SetTabVisible(event->type() == QEvent::ShowToParent);
      break;
    default: break;
  }
  return TCustomTabControl::eventFilter(watched, event);
}

void TProPageControl::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // The pressed look needs a left press inside the button. The base still receives the press.
  if (event->button() == Qt::LeftButton && CloseButtonRect().Contains({p.x(), p.y()})) {
    closeButtonPressed_ = true;
    update();
  }
  TCustomTabControl::mousePressEvent(event);
}

void TProPageControl::mouseReleaseEvent(QMouseEvent* event) {
  // Any release clears the pressed look. Only a left release inside the button closes the page.
  if (closeButtonPressed_) {
    closeButtonPressed_ = false;
    update();
  }
  const QPoint p = event->position().toPoint();
  if (event->button() != Qt::LeftButton || !CloseButtonRect().Contains({p.x(), p.y()})) return;
  GuardEventHandler([&] {
    CloseActivePage();
  });
}

void TProPageControl::mouseMoveEvent(QMouseEvent* event) {
  // Hover is tracked only in owner-draw with a hover colour. Per-tab highlighting is skipped when
  // a tab picture is set.
  if (tabBorder3D_ || tabHoverColor_ == clNone) return;
  const QPoint p = event->position().toPoint();
  if (tabBackGround_.isNull()) {
    const int tab = IndexOfTabAt(p.x(), p.y());
    const int page = tab >= 0 ? PageIndexOfTab(tab) : -1;
    if (page != hoverIndex_) {
      // Both the old and the new hovered tab are repainted, so the old one loses its highlight.
      InvalidateTab(hoverIndex_);
      InvalidateTab(page);
      hoverIndex_ = page;
    }
  }
  if (activePage_ && activePage_->ShowClose()) {
    const bool inside = CloseButtonRect().Contains({p.x(), p.y()});
    if (inside != closeButtonHot_) {
      closeButtonHot_ = inside;
      // The button area is repainted with a 2-pixel border around it.
      update(CloseButtonRect().ToQRect().adjusted(-2, -2, 2, 2));
    }
  }
}

void TProPageControl::leaveEvent(QEvent*) {
  if (tabBackGround_.isNull()) InvalidateTab(hoverIndex_);
  hoverIndex_ = -1;
  if (closeButtonHot_ || closeButtonPressed_) {
    closeButtonHot_ = closeButtonPressed_ = false;
    update();
  }
}

void TProPageControl::InsertPage(TProTabSheet* page) {
  // Appending keeps page order equal to insertion order. A text colour of 0 and tab colours of
  // clNone count as unset and take the control's defaults.
  pages_.push_back(page);
  page->pageControl_ = this;
  if (page->TextColor() == 0) page->SetTextColor(defaultTextColor_);
  if (page->TabColor() == clNone) page->SetTabColor(defaultTabColor_);
  if (page->TabColorTo() == clNone) page->SetTabColorTo(defaultTabColorTo_);
  page->setGeometry(DisplayRect().ToQRect());
  page->UpdateTabShowing();
}

void TProPageControl::RemovePage(TProTabSheet* page) {
  if (std::find(pages_.begin(), pages_.end(), page) == pages_.end()) return;
  // The next page is found while `page` is still listed. It equals `page` when no other page has a
  // visible tab.
  TProTabSheet* next = FindNextPage(page, true, true);
  if (next == page) next = nullptr;
  page->SetTabShowing(false);
  pages_.erase(std::find(pages_.begin(), pages_.end(), page));
  page->pageControl_ = nullptr;
  hoverIndex_ = -1;
  // The page that leaves never stays the active one.
  if (activePage_ == page) SetActivePage(next);
  // If the switch was refused, the leaving page is forcibly dropped as active and its tab
  // deselected.
  if (activePage_ == page) {
    activePage_ = nullptr;
    page->hide();
    SetTabIndex(-1);
  }
  update();
}

void TProPageControl::ChangeActivePage(TProTabSheet* page) {
  if (page == activePage_) return;
  // A disabled tab's page is never made active.
  if (page && !page->TabEnable()) return;
  QWidget* form = window();
  TProTabSheet* old = activePage_;
  bool focusOnOld = false;
  if (old) {
    // Let a control inside the old page finish with the focus before it goes.
    const QWidget* focused = form->focusWidget();
    if (focused && old->isAncestorOf(focused)) {
      // If moving the focus to the old page does not leave it there, the switch is abandoned and
      // the strip returns to the old tab.
      old->setFocus();
      if (form->focusWidget() != old) {
        SetTabIndex(old->TabIndex());
        return;
      }
    }
    // Records whether the focus sat on the old page itself, so it can move to the new page, or to
    // the control when the new page cannot take it.
    focusOnOld = form->focusWidget() == old;
  }
  if (page) {
    // The new page is shown before the old one is hidden, with the focus already moved, so hiding
    // the old page does not move the focus elsewhere.
    page->setGeometry(DisplayRect().ToQRect());
    page->raise();
    page->show();
    if (focusOnOld) {
      if (page->isEnabled() && page->isVisible()) page->setFocus();
      else setFocus();
    }
  } else if (focusOnOld) {
    setFocus();
  }
  if (old) old->hide();
  activePage_ = page;
  // Both tabs are refreshed because `SystemTabText` pads only the active tab.
  UpdateTab(old);
  UpdateTab(page);
  if (page && form->focusWidget() == page) SelectFirst(page);
  update();
}

void TProPageControl::UpdateTab(TProTabSheet* page) {
  // Pages of another control, or pages without a shown tab, are skipped.
  if (!page || !page->tabShowing_ || page->pageControl_ != this) return;
  SetTabText(page->TabIndex(), SystemTabText(page));
}

QString TProPageControl::SystemTabText(const TProTabSheet* page) const {
  if (tabBorder3D_) return page->Caption();
  const QString text = page->TabText();
  const bool larger = activeFont_.Style.Contains(TFontStyle::fsBold) || activeFont_.Style.Contains(TFontStyle::fsItalic);
  if (page != activePage_ || !larger) return text;
  // Blanks in the control font make the tab as long as the active font's caption.
  const int missing = TextWidth(text, activeFont_) - TextWidth(text, Font());
  QString blanks;
  while (TextWidth(blanks, Font()) < missing && blanks.size() < missing) blanks += QLatin1Char(' ');
  return text + blanks;
}

void TProPageControl::MarginChanged(int newValue, int oldValue, int index) {
  if (newValue == oldValue) return;
  // The margin object stores the new value only after this returns.
  int margins[3] = {tabMargin_.LeftMargin(), tabMargin_.TopMargin(), tabMargin_.RightMargin()};
  margins[index] = newValue;
  ResizeMarginImages(margins[0], margins[1], margins[2]);
}

void TProPageControl::SizeMarginImages() {
  ResizeMarginImages(tabMargin_.LeftMargin(), tabMargin_.TopMargin(), tabMargin_.RightMargin());
  // The margin list is given to the base only in owner-draw.
  if (!tabBorder3D_) TCustomTabControl::SetImages(&marginImages_);
}

void TProPageControl::ResizeMarginImages(int left, int top, int right) {
  // The list holds no pictures: its extent along the tab is the room every tab gains.
  if (TabPosition() == TTabPosition::tpTop || TabPosition() == TTabPosition::tpBottom)
    marginImages_.SetSize(right + (images_ ? images_->Width() : 0) + left, 1);
  else
    marginImages_.SetSize(1, right + (images_ ? images_->Height() : 0) + top);
  Relayout();
}

int TProPageControl::PageIndexOfTab(int tabIndex) const {
  if (tabIndex < 0) return -1;
  int result = tabIndex;
  // Hidden-tab pages are skipped. With A visible, B hidden and C visible, tab 1 maps to page 2
  // (C). Tab 2 runs past the list and gives -1.
  for (int i = 0; i <= result && i < PageCount(); ++i)
    if (!pages_[static_cast<std::size_t>(i)]->TabVisible()) ++result;
  return result < PageCount() ? result : -1;
}

void TProPageControl::InvalidateTab(int pageIndex) {
  const TProTabSheet* page = Pages(pageIndex);
  if (!page || page->TabIndex() < 0) return;
  TRect r = TabRect(page->TabIndex());
  // The tab is grown by 3 px so its outline is repainted too.
  InflateRect(r, 3, 3);
  update(r.ToQRect());
}

void TProPageControl::CloseActivePage() {
  // The handlers may delete the sheet or move it away, so `QPointer` is rechecked after each one.
  // The next page is chosen before they run.
  const QPointer<TProTabSheet> page = activePage_;
  if (!page) return;
  const QPointer<TProTabSheet> next = FindNextPage(page, true, true);
  bool canClose = true;
  if (page->OnCanClose) page->OnCanClose(page, canClose);
  if (!canClose || !page) return;
  if (page->OnClose) page->OnClose(page);
  if (next) SetActivePage(next);
  // The base change notification runs without our `Change`, since the active page is already set.
  TCustomTabControl::Change();
  update();
  if (!page || page->pageControl_ != this) return;
  if (freeOnClose_) {
    delete page.data();
  } else {
    // The sheet is kept detached under its object name. Its pointer turns null if it is deleted
    // later.
    closedSheets_.emplace_back(page->objectName(), page);
    page->SetPageControl(nullptr);
  }
  update();
}

void TProPageControl::HandleCtrlTab(bool goForward) {
  GuardEventHandler([&] {
    SelectNextPage(goForward);
  });
}

void TProPageControl::DockClientLeft(TProTabSheet* sheet) {
  sheet->SetPageControl(nullptr);
  // `deleteLater` defers the deletion until control returns to the event loop.
  sheet->deleteLater();
}

TProTabSheet* TProPageControl::SheetOfClient(const QObject* client) const {
  // The null check means a sheet without a docked client never matches.
  for (TProTabSheet* page : pages_)
    if (page->dockClient_ && page->dockClient_ == client) return page;
  return nullptr;
}

}  // namespace controls
