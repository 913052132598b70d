// Screen cursors by number: the standard ones (negative numbers) map to Qt's
// shapes; components register their own under positive numbers.
#pragma once

#include <QCursor>

namespace platform::ui {

using TCursor = int;

inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

// Registers (or replaces) the cursor of number `id`.
void SetScreenCursor(TCursor id, const QCursor& cursor);
// The cursor of number `id`; the arrow for a number nobody registered.
QCursor ScreenCursor(TCursor id);

// The cursor shown over every window of the program whatever their own
// cursors; crDefault (the start value) lets each window show its own again.
TCursor GlobalCursor();
void SetGlobalCursor(TCursor id);

}  // namespace platform::ui
