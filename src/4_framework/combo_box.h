#pragma once

#include <QComboBox>
#include <functional>

namespace quorndel::framework {

// The editable combo box of the game's windows: a text to type, and a drop-down list to pick from.
// It tells three things apart, as the game's handlers need:
//  - changed: the text changed, because the player typed (or pasted, or deleted) or because the
//    program set it; setting the text it already holds changes nothing;
//  - picked: the player chose an entry of the list, with the mouse or the keys; the text then
//    becomes the entry's without a `changed`. Leaving the box, or pressing Return, with a typed
//    text that equals an entry picks nothing;
//  - gotFocus: the box received the focus from another control of its window, when its window
//    first showed, or when its window became active again after another window of the game was
//    (the window tells which, setWindowReturnCounts()). Opening or closing its own list, and
//    coming back from another program, are not a new focus.
// The list is the program's: the player's typing never adds to it, and nothing completes what the
// player types. Emptying the list keeps the text. A box may take only some characters: any other
// one typed or pasted is left out, as a box of a code page cannot hold it, and the rest stays.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    QString text() const { return currentText(); }
    void setText(const QString& text);

    void clearList();
    void addToList(const QString& entry);
    int listCount() const { return count(); }
    QString listEntry(int position) const; // the empty text past the end of the list

    // From now on the box holds only the characters (code points) `takes` is true of.
    void takeOnly(std::function<bool(char32_t)> takes);

    // Asked when the box gets the focus back with its window: true when that is a new focus.
    void setWindowReturnCounts(std::function<bool()> counts) {
        windowReturnCounts_ = std::move(counts);
    }

signals:
    void changed();
    void picked();
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void keepText(const QString& text);

    bool hadFocus_ = false;
    bool finishingEdit_ = false; // while the toolkit answers the end of an edit
    std::function<bool()> windowReturnCounts_;
};

} // namespace quorndel::framework
