#include "windows_test.h"

#include <QApplication>
#include <QTest>

namespace quorndel::testing {

void WindowsTest::init() {
    manager_ = std::make_unique<framework::WindowManager>();
    manager_->setProgramEndAction([](int) {});
}

void WindowsTest::cleanup() {
    QTest::qWait(1); // timers the manager set, such as its check for no window left, run out
    for (auto& window : windows_) {
        window.reset();
    }
    windows_.clear();
    manager_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // unloaded windows
}

} // namespace quorndel::testing
