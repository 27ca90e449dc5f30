#include "text_boxes.h"

#include "key_codes.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>

namespace quorndel::framework {
namespace {

// Let the window's shortcuts have Ctrl keys; when no shortcut matches, the box still gets the key.
bool yieldsCtrlKeysToShortcuts(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & Qt::ControlModifier) == 0) {
        return false;
    }
    event->ignore();
    return true;
}

// The key a character is typed with, as the toolkit names keys (Qt::Key): for the Latin letters and
// digits the key code is the upper-case character.
int keyTyping(QChar character) {
    const QChar upper = character.toUpper();
    return upper.unicode() < 0x80 ? int{upper.unicode()} : int{Qt::Key_unknown};
}

} // namespace

LineBox::LineBox(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
}

void LineBox::setLocked(bool locked) {
    // Changing the read-only state turns input methods back on; a keys-only box keeps them off.
    setReadOnly(locked);
    keepInputMethodsOff();
}

void LineBox::setKeysOnly() {
    keysOnly_ = true;
    setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
    keepInputMethodsOff();
}

void LineBox::keepInputMethodsOff() {
    if (keysOnly_) {
        setAttribute(Qt::WA_InputMethodEnabled, false);
    }
}

void LineBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!keysOnly_) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Nothing half-composed is shown; what is committed is typed, one key per character, through
    // the same handlers as the keyboard's.
    event->accept();
    const QString committed = event->commitString();
    for (const QChar character : committed) {
        QKeyEvent key(QEvent::KeyPress, keyTyping(character), Qt::NoModifier, QString(character));
        keyPressEvent(&key);
    }
}

bool LineBox::event(QEvent* event) {
    if (yieldsCtrlKeysToShortcuts(event)) {
        return true;
    }
    return QLineEdit::event(event);
}

void LineBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(virtualKeyCode(*event));
    const int character = typedCharacterCode(*event);
    if (character >= 0) {
        emit keyPress(character);
    }
    QLineEdit::keyPressEvent(event);
}

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void MultiLineBox::setLocked(bool locked) {
    setReadOnly(locked);
    // A locked box can still be scrolled, selected and copied from.
    setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
}

QString MultiLineBox::text() const {
    QString shown = toPlainText();
    shown.replace(QChar('\n'), QStringLiteral("\r\n"));
    return shown;
}

void MultiLineBox::setText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
}

void MultiLineBox::appendText(const QString& text) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(shown);
}

bool MultiLineBox::event(QEvent* event) {
    if (yieldsCtrlKeysToShortcuts(event)) {
        return true;
    }
    return QPlainTextEdit::event(event);
}

} // namespace quorndel::framework
