#include "form.h"

#include "file_drops.h"
#include "form_builder.h"
#include "form_window.h"
#include "handler_runner.h"
#include "qt_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QTimer>

namespace quorndel::framework {
namespace {

// By menu item id, the row where its item, or its control array, begins: a row whose name differs
// from the row before, or whose index starts a new array, begins the next id.
std::vector<int> firstMenuRowsOf(const layout::FormLayout& layout) {
    std::vector<int> first;
    for (std::size_t row = 0; row < layout.menu.size(); ++row) {
        const bool continuesArray = row > 0 && layout.menu[row].name == layout.menu[row - 1].name &&
                                    layout.menu[row].index > 0;
        if (!continuesArray) {
            first.push_back(static_cast<int>(row));
        }
    }
    return first;
}

} // namespace

Form::Form(HandlerRunner& handlers, const layout::FormLayout& layout)
    : handlers_(handlers), layout_(layout), firstMenuRows_(firstMenuRowsOf(layout)) {
    setObjectName(name());
}

Form::~Form() {
    FormWindow* window = window_.data();
    window_.clear(); // from here on the form is no longer loaded, whatever its window announces
    if (window != nullptr) {
        // The handlers belong to the part of this object that is already gone: whatever the
        // controls announce while they are destroyed (a focus moving on) reaches none of them.
        disconnectHandlers(*window);
        delete window;
    }
}

QString Form::name() const {
    return toQString(layout_.window.name);
}

bool Form::isUnloading() const {
    return handlers_.isUnloading(this);
}

void Form::disconnectHandlers(FormWindow& window) {
    window.disconnect(this);
    for (QObject* child : window.findChildren<QObject*>()) {
        child->disconnect(this);
    }
}

void Form::failOnKind(int row) const {
    qFatal("%s: the control \"%s\" is not of the asked kind", qPrintable(name()),
           qPrintable(toQString(layout_.controls[static_cast<std::size_t>(row)].name)));
}

QWidget* Form::controlAt(int row) const {
    return isLoaded() ? qobject_cast<QWidget*>(controls_[static_cast<std::size_t>(row)]) : nullptr;
}

QTimer* Form::timerAt(int row) const {
    return isLoaded() ? qobject_cast<QTimer*>(controls_[static_cast<std::size_t>(row)]) : nullptr;
}

int Form::menuRowOf(int id, int index) const {
    const std::size_t first =
        static_cast<std::size_t>(firstMenuRows_[static_cast<std::size_t>(id)]);
    for (std::size_t row = first; row < layout_.menu.size(); ++row) {
        const layout::MenuRow& item = layout_.menu[row];
        if (item.name != layout_.menu[first].name) {
            break;
        }
        if (item.index == index) {
            return static_cast<int>(row);
        }
    }
    const QString item = toQString(layout_.menu[first].name);
    qFatal("%s: the menu item \"%s\" is not in the window's menu", qPrintable(name()),
           qPrintable(index < 0 ? item : QStringLiteral("%1(%2)").arg(item).arg(index)));
}

QAction* Form::menuItemAt(int id, int index) const {
    const int row = menuRowOf(id, index);
    return isLoaded() ? menuItems_[static_cast<std::size_t>(row)] : nullptr;
}

void Form::run(const std::function<void()>& handler) {
    if (isLoaded()) {
        handlers_.runHandlerOf(this, handler);
    }
}

void Form::onClickAt(int buttonRow, std::function<void()> handler) {
    // A button's Click: the mouse let go over it after pressing it there, Space, or Enter while it
    // has the focus. Nothing that only moves the focus or the activation clicks it.
    onSignal(qobject_cast<QAbstractButton*>(controlAt(buttonRow)), &QAbstractButton::clicked,
             [handler](bool) { handler(); });
}

void Form::onMenuClickAt(int itemId, std::function<void()> handler) {
    // A menu item's Click: chosen in its menu, by its access key or by its shortcut.
    connect(menuItemAt(itemId, -1), &QAction::triggered, this, [this, handler] { run(handler); });
}

void Form::onMenuArrayClickAt(int arrayId, std::function<void(int index)> handler) {
    const std::size_t first =
        static_cast<std::size_t>(firstMenuRows_[static_cast<std::size_t>(arrayId)]);
    for (std::size_t row = first; row < layout_.menu.size(); ++row) {
        if (layout_.menu[row].name != layout_.menu[first].name) {
            break;
        }
        const int index = layout_.menu[row].index;
        connect(menuItems_[row], &QAction::triggered, this,
                [this, handler, index] { run([&] { handler(index); }); });
    }
}

void Form::onTimerAt(int timerRow, std::function<void()> handler) {
    // The timer's Timer event: each tick of its interval while the window is loaded.
    connect(timerAt(timerRow), &QTimer::timeout, this, [this, handler] { run(handler); });
}

void Form::onFilesDropped(std::function<bool(const QString&)> wanted,
                          std::function<void(const QStringList&)> handler) {
    // The window's OLEDragDrop. Made with the window, and gone with it.
    new FileDrops(window_.data(), std::move(wanted),
                  [this, handler](const QStringList& paths) { run([&] { handler(paths); }); });
}

void Form::onCommandAt(int buttonRow, int itemId, std::function<void()> handler) {
    onClickAt(buttonRow, handler);
    onMenuClickAt(itemId, handler);
    menuTwins_[static_cast<std::size_t>(buttonRow)] = menuRowOf(itemId, -1);
}

void Form::setCommandEnabledAt(int buttonRow, bool enabled) {
    controlAt(buttonRow)->setEnabled(enabled);
    const int twin = menuTwins_[static_cast<std::size_t>(buttonRow)];
    if (twin >= 0) {
        menuItems_[static_cast<std::size_t>(twin)]->setEnabled(enabled);
    }
    raisePendingFailure();
}

void Form::raisePendingFailure() const {
    handlers_.raisePendingFailure();
}

void Form::buildWindow() {
    BuiltForm built = buildForm(layout_);
    window_ = built.window;
    controls_ = std::move(built.controls);
    menuItems_ = std::move(built.menuItems);
    menuTwins_.assign(controls_.size(), -1);
    // The close box (or the desktop's Close, Alt+F4): the window is closed, as by the game.
    connect(window_.data(), &FormWindow::closeRequested, this, &Form::closeRequested);
    connectHandlers();
}

void Form::destroyWindow() {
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
