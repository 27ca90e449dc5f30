#pragma once

// Where the game's windows must stand on a real X server, frame and title bar included.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace quorndel::testing {

// Where the placement rule puts a window of this outer size: centred across the whole screen, with
// a third of the free height above it.
inline QPoint byThePlacementRule(QSize outer) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.x() + qRound((screen.width() - outer.width()) / 2.0),
            screen.y() + qRound((screen.height() - outer.height()) / 3.0)};
}

// Set where the tests run under a window manager that gives every window a frame and a title bar.
inline bool desktopFramesWindows() {
    return qEnvironmentVariableIsSet("QUORNDEL_FRAMING_DESKTOP");
}

// Waits until the window is active and, on a desktop that frames it, its frame is known: only then
// does its frame geometry tell its real outer size.
inline void waitUntilItsFrameIsKnown(QWidget* window) {
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (desktopFramesWindows()) {
        QTRY_VERIFY(window->frameGeometry().top() < window->geometry().top());
    }
}

// Waits until the window stands where the rule puts it for its real outer size.
inline void waitUntilPlacedByTheRule(QWidget* window) {
    waitUntilItsFrameIsKnown(window);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE(window->frameGeometry().topLeft(),
                 byThePlacementRule(window->frameGeometry().size()));
}

} // namespace quorndel::testing
