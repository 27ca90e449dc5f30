#include "combo_box.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QValidator>

namespace quorndel::framework {
namespace {

// Leaves out of the text every character the box does not take, keeping the cursor where it was
// among the rest, so a paste keeps what the box can hold. An edit that brings nothing the box
// takes is refused whole: the text stays as it was, and no change is told.
class CharacterFilter : public QValidator {
public:
    CharacterFilter(std::function<bool(char32_t)> takes, QLineEdit* edit)
        : QValidator(edit), takes_(std::move(takes)), shown_(edit->text()) {
        // The edit holds the edited text already while it asks; what it showed before is kept here.
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { shown_ = text; });
    }

    State validate(QString& text, int& cursor) const override {
        QString kept;
        int keptCursor = cursor;
        for (qsizetype at = 0; at < text.size();) {
            const char32_t c = text.at(at).isHighSurrogate() && at + 1 < text.size() &&
                                       text.at(at + 1).isLowSurrogate()
                                   ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1))
                                   : text.at(at).unicode();
            const qsizetype length = QChar::requiresSurrogates(c) ? 2 : 1;
            if (takes_(c)) {
                kept += text.mid(at, length);
            } else if (at < cursor) {
                keptCursor -= int(length);
            }
            at += length;
        }
        if (kept.size() == text.size()) {
            return Acceptable;
        }
        if (kept == shown_) {
            return Invalid;
        }
        text = kept;
        cursor = keptCursor;
        return Acceptable;
    }

private:
    std::function<bool(char32_t)> takes_;
    QString shown_;
};

} // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // When its edit is finished (the box loses the focus, or Return is pressed) with a typed text
    // that equals an entry, the toolkit (QComboBox) makes that entry the current one and reports it
    // activated, from its own handler of the edit's editingFinished. That is no pick: the player
    // chose nothing from the list. Slots run in the order they were connected, so the toolkit's
    // handler runs between the two connections made around setLineEdit(), which mark the edit as
    // finishing.
    auto* edit = new QLineEdit(this);
    connect(edit, &QLineEdit::editingFinished, this, [this] { finishingEdit_ = true; });
    setLineEdit(edit); // editable from here on
    connect(edit, &QLineEdit::editingFinished, this, [this] { finishingEdit_ = false; });
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // a name is typed as it stands, letter case included
    // The classic box's Change: whatever the player types, pastes or deletes (setText() adds the
    // program's own changes).
    connect(edit, &QLineEdit::textEdited, this, &ComboBox::changed);
    // The classic box's Click: an entry chosen in the open list, with the mouse or the keys, or
    // stepped to with the arrow keys (or the wheel) while the list is closed.
    connect(this, &QComboBox::activated, this, [this] {
        if (!finishingEdit_) {
            emit picked();
        }
    });
}

void ComboBox::takeOnly(std::function<bool(char32_t)> takes) {
    lineEdit()->setValidator(new CharacterFilter(std::move(takes), lineEdit()));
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
