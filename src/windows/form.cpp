#include "form.h"

#include "form_builder.h"
#include "form_window.h"
#include "qt_text.h"
#include "window_manager.h"

#include <QAction>
#include <QTimer>

namespace quorndel::windows {

Form::Form(WindowManager& windows, const layout::FormLayout& layout)
    : windows_(windows), layout_(layout) {
    setObjectName(name());
    windows_.add(*this);
}

Form::~Form() {
    windows_.remove(*this);
    delete window_.data();
}

QString Form::name() const {
    return toQString(layout_.window.name);
}

QWidget* Form::control(QStringView controlName) const {
    return isLoaded() ? controls_.value(controlName.toString()) : nullptr;
}

QAction* Form::menuItem(QStringView itemName, int index) const {
    return isLoaded() ? menuItems_.value(menuItemKey(itemName, index)) : nullptr;
}

QTimer* Form::timer(QStringView timerName) const {
    return isLoaded() ? window_->findChild<QTimer*>(timerName.toString()) : nullptr;
}

void Form::build() {
    BuiltForm built = buildForm(layout_);
    window_ = built.window;
    controls_ = std::move(built.controls);
    menuItems_ = std::move(built.menuItems);
    connect(window_.data(), &FormWindow::closeRequested, this, [this] { windows_.close(*this); });
    connectHandlers();
}

void Form::destroy() {
    FormWindow* window = window_.data();
    window_.clear();
    controls_.clear();
    menuItems_.clear();
    if (window != nullptr) {
        window->hide();
        // A handler of one of its own controls may be what closes the window: let it return first.
        window->deleteLater();
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            timer->stop();
        }
        // The destroyed controls run no more handlers, whatever events are still on their way.
        window->disconnect(this);
        for (QObject* child : window->findChildren<QObject*>()) {
            child->disconnect(this);
        }
    }
}

} // namespace quorndel::windows
