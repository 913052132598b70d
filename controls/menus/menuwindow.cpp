#include "controls/menus/menuwindow.h"

#include <QMenuBar>
#include <QPainter>
#include <algorithm>

#include "controls/menus/menustyler.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/menusystem.h"

namespace controls::styledmenus {

using namespace platform::ui;

MenuWindow::MenuWindow(TMenuItem* parentItem, QStyle* style, QWidget* parent) : QMenu(parent), parentItem_(parentItem) {
  if (style) setStyle(style);
  // Every item draws its own separator line; none may disappear.
  setSeparatorsCollapsible(false);
}

TMenuItem* MenuWindow::ItemOf(const QAction* action) const {
  return parentItem_ && action ? parentItem_->ItemOfAction(action) : nullptr;
}

void MenuWindow::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  sizing_ = action;
}

QSize MenuWindow::StyledItemSize() const {
  const TMenuItem* item = ItemOf(sizing_);
  if (!item || !item->GetParentMenu()) return {};
  const QSize measured = MeasureMenuItem(*item, 0, MenuItemProposedHeight());
  // The system widens every owner-drawn item by its own room; the strip the
  // styled menus hid is simply not part of this window. The window makes every item as wide as the widest, so a separator's own
  // width never counts; it only must not be empty, or Qt would leave it out.
  const int width = std::max(1, measured.width() + OwnerDrawMenuItemExtraWidth() - kHiddenItemStrip);
  return {width, measured.height()};
}

bool MenuWindow::IsBarDropDown() const { return parentItem_ && IsBarItem(*parentItem_); }

void MenuWindow::paintEvent(QPaintEvent*) {
  GuardEventHandler([&] {
    if (!parentItem_ || !parentItem_->GetParentMenu()) return;
    const TMenu& menu = *parentItem_->GetParentMenu();
    const TCustomProMenuStyler& styler = *menu.MenuStyler();
    QPainter painter(this);
    TCanvas canvas(painter);

    // The border: the styler's border colour outside, the background colour inside.
    const TRect whole = TRect::FromQRect(rect());
    canvas.Brush.Color = styler.MenuBorderColor();
    canvas.FrameRect(whole);
    const TColor background = styler.Background().Color();
    if (IsBarDropDown()) {
      // Open under its bar item, the drop-down has no border where the two meet.
      const auto* bar = dynamic_cast<const QMenuBar*>(&menu);
      const QRect barItem = bar->actionGeometry(&parentItem_->Action());
      const int left = bar->mapToGlobal(barItem.topLeft()).x() - mapToGlobal(QPoint(0, 0)).x();
      canvas.Pen.Color = background;
      canvas.MoveTo(left + 1, 0);
      canvas.LineTo(left + barItem.width() - 1, 0);
    }
    TRect inside = whole;
    InflateRect(inside, -1, -1);
    canvas.Brush.Color = background;
    canvas.FrameRect(inside);
    InflateRect(inside, -1, -1);
    canvas.FillRect(inside);

    // The items, in coordinates whose origin is the first item's top-left corner.
    painter.translate(kMenuFrameWidth, kMenuFrameWidth);
    auto placeOf = [](const QRect& geometry) {
      return TRect::FromQRect(geometry.translated(-kMenuFrameWidth, -kMenuFrameWidth));
    };
    TMenuItemPlace place;
    for (QAction* action : actions())
      if (action->isVisible()) place.Menu = UnionRect(place.Menu, placeOf(actionGeometry(action)));
    const bool noAccelerators = !style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this);
    for (QAction* action : actions()) {
      const TMenuItem* item = ItemOf(action);
      const TRect r = placeOf(actionGeometry(action));
      if (!item || !item->Visible() || r.IsEmpty()) continue;
      TOwnerDrawState state;
      if (action == activeAction()) state.Include(TOwnerDrawFlag::odSelected);
      if (!item->Enabled()) state.Include(TOwnerDrawFlag::odDisabled).Include(TOwnerDrawFlag::odGrayed);
      if (item->Checked()) state.Include(TOwnerDrawFlag::odChecked);
      if (item->Default()) state.Include(TOwnerDrawFlag::odDefault);
      if (noAccelerators) state.Include(TOwnerDrawFlag::odNoAccel);
      DrawMenuItem(*item, canvas, r, ShowSideBar(*item), state, place);
    }
  });
}

void MenuWindow::showEvent(QShowEvent* event) {
  QMenu::showEvent(event);
  // A drop-down overlaps the last row of its bar item, which is drawn in the
  // background colour, so the item and the drop-down join.
  if (IsBarDropDown()) move(x(), y() - 1);
}

}  // namespace controls::styledmenus
