#pragma once

// What the X desktop says of the game's windows: the properties the game and the window manager
// set on them, and what shows where, read from the screen's pixels or, where they cannot be read
// back, from the window manager's stacking order (an Xwayland display's root window holds no
// picture of what the compositor shows, but its window manager keeps the stacking list of the
// standard).

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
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

// What the screen shows of `area` of `widget` (in the widget's coordinates), read back from the X
// server.
QImage shownOnScreen(const QWidget* widget, QRect area);

// Whether the screen shows the patch of `size` at `at` of `widget` (in the widget's coordinates)
// as the widget draws it, not another window over it. Where the screen cannot be read back:
// whether the widget's window is the topmost at `at`.
bool showsOnScreen(QWidget* widget, QPoint at, QSize size);

// With QUORNDEL_SCREENSHOT_DIR set, saves what the screen shows of `window`, frame included, in
// that folder as the picture file `name`, for a person to look at.
void saveScreenshotIfAsked(const QWidget* window, const QString& name);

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
