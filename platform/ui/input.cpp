#include "platform/ui/input.h"

namespace platform::ui {

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState state;
  if (modifiers & Qt::ShiftModifier) state.Include(TShiftStateItem::ssShift);
  if (modifiers & Qt::AltModifier) state.Include(TShiftStateItem::ssAlt);
  if (modifiers & Qt::ControlModifier) state.Include(TShiftStateItem::ssCtrl);
  if (buttons & Qt::LeftButton) state.Include(TShiftStateItem::ssLeft);
  if (buttons & Qt::RightButton) state.Include(TShiftStateItem::ssRight);
  if (buttons & Qt::MiddleButton) state.Include(TShiftStateItem::ssMiddle);
  return state;
}

TMouseButton MouseButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
  }
}

}  // namespace platform::ui
