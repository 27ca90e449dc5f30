#include "combo_box.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace quorndel::framework {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // a name is typed as it stands, letter case included
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::changed);
    connect(this, &QComboBox::activated, this, &ComboBox::picked);
}

void ComboBox::setText(const QString& text) {
    if (text == currentText()) {
        return;
    }
    lineEdit()->setText(text);
    emit changed();
}

void ComboBox::keepText(const QString& text) {
    // The list moves the current entry about as it is emptied and filled; the text stays what it
    // was, without a change.
    setCurrentIndex(-1);
    lineEdit()->setText(text);
}

void ComboBox::clearList() {
    const QString text = currentText();
    clear();
    keepText(text);
}

void ComboBox::addToList(const QString& entry) {
    const QString text = currentText();
    addItem(entry);
    keepText(text);
}

QString ComboBox::listEntry(int position) const {
    return position >= 0 && position < count() ? itemText(position) : QString();
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool fromItsOwnList = reason == Qt::PopupFocusReason;
    const bool backWithItsWindow = reason == Qt::ActiveWindowFocusReason && hadFocus_;
    hadFocus_ = true;
    if (fromItsOwnList) {
        return;
    }
    if (!backWithItsWindow || (windowReturnCounts_ && windowReturnCounts_())) {
        emit gotFocus();
    }
}

} // namespace quorndel::framework
