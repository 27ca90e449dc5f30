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
        window->disconnect(this);
        for (QObject* child : window->findChildren<QObject*>()) {
            child->disconnect(this);
        }
        delete window;
    }
}

QString Form::name() const {
    return toQString(layout_.window.name);
}

void Form::failOnName(const char* problem, QStringView controlName) const {
    qFatal("%s: the control or menu item \"%s\" %s", qPrintable(name()),
           qPrintable(controlName.toString()), problem);
}

QWidget* Form::control(QStringView controlName) const {
    if (layout_.find(controlName.toUtf8().toStdString()) == nullptr) {
        failOnName("is not in the window's table", controlName);
    }
    return isLoaded() ? controls_.value(controlName.toString()) : nullptr;
}

QAction* Form::menuItem(QStringView itemName, int index) const {
    const std::string wanted = itemName.toUtf8().toStdString();
    const bool known = std::any_of(layout_.menu.begin(), layout_.menu.end(), [&](const auto& row) {
        return row.name == wanted && row.index == index;
    });
    if (!known) {
        failOnName("is not in the window's menu", menuItemKey(itemName, index));
    }
    return isLoaded() ? menuItems_.value(menuItemKey(itemName, index)) : nullptr;
}

QTimer* Form::timer(QStringView timerName) const {
    control(timerName); // checks the name
    return isLoaded() ? window_->findChild<QTimer*>(timerName.toString()) : nullptr;
}

void Form::run(const std::function<void()>& handler) {
    windows_.runHandler(handler);
}

void Form::onClick(QStringView button, std::function<void()> handler) {
    on(button, &QAbstractButton::clicked, [handler](bool) { handler(); });
}

void Form::onMenuClick(QStringView item, std::function<void()> handler) {
    connect(menuItem(item), &QAction::triggered, this, [this, handler] { run(handler); });
}

void Form::onMenuArrayClick(QStringView array, std::function<void(int index)> handler) {
    const std::string wanted = array.toUtf8().toStdString();
    for (const layout::MenuRow& row : layout_.menu) {
        if (row.name == wanted) {
            const int index = row.index;
            connect(menuItem(array, index), &QAction::triggered, this,
                    [this, handler, index] { run([&] { handler(index); }); });
        }
    }
}

void Form::onTimer(QStringView timerName, std::function<void()> handler) {
    connect(timer(timerName), &QTimer::timeout, this, [this, handler] { run(handler); });
}

void Form::onFilesDropped(std::function<bool(const QString&)> wanted,
                          std::function<void(const QStringList&)> handler) {
    // Made with the window, and gone with it.
    new FileDrops(window_.data(), std::move(wanted),
                  [this, handler](const QStringList& paths) { run([&] { handler(paths); }); });
}

void Form::onCommand(QStringView button, QStringView item, std::function<void()> handler) {
    onClick(button, handler);
    onMenuClick(item, handler);
    menuTwins_.insert(button.toString(), item.toString());
}

void Form::setCommandEnabled(QStringView button, bool enabled) {
    control(button)->setEnabled(enabled);
    const auto twin = menuTwins_.constFind(button.toString());
    if (twin != menuTwins_.constEnd()) {
        menuItem(*twin)->setEnabled(enabled);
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

} // namespace quorndel::framework
