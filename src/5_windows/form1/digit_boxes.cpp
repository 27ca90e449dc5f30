#include "digit_boxes.h"

#include "4_framework/form.h"
#include "4_framework/key_codes.h"
#include "4_framework/picture_button.h"
#include "4_framework/text_boxes.h"

namespace quorndel::windows {
namespace {

using Control = Board::Control;

// The boxes stand in a fixed cycle; every rule names its boxes by their row here.
struct BoxRow {
    Control name;
    std::array<int, 3> others; // the other boxes, in the order a new text is compared with them
    int next;                  // where the focus goes once this box is filled
    int left;                  // Left arrow
    int right;                 // Right arrow
    Control up;                // Up arrow: the music button above
};

constexpr std::array<BoxRow, DigitBoxes::kCount> kBoxes{{
    {Control::Text2, {1, 2, 3}, 1, 3, 1, Control::Command7},
    {Control::Text3, {0, 2, 3}, 2, 0, 2, Control::Command7},
    {Control::Text4, {0, 1, 3}, 3, 1, 3, Control::Command8},
    {Control::Text5, {0, 1, 2}, 0, 2, 0, Control::Command8},
}};

} // namespace

DigitBoxes::DigitBoxes(Board& board) : board_(board) {}

void DigitBoxes::connectHandlers() {
    for (int index = 0; index < kCount; ++index) {
        const Control name = kBoxes[static_cast<std::size_t>(index)].name;
        box(index)->setKeysOnly(); // digits come from keys, never from an input method
        // Change: any change of the text, typed or set by the game, at once; never a focus move.
        board_.on(name, &QLineEdit::textChanged, [this, index](const QString&) { Change(index); });
        // KeyPress and KeyDown: a key that goes down while the box has the focus.
        board_.on(name, &framework::LineBox::keyPress,
                  [this, index](int characterCode) { KeyPress(index, characterCode); });
        board_.on(name, &framework::LineBox::keyDown,
                  [this, index](int keyCode) { KeyDown(index, keyCode); });
    }
}

framework::LineBox* DigitBoxes::box(int index) const {
    return board_.control<framework::LineBox>(kBoxes[static_cast<std::size_t>(index)].name);
}

QString DigitBoxes::text(int index) const {
    return box(index)->text();
}

void DigitBoxes::setText(int index, const QString& text) const {
    // The box announces only real changes, and it does so at once: writing the text a box
    // already holds runs nothing, so two empty boxes never keep emptying each other.
    box(index)->setText(text);
}

bool DigitBoxes::allFilled() const {
    for (int index = 0; index < kCount; ++index) {
        if (text(index).isEmpty()) {
            return false;
        }
    }
    return true;
}

void DigitBoxes::Change(int index) const {
    const BoxRow& row = kBoxes[static_cast<std::size_t>(index)];
    const QString typed = text(index);

    // 1. A text that another box holds is taken out of that box; 2. otherwise only the ten
    // digits stay. (An empty text "finds" an empty box and so changes nothing.)
    bool found = false;
    for (const int other : row.others) {
        if (text(other) == typed) {
            setText(other, QString());
            found = true;
            break;
        }
    }
    if (!found && (typed < QStringLiteral("0") || typed > QStringLiteral("9"))) {
        setText(index, QString());
    }

    // 3. and 4. read the boxes as the nested runs above left them.
    if (text(row.next).isEmpty() && !text(index).isEmpty()) {
        box(row.next)->setFocus(Qt::OtherFocusReason);
    }
    if (allFilled()) {
        board_.setCommandEnabled(Control::Command2, true);
        board_.control(Control::Command2)->setFocus(Qt::OtherFocusReason);
    } else {
        board_.setCommandEnabled(Control::Command2, false);
    }
}

void DigitBoxes::KeyPress(int index, int characterCode) const {
    // A key in a filled box replaces what it holds: the box is emptied and given the character,
    // and the box's own handling, which follows, adds nothing to a box holding one character.
    framework::LineBox* line = box(index);
    if (line->text().isEmpty() || line->isLocked()) {
        return;
    }
    setText(index, QString());
    setText(index, QString(QChar(static_cast<char16_t>(characterCode))));
}

void DigitBoxes::KeyDown(int index, int keyCode) const {
    // Locked boxes move the focus too. The key itself goes on to the box.
    const BoxRow& row = kBoxes[static_cast<std::size_t>(index)];
    switch (keyCode) {
    case framework::kKeyLeft:
        box(row.left)->setFocus(Qt::OtherFocusReason);
        return;
    case framework::kKeyRight:
        box(row.right)->setFocus(Qt::OtherFocusReason);
        return;
    case framework::kKeyUp:
        board_.control(row.up)->setFocus(Qt::OtherFocusReason);
        return;
    default:
        break;
    }
    QWidget* check = board_.control(Control::Command2);
    if (keyCode == framework::kKeyDown && check->isEnabled()) {
        check->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace quorndel::windows
