/*
 * Moves the keyboard focus among a fixed list of check boxes with the arrow keys. The constructor
 * installs the group as an event filter on every box, so each key press reaches eventFilter before
 * the box's own handler sees it. eventFilter keeps only arrows pressed without Control, Alt or
 * Meta, finds which box received the arrow, and asks Target for the next box that is visible and
 * enabled.
 */
#include "controls/buttons/checkboxgroup.h"

#include <QKeyEvent>
#include <algorithm>

#include "controls/buttons/picturecheckbox.h"

namespace controls {

CheckBoxGroup::CheckBoxGroup(std::vector<TEwCheckBox*> boxes, int columns)
    : QObject(boxes.front()->parentWidget()),
      boxes_(std::move(boxes)),
      columns_(static_cast<std::size_t>(std::max(columns, 1))) {
  for (TEwCheckBox* box : boxes_) box->installEventFilter(this);
}

bool CheckBoxGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* press = static_cast<QKeyEvent*>(event);
  const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if (press->modifiers() & chords) return false;
  const int key = press->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) return false;
  // This equals boxes_.size() when the filtered object is not one of the group's boxes, and such
  // events are passed on untouched.
  const auto from = static_cast<std::size_t>(std::ranges::find(boxes_, watched) - boxes_.begin());
  if (from == boxes_.size()) return false;
  const std::size_t to = Target(from, key);
  if (to != from) {
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    boxes_[to]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  // An arrow at the group's end is spent here too: passed on, it would
  // reach the window's own keys.
  return true;
}

std::size_t CheckBoxGroup::Target(std::size_t from, int key) const {
  const std::size_t count = boxes_.size();
  // Up and Down step a whole row, Left and Right one box.
  const std::size_t step = key == Qt::Key_Up || key == Qt::Key_Down ? columns_ : 1;
  const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
  std::size_t at = from;
  // For example, with 7 boxes in 3 columns, Down from box 4 finds 4+3=7, which is not below 7, so
  // the focus stays on 4; Up from 4 visits only box 1. Skipped boxes keep the step, so Up and Down
  // stay in one column.
  while (forward ? at + step < count : at >= step) {
    at = forward ? at + step : at - step;
    if (CanTakeFocus(at)) return at;
  }
  return from;
}

bool CheckBoxGroup::CanTakeFocus(std::size_t index) const {
  const TEwCheckBox* box = boxes_[index];
  return box->isVisible() && box->isEnabled();
}

}  // namespace controls
