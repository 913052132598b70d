/*
 * Shows a mini-HTML caption in a frameless tooltip window that never takes focus, sized to the
 * caption's measured layout. The caption is measured by laying it out in measure-only mode on a
 * 1×1 image, and the window is pushed left and up when it would leave the screen. Painting fills
 * the window with its colour, draws a raised frame and draws the caption centred vertically. The
 * cell-hint subclass sets colour, position and a ten-second single-shot timer on each ShowHint.
 * While visible, it filters every application event and hides itself on the ones that should end a
 * tooltip.
 */
#include "grid/htmlhintwindow.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "grid/htmltext.h"
#include "platform/ui/canvas.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/frames.h"

namespace grid {
namespace {

// ActivateHint always lays out at this width, while CalcHintRect uses the caller's maxWidth
// instead.
constexpr int kMeasureWidth = 1008;  // the widest caption laid out
constexpr int kTextMarginX = 4;      // left and right of the caption
// Added to the measured text size to give the window size: a 100×14 caption gets a 116×18 window.
constexpr int kExtraWidth = 16;
constexpr int kExtraHeight = 4;
constexpr int kScreenGap = 2;
constexpr int kCellHintShownMs = 10000;  // long enough to read a long text

// The caption's laid-out size in `canvas`'s font, at most `width` wide.
QSize MeasureCaption(platform::ui::TCanvas& canvas, const QString& text, int width) {
  // Only the sizes in the result are used; nothing is painted.
  THTMLDrawSettings settings;
  settings.MeasureOnly = true;
  THTMLDrawResult result;
  DrawHTMLText(canvas, text, platform::ui::Rect(0, 0, width, 0xFFFF), settings, result);
  return {result.XSize, result.YSize};
}

}  // namespace

// Only ever moves the window left or up, never right or down. On QRect(0, 0, 1920, 1080), right()
// is 1919, so a 116-wide window asked for at x = 1850 would end at 1966, past 1918, and moves to x
// = 1802.
QPoint PlaceHintWindow(QPoint at, QSize size, const QRect& screen) {
  QPoint place = at;
  if (place.x() + size.width() > screen.right() + 1 - kScreenGap)
    place.setX(screen.right() + 1 - kScreenGap - size.width());
  if (place.y() + size.height() > screen.bottom() + 1 - kScreenGap)
    place.setY(screen.bottom() + 1 - kScreenGap - size.height());
  return place;
}

THTMLHintWindow::THTMLHintWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  hide();
}

void THTMLHintWindow::SetColor(platform::ui::TColor value) {
  color_ = value;
  update();
}

platform::ui::TRect THTMLHintWindow::CalcHintRect(int maxWidth, const QString& text) const {
  // A throwaway 1×1 image gives a painter and canvas to measure with, without touching the visible
  // window.
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::ui::TCanvas canvas(painter);
  const QSize size = MeasureCaption(canvas, text, maxWidth);
  return platform::ui::Rect(0, 0, size.width() + kExtraWidth, size.height() + kExtraHeight);
}

void THTMLHintWindow::ActivateHint(const platform::ui::TRect& rect, const QString& text) {
  caption_ = text;
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::ui::TCanvas canvas(painter);
  // The measured size is kept so paintEvent can centre the caption vertically without measuring
  // again.
  const QSize size = MeasureCaption(canvas, text, kMeasureWidth);
  textWidth_ = size.width();
  textHeight_ = size.height();
  const QSize window(textWidth_ + kExtraWidth, textHeight_ + kExtraHeight);
  const QScreen* screen = this->screen();
  // Without a screen, a large rectangle is used so placement practically never moves the window.
  const QRect available = screen ? screen->geometry() : QRect(0, 0, 0xFFFF, 0xFFFF);
  // Only the rectangle's top-left corner is used; its size is ignored.
  setGeometry(QRect(PlaceHintWindow(QPoint(rect.Left, rect.Top), window, available), window));
  show();
  raise();
  update();
}

void THTMLHintWindow::paintEvent(QPaintEvent*) {
  platform::ui::GuardEventHandler([&] {
    QPainter painter(this);
    platform::ui::TCanvas canvas(painter);
    canvas.Brush = {color_, platform::ui::TBrushStyle::bsSolid};
    canvas.FillRect(platform::ui::Rect(0, 0, width(), height()));
    platform::ui::TRect frame = platform::ui::Rect(0, 0, width(), height());
    platform::ui::Frame3D(canvas, frame, platform::ui::clBtnHighlight, platform::ui::clBtnShadow, 1);
    // Window 18 high with 14-high text gives a top of 2.
    const int top = (height() - textHeight_) / 2;
    THTMLDrawSettings settings;
    THTMLDrawResult result;
    // The text area keeps kTextMarginX on each side of the window's width.
    DrawHTMLText(canvas, caption_, platform::ui::Rect(kTextMarginX, top, width() - kTextMarginX, height()), settings,
                 result);
  });
}

// ---------------------------------------------------------------- cell hints

TCellHintWindow::TCellHintWindow(QWidget* owner, QWidget* area) : THTMLHintWindow(owner), area_(area) {
  // A hint that came up under the mouse must not take it from its area.
  setWindowFlag(Qt::WindowTransparentForInput);
  // Both the window flag and the widget attribute are set, so mouse events pass through to what
  // lies under the hint.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(kCellHintShownMs);
  // The hint hides itself after kCellHintShownMs unless something ends it first.
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void TCellHintWindow::ShowHint(QPoint at, const QString& text, platform::ui::TColor color) {
  SetColor(color);
  ActivateHint(platform::ui::Rect(at.x(), at.y(), at.x(), at.y()), text);
  // Restarting here gives every new hint the full time, even when the window was already showing.
  hideTimer_.start();
}

void TCellHintWindow::showEvent(QShowEvent* e) {
  THTMLHintWindow::showEvent(e);
  // The filter is only installed while the hint is visible, so a hidden hint does not inspect
  // application events.
  qApp->installEventFilter(this);
}

void TCellHintWindow::hideEvent(QHideEvent* e) {
  // Removed before the base handler, and the timer is stopped, so a hint hidden by an event is not
  // hidden again by the timer.
  qApp->removeEventFilter(this);
  hideTimer_.stop();
  THTMLHintWindow::hideEvent(e);
}

bool TCellHintWindow::EndsHint(QObject* watched, const QEvent* e) const {
  switch (e->type()) {
    case QEvent::KeyPress: {
      // A modifier alone, as for the start of a shortcut, leaves the hint.
      const int key = static_cast<const QKeyEvent*>(e)->key();
      // Any other key, including navigation keys, ends the hint.
      return key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationDeactivate: return true;
    case QEvent::Leave:
    // Leave and Hide end the hint only when they come from the area itself; leaving or hiding any
    // other widget does not.
    case QEvent::Hide: return watched == area_;
    case QEvent::MouseMove: {
      // Moves seen on any widget are tested in the area's own coordinates, so leaving the area
      // ends the hint even when the mouse crosses another window.
      const QPoint at = static_cast<const QMouseEvent*>(e)->globalPosition().toPoint();
      return !area_->rect().contains(area_->mapFromGlobal(at));
    }
    default: return false;
  }
}

bool TCellHintWindow::eventFilter(QObject* watched, QEvent* e) {
  if (isVisible() && EndsHint(watched, e)) hide();
  // Always false: events still reach their targets; the filter only watches them.
  return false;
}

}  // namespace grid
