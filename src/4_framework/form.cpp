#include "form.h"

#include "combo_box.h"
#include "file_drops.h"
#include "form_builder.h"
#include "form_window.h"
#include "qt_text.h"
#include "window_manager.h"

#include <QAbstractButton>
#include <QAction>
#include <QTimer>
#include <algorithm>

namespace quorndel::framework {

Form::Form(WindowManager& windows, const layout::FormLayout& layout)
    : windows_(windows), layout_(layout) {
    setObjectName(name());
    windows_.add(*this);
}

Form::~Form() {
    windows_.remove(*this);
    if (FormWindow* window = window_.data()) {
        // The handlers belong to the part of this object that is already gone: whatever the
        // controls announce while they are destroyed (a focus moving on) reaches none of them.
        disconnectHandlers(*window);
        delete window;
    }
}

QString Form::name() const {
    return toQString(layout_.window.name);
}

void Form::disconnectHandlers(FormWindow& window) {
    window.disconnect(this);
    for (QObject* child : window.findChildren<QObject*>()) {
        child->disconnect(this);
    }
}

void Form::failOnKind(std::string_view control) const {
    qFatal("%s: the control \"%s\" is not of the asked kind", qPrintable(name()),
           qPrintable(toQString(control)));
}

QWidget* Form::controlNamed(std::string_view controlName) const {
    return isLoaded() ? controls_.value(toQString(controlName)) : nullptr;
}

QAction* Form::menuItemNamed(std::string_view itemName, int index) const {
    // The id names an item of the menu; an item of a control array also needs its index.
    const bool known = std::any_of(layout_.menu.begin(), layout_.menu.end(), [&](const auto& row) {
        return row.name == itemName && row.index == index;
    });
    if (!known) {
        qFatal("%s: the menu item \"%s\" is not in the window's menu", qPrintable(name()),
               qPrintable(menuItemKey(toQString(itemName), index)));
    }
    return isLoaded() ? menuItems_.value(menuItemKey(toQString(itemName), index)) : nullptr;
}

QTimer* Form::timerNamed(std::string_view timerName) const {
    return isLoaded() ? window_->findChild<QTimer*>(toQString(timerName)) : nullptr;
}

void Form::run(const std::function<void()>& handler) {
    windows_.runHandlerOf(*this, handler);
}

void Form::onClickNamed(std::string_view button, std::function<void()> handler) {
    // A button's Click: the mouse let go over it after pressing it there, Space, or Enter while it
    // has the focus. Nothing that only moves the focus or the activation clicks it.
    onSignal(qobject_cast<QAbstractButton*>(controlNamed(button)), &QAbstractButton::clicked,
             [handler](bool) { handler(); });
}

void Form::onMenuClickNamed(std::string_view item, std::function<void()> handler) {
    // A menu item's Click: chosen in its menu, by its access key or by its shortcut.
    connect(menuItemNamed(item, -1), &QAction::triggered, this, [this, handler] { run(handler); });
}

void Form::onMenuArrayClickNamed(std::string_view array, std::function<void(int index)> handler) {
    for (const layout::MenuRow& row : layout_.menu) {
        if (row.name == array) {
            const int index = row.index;
            connect(menuItemNamed(array, index), &QAction::triggered, this,
                    [this, handler, index] { run([&] { handler(index); }); });
        }
    }
}

void Form::onTimerNamed(std::string_view timerName, std::function<void()> handler) {
    // The timer's Timer event: each tick of its interval while the window is loaded.
    connect(timerNamed(timerName), &QTimer::timeout, this, [this, handler] { run(handler); });
}

void Form::onFilesDropped(std::function<bool(const QString&)> wanted,
                          std::function<void(const QStringList&)> handler) {
    // The window's OLEDragDrop. Made with the window, and gone with it.
    new FileDrops(window_.data(), std::move(wanted),
                  [this, handler](const QStringList& paths) { run([&] { handler(paths); }); });
}

void Form::onCommandNamed(std::string_view button, std::string_view item,
                          std::function<void()> handler) {
    onClickNamed(button, handler);
    onMenuClickNamed(item, handler);
    menuTwins_.insert(toQString(button), toQString(item));
}

void Form::setCommandEnabledNamed(std::string_view button, bool enabled) {
    controlNamed(button)->setEnabled(enabled);
    const auto twin = menuTwins_.constFind(toQString(button));
    if (twin != menuTwins_.constEnd()) {
        menuItemNamed(twin->toStdString(), -1)->setEnabled(enabled);
    }
    raisePendingFailure();
}

void Form::raisePendingFailure() const {
    windows_.raisePendingFailure();
}

void Form::build() {
    BuiltForm built = buildForm(layout_);
    window_ = built.window;
    controls_ = std::move(built.controls);
    menuItems_ = std::move(built.menuItems);
    menuTwins_.clear();
    for (QWidget* control : std::as_const(controls_)) {
        if (auto* combo = qobject_cast<ComboBox*>(control)) {
            // The window was not the game's active one before: the player comes back to it from
            // another window of the game, not from another program or from the box's own list.
            combo->setWindowReturnCounts([this] { return windows_.activeForm() != this; });
        }
    }
    // The close box (or the desktop's Close, Alt+F4): the window is closed, as by the game.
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
        disconnectHandlers(*window);
    }
}

} // namespace quorndel::framework
