/*
 * Translates a Qt key press into the game's classic desktop codes. virtualKeyCode gives a key's
 * code, or 0 for a key it does not map. typedCharacterCode gives the character typed, or -1 when
 * none. Each maps its special keys first and only then falls back on a general rule.
 */
#include "key_codes.h"

#include <QKeyEvent>

namespace quorndel::framework {

int virtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Down:
        return kKeyDown;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Delete:
        return 46;
    default:
        break;
    }
    // Qt's codes for 0 to 9 and A to Z equal their upper-case ASCII characters, so the A key gives
    // 65 with or without Shift.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return key; // the codes of digits and letters are their upper-case characters
    }
    return 0;
}

int typedCharacterCode(const QKeyEvent& event) {
    const int key = event.key();
    // Checked before the text the event carries: Ctrl+C gives 67 - 65 + 1 = 3.
    if ((event.modifiers() & Qt::ControlModifier) != 0 && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1;
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return -1;
    }
    // Only the first UTF-16 unit of the typed text counts.
    return static_cast<int>(text.front().unicode());
}

} // namespace quorndel::framework
