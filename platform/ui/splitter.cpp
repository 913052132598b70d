/*
 * Resizes the control beside the splitter once per drag. A left press finds the neighbour and
 * records the press position along the drag axis. The left release adds or takes away the distance
 * moved, keeps the size between MinSize and MaxSize, resizes the neighbour and asks the parent's
 * align layout to realign.
 */
#include "platform/ui/splitter.h"

#include <QMouseEvent>

#include "platform/ui/cursors.h"
#include "platform/ui/eventexception.h"

namespace platform::ui {

TSplitter::TSplitter(QWidget* parent) : QWidget(parent) { setCursor(ScreenCursor(crHSplit)); }

void TSplitter::SetMinSize(int value) { minSize_ = std::max(1, value); }

bool TSplitter::Horizontal() const { return Align() == TAlign::alTop || Align() == TAlign::alBottom; }

void TSplitter::enterEvent(QEnterEvent* event) {
  // The alignment comes from the layout, which may have changed since the last visit.
  setCursor(ScreenCursor(Horizontal() ? crVSplit : crHSplit));
  QWidget::enterEvent(event);
}

// Looks one pixel outside the splitter's aligned edge and returns the first visible, enabled
// sibling whose geometry holds that point; any other alignment gives null.
QWidget* TSplitter::FindControl() const {
  QPoint beside;
  switch (Align()) {
    case TAlign::alLeft: beside = QPoint(x() - 1, y()); break;
    case TAlign::alRight: beside = QPoint(x() + width(), y()); break;
    case TAlign::alTop: beside = QPoint(x(), y() - 1); break;
    case TAlign::alBottom: beside = QPoint(x(), y() + height()); break;
    default: return nullptr;
  }
  for (QObject* child : parentWidget()->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && w != this && w->isVisibleTo(parentWidget()) && w->isEnabled() && w->geometry().contains(beside)) return w;
  }
  return nullptr;
}

int TSplitter::ControlSize() const { return Horizontal() ? control_->height() : control_->width(); }

// Example: parent 400 high, MinSize 30, a top toolbar 50 high, the splitter 3 high and its
// top-aligned neighbour 100 high. Room is 400 - 30 - 50 - 3 - 100 = 217, so the neighbour may grow
// to 317.
int TSplitter::MaxSize() const {
  // Everything aligned along the drag axis keeps its size; the client area
  // keeps MinSize.
  int room = (Horizontal() ? parentWidget()->height() : parentWidget()->width()) - minSize_;
  for (QObject* child : parentWidget()->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || !w->isVisibleTo(parentWidget())) continue;
    const TAlign align = TAlignLayout::AlignInParent(w);
    if (Horizontal() && (align == TAlign::alTop || align == TAlign::alBottom)) room -= w->height();
    if (!Horizontal() && (align == TAlign::alLeft || align == TAlign::alRight)) room -= w->width();
  }
  return room + ControlSize();
}

void TSplitter::mousePressEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    if (event->button() != Qt::LeftButton) return;
    control_ = FindControl();
    downPos_ = Horizontal() ? event->position().toPoint().y() : event->position().toPoint().x();
  });
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    if (event->button() != Qt::LeftButton || !control_) return;
    const int pos = Horizontal() ? event->position().toPoint().y() : event->position().toPoint().x();
    // A left or top splitter grows its neighbour when dragged right or down,
    // a right or bottom one when dragged left or up.
    const bool nearSide = Align() == TAlign::alLeft || Align() == TAlign::alTop;
    // Example: a left splitter beside a neighbour 120 wide, pressed at x 2 and released at x 42,
    // gives 120 + 40 = 160.
    int size = ControlSize() + (nearSide ? pos - downPos_ : downPos_ - pos);
    if (size < minSize_) size = minSize_;
    else if (size > MaxSize()) size = MaxSize();
    if (Horizontal()) control_->resize(control_->width(), size);
    else control_->resize(size, control_->height());
    // Once cleared, a release without a fresh press that found a neighbour does nothing.
    control_ = nullptr;
    if (auto* layout = dynamic_cast<TAlignLayout*>(parentWidget()->layout())) layout->Realign();
  });
}

}  // namespace platform::ui
