#include "window_manager.h"

#include "combo_box.h"
#include "form.h"
#include "form_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace quorndel::framework {

WindowManager::WindowManager(QObject* parent)
    : QObject(parent), endAction_([](int status) { QCoreApplication::exit(status); }) {
    // Form_Activate and Form_Deactivate: the keyboard focus moving from one window of the game to
    // another (never to or from another program).
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &WindowManager::onFocusWindowChanged);
}

WindowManager::~WindowManager() = default;

void WindowManager::adopt(Form& form) {
    if (std::find(forms_.begin(), forms_.end(), &form) != forms_.end()) {
        return;
    }
    forms_.push_back(&form);
    connect(&form, &Form::closeRequested, this, [this, &form] { close(form); });
    // Only the address is used once the form is going: it is taken off every list.
    connect(&form, &QObject::destroyed, this, [this, gone = &form] { forget(gone); });
}

void WindowManager::forget(const Form* form) {
    std::erase(forms_, form);
    std::erase(stack_, form);
    if (active_ == form) {
        active_ = nullptr;
    }
    if (mainForm_ == form) {
        mainForm_ = nullptr;
    }
}

void WindowManager::setMainForm(Form& form) {
    adopt(form);
    mainForm_ = &form;
}

bool WindowManager::anyLoaded() const {
    return std::any_of(forms_.begin(), forms_.end(), [](const Form* f) { return f->isLoaded(); });
}

void WindowManager::open(Form& form) {
    if (ended_ || form.isUnloading()) {
        return; // a window on its way out is not brought back
    }
    adopt(form);
    if (!form.isLoaded()) {
        load(form);
        handlers_.raisePendingFailure();
        if (!form.isLoaded()) {
            return; // its load handler gave up on it
        }
    }
    bringToFront(form);
    handlers_.raisePendingFailure(); // showing it may have moved the focus into one of its controls
}

void WindowManager::close(Form& form) {
    if (!form.isLoaded() || form.isUnloading()) {
        return; // an unload under way is not begun again
    }
    const bool wasActive = active_ == &form;
    // From the start of the unload until the window and its controls are gone, however it ends:
    // meanwhile no handler of the window runs but its unload handler, whatever the toolkit
    // reports as the window hides and its controls lose the focus.
    const HandlerRunner::Unload unloading(handlers_, &form);
    handlers_.runHandler([&form] { form.Form_Unload(); });
    handlers_.raisePendingFailure();
    if (!form.isLoaded()) {
        return;
    }
    if (active_ == &form) {
        active_ = nullptr; // closing a window is not a deactivation
    }
    placement_.forget(form.window());
    form.destroyWindow();
    std::erase(stack_, &form);
    if (wasActive) {
        activateTopmostShown();
    }
    endProgramIfNoWindowIsLeft();
    handlers_.raisePendingFailure(); // hiding it may have moved the focus into another window's
}

void WindowManager::reshow(Form& form) {
    if (ended_ || !form.takesHandlers() || active_ != mainForm_ || active_ == nullptr) {
        return; // a secondary window took the front: it keeps it
    }
    for (Form* other : stack_) {
        if (other != mainForm_ && other != &form && other->isLoaded() &&
            other->window()->isVisible()) {
            other->window()->raise();
        }
    }
    bringToFront(form);
    handlers_.raisePendingFailure();
}

void WindowManager::endProgram(int status, const std::function<void()>& lastWords) {
    if (ended_) {
        return;
    }
    ended_ = true;
    // No window of the game stays, shown or hidden, and none runs its unload handling.
    active_ = nullptr;
    stack_.clear();
    placement_.forgetAll();
    for (Form* form : forms_) {
        if (form->isLoaded()) {
            form->destroyWindow();
        }
    }
    if (lastWords) {
        lastWords();
    }
    endAction_(status);
}

void WindowManager::load(Form& form) {
    form.buildWindow();
    FormWindow* window = form.window();
    window->installEventFilter(this);
    for (ComboBox* combo : window->findChildren<ComboBox*>()) {
        // The window was not the game's active one before: the player comes back to it from
        // another window of the game, not from another program or from the box's own list.
        combo->setWindowReturnCounts([this, &form] { return active_ != &form; });
    }
    keepOverTheMainWindow(form);
    placement_.placeOnLoad(*window, form.layout().window.border);
    form.run([&form] { form.Form_Load(); });
}

void WindowManager::keepOverTheMainWindow(Form& form) {
    // On X11 every window of the game stands on its own, without an owner, as the re-show rule
    // expects. A Wayland compositor places the windows itself and may not let the game bring one
    // back to the front; there a secondary window is the main window's transient, which the
    // compositor keeps over the board.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        &form == mainForm_ || mainForm_ == nullptr || !mainForm_->isLoaded()) {
        return;
    }
    form.window()->winId(); // the native window, made now so it can be told its parent
    form.window()->windowHandle()->setTransientParent(mainForm_->window()->windowHandle());
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Show ||
        event->type() == QEvent::WindowActivate) {
        for (Form* form : forms_) {
            if (form->isLoaded() && form->window() == watched) {
                placement_.completePlacement(*form->window(), form->layout().window.border);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowManager::bringToFront(Form& form) {
    FormWindow* window = form.window();
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
    moveToTop(form);
}

void WindowManager::moveToTop(Form& form) {
    std::erase(stack_, &form);
    stack_.push_back(&form);
}

Form* WindowManager::formOf(QWindow* window) const {
    if (window == nullptr) {
        return nullptr;
    }
    for (Form* form : forms_) {
        if (form->isLoaded() && form->window()->windowHandle() == window) {
            return form;
        }
    }
    return nullptr;
}

void WindowManager::onFocusWindowChanged(QWindow* window) {
    Form* form = formOf(window);
    if (ended_ || form == nullptr || form == active_) {
        return; // another program, a menu popup, or no change among the game's windows
    }
    placement_.learnFrameMargins(*form->window(), form->layout().window.border);
    Form* previous = active_;
    active_ = form;
    moveToTop(*form);
    if (previous != nullptr) {
        deactivate(*previous);
    }
    if (active_ == form) {
        form->run([form] { form->Form_Activate(); });
    }
}

void WindowManager::deactivate(Form& form) {
    form.run([&form] { form.Form_Deactivate(); });
    if (form.layout().window.reshow == layout::Reshow::Always) {
        reshow(form);
    }
}

void WindowManager::activateTopmostShown() {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if ((*it)->isLoaded() && (*it)->window()->isVisible()) {
            (*it)->window()->activateWindow();
            return;
        }
    }
}

void WindowManager::endProgramIfNoWindowIsLeft() {
    if (endCheckPending_) {
        return;
    }
    endCheckPending_ = true;
    // Checked once the current handler is done: the store repair closes every window before it
    // opens the error window, and restarting opens the main window before closing the error one.
    QTimer::singleShot(0, this, [this] {
        endCheckPending_ = false;
        if (!ended_ && !anyLoaded()) {
            endProgramNow();
        }
    });
}

} // namespace quorndel::framework
