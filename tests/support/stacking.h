#pragma once

// What a desktop shows where, read from the window manager's stacking order instead of from the
// screen's pixels: an Xwayland display's root window holds no picture of what the compositor
// shows, but its window manager keeps the stacking list every desktop of the standard keeps.

#include <QPoint>

class QWidget;

namespace quorndel::testing {

// Set where the tests run on a display whose screen cannot be read back (Xwayland).
bool screenReadFromStacking();

// Whether `window` is the topmost shown window of the desktop at `global`, frame included, by the
// window manager's stacking list.
bool topmostAt(const QWidget* window, QPoint global);

} // namespace quorndel::testing
