/*
 * Implements the alignment layout over QLayout. entries_ holds each item with its alignment;
 * AddControl and addItem append to it, and Qt's item access (itemAt, takeAt, count) reads it by
 * index. setGeometry places visible widgets in five passes, each cutting its controls out of the
 * space left, so the order of the passes, not the order of adding, decides which controls get the
 * corners. Realign forces that placement at once.
 */
#include "platform/ui/alignlayout.h"

#include <QWidget>
#include <algorithm>

namespace platform::ui {

TAlignLayout::TAlignLayout(QWidget* parent) : QLayout(parent) {
  // No margins and no spacing: controls meet edge to edge and fill the parent completely.
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
  // With no size constraint the layout never resizes the parent; sizeHint only echoes its current
  // size.
  setSizeConstraint(QLayout::SetNoConstraint);
}

TAlignLayout::~TAlignLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void TAlignLayout::AddControl(QWidget* control, TAlign align) {
  addChildWidget(control);
  // Entry order is the stacking order among controls of one alignment.
  entries_.append({new QWidgetItem(control), align});
  invalidate();
}

TAlign TAlignLayout::AlignOf(const QWidget* control) const {
  for (const Entry& entry : entries_)
    if (entry.item->widget() == control) return entry.align;
  return TAlign::alNone;
}

TAlign TAlignLayout::AlignInParent(const QWidget* control) {
  const QWidget* parent = control->parentWidget();
  const auto* layout = parent ? dynamic_cast<const TAlignLayout*>(parent->layout()) : nullptr;
  return layout ? layout->AlignOf(control) : TAlign::alNone;
}

void TAlignLayout::Realign() {
  invalidate();
  activate();
}

// Items Qt adds on its own get alNone, which no pass of setGeometry places.
void TAlignLayout::addItem(QLayoutItem* item) { entries_.append({item, TAlign::alNone}); }

QLayoutItem* TAlignLayout::itemAt(int index) const {
  return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* TAlignLayout::takeAt(int index) {
  if (index < 0 || index >= entries_.size()) return nullptr;
  return entries_.takeAt(index).item;
}

int TAlignLayout::count() const { return static_cast<int>(entries_.size()); }

QSize TAlignLayout::sizeHint() const { return parentWidget() ? parentWidget()->size() : QSize(); }

void TAlignLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  // The space not yet taken, right and bottom exclusive.
  int left = rect.left(), top = rect.top(), right = rect.left() + rect.width(), bottom = rect.top() + rect.height();
  auto place = [](QWidget* w, int x, int y, int width, int height) {
    // Width and height clamp to zero when the controls outgrow the parent.
    w->setGeometry(x, y, std::max(0, width), std::max(0, height));
  };
  for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    for (const Entry& entry : entries_) {
      QWidget* w = entry.item->widget();
      // Hidden controls take no space; items without a widget, and controls of other passes, are
      // skipped.
      if (entry.align != pass || !w || !w->isVisibleTo(parentWidget())) continue;
      switch (pass) {
        case TAlign::alTop:
          // A top control spans the whole remaining width: in a 100-pixel-wide rectangle at 0,0, a
          // 20-high bar gets 0,0,100,20 and top moves to 20.
          place(w, left, top, right - left, w->height());
          top += w->height();
          break;
        case TAlign::alBottom:
          place(w, left, bottom - w->height(), right - left, w->height());
          bottom -= w->height();
          break;
        case TAlign::alLeft:
          // Left and right controls get only the height left between the top and bottom bars.
          place(w, left, top, w->width(), bottom - top);
          left += w->width();
          break;
        case TAlign::alRight:
          place(w, right - w->width(), top, w->width(), bottom - top);
          right -= w->width();
          break;
        // Several client controls all get the same remaining rectangle and overlap.
        case TAlign::alClient: place(w, left, top, right - left, bottom - top); break;
        case TAlign::alNone: break;
      }
    }
  }
}

}  // namespace platform::ui
