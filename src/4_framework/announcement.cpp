/*
 * Announces a text by putting it in as the focused control's accessible description, keeping that
 * control and its own description in one shared carrier; putBack() restores the description when
 * the focus leaves the control or another announcement comes.
 */
#include "announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace quorndel::framework {
namespace {

std::function<void(QWidget*, const QString&)>& listener() {
    static std::function<void(QWidget*, const QString&)> heard;
    return heard;
}

void describe(QWidget* control, const QString& description) {
    control->setAccessibleDescription(description);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Up to Qt 6.4 a control does not tell the change of its description itself.
    QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
#endif
}

// The control that carries an announcement, and its own description, until the focus leaves it.
struct Carrier {
    // A QPointer, so a control destroyed while it carries a text reads as null and is skipped.
    QPointer<QWidget> control;
    QString own;
};

Carrier& carrier() {
    static Carrier current;
    return current;
}

void putBack() {
    Carrier& current = carrier();
    if (current.control != nullptr) {
        describe(current.control, current.own);
    }
    current = {};
}

} // namespace

void announce(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || text.isEmpty()) {
        return;
    }
    // Restoring first means the description kept next is the control's own, not an earlier
    // announcement still on it.
    putBack();
    carrier() = {focused, focused->accessibleDescription()};
    describe(focused, text);
    // Connected once, on the first announcement, and kept for the program's life.
    static const bool watching = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget*) {
            if (old != nullptr && old == carrier().control) {
                putBack();
            }
        });
        return true;
    }();
    (void)watching;
    if (listener()) {
        listener()(focused, text);
    }
}

void setAnnouncementListener(std::function<void(QWidget* control, const QString& text)> heard) {
    listener() = std::move(heard);
}

} // namespace quorndel::framework
