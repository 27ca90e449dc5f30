#include "announcement.h"

#include <QAccessible>
#include <QApplication>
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

} // namespace

void announce(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || text.isEmpty()) {
        return;
    }
    const QString own = focused->accessibleDescription();
    if (own == text) {
        return;
    }
    // Each change reaches the screen reader as it happens, with the text it brings.
    describe(focused, text);
    describe(focused, own);
    if (listener()) {
        listener()(focused, text);
    }
}

void setAnnouncementListener(std::function<void(QWidget* control, const QString& text)> heard) {
    listener() = std::move(heard);
}

} // namespace quorndel::framework
