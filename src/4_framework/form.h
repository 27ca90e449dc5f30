#pragma once

#include "2_layouts/layout_ids.h"
#include "form_window.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QTimer;
class QWidget;

namespace quorndel::framework {

class HandlerRunner;

// One of the game's nine windows. The object lives for the whole run and keeps its own variables;
// its window and controls exist only while it is loaded: loading builds them afresh from the
// layout table, unloading destroys them. The window manager loads, shows and unloads forms and
// delivers their window events; a form's behaviour is in the handlers it overrides and attaches
// (see FormOf, the base of every window, which names the controls by their ids). Every handler
// runs through the game's handler runner.
class Form : public QObject {
    Q_OBJECT
public:
    Form(HandlerRunner& handlers, const layout::FormLayout& layout);
    ~Form() override;

    const layout::FormLayout& layout() const { return layout_; }
    QString name() const;
    bool isLoaded() const { return !window_.isNull(); }
    // True from the start of its unload until its window is gone: the window is on its way out.
    bool isUnloading() const;
    // Whether a handler of the window may run: it is loaded, and its unload has not begun.
    bool takesHandlers() const { return isLoaded() && !isUnloading(); }
    FormWindow* window() const { return window_.data(); }

    // The window's events, as the manager delivers them.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Unload() {}

    // Makes a call into the toolkit that may run other handlers of the game before it returns
    // (setting a text runs a change handler). Should one of them fail, the failure is raised here
    // once the toolkit has returned, so the handler making the call is abandoned as well; it
    // never unwinds through the toolkit.
    template <class Call> void throughToolkit(Call&& call) {
        std::invoke(std::forward<Call>(call));
        raisePendingFailure();
    }

    // Files dropped on the window from a file manager: the window takes a drag when `wanted` takes
    // at least one of its files, and `handler` gets every dropped file (see FileDrops).
    void onFilesDropped(std::function<bool(const QString& path)> wanted,
                        std::function<void(const QStringList& paths)> handler);

    // Runs a handler of the window: a window event, or one that no control signal brings (mouse
    // events a window filters itself). Nothing runs while the window is not loaded, nor once its
    // unload has begun.
    void run(const std::function<void()>& handler);

    // For the window lifecycle: builds the window and its controls from the table and attaches
    // the handlers; destroys them again. Neither runs a handler of the window.
    void buildWindow();
    void destroyWindow();

signals:
    // The player asked to close the window: its close box, or the desktop's Close (Alt+F4).
    void closeRequested();

protected:
    // The window's controls (and timers) by their rows in the table, its menu items by their ids
    // (and index in a control array), for FormOf, which names them by their ids; null while the
    // window is not loaded.
    QWidget* controlAt(int row) const;
    QTimer* timerAt(int row) const;
    QAction* menuItemAt(int id, int index) const;
    void setCommandEnabledAt(int buttonRow, bool enabled);
    void onClickAt(int buttonRow, std::function<void()> handler);
    void onMenuClickAt(int itemId, std::function<void()> handler);
    void onMenuArrayClickAt(int arrayId, std::function<void(int index)> handler);
    void onTimerAt(int timerRow, std::function<void()> handler);
    void onCommandAt(int buttonRow, int itemId, std::function<void()> handler);
    // A control asked for as a kind it is not: a mistake in the code, which stops the program at
    // once, naming the window and the control.
    [[noreturn]] void failOnKind(int row) const;
    // Runs `handler` with the signal's arguments whenever `signal` of `sender` fires.
    template <class Sender, class Handler, class... Args>
    void onSignal(Sender* sender, void (Sender::*signal)(Args...), Handler handler) {
        connect(sender, signal, this,
                [this, handler](Args... args) { run([&] { std::invoke(handler, args...); }); });
    }

    // Attaches the handlers to the controls of a freshly built window, before Form_Load runs.
    virtual void connectHandlers() {}

private:
    void raisePendingFailure() const;
    // The row in the menu table of an item, by its id and its index in a control array (-1 for
    // an item of its own); a wrong pair stops the program, naming it.
    int menuRowOf(int id, int index) const;
    // Whatever the window's controls still signal reaches no handler of this form.
    void disconnectHandlers(FormWindow& window);

    HandlerRunner& handlers_;
    const layout::FormLayout& layout_;
    std::vector<int> firstMenuRows_; // by menu item id: the row where its item or array begins
    QPointer<FormWindow> window_;
    std::vector<QObject*> controls_;  // by row of the table: a widget, or a timer
    std::vector<QAction*> menuItems_; // by row of the menu table
    std::vector<int> menuTwins_;      // by row of the table: a button's menu item row, or -1
};

// A window whose controls and menu items are named by the ids of its table (`Control`, and
// `MenuItem` where it has a menu; see layout_ids.h): an id of another window, or a misspelt one,
// does not compile. Handlers are attached one way, with on(), onClick(), onMenuClick(),
// onMenuArrayClick(), onTimer() and onCommand(), and every one of them runs through the handler
// runner's single call site (HandlerRunner::runHandler), as do the window events.
template <class ControlId, class MenuItemId = layout::NoMenuItem> class FormOf : public Form {
public:
    using Control = ControlId;
    using MenuItem = MenuItemId;
    using Form::Form;

    // The control or menu item of the loaded window; null while the window is not loaded.
    QWidget* control(Control id) const { return controlAt(id); }
    template <class Kind> Kind* control(Control id) const {
        QWidget* widget = control(id);
        Kind* typed = qobject_cast<Kind*>(widget);
        if (widget != nullptr && typed == nullptr) {
            failOnKind(id);
        }
        return typed;
    }
    QAction* menuItem(MenuItem id, int index = -1) const { return menuItemAt(id, index); }
    QTimer* timer(Control id) const { return timerAt(id); }

    // Enables or disables the command of a button: the button and its menu twin, if it has one,
    // always agree. Disabling the button that has the focus moves the focus on, which may run a
    // focus handler of the window (see throughToolkit()).
    void setCommandEnabled(Control button, bool enabled) { setCommandEnabledAt(button, enabled); }

    // The one way to attach a handler; controllers of a window (the main window's play flow) use
    // it too. Attach while the window is being built (connectHandlers()).
    // Runs `handler` with the signal's arguments whenever `signal` of the control fires.
    template <class Sender, class Handler, class... Args>
    void on(Control id, void (Sender::*signal)(Args...), Handler handler) {
        onSignal(control<Sender>(id), signal, std::move(handler));
    }
    void onClick(Control button, std::function<void()> handler) {
        onClickAt(button, std::move(handler));
    }
    void onMenuClick(MenuItem item, std::function<void()> handler) {
        onMenuClickAt(item, std::move(handler));
    }
    // Every item of a menu control array, told apart by its index.
    void onMenuArrayClick(MenuItem array, std::function<void(int index)> handler) {
        onMenuArrayClickAt(array, std::move(handler));
    }
    void onTimer(Control timer, std::function<void()> handler) {
        onTimerAt(timer, std::move(handler));
    }
    // A game command offered twice, as a picture button and as a menu item: one handler for both,
    // and setCommandEnabled() keeps their enabled states together.
    void onCommand(Control button, MenuItem item, std::function<void()> handler) {
        onCommandAt(button, item, std::move(handler));
    }
};

} // namespace quorndel::framework
