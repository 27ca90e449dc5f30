#pragma once

#include "4_framework/form.h"
#include "4_framework/window_manager.h"

#include <QObject>
#include <memory>
#include <utility>
#include <vector>

namespace quorndel::testing {

// A QtTest class for the framework's tests of windows made without the game: each test function
// gets a window manager of its own, whose end of the program ends nothing, and the windows it
// makes on it. After the test function the windows go, in the order they were made, then the
// manager, and the windows unloaded meanwhile are deleted. A test class that prepares more before
// each test function has an init() of its own that calls this one first.
class WindowsTest : public QObject {
    Q_OBJECT

protected:
    // A window of the test's own on the manager, `Window(manager, arguments...)`, kept until the
    // test function is over.
    template <class Window, class... Arguments> Window& makeWindow(Arguments&&... arguments) {
        auto window = std::make_unique<Window>(*manager_, std::forward<Arguments>(arguments)...);
        Window& made = *window;
        windows_.push_back(std::move(window));
        return made;
    }

    std::unique_ptr<framework::WindowManager> manager_;

protected slots:
    void init();
    void cleanup();

private:
    std::vector<std::unique_ptr<framework::Form>> windows_;
};

} // namespace quorndel::testing
