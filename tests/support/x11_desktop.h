#pragma once

// What the X desktop says of the game's windows: the properties the game and the window manager
// set on them, and what shows where, read from the window manager's stacking order instead of
// from the screen's pixels (an Xwayland display's root window holds no picture of what the
// compositor shows, but its window manager keeps the stacking list of the standard).

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QWidget;

namespace quorndel::testing {

// Set where the tests run on a display whose screen cannot be read back (Xwayland).
bool screenReadFromStacking();

// Whether `window` is the topmost shown window of the desktop at `global`, frame included, by the
// window manager's stacking list.
bool topmostAt(const QWidget* window, QPoint global);

// The names of the atoms a property of the window holds, such as _NET_WM_ALLOWED_ACTIONS.
QStringList atomNames(const QWidget* window, const char* property);

// The 32-bit values a property of the window holds, such as _MOTIF_WM_HINTS.
std::vector<std::uint32_t> values(const QWidget* window, const char* property);

// The name the running window manager gives itself ("Openbox", "GNOME Shell"), empty when none.
QString windowManagerName();

// Whether the X server has its input focus in `window` (on it or on a window inside it).
bool hasInputFocus(const QWidget* window);

// Whether the window manager names `window` as the active one (_NET_ACTIVE_WINDOW); true where
// no window manager runs, as then none names any.
bool activeForWindowManager(const QWidget* window);

// Asks the window manager something and waits for its answer: by then it has handled everything
// sent to it before, such as a window's request to be activated. True at once where no window
// manager runs; false when no answer comes within `timeoutMs`.
bool roundTripToWindowManager(int timeoutMs);

} // namespace quorndel::testing
