#pragma once

#include "handler_runner.h"
#include "window_placement.h"

#include <QObject>
#include <functional>
#include <vector>

class QWindow;

namespace quorndel::framework {

class Form;

// Loads, shows and unloads the game's windows and delivers their window events, through the
// game's handler runner (see HandlerRunner for what a failing handler means, and for a window's
// unload being one step). A window is not unloaded twice, is not brought back by the re-show
// rule, and is not opened again until its unload is over.
//
// Opening a window loads it if needed (the window is built from its table and placed on the
// screen, see WindowPlacement, before its load handler runs), then shows it without an owner and
// brings it to the front. Showing an already loaded window never moves it. Closing unloads: the
// unload handler runs, then the window and its controls are destroyed. The program ends once no
// window is loaded any more.
//
// Activation is about the game's own windows: switching to another program deactivates nothing.
// When the player or the game moves from one of its windows to another, the old window's
// deactivation handler runs before the new one's activation handler.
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

    // Where every handler of the game runs.
    HandlerRunner& handlers() { return handlers_; }

    void setMainForm(Form& form);

    void open(Form& form);
    void close(Form& form);

    // The re-show rule. The manager applies it itself to the windows whose table says they always
    // re-show; a window that decides each time calls it from its deactivation handler.
    void reshow(Form& form);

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
    // The manager learns a form when it is first opened (or named the main one), and forgets it
    // when the form goes.
    void adopt(Form& form);
    void forget(const Form* form);

    void load(Form& form);
    void keepOverTheMainWindow(Form& form);
    void bringToFront(Form& form);
    void onFocusWindowChanged(QWindow* window);
    Form* formOf(QWindow* window) const;
    void moveToTop(Form& form);
    void activateTopmostShown();
    void endProgramIfNoWindowIsLeft();
    void deactivate(Form& form);

    HandlerRunner handlers_;
    WindowPlacement placement_;
    std::vector<Form*> forms_;
    std::vector<Form*> stack_; // loaded forms, most recently brought forward last
    Form* mainForm_ = nullptr;
    Form* active_ = nullptr;
    bool ended_ = false;
    bool endCheckPending_ = false;
    std::function<void(int status)> endAction_;
};

} // namespace quorndel::framework
