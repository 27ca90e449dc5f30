#pragma once

#include "form_window.h"
#include "layout_types.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QAction;
class QTimer;
class QWidget;

namespace quorndel::framework {

class WindowManager;

// One of the game's nine windows. The object lives for the whole run and keeps its own variables;
// its window and controls exist only while it is loaded: loading builds them afresh from the
// layout table, unloading destroys them. The window manager loads, shows and unloads forms and
// delivers their events; a form's behaviour is in the handlers it overrides and attaches.
//
// Handlers are attached one way, with on(), onClick(), onMenuClick(), onMenuArrayClick(),
// onTimer() and onCommand(), and every one of them runs through the window manager's single
// handler call site (WindowManager::runHandler), as do the window events below.
class Form : public QObject {
    Q_OBJECT
public:
    Form(WindowManager& windows, const layout::FormLayout& layout);
    ~Form() override;

    const layout::FormLayout& layout() const { return layout_; }
    QString name() const;
    bool isLoaded() const { return !window_.isNull(); }
    // True while its unload handler runs: the window is on its way out.
    bool isUnloading() const { return unloading_; }
    FormWindow* window() const { return window_.data(); }

    // Controls and menu items of the loaded window, by their names in the layout table; null while
    // the window is not loaded. A name the table does not hold is a mistake in the code: it stops
    // the program at once, naming the window and the name.
    QWidget* control(QStringView name) const;
    template <class Control> Control* control(QStringView name) const {
        QWidget* widget = control(name);
        Control* typed = qobject_cast<Control*>(widget);
        if (widget != nullptr && typed == nullptr) {
            failOnName("is not of the asked kind", name);
        }
        return typed;
    }
    QAction* menuItem(QStringView name, int index = -1) const;
    QTimer* timer(QStringView name) const;

    // The window's events, as the manager delivers them.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Unload() {}

    // Enables or disables the command of a button: the button and its menu twin, if it has one,
    // always agree. Disabling the button that has the focus moves the focus on, which may run a
    // focus handler of the window (see throughToolkit()).
    void setCommandEnabled(QStringView button, bool enabled);

    // Makes a call into the toolkit that may run other handlers of the game before it returns
    // (setting a text runs a change handler). Should one of them fail, the failure is raised here
    // once the toolkit has returned, so the handler making the call is abandoned as well; it
    // never unwinds through the toolkit.
    template <class Call> void throughToolkit(Call&& call) {
        std::invoke(std::forward<Call>(call));
        raisePendingFailure();
    }

    // The one way to attach a handler; controllers of a window (the main window's play flow) use
    // it too. Attach while the window is being built (connectHandlers()).
    // Runs `handler` with the signal's arguments whenever `signal` of the control fires.
    template <class Sender, class Handler, class... Args>
    void on(QStringView controlName, void (Sender::*signal)(Args...), Handler handler) {
        Sender* sender = control<Sender>(controlName);
        connect(sender, signal, this,
                [this, handler](Args... args) { run([&] { std::invoke(handler, args...); }); });
    }
    void onClick(QStringView button, std::function<void()> handler);
    void onMenuClick(QStringView item, std::function<void()> handler);
    // Every item of a menu control array, told apart by its index.
    void onMenuArrayClick(QStringView array, std::function<void(int index)> handler);
    void onTimer(QStringView timer, std::function<void()> handler);
    // A game command offered twice, as a picture button and as a menu item: one handler for both,
    // and setCommandEnabled() keeps their enabled states together.
    void onCommand(QStringView button, QStringView item, std::function<void()> handler);

    // Files dropped on the window from a file manager: the window takes a drag when `wanted` takes
    // at least one of its files, and `handler` gets every dropped file (see FileDrops).
    void onFilesDropped(std::function<bool(const QString& path)> wanted,
                        std::function<void(const QStringList& paths)> handler);

    // Runs a handler that no control signal brings (mouse events a window filters itself).
    void run(const std::function<void()>& handler);

protected:
    // Attaches the handlers to the controls of a freshly built window, before Form_Load runs.
    virtual void connectHandlers() {}

    WindowManager& windows() const { return windows_; }

private:
    void raisePendingFailure() const;
    friend class WindowManager;
    void build();
    void destroy();
    [[noreturn]] void failOnName(const char* problem, QStringView name) const;

    WindowManager& windows_;
    const layout::FormLayout& layout_;
    QPointer<FormWindow> window_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QAction*> menuItems_;
    QHash<QString, QString> menuTwins_; // button name -> its menu item, for the commands
    bool unloading_ = false;
};

} // namespace quorndel::framework
