// Keyboard and mouse state as the component libraries' handlers receive it:
// the shift state set and the mouse button, made from Qt's event values, and
// the platform's virtual key codes turned into Qt's keys.
#pragma once

#include <QKeyCombination>
#include <Qt>
#include <optional>

#include "platform/ui/enumset.h"

namespace platform::ui {

enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = EnumSet<TShiftStateItem>;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The modifier keys and the mouse buttons held down.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
// The button of a press or release; buttons beyond the third count as the left one.
TMouseButton MouseButtonOf(Qt::MouseButton button);

// Qt's key for a virtual key code (letters, digits, number pad digits with
// the keypad modifier, F1-F24, and the editing and movement keys); nothing
// for a code without one.
std::optional<QKeyCombination> QtKeyOfVirtualKey(int virtualKey);

}  // namespace platform::ui
