/*
 * Implements one page of the tabbed page control. Setters store a property and repaint the strip,
 * the sheet or both, and the close-button and image setters rebuild the tab text through
 * SetCaption. As a friend, the sheet reads its place directly from the control's pages_ list:
 * PageIndex is its position there, and TabIndex counts only the earlier pages whose tab is
 * showing. SetTabShowing keeps the control's tab list in step with tabShowing_, inserting or
 * deleting the tab at that index and moving the selection when the active page's tab goes. Show
 * and hide events made by the program raise OnShow and OnHide.
 */
#include "controls/pagecontrol/tabsheet.h"

#include <QChildEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>

#include "controls/pagecontrol/pagecontrol.h"
#include "platform/exception/exception.h"
#include "platform/exception/listerror.h"
#include "platform/ui/canvas.h"
#include "platform/ui/eventexception.h"

namespace controls {

using namespace platform::ui;

TProTabSheet::TProTabSheet(QWidget* parent) : TCustomControl(parent) { hide(); }

TProTabSheet::~TProTabSheet() {
  // The control drops the sheet from its list before the sheet is destroyed.
  if (pageControl_) pageControl_->RemovePage(this);
}

void TProTabSheet::SetPageControl(TProPageControl* control) {
  // Joining the same control again returns early, so the sheet is not inserted twice.
  if (control == pageControl_) return;
  if (pageControl_) pageControl_->RemovePage(this);
  if (control) {
    setParent(control);
    control->InsertPage(this);
  }
}

void TProTabSheet::SetCaption(const QString& caption) {
  caption_ = caption;
  // The strip paints the whole caption, so the tab is sized for all of it;
  // cutting characters off here would only clip the painted caption.
  tabText_ = showClose_ ? caption + QLatin1Char(' ') : caption;
  if (pageControl_) pageControl_->UpdateTab(this);
}

void TProTabSheet::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  // Controls placed on the page take its colour as their parent's.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  setPalette(palette);
  Repaint(true);
}

void TProTabSheet::SetColorTo(TColor color) {
  if (color == colorTo_) return;
  colorTo_ = color;
  Repaint(true);
}

void TProTabSheet::SetTextColor(TColor color) {
  if (color == textColor_) return;
  textColor_ = color;
  Repaint(false);
}

void TProTabSheet::SetTabColor(TColor color) {
  if (color == tabColor_) return;
  tabColor_ = color;
  Repaint(true);
}

void TProTabSheet::SetTabColorTo(TColor color) {
  if (color == tabColorTo_) return;
  tabColorTo_ = color;
  Repaint(true);
}

void TProTabSheet::SetTabGradientDirection(TGradientDirection direction) {
  if (direction == tabGradientDirection_) return;
  tabGradientDirection_ = direction;
  Repaint(false);
}

void TProTabSheet::SetShowClose(bool showClose) {
  // The value is not compared first, so SetCaption always rebuilds the tab text with or without
  // the trailing blank.
  showClose_ = showClose;
  SetCaption(caption_);
  if (pageControl_) pageControl_->update();
}

void TProTabSheet::SetImageIndex(int index) {
  // Any negative index becomes -1; for example, -5 is stored as -1.
  imageIndex_ = std::max(index, -1);
  SetCaption(caption_);
}

void TProTabSheet::SetTabVisible(bool visible) {
  tabVisible_ = visible;
  UpdateTabShowing();
}

void TProTabSheet::SetTabEnable(bool enable) {
  if (enable == tabEnable_) return;
  // The check runs before the flag changes, so after the throw the tab is still enabled.
  if (!enable && pageControl_ && pageControl_->ActivePage() == this)
    throw platform::Exception("Can not disable active tab.");
  tabEnable_ = enable;
  if (pageControl_) pageControl_->update();
}

void TProTabSheet::SetHighlighted(bool highlighted) {
  // Only a showing tab has an index in the control; a hidden one just keeps the flag, and
  // SetTabShowing hands it on when the tab appears.
  if (pageControl_ && tabShowing_) pageControl_->SetTabHighlighted(TabIndex(), highlighted);
  highlighted_ = highlighted;
}

int TProTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  const auto& pages = pageControl_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TProTabSheet::SetPageIndex(int index) {
  if (!pageControl_) return;
  auto& pages = pageControl_->pages_;
  if (index < 0 || index >= static_cast<int>(pages.size())) throw platform::EListError::IndexOutOfBounds(index);
  // The old tab index is read before pages_ is reordered, and TabIndex read afterwards gives the
  // new slot. For example, with A, B and C all showing, moving C to 0 moves its tab from 2 to 0.
  const int oldTab = TabIndex();
  pages.erase(pages.begin() + PageIndex());
  pages.insert(pages.begin() + index, this);
  // A page whose tab is hidden has no tab to move.
  if (oldTab >= 0) pageControl_->MoveTab(oldTab, TabIndex());
}

int TProTabSheet::TabIndex() const {
  if (!pageControl_ || !tabShowing_) return -1;
  int index = 0;
  for (const TProTabSheet* page : pageControl_->pages_) {
    if (page == this) return index;
    // Hidden pages take no tab slot. With A hidden and B and C showing, C gets index 1.
    if (page->tabShowing_) ++index;
  }
  return -1;
}

void TProTabSheet::UpdateTabShowing() { SetTabShowing(pageControl_ && tabVisible_); }

void TProTabSheet::SetTabShowing(bool showing) {
  if (showing == tabShowing_) return;
  TProPageControl* control = pageControl_;
  if (!control) {
    tabShowing_ = false;
    return;
  }
  if (showing) {
    // The flag is set first so that TabIndex counts this page and returns its slot.
    tabShowing_ = true;
    const int index = TabIndex();
    control->InsertTab(index, control->SystemTabText(this), this);
    control->SetTabHighlighted(index, highlighted_);
    control->UpdateActivePage();
    return;
  }
  // The index is read while the flag is still set, because TabIndex returns -1 once it is cleared.
  const int index = TabIndex();
  tabShowing_ = false;
  const bool wasActive = control->ActivePage() == this;
  control->DeleteTab(index);
  if (wasActive) {
    // Selects the tab now in the removed slot, or the last tab if the removed one was last.
    // Removing index 3 of 4 tabs leaves 3 tabs and selects index 2.
    control->SetTabIndex(std::min(index, control->TabCount() - 1));
    control->UpdateActivePage();
  }
}

void TProTabSheet::Repaint(bool sheetToo) {
  if (pageControl_) pageControl_->update();
  if (sheetToo) update();
}

void TProTabSheet::FireShowing(bool showing) {
  GuardEventHandler([&] {
    if (showing && OnShow) OnShow(this);
    if (!showing && OnHide) OnHide(this);
  });
}

void TProTabSheet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TCanvas canvas(painter);
  const TRect client = Rect(0, 0, width(), height());
  canvas.Brush.Color = color_;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.FillRect(client);
  // The gradient is drawn in 64 steps over the solid fill; when ColorTo is clNone, only the fill
  // shows.
  constexpr int kBackgroundSteps = 64;
  if (colorTo_ != clNone) DrawTabGradient(canvas, color_, colorTo_, false, client, kBackgroundSteps);
}

void TProTabSheet::showEvent(QShowEvent* event) {
  TCustomControl::showEvent(event);
  // Spontaneous events come from the window system, such as minimising; they raise no OnShow.
  if (!event->spontaneous()) FireShowing(true);
}

void TProTabSheet::hideEvent(QHideEvent* event) {
  TCustomControl::hideEvent(event);
  if (!event->spontaneous()) FireShowing(false);
}

void TProTabSheet::resizeEvent(QResizeEvent* event) {
  TCustomControl::resizeEvent(event);
  // Keeps the hosted docked window filling the whole sheet.
  if (dockClient_) static_cast<QWidget*>(dockClient_)->setGeometry(rect());
}

void TProTabSheet::childEvent(QChildEvent* event) {
  TCustomControl::childEvent(event);
  // Only the removal of the docked window matters here; other children come and go without effect.
  if (event->type() != QEvent::ChildRemoved || !dockClient_ || event->child() != dockClient_) return;
  dockClient_ = nullptr;
  if (pageControl_) pageControl_->DockClientLeft(this);
}

}  // namespace controls
