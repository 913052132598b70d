/*
 * Implements a combo box that can draw itself flat; when not flat, painting is the style's own.
 * The flat paint fills the background, draws the current item's label left of the button, then the
 * button and a frame of three rings. Hover, focus and the open list only set flags and request a
 * repaint, and the paint reads them to choose a shaded or plain button and a hot or blending
 * frame. Disabling a flat combo swaps in a palette whose base matches the parent's window colour
 * and keeps the enabled palette to restore.
 */
#include "grid/flatcombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <qdrawutil.h>

namespace grid {

TPSGComboBox::TPSGComboBox(QWidget* parent)
    : QComboBox(parent), buttonWidth_(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4) {
  // Hover makes the widget repaint on entering and leaving.
  setAttribute(Qt::WA_Hover);
  // Stored now so an enable before any disable still has a palette to restore.
  enabledPalette_ = palette();
}

void TPSGComboBox::SetFlat(bool value) {
  if (value == flat_) return;
  flat_ = value;
  update();
}

void TPSGComboBox::SetEtched(bool value) {
  if (value == etched_) return;
  etched_ = value;
  update();
}

void TPSGComboBox::SetButtonWidth(int value) {
  // A width outside the kMinButtonWidth to kMaxButtonWidth range is ignored and the old width
  // kept.
  if (value < kMinButtonWidth || value > kMaxButtonWidth) return;
  buttonWidth_ = value;
  update();
}

void TPSGComboBox::SetFocusBorder(bool value) {
  focusBorder_ = value;
  update();
}

void TPSGComboBox::SetDropWidth(int value) {
  dropWidth_ = value;
  // Zero or less leaves the list's minimum width as it already was.
  if (value > 0) view()->setMinimumWidth(value);
}

// Hover or focus lights the frame only while focusBorder_ is set.
bool TPSGComboBox::FrameHot() const { return (mouseInControl_ || hasFocus()) && focusBorder_; }

void TPSGComboBox::enterEvent(QEnterEvent* e) {
  QComboBox::enterEvent(e);
  // A repeated enter or a disabled combo changes nothing; with autoFocus_, hovering alone takes
  // the focus.
  if (mouseInControl_ || !isEnabled()) return;
  mouseInControl_ = true;
  update();
  if (autoFocus_) setFocus(Qt::MouseFocusReason);
}

void TPSGComboBox::leaveEvent(QEvent* e) {
  QComboBox::leaveEvent(e);
  mouseInControl_ = false;
  if (isEnabled()) update();
}

void TPSGComboBox::focusInEvent(QFocusEvent* e) {
  QComboBox::focusInEvent(e);
  update();
}

void TPSGComboBox::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  update();
}

void TPSGComboBox::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange && flat_) {
    // A disabled flat combo takes its parent's colour and gets its own back
    // when enabled again.
    if (isEnabled()) {
      setPalette(enabledPalette_);
    } else {
      enabledPalette_ = palette();
      QPalette disabled = enabledPalette_;
      // Without a parent the disabled palette keeps the enabled base colour.
      if (parentWidget()) disabled.setColor(QPalette::Base, parentWidget()->palette().color(QPalette::Window));
      setPalette(disabled);
    }
  }
  QComboBox::changeEvent(e);
}

void TPSGComboBox::showPopup() {
  // Set before the list opens, so the repaint draws the button sunken.
  droppedDown_ = true;
  QComboBox::showPopup();
  update();
}

void TPSGComboBox::hidePopup() {
  droppedDown_ = false;
  QComboBox::hidePopup();
  update();
}

void TPSGComboBox::paintEvent(QPaintEvent* e) {
  if (!flat_) {
    QComboBox::paintEvent(e);
    return;
  }
  QStylePainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The label keeps 2 pixels off each edge and the whole button width off the right.
  option.rect = rect().adjusted(2, 2, -buttonWidth_, -2);
  option.frame = false;
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  DrawButton(painter);
  DrawFrame(painter);
}

void TPSGComboBox::DrawButton(QPainter& painter) {
  // The button sits 2 pixels inside the right strip; e.g. width 100 and button 20 give x 82 and
  // width 16.
  QRect button(width() - buttonWidth_ + 2, 2, buttonWidth_ - 4, height() - 4);
  const QPalette& pal = palette();
  // Hovered or focused, the button is shaded, sunken while the list is open, and etched adds an
  // inner ring shaded the other way; otherwise it is a flat fill.
  if (mouseInControl_ || hasFocus()) {
    painter.fillRect(button, pal.color(QPalette::Button));
    const bool sunken = droppedDown_;
    qDrawShadeRect(&painter, button, pal, sunken, 1);
    if (etched_) qDrawShadeRect(&painter, button.adjusted(1, 1, -1, -1), pal, !sunken, 1);
  } else {
    painter.fillRect(button.adjusted(0, 1, -1, 0), pal.color(QPalette::Button));
  }
  QStyleOption arrow;
  arrow.initFrom(this);
  arrow.rect = button.adjusted(2, 2, -2, -2);
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
}

void TPSGComboBox::DrawFrame(QPainter& painter) {
  const QPalette& pal = palette();
  QRect r = rect().adjusted(0, 0, -1, -1);
  // Each ring draws the rectangle and then shrinks it by a pixel on every side, so successive
  // calls nest one-pixel rings inward.
  auto ring = [&](const QColor& color) {
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    r.adjust(1, 1, -1, -1);
  };
  if (FrameHot()) {
    ring(pal.color(QPalette::Dark));  // the sunken outer edge
    ring(pal.color(QPalette::Button));
  } else {
    // When not hot, two rings in the parent's window colour blend the edge into its surroundings
    // before the inner base ring.
    const QColor parent = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : pal.color(QPalette::Window);
    ring(parent);
    ring(parent);
  }
  ring(pal.color(QPalette::Base));
}

}  // namespace grid
