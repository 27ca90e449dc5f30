#pragma once

class QKeyEvent;

namespace quorndel::framework {

// The game's keyboard rules speak in the classic desktop's key codes (37 Left, 38 Up, 39 Right,
// 40 Down, 65 'A', ...) and character codes (8 Backspace, 13 Enter, letters and digits as typed).
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

int virtualKeyCode(const QKeyEvent& event);

// The character a key press types, or -1 when it types none. Ctrl with a letter types the
// control character of that letter.
int typedCharacterCode(const QKeyEvent& event);

} // namespace quorndel::framework
