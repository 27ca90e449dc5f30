#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorndel::framework {

// The single-line box of the game's windows. Besides the usual change signal it reports every key
// before the box handles it: first keyDown with the classic key code, then keyPress with the
// character the key types (if it types one). Handlers connected to them run before the box
// inserts the character, and may change the box's text or move the focus.
//
// A locked box refuses typing but still takes the focus and reports keys.
//
// Ctrl with a key belongs to the window's menu shortcuts first: a box never claims it for copy,
// paste or undo while the window has a shortcut for it.
class LineBox : public QLineEdit {
    Q_OBJECT
public:
    explicit LineBox(QWidget* parent = nullptr);

    void setLocked(bool locked);
    bool isLocked() const { return isReadOnly(); }

    // A box that takes keys only, such as a digit: input methods stay off for it (a Chinese input
    // method would otherwise commit text past the box's key handlers). Should an input method
    // commit text all the same, each character arrives as a typed key.
    void setKeysOnly();

signals:
    void keyDown(int keyCode);
    void keyPress(int characterCode);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void keepInputMethodsOff();

    bool keysOnly_ = false;
};

// The multi-line box: the history of guesses, the rules and the note texts. Its text keeps the
// CR LF line ends it was given.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget* parent = nullptr);

    void setLocked(bool locked);
    bool isLocked() const { return isReadOnly(); }

    QString text() const;
    void setText(const QString& text);
    void appendText(const QString& text); // at the end, without a line break

protected:
    bool event(QEvent* event) override;
};

} // namespace quorndel::framework
