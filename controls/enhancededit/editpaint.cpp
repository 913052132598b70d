// What TProEdit draws over the line edit's own painting: the flat line or
// outline, the focus border, the grey text of an empty edit, the drop caret
// and the red error underline; and the hot state those follow.
#include <QMargins>
#include <QPainter>
#include <QPolygon>

#include "controls/enhancededit/enhancededit.h"

namespace controls {
namespace {

// The version parts, most significant first. GetVersionNr gives each part one byte, so each must
// stay below 256.
constexpr int kVersion[] = {2, 6, 2, 1};
constexpr platform::ui::TColor kEmptyTextColor = 0x808080;
// The error zigzag places a point every kMarkerStep pixels and lifts every second point by
// kMarkerAmplitude pixels.
constexpr int kMarkerStep = 3;
constexpr int kMarkerAmplitude = 3;
// A flat edit keeps its text this far from its sides, clear of its line.
constexpr QMargins kFlatTextMargins(2, 4, 2, 4);

}  // namespace

QString TProEdit::Version() const {
  return QStringLiteral("%1.%2.%3.%4").arg(kVersion[0]).arg(kVersion[1]).arg(kVersion[2]).arg(kVersion[3]);
}

int TProEdit::GetVersionNr() const {
  return (kVersion[0] << 24) | (kVersion[1] << 16) | (kVersion[2] << 8) | kVersion[3];
}

void TProEdit::SetFlat(bool value) {
  flat_ = value;
  ApplyFrame();
}

void TProEdit::SetFlatLineColor(platform::ui::TColor value) {
  flatLineColor_ = value;
  update();
}

// Only ApplyColors reads this flag, and only for a flat edit that has a parent.
void TProEdit::SetFlatParentColor(bool value) {
  flatParentColor_ = value;
  ApplyColors();
}

void TProEdit::SetSoftBorder(bool value) {
  softBorder_ = value;
  update();
}

void TProEdit::SetFocusBorder(bool value) {
  focusBorder_ = value;
  ApplyFrame();
}

void TProEdit::SetTransparent(bool value) {
  transparent_ = value;
  ApplyColors();
  update();
}

void TProEdit::SetErrorMarkerPos(int value) {
  errorMarkerPos_ = value;
  update();
}

void TProEdit::SetErrorMarkerLen(int value) {
  errorMarkerLen_ = value;
  update();
}

// A flat edit, and one with a focus border, draw their own edges.
void TProEdit::ApplyFrame() {
  setFrame(!flat_ && !focusBorder_);
  setTextMargins(flat_ ? kFlatTextMargins : QMargins());
  ApplyColors();
  update();
}

void TProEdit::UpdateLargeTextHint() {
  // The tooltip carries the whole text only while the text is wider than the contents less 4
  // pixels. Otherwise it is cleared, which also removes any other tooltip while this hint is on.
  if (!hintShowLargeText_) return;
  const bool tooWide = fontMetrics().horizontalAdvance(QLineEdit::text()) > contentsRect().width() - 4;
  setToolTip(tooWide ? QLineEdit::text() : QString());
}

void TProEdit::enterEvent(QEnterEvent* e) {
  QLineEdit::enterEvent(e);
  // With autoFocus_, the pointer alone takes the focus. Only an enabled edit turns hot, and only
  // focus-border drawing depends on hot, so only then is a repaint needed.
  if (autoFocus_) setFocus(Qt::MouseFocusReason);
  if (isEnabled()) {
    hot_ = true;
    if (focusBorder_) update();
  }
}

void TProEdit::leaveEvent(QEvent* e) {
  QLineEdit::leaveEvent(e);
  hot_ = false;
  if (focusBorder_) update();
}

void TProEdit::paintEvent(QPaintEvent* e) {
  // The line edit paints first, so the marks land on top of its text and frame.
  QLineEdit::paintEvent(e);
  QPainter painter(this);
  PaintMarks(painter);
}

void TProEdit::PaintMarks(QPainter& painter) {
  const QRect r = rect();
  if (focusBorder_) {
    if (hasFocus() || hot_) {
      painter.setPen(platform::ui::ToQColor(platform::ui::clHighlight));
      // One pixel less on the right and bottom keeps the outline inside the widget.
      painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
  } else if (flat_) {
    painter.setPen(platform::ui::ToQColor(flatLineColor_));
    if (softBorder_) painter.drawRect(r.adjusted(0, 0, -1, -1));
    else painter.drawLine(0, r.bottom(), r.right(), r.bottom());
  }
  const QFontMetrics metrics(font());
  // This is the top of one centred text line; the drop caret and the zigzag both use it.
  const int textTop = (height() - metrics.height()) / 2;
  if (!emptyText_.isEmpty() && QLineEdit::text().isEmpty() && !hasFocus()) {
    painter.setPen(platform::ui::ToQColor(kEmptyTextColor));
    // The placeholder sits at the top left, 2 pixels in, not at textTop.
    painter.drawText(QPoint(2, 2 + metrics.ascent()), emptyText_);
  }
  // A negative dropCaret_ means no drop position is being shown.
  if (dropCaret_ >= 0) {
    const int x = CharX(dropCaret_);
    painter.setPen(platform::ui::ToQColor(fontColor_));
    painter.drawLine(x, textTop, x, textTop + metrics.height() - 1);
  }
  if (!hasFocus() && errorMarkerLen_ >= 1) {
    // The marker position counts within the value, so the prefix length is added to reach the
    // shown text: prefix "$ ", position 3 and length 4 mark characters 5 to 9.
    const int start = static_cast<int>(prefix_.size()) + errorMarkerPos_;
    const int x0 = CharX(start);
    const int x1 = CharX(start + errorMarkerLen_);
    const int y = textTop + metrics.height();
    QPolygon zigzag;
    // From x0 10 to x1 22 the points fall at 10, 13, 16, 19 and 22, alternating between y and y -
    // 3. When the span is not a multiple of 3, the last point stops short of x1.
    for (int x = x0, i = 0; x <= x1; x += kMarkerStep, ++i) zigzag << QPoint(x, i % 2 ? y - kMarkerAmplitude : y);
    painter.setPen(QPen(platform::ui::ToQColor(platform::ui::clRed), 2));
    painter.drawPolyline(zigzag);
  }
}

}  // namespace controls
