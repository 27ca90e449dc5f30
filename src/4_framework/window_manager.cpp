#include "window_manager.h"

#include "deferred_icon_style.h"
#include "form.h"
#include "form_window.h"
#include "placement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

namespace quorndel::framework {
namespace {

int decorationOf(const Form& form) {
    return form.layout().window.border == layout::WindowBorder::FixedSingle ? 0 : 1;
}

int twipsToNearestPixel(float twips) {
    return static_cast<int>(std::lround(twips / static_cast<float>(layout::kTwipsPerPixel)));
}

// Where the rule puts a window of this outer size, frame and title bar included, on the screen.
std::optional<QPoint> placeByTheRule(QSize outer) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QRect full = screen->geometry(); // the whole screen, not the work area
    const float perPixel = static_cast<float>(layout::kTwipsPerPixel);
    const ScreenPosition position = placementRule(static_cast<float>(full.width()) * perPixel,
                                                  static_cast<float>(full.height()) * perPixel,
                                                  static_cast<float>(outer.width()) * perPixel,
                                                  static_cast<float>(outer.height()) * perPixel);
    return QPoint(full.x() + twipsToNearestPixel(position.left),
                  full.y() + twipsToNearestPixel(position.top));
}

[[noreturn]] void stopOnFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        qFatal("A handler failed: %s", error.what());
    } catch (...) {
        qFatal("A handler failed");
    }
}

} // namespace

WindowManager::WindowManager(QObject* parent)
    : QObject(parent), endAction_([](int status) { QCoreApplication::exit(status); }),
      failureHook_(&stopOnFailure) {
    deferExtensionButtonIcons();
    // Form_Activate and Form_Deactivate: the keyboard focus moving from one window of the game to
    // another (never to or from another program).
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &WindowManager::onFocusWindowChanged);
}

WindowManager::~WindowManager() = default;

void WindowManager::add(Form& form) {
    forms_.push_back(&form);
}

void WindowManager::remove(Form& form) {
    std::erase(forms_, &form);
    std::erase(stack_, &form);
    placedOnLoad_.erase(&form);
    if (active_ == &form) {
        active_ = nullptr;
    }
    if (mainForm_ == &form) {
        mainForm_ = nullptr;
    }
}

bool WindowManager::anyLoaded() const {
    return std::any_of(forms_.begin(), forms_.end(), [](const Form* f) { return f->isLoaded(); });
}

void WindowManager::open(Form& form) {
    if (ended_ || form.isUnloading()) {
        return; // a window on its way out is not brought back
    }
    if (!form.isLoaded()) {
        load(form);
        raisePendingFailure();
        if (!form.isLoaded()) {
            return; // its load handler gave up on it
        }
    }
    bringToFront(form);
    raisePendingFailure(); // showing it may have moved the focus into one of its controls
}

void WindowManager::close(Form& form) {
    if (!form.isLoaded() || form.isUnloading()) {
        return; // an unload under way is not begun again
    }
    const bool wasActive = active_ == &form;
    // Set from the start of the unload until the window and its controls are gone, and cleared
    // however it ends: meanwhile no handler of the window runs but its unload handler, whatever
    // the toolkit reports as the window hides and its controls lose the focus.
    const QScopedValueRollback unloading(form.unloading_, true);
    runHandler([&form] { form.Form_Unload(); });
    raisePendingFailure();
    if (!form.isLoaded()) {
        return;
    }
    if (active_ == &form) {
        active_ = nullptr; // closing a window is not a deactivation
    }
    form.destroy();
    std::erase(stack_, &form);
    placedOnLoad_.erase(&form);
    if (wasActive) {
        activateTopmostShown();
    }
    endProgramIfNoWindowIsLeft();
    raisePendingFailure(); // hiding it may have moved the focus into another window's control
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
    raisePendingFailure();
}

void WindowManager::runHandlerOf(const Form& form, const std::function<void()>& handler) {
    if (form.takesHandlers()) {
        runHandler(handler);
    }
}

void WindowManager::runHandler(const std::function<void()>& handler) {
    if (handlerDepth_ > 0 && pendingFailure_) {
        return; // a handler of the game has failed: nothing more runs until it is answered
    }
    std::exception_ptr failure;
    {
        const QScopedValueRollback running(handlerDepth_, handlerDepth_ + 1);
        try {
            handler();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (handlerDepth_ > 0) {
        // Nested: the toolkit may stand between this handler and the one it runs inside of, and
        // no error may unwind through it. The outer handler raises it once the toolkit returns.
        if (failure && !pendingFailure_) {
            pendingFailure_ = failure;
        }
        return;
    }
    // Outermost. A nested failure that no framework call raised again is still this handler's.
    std::exception_ptr pending = std::exchange(pendingFailure_, nullptr);
    if (!failure) {
        failure = pending;
    }
    if (failure) {
        failureHook_(failure);
    }
}

void WindowManager::raisePendingFailure() {
    if (handlerDepth_ > 0 && pendingFailure_) {
        std::rethrow_exception(std::exchange(pendingFailure_, nullptr));
    }
}

void WindowManager::endProgram(int status, const std::function<void()>& lastWords) {
    if (ended_) {
        return;
    }
    ended_ = true;
    // No window of the game stays, shown or hidden, and none runs its unload handling.
    active_ = nullptr;
    stack_.clear();
    placedOnLoad_.clear();
    for (Form* form : forms_) {
        if (form->isLoaded()) {
            form->destroy();
        }
    }
    if (lastWords) {
        lastWords();
    }
    endAction_(status);
}

void WindowManager::load(Form& form) {
    form.build();
    form.window()->installEventFilter(this);
    keepOverTheMainWindow(form);
    place(form);
    runHandlerOf(form, [&form] { form.Form_Load(); });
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

void WindowManager::place(Form& form) {
    FormWindow* window = form.window();
    window->layout()->activate();
    window->adjustSize();
    const std::optional<QPoint> target =
        placeByTheRule(window->size().grownBy(frameMargins_[decorationOf(form)]));
    if (!target) {
        return;
    }
    placedOnLoad_[&form] = {.position = *target};
    window->move(*target);
}

void WindowManager::completePlacement(Form& form) {
    // A desktop that frames its windows tells the frame's size only once a window is shown, and
    // sometimes only once it is active; until then the window looks unframed. It was placed for
    // the frame that the game's windows had so far. Once its own frame is known, it takes the
    // place that the rule gives for its real outer size, unless the player has moved it meanwhile.
    const auto pending = placedOnLoad_.find(&form);
    if (pending == placedOnLoad_.end() || !form.isLoaded()) {
        return;
    }
    FormWindow* window = form.window();
    // Desktops differ in whether the frame or the window inside it goes where the game asked.
    const QPoint asked = pending->second.position;
    if (window->pos() != asked && window->geometry().topLeft() != asked) {
        placedOnLoad_.erase(pending); // moved by the player: it stays where it is
        return;
    }
    const bool framed = window->frameGeometry() != window->geometry();
    if (!framed && !window->isActiveWindow()) {
        return; // the frame may still come
    }
    learnFrameMargins(form);
    const std::optional<QPoint> target = placeByTheRule(window->frameGeometry().size());
    if (!target || window->frameGeometry().topLeft() == *target) {
        if (framed) {
            placedOnLoad_.erase(pending); // in its place, frame and all
        }
        return;
    }
    if (pending->second.corrections == kMostCorrections) {
        placedOnLoad_.erase(pending); // the desktop keeps it elsewhere: it has the last word
        return;
    }
    ++pending->second.corrections;
    pending->second.position = *target;
    window->move(*target); // may come straight back here with the window's new position
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Show ||
        event->type() == QEvent::WindowActivate) {
        for (Form* form : forms_) {
            if (form->isLoaded() && form->window() == watched) {
                completePlacement(*form);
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
    learnFrameMargins(*form);
    Form* previous = active_;
    active_ = form;
    moveToTop(*form);
    if (previous != nullptr) {
        deactivate(*previous);
    }
    if (active_ == form) {
        runHandlerOf(*form, [form] { form->Form_Activate(); });
    }
}

void WindowManager::deactivate(Form& form) {
    runHandlerOf(form, [&form] { form.Form_Deactivate(); });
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

void WindowManager::learnFrameMargins(Form& form) {
    const FormWindow* window = form.window();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    frameMargins_[decorationOf(form)] =
        QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                 frame.right() - inner.right(), frame.bottom() - inner.bottom());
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
