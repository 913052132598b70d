/*
 * Implements the edit with a trailing button and its unit variant. The button is a child tool
 * button kept at the right edge by PlaceButton, which also reserves a text margin for the button,
 * a 3-pixel gap and any unit space; construction and each resize call it. A press on the button or
 * F4 goes through the virtual ClickButton: the plain edit fires OnClickBtn, while the unit edit
 * runs a menu of its units and sets UnitID, which it paints into the reserved strip.
 */
#include "grid/editwithbutton.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "platform/ui/editwindow.h"
#include "platform/ui/eventexception.h"

namespace grid {

// Without focus the button leaves the focus where it was, so a click on it does not take it from
// the edit.
TProSpeedButton::TProSpeedButton(QWidget* parent) : QToolButton(parent) { setFocusPolicy(Qt::NoFocus); }

void TProSpeedButton::enterEvent(QEnterEvent* e) {
  hot_ = true;
  update();
  QToolButton::enterEvent(e);
}

void TProSpeedButton::leaveEvent(QEvent* e) {
  hot_ = false;
  update();
  QToolButton::leaveEvent(e);
}

// ---------------------------------------------------------------- edit with button

TPsgEditBtn::TPsgEditBtn(QWidget* parent) : TSwitchableLineEdit(parent), button_(new TProSpeedButton(this)) {
  // Children inherit the cursor, so without this the edit's I-beam would show over the button.
  button_->setCursor(Qt::ArrowCursor);
  // The button acts on the press, not on the release.
  platform::ui::GuardedConnect(button_, &QToolButton::pressed, this, [this] {
    ClickButton();
    // Giving the edit the focus with the mouse reason keeps focusInEvent from selecting the whole
    // text.
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  });
  setText(QStringLiteral("0"));
  setMinimumHeight(MinimumEditHeight());
  PlaceButton();
}

int TPsgEditBtn::MinimumEditHeight() const {
  // Example: font height 16 and application font height 13 give 16 + 13 / 4 = 16 + 3 = 19 pixels,
  // by integer division.
  const int fontHeight = fontMetrics().height();
  const int systemHeight = QFontMetrics(QApplication::font()).height();
  return fontHeight + std::min(systemHeight, fontHeight) / 4;
}

void TPsgEditBtn::changeEvent(QEvent* e) {
  // The base handles the change first, so fontMetrics already gives the new font's height below.
  QLineEdit::changeEvent(e);
  // A larger font grows an edit that has become too low for it.
  if (e->type() == QEvent::FontChange) setMinimumHeight(MinimumEditHeight());
}

void TPsgEditBtn::SetRightAlign(bool value) {
  rightAlign_ = value;
  setAlignment(value ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void TPsgEditBtn::SetButtonWidth(int value) {
  buttonWidth_ = value;
  PlaceButton();
}

void TPsgEditBtn::PlaceButton() {
  // The button covers the right buttonWidth_ pixels and is never lower than 15 pixels; e.g. an
  // edit 100 wide with an 18-pixel button puts it at x 82.
  button_->setGeometry(width() - buttonWidth_, 0, buttonWidth_, std::max(height(), 15));
  // The margin keeps text from under the button, the gap and the unit; at the unit edit's defaults
  // it is 18 + 3 + 20 = 41 pixels.
  setTextMargins(0, 0, buttonWidth_ + 3 + UnitSpace(), 0);
}

void TPsgEditBtn::ClickButton() {
  if (OnClickBtn) OnClickBtn(this);
}

void TPsgEditBtn::keyPressEvent(QKeyEvent* e) {
  // F4 stands in for the button; the guard shows an exception from the handler instead of letting
  // it leave the event, and the key goes no further.
  if (e->key() == Qt::Key_F4) {
    platform::ui::GuardEventHandler([this] { ClickButton(); });
    return;
  }
  // Paste and Cut change the text, so they pass only when editing is enabled and writable and are
  // swallowed otherwise.
  if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) {
    if (editorEnabled_ && !isReadOnly()) QLineEdit::keyPressEvent(e);
    return;
  }
  // Typing means a character at or above 0x20 without Ctrl or Alt; Copy, caret moves and selection
  // still reach the base when editing is off.
  const bool typing = !e->text().isEmpty() && e->text().front().unicode() >= 0x20 &&
                      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if ((typing || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) && !editorEnabled_) return;
  QLineEdit::keyPressEvent(e);
}

void TPsgEditBtn::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  PlaceButton();
}

void TPsgEditBtn::mousePressEvent(QMouseEvent* e) {
  // True only while the base handles this press, so the focusInEvent it triggers knows the focus
  // came from a click.
  mousePressFocus_ = !hasFocus();
  QLineEdit::mousePressEvent(e);
  mousePressFocus_ = false;
}

void TPsgEditBtn::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // Focus from the keyboard or from code selects everything for overwriting; a click keeps the
  // caret where it landed.
  if (e->reason() != Qt::MouseFocusReason && !mousePressFocus_) selectAll();
}

// ---------------------------------------------------------------- unit edit

TPsgUnitEditBtn::TPsgUnitEditBtn(QWidget* parent) : TPsgEditBtn(parent) {
  SetRightAlign(true);
  // In the base constructor UnitSpace resolved to the base's 0, so the margin is placed again now
  // that the override applies.
  PlaceButton();
}

void TPsgUnitEditBtn::SetUnitID(const QString& value) {
  unitID_ = value;
  update();
}

void TPsgUnitEditBtn::SetUnitSpace(int value) {
  unitSpace_ = value;
  PlaceButton();
  update();
}

QPoint TPsgUnitEditBtn::MenuPosition() const { return mapToGlobal(QPoint(width() - 15, height())); }

void TPsgUnitEditBtn::ClickButton() {
  // A dismissed menu or an index outside units_ leaves UnitID unchanged.
  int chosen = -1;
  if (RunMenu) {
    chosen = RunMenu(units_, MenuPosition());
  } else {
    QMenu menu(this);
    // Each action carries its index, so duplicate unit texts still map back to their own entry.
    for (int i = 0; i < units_.size(); ++i) menu.addAction(units_[i])->setData(i);
    if (QAction* action = menu.exec(MenuPosition())) chosen = action->data().toInt();
  }
  if (chosen >= 0 && chosen < units_.size()) SetUnitID(units_[chosen]);
}

void TPsgUnitEditBtn::paintEvent(QPaintEvent* e) {
  QLineEdit::paintEvent(e);
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::Text));
  // The unit fills the strip that PlaceButton's margin keeps free; e.g. width 120, button 18,
  // space 20 gives left = 120 - 18 - 3 - 20 = 79.
  const int left = width() - ButtonWidth() - 3 - unitSpace_;
  painter.drawText(QRect(left, 2, unitSpace_, height() - 2), Qt::AlignLeft | Qt::AlignVCenter, unitID_);
}

}  // namespace grid
