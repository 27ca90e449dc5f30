#pragma once

#include <exception>
#include <functional>
#include <vector>

namespace quorndel::framework {

// The one place where the game's handlers run, and where a failing one is stopped.
//
// A handler that throws is abandoned at once, together with every handler of the game it was
// running inside of (a handler may cause others before it returns: setting a text runs the box's
// change handler, moving the focus runs a focus handler, opening a window runs its load handler);
// the failure hook gets the error once, from the outermost handler. No error ever unwinds through
// the toolkit's code: a nested handler that fails is caught where it runs and its failure held as
// pending; nothing more of the game runs while it is pending, and the framework call that caused
// the nesting (opening or closing a window, enabling a command, Form::throughToolkit()) raises it
// again in the handler that made it, as soon as the toolkit has returned, so that handler's later
// steps are left undone too.
//
// A window's unload is one step, from its unload handler to the end of its window and controls.
// While it lasts, no handler of that window runs but the unload handler itself, whatever the
// toolkit reports meanwhile as the window hides and its controls lose the focus (an edit
// finished, a focus moved, an activation).
class HandlerRunner {
public:
    HandlerRunner();

    // Runs any handler of the game.
    void runHandler(const std::function<void()>& handler);
    // Runs a handler of the window `owner`, a window event or a control's, unless the window's
    // unload has begun.
    void runHandlerOf(const void* owner, const std::function<void()>& handler);

    // The unload of the window `owner`, from its start until the object goes, however it ends.
    class Unload {
    public:
        Unload(HandlerRunner& runner, const void* owner);
        ~Unload();
        Unload(const Unload&) = delete;
        Unload& operator=(const Unload&) = delete;

    private:
        HandlerRunner& runner_;
        const void* owner_;
    };
    bool isUnloading(const void* owner) const;

    // Raises, inside a handler, the failure of a handler that ran nested in a call that has just
    // returned; does nothing when there is none.
    void raisePendingFailure();
    // What happens when a handler fails; by default the program stops with the error's message.
    void setHandlerFailureHook(std::function<void(std::exception_ptr)> hook) {
        failureHook_ = std::move(hook);
    }

private:
    std::function<void(std::exception_ptr)> failureHook_;
    int handlerDepth_ = 0;               // how many handlers are running, one inside the other
    std::exception_ptr pendingFailure_;  // a nested handler's, until its outer handler raises it
    std::vector<const void*> unloading_; // windows whose unload has begun (one, or nested few)
};

} // namespace quorndel::framework
