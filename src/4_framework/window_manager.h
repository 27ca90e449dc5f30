#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <exception>
#include <functional>
#include <unordered_map>
#include <vector>

class QWindow;

namespace quorndel::framework {

class Form;

// Loads, shows and unloads the game's windows and delivers their window events.
//
// A window's unload is one step, from its unload handler to the end of its window and controls.
// Once it has begun, no other handler of that window runs, whatever the toolkit reports while the
// window hides and its controls lose the focus (an edit finished, a focus moved, an activation);
// the window is not unloaded twice, is not brought back by the re-show rule, and is not opened
// again until it is gone.
//
// Opening a window loads it if needed (the window is built from its table and placed on the
// screen before its load handler runs), then shows it without an owner and brings it to the
// front. Showing an already loaded window never moves it. Closing unloads: the unload handler
// runs, then the window and its controls are destroyed. The program ends once no window is
// loaded any more.
//
// Activation is about the game's own windows: switching to another program deactivates nothing.
// When the player or the game moves from one of its windows to another, the old window's
// deactivation handler runs before the new one's activation handler.
//
// Every handler of every window, and every window event, runs through runHandler(): the one place
// where a failing handler is stopped. A handler that throws is abandoned at once, together with
// every handler of the game it was running inside of (a handler may cause others before it
// returns: setting a text runs the box's change handler, moving the focus runs a focus handler,
// opening a window runs its load handler); the failure hook gets the error once, from the
// outermost handler. No error ever unwinds through the toolkit's code: a nested handler that fails
// is caught where it runs and its failure held as pending; nothing more of the game runs while it
// is pending, and the framework call that caused the nesting (opening or closing a window,
// enabling a command, Form::throughToolkit()) raises it again in the handler that made it, as soon
// as the toolkit has returned, so that handler's later steps are left undone too.
//
// The re-show rule, and how it settles. A window with the rule brings itself back in front when
// it is deactivated, but only when it is the main window that took the activation; then every
// other shown secondary window is raised over the main window too, the re-showing one on top and
// active. When another secondary window takes the activation (the player clicked it, or the game
// just opened it), that window keeps the front. So a window just opened ends in front of its
// opener, the main window never ends in front of a shown secondary window, and two windows with
// the rule never take the front from each other.
//
// Which windows have the rule is a setting of each window's table (layout::Reshow). The music
// settings window decides each time, from its flag file, and calls reshow() itself; its note
// window has the rule. The two settle like any others: with the note open the settings window
// has handed over the front, so the main window's activation brings the note back (the settings
// window behind it); a click on the settings window makes it the active one and the note stays
// behind until the settings window is left for the main window, when both come back, the
// settings window on top. When the main window closes while the note is open, the note does not
// open the settings window again (Form::isUnloading() tells it the main window is on its way
// out), so the game ends with no window left, shown or hidden.
class WindowManager : public QObject {
    Q_OBJECT
public:
    explicit WindowManager(QObject* parent = nullptr);
    ~WindowManager() override;

    void setMainForm(Form& form) { mainForm_ = &form; }

    void open(Form& form);
    void close(Form& form);

    // The re-show rule. The manager applies it itself to the windows whose table says they always
    // re-show; a window that decides each time calls it from its deactivation handler.
    void reshow(Form& form);

    // The one call site of every handler. See above for what a failing handler means.
    void runHandler(const std::function<void()>& handler);
    // Runs a handler of `form`'s own, a window event or a control's, unless the window is not
    // loaded or its unload has begun: then nothing of it runs but its unload handler.
    void runHandlerOf(const Form& form, const std::function<void()>& handler);
    // Raises, inside a handler, the failure of a handler that ran nested in a call that has just
    // returned; does nothing when there is none.
    void raisePendingFailure();
    // What happens when a handler fails; by default the program stops with the error's message.
    void setHandlerFailureHook(std::function<void(std::exception_ptr)> hook) {
        failureHook_ = std::move(hook);
    }

    // Ends the program at once: no window runs its unload handling.
    void endProgramNow() { endProgram(0); }
    // Ends the program with an exit status: every window goes at once, without its unload
    // handling, then `lastWords` runs (a message the player reads and closes), then the program
    // ends. Whatever else was still queued (the check for no window left, a timer, a focus
    // change) runs nothing of the game meanwhile.
    void endProgram(int status, const std::function<void()>& lastWords = nullptr);
    bool hasEnded() const { return ended_; }

    // What ending the program means; by default the application's event loop ends with the status.
    void setProgramEndAction(std::function<void(int status)> action) {
        endAction_ = std::move(action);
    }

    Form* activeForm() const { return active_; }
    bool anyLoaded() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Form;
    void add(Form& form);
    void remove(Form& form);

    void load(Form& form);
    void keepOverTheMainWindow(Form& form);
    void place(Form& form);
    void bringToFront(Form& form);
    void onFocusWindowChanged(QWindow* window);
    Form* formOf(QWindow* window) const;
    void moveToTop(Form& form);
    void activateTopmostShown();
    void endProgramIfNoWindowIsLeft();
    void learnFrameMargins(Form& form);
    void deactivate(Form& form);
    void completePlacement(Form& form);

    std::vector<Form*> forms_;
    std::vector<Form*> stack_; // loaded forms, most recently brought forward last
    Form* mainForm_ = nullptr;
    Form* active_ = nullptr;
    bool ended_ = false;
    bool endCheckPending_ = false;
    QMargins frameMargins_[2]; // as the desktop decorates main and secondary windows
    // Windows placed on load whose own frame the desktop has not told yet: where the game last put
    // them, and how often it had to put them right once their frame was known.
    struct Placement {
        QPoint position;
        int corrections = 0;
    };
    static constexpr int kMostCorrections = 3;
    std::unordered_map<const Form*, Placement> placedOnLoad_;
    std::function<void(int status)> endAction_;
    std::function<void(std::exception_ptr)> failureHook_;
    int handlerDepth_ = 0;              // how many handlers are running, one inside the other
    std::exception_ptr pendingFailure_; // a nested handler's, until its outer handler raises it
};

} // namespace quorndel::framework
