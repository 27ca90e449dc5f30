#include "text_boxes.h"

#include "key_codes.h"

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

} // namespace

LineBox::LineBox(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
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
