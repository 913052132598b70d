/*
 * Scroll bars and a scrolling view with a frame around its client area. TControlScrollBar holds
 * the logical range, page and position, copies them onto a Qt scroll bar with its signals blocked,
 * and passes the bar's actions to the view's ScrollMessage. SetPosition clamps the value and
 * scrolls the view by the opposite of the change. TCustomScrollView splits the widget into frame
 * margins and a client area, and hands painting and mouse events over in client coordinates.
 * TScrollView puts the two bars in the right and bottom margins. It also adds middle-button
 * rolling: a marker at the press point, and a timer that steps the vertical bar faster as the
 * pointer moves further up or down.
 */
#include "controls/scrollview.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

#include "platform/ui/eventexception.h"
#include "platform/ui/resources.h"

namespace controls {

using namespace platform::ui;

namespace {

// Rolling starts a step only once the pointer is this far up or down.
constexpr int kRollUpBeyond = -5;
// Between these two values, from -5 to 5 pixels, the pointer is in a dead zone and rolling does
// not step.
constexpr int kRollDownFrom = 6;
// The further the pointer moved, the shorter the time to the next step.
constexpr int kRollSlowestInterval = 100;

}  // namespace

// ----------------------------------------------------------- control scroll bar

TControlScrollBar::TControlScrollBar(TScrollView& control, TScrollBarKind kind, QScrollBar& bar)
    : control_(control), kind_(kind), bar_(bar) {
  // The view's scrolling may be a descendant's own.
  actions_ =
      platform::ui::GuardedConnect(&bar_, &QAbstractSlider::actionTriggered, &bar_, [this](int action) { Action(action); });
}

// The Qt bar is a child widget that outlives this wrapper inside the view, so the connection whose
// lambda holds this pointer is cut first.
TControlScrollBar::~TControlScrollBar() { QObject::disconnect(actions_); }

void TControlScrollBar::SetEnabled(bool value) {
  enabled_ = value;
  Update();
}

void TControlScrollBar::SetMin(int value) {
  min_ = value;
  Update();
}

void TControlScrollBar::SetMax(int value) {
  // A negative range, such as a list shorter than its client area, becomes 0.
  max_ = std::max(0, value);
  Update();
}

void TControlScrollBar::SetPageSize(int value) {
  pageSize_ = value;
  Update();
}

void TControlScrollBar::SetVisible(bool value) {
  visible_ = value;
  Update();
}

void TControlScrollBar::SetPosition(int value) {
  // The value is clamped into [min, max], with max no lower than min. For example, with min 0 and
  // max 18, a value of 25 becomes 18.
  value = std::clamp(value, min_, std::max(min_, max_));
  const int change = value - position_;
  position_ = value;
  Update();
  if (change == 0) return;
  // The content moves against the position: going from 3 to 5 calls ScrollBy(0, -2).
  if (kind_ == TScrollBarKind::sbHorizontal) control_.ScrollBy(-change, 0);
  else control_.ScrollBy(0, -change);
}

void TControlScrollBar::LineUp() {
  // With nothing to scroll, line steps are not even sent to the view.
  if (max_ >= 1) control_.ScrollMessage(kind_, TScrollCode::scLineUp, 0);
}

void TControlScrollBar::LineDown() {
  if (max_ >= 1) control_.ScrollMessage(kind_, TScrollCode::scLineDown, 0);
}

void TControlScrollBar::Update() {
  // An Update reached again while one is running returns at once.
  if (updating_) return;
  updating_ = true;
  {
    // While blocked, setting the range, value and steps emits no signals back into this wrapper.
    const QSignalBlocker quiet(&bar_);
    // A page covers that much of the range, so the last position shows its
    // end.
    bar_.setRange(min_, std::max(min_, max_ - std::max(0, pageSize_ - 1)));
    bar_.setPageStep(pageSize_);
    bar_.setSingleStep(lineStep_);
    bar_.setValue(position_);
    // The bar is enabled only when the range spans at least one page, or one unit when the page
    // size is below 1.
    bar_.setEnabled(enabled_ && max_ - min_ >= std::max(1, pageSize_));
  }
  // The view re-lays out its bars after every change.
  control_.ScrollBarsChanged();
  updating_ = false;
}

void TControlScrollBar::Action(int action) {
  TScrollCode code;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = TScrollCode::scLineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: code = TScrollCode::scLineDown; break;
    case QAbstractSlider::SliderPageStepSub: code = TScrollCode::scPageUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = TScrollCode::scPageDown; break;
    case QAbstractSlider::SliderToMinimum: code = TScrollCode::scTop; break;
    case QAbstractSlider::SliderToMaximum: code = TScrollCode::scBottom; break;
    case QAbstractSlider::SliderMove: code = TScrollCode::scTrack; break;
    // Any other action, including no action, is ignored.
    default: return;
  }
  // The slider position matters only for tracking; the view clamps whatever position comes of the
  // step.
  control_.ScrollMessage(kind_, code, bar_.sliderPosition());
  // The bar shows where the view went, not where its own step would go.
  const QSignalBlocker quiet(&bar_);
  // The blocker is still in scope here, so moving the slider back emits no second action.
  bar_.setSliderPosition(position_);
}

// ------------------------------------------------------------ custom scroll view

TCustomScrollView::TCustomScrollView(QWidget* parent) : TCustomControl(parent) {}

// This shifts the client area's pixels in place; subclasses may override it to repaint instead.
void TCustomScrollView::ScrollBy(int dx, int dy) { scroll(dx, dy, ClientArea()); }

// In widget coordinates: the whole widget minus the border and any bar margins.
QRect TCustomScrollView::ClientArea() const { return rect().marginsRemoved(NonClientMargins()); }

TRect TCustomScrollView::ClientRect() const {
  const QRect area = ClientArea();
  // The same area seen from inside, with its origin at 0,0 and its size never negative.
  return Rect(0, 0, std::max(0, area.width()), std::max(0, area.height()));
}

void TCustomScrollView::SetFont(const TFont& value) {
  font_ = value;
  update();
}

void TCustomScrollView::SetBorderWidth(int value) {
  borderWidth_ = value;
  update();
}

QMargins TCustomScrollView::NonClientMargins() const {
  return {borderWidth_, borderWidth_, borderWidth_, borderWidth_};
}

void TCustomScrollView::PaintFrame(TCanvas&) {}

void TCustomScrollView::Paint(TCanvas&) {}

void TCustomScrollView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TCanvas canvas(painter);
  // The frame is painted in widget coordinates. Then painting moves to the client origin and is
  // clipped to the client, so Paint works in client coordinates.
  PaintFrame(canvas);
  painter.translate(ClientArea().topLeft());
  canvas.IntersectClipRect(ClientRect());
  Paint(canvas);
}

QMouseEvent TCustomScrollView::ToClient(const QMouseEvent& event) const {
  // Only the local position is shifted; the scene and global positions stay as they were.
  return QMouseEvent(event.type(), event.position() - QPointF(ClientArea().topLeft()), event.scenePosition(),
                     event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
                     event.pointingDevice());
}

void TCustomScrollView::mousePressEvent(QMouseEvent* event) {
  // The base handler receives a copy of the event with the position in client coordinates.
  GuardEventHandler([&] {
    QMouseEvent client = ToClient(*event);
    TCustomControl::mousePressEvent(&client);
  });
}

void TCustomScrollView::mouseDoubleClickEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    QMouseEvent client = ToClient(*event);
    TCustomControl::mouseDoubleClickEvent(&client);
  });
}

void TCustomScrollView::mouseMoveEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    QMouseEvent client = ToClient(*event);
    TCustomControl::mouseMoveEvent(&client);
  });
}

void TCustomScrollView::mouseReleaseEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    QMouseEvent client = ToClient(*event);
    TCustomControl::mouseReleaseEvent(&client);
  });
}

// ------------------------------------------------------------------ scroll view

TScrollView::TScrollView(QWidget* parent)
    : TCustomScrollView(parent),
      horzBar_(new QScrollBar(Qt::Horizontal, this)),
      vertBar_(new QScrollBar(Qt::Vertical, this)),
      horzScrollBar_(*this, TScrollBarKind::sbHorizontal, *horzBar_),
      vertScrollBar_(*this, TScrollBarKind::sbVertical, *vertBar_),
      rollMarker_(new TRollShadow(this)) {
  SetScreenCursor(crRoll, LoadCursorResource(QStringLiteral("ROLL")));
  SetScreenCursor(crRollUp, LoadCursorResource(QStringLiteral("ROLLUP")));
  SetScreenCursor(crRollDown, LoadCursorResource(QStringLiteral("ROLLDOWN")));
  // The interval starts at 1 ms; RollStep sets it again on each tick from the pointer's distance.
  rollTimer_.setInterval(1);
  platform::ui::GuardedConnect(&rollTimer_, &QTimer::timeout, this, [this] { RollStep(); });
  // The first updates push the initial range to the Qt bars and lay them out.
  horzScrollBar_.Update();
  vertScrollBar_.Update();
}

// Each code becomes a SetPosition call, which clamps, so stepping past either end stays at that
// end. scTop goes to 0 and scBottom to Max.
void TScrollView::ScrollMessage(TScrollBarKind kind, TScrollCode code, int trackPosition) {
  TControlScrollBar& bar = kind == TScrollBarKind::sbHorizontal ? horzScrollBar_ : vertScrollBar_;
  switch (code) {
    case TScrollCode::scLineUp: bar.SetPosition(bar.Position() - bar.LineStep()); break;
    case TScrollCode::scLineDown: bar.SetPosition(bar.Position() + bar.LineStep()); break;
    case TScrollCode::scPageUp: bar.SetPosition(bar.Position() - bar.PageStep()); break;
    case TScrollCode::scPageDown: bar.SetPosition(bar.Position() + bar.PageStep()); break;
    case TScrollCode::scPosition:
    case TScrollCode::scTrack: bar.SetPosition(trackPosition); break;
    case TScrollCode::scTop: bar.SetPosition(0); break;
    case TScrollCode::scBottom: bar.SetPosition(bar.Max()); break;
    case TScrollCode::scEndScroll: break;
  }
}

bool TScrollView::ShowsScrollBar(const TControlScrollBar& bar) const { return bar.Visible(); }

int TScrollView::BarExtent() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }

// The vertical bar takes its width from the right margin and the horizontal bar from the bottom
// margin, on top of the border.
QMargins TScrollView::NonClientMargins() const {
  QMargins margins = TCustomScrollView::NonClientMargins();
  if (ShowsScrollBar(vertScrollBar_)) margins.setRight(margins.right() + BarExtent());
  if (ShowsScrollBar(horzScrollBar_)) margins.setBottom(margins.bottom() + BarExtent());
  return margins;
}

void TScrollView::ScrollBarsChanged() {
  const QRect area = ClientArea();
  const int extent = BarExtent();
  horzBar_->setVisible(ShowsScrollBar(horzScrollBar_));
  vertBar_->setVisible(ShowsScrollBar(vertScrollBar_));
  // QRect::bottom and right are inclusive, so the +1 puts each bar just outside the client area.
  horzBar_->setGeometry(area.left(), area.bottom() + 1, area.width(), extent);
  vertBar_->setGeometry(area.right() + 1, area.top(), extent, area.height());
  // A bar that comes or goes changes the client area: paint it all again.
  if (area == laidOutArea_) return;
  // Only a change of area triggers a repaint, so a Qt bar with the same geometry costs nothing.
  laidOutArea_ = area;
  update();
}

void TScrollView::resizeEvent(QResizeEvent* event) {
  GuardEventHandler([&] {
    TCustomScrollView::resizeEvent(event);
    ScrollBarsChanged();
  });
}

void TScrollView::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (button == Qt::MiddleButton) {
    rolling_ = true;
    // The marker is placed at the press point in screen coordinates. The mouse is grabbed so that
    // moves and the release reach this view even outside it.
    rollMarker_->setCursor(ScreenCursor(crRoll));
    rollOrigin_ = {x, y};
    const QPoint screen = mapToGlobal(ClientArea().topLeft() + QPoint(x, y));
    rollMarker_->Place({screen.x(), screen.y()});
    rollMarker_->show();
    rollTimer_.start(1);
    grabMouse();
  }
  // Every button, the middle one included, still goes on to the base handler.
  TCustomScrollView::MouseDown(button, shift, x, y);
}

void TScrollView::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
  if (rolling_) {
    rollUp_ = false;
    rollDown_ = false;
    // The distance is measured from the press point; only the vertical offset counts.
    const int dy = y - rollOrigin_.Y;
    TCursor cursor = crRoll;
    if (dy < kRollUpBeyond) {
      cursor = crRollUp;
      rollUp_ = true;
    } else if (dy >= kRollDownFrom) {
      cursor = crRollDown;
      rollDown_ = true;
    }
    SetGlobalCursor(cursor);
    rollMarker_->setCursor(ScreenCursor(cursor));
  }
  TCustomScrollView::MouseMove(shift, x, y);
}

void TScrollView::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  // Any release ends rolling, and lets the mouse go.
  rollTimer_.stop();
  rolling_ = false;
  rollMarker_->hide();
  SetGlobalCursor(crDefault);
  releaseMouse();
  TCustomScrollView::MouseUp(button, shift, x, y);
}

void TScrollView::RollStep() {
  const QPoint pointer = mapFromGlobal(QCursor::pos()) - ClientArea().topLeft();
  const int distance = std::abs(pointer.y() - rollOrigin_.Y);
  // For example, a distance of 30 pixels gives a step every 70 ms; from 99 pixels on, a step comes
  // every 1 ms.
  rollTimer_.setInterval(std::max(1, kRollSlowestInterval - distance));
  // MouseMove clears both flags and sets at most one of them, so a tick steps one line or none.
  if (rollUp_) vertScrollBar_.LineUp();
  if (rollDown_) vertScrollBar_.LineDown();
}

}  // namespace controls
