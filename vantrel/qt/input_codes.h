#pragma once
// Qt's keys, modifiers and buttons in the form the controls' handlers take:
// the classic virtual key codes, shift state 1 Shift + 2 Ctrl + 4 Alt, and
// mouse buttons 1 left + 2 right + 4 middle.

#include <Qt>
#include <cstdint>

namespace vantrel::qt {

inline constexpr int16_t kShiftMask = 1;
inline constexpr int16_t kCtrlMask = 2;
inline constexpr int16_t kAltMask = 4;

inline constexpr int16_t kLeftButton = 1;
inline constexpr int16_t kRightButton = 2;
inline constexpr int16_t kMiddleButton = 4;

int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers);
// The one button of a press or release.
int16_t ButtonOf(Qt::MouseButton button);
// The buttons held during a move.
int16_t ButtonsOf(Qt::MouseButtons buttons);
// The virtual key code of a Qt key, with keypad keys told apart by the keypad
// modifier; 0 for a key that has none (the key is then not reported).
int16_t KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace vantrel::qt
