/*
 * Turns Qt's modifier, mouse-button and platform virtual-key values into the shift-state set,
 * mouse button and Qt key combination that the component libraries' handlers take. Each function
 * is a mapping with no shared state.
 */
#include "platform/ui/input.h"

namespace platform::ui {

// Each modifier and held button sets its own item, so Shift with the left button held gives
// {ssShift, ssLeft}; ssDouble is never set here.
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
    // Any other button, including Qt::NoButton and the extra buttons, maps to mbLeft.
    default: return TMouseButton::mbLeft;
  }
}

std::optional<QKeyCombination> QtKeyOfVirtualKey(int virtualKey) {
  constexpr int kNumPad0 = 0x60, kNumPad9 = 0x69, kF1 = 0x70, kF24 = 0x87;
  if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
    return QKeyCombination(static_cast<Qt::Key>(virtualKey));  // Qt's codes for these are their ASCII codes
  // Number pad digits keep their digit key but carry the keypad modifier: 0x65 gives Key_0 + 5,
  // that is Key_5 with Qt::KeypadModifier.
  if (virtualKey >= kNumPad0 && virtualKey <= kNumPad9)
    return QKeyCombination(Qt::KeypadModifier, static_cast<Qt::Key>(Qt::Key_0 + virtualKey - kNumPad0));
  // Function keys run in order in both code sets, so 0x72 gives Key_F1 + 2, that is Key_F3.
  if (virtualKey >= kF1 && virtualKey <= kF24) return QKeyCombination(static_cast<Qt::Key>(Qt::Key_F1 + virtualKey - kF1));
  switch (virtualKey) {
    case 0x08: return QKeyCombination(Qt::Key_Backspace);
    case 0x09: return QKeyCombination(Qt::Key_Tab);
    case 0x0D: return QKeyCombination(Qt::Key_Return);
    case 0x1B: return QKeyCombination(Qt::Key_Escape);
    case 0x20: return QKeyCombination(Qt::Key_Space);
    case 0x21: return QKeyCombination(Qt::Key_PageUp);
    case 0x22: return QKeyCombination(Qt::Key_PageDown);
    case 0x23: return QKeyCombination(Qt::Key_End);
    case 0x24: return QKeyCombination(Qt::Key_Home);
    case 0x25: return QKeyCombination(Qt::Key_Left);
    case 0x26: return QKeyCombination(Qt::Key_Up);
    case 0x27: return QKeyCombination(Qt::Key_Right);
    case 0x28: return QKeyCombination(Qt::Key_Down);
    case 0x2D: return QKeyCombination(Qt::Key_Insert);
    case 0x2E: return QKeyCombination(Qt::Key_Delete);
    // Any code outside these ranges and cases has no Qt key and yields an empty optional.
    default: return std::nullopt;
  }
}

}  // namespace platform::ui
