// The four digit boxes of the main window, Text2..Text5 (boxes 1 to 4, left to right), and the
// rules that run on their changes and keys: only digits stay in a box, a digit stands in one box
// only, the focus moves on by itself, the arrow keys move between the boxes, and the check command
// is offered exactly while all four boxes hold a digit.
#pragma once

#include "board.h"

#include <QString>
#include <array>

namespace quorndel::framework {
class Form;
class LineBox;
} // namespace quorndel::framework

namespace quorndel::windows {

class DigitBoxes {
public:
    static constexpr int kCount = 4;

    explicit DigitBoxes(Board& board);

    // Attaches the change, key-press and key-down handlers of the four boxes of the freshly built
    // board. Each box runs the same three handlers, told apart by its row in the box table.
    void connectHandlers();

    // Box 0..3, that is Text2..Text5, of the loaded board.
    framework::LineBox* box(int index) const;
    QString text(int index) const;

    // Sets a box's text as the game does: a real change runs the box's change rule at once,
    // nested in the caller; setting the text it already holds runs nothing.
    void setText(int index, const QString& text) const;

    // The handlers of box `index` (Text2_Change .. Text5_Change, and so on).
    void Change(int index) const;
    void KeyPress(int index, int characterCode) const;
    void KeyDown(int index, int keyCode) const;

private:
    bool allFilled() const;

    Board& board_;
};

} // namespace quorndel::windows
