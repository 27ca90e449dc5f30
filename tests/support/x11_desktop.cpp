/*
 * Reads what the X desktop holds for the tests through Qt's own X11 connection: which window is in
 * front at a point, whether a widget's pixels reach the screen, atom and number properties of a
 * window, the window manager's name, input focus and the active window. Most queries go through
 * connection, rootOf, atom and cardinals, hold each reply in Owned, and answer false or empty when
 * Qt runs without X11. roundTripToWindowManager alone opens a connection of its own, to wait until
 * the window manager has answered a request.
 */
#include "x11_desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRect>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <vector>
#include <xcb/xcb.h>

namespace quorndel::testing {
namespace {

// Replies from xcb come from malloc and must be freed with free, which this deleter does whenever
// an Owned leaves scope.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using Owned = std::unique_ptr<Reply, FreeReply>;

// Creates the atom if the server does not know the name yet; XCB_ATOM_NONE when the request fails.
xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Null when the application does not run on X11; every function here that calls this checks for
// that before using it.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* x) {
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

// Up to 4096 32-bit items; the length xcb reports is in bytes, so it is divided by four. Missing
// properties, properties of another format and failed requests give an empty list.
std::vector<std::uint32_t> cardinals(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name,
                                     xcb_atom_t type) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Where the window shows on the screen, with the frame its window manager gives it.
QRect outerRect(xcb_connection_t* x, xcb_window_t root, xcb_window_t window) {
    const Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    // An unviewable window gets an empty rectangle, which holds no point, so topmostAt passes over
    // it.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        return {};
    }
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    const Owned<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        x, xcb_translate_coordinates(x, window, root, 0, 0), nullptr));
    if (!geometry || !origin) {
        return {};
    }
    QRect rect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    const auto extents = cardinals(x, window, atom(x, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() == 4) {
        // Extents come as left, right, top, bottom: a 200x100 window at (50,80) with extents 2, 2,
        // 30, 2 grows to 204x132 at (48,50).
        rect.adjust(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
    return rect;
}

} // namespace

bool screenReadFromStacking() {
    return qEnvironmentVariableIsSet("QUORNDEL_SCREEN_FROM_STACKING");
}

bool topmostAt(const QWidget* window, QPoint global) {
    xcb_connection_t* x = connection();
    if (x == nullptr || window == nullptr) {
        return false;
    }
    const xcb_window_t root = rootOf(x);
    const auto stacking = cardinals(x, root, atom(x, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    // Bottom to top: the last window that holds the point is the one in front.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        // The first hit from the top decides: another window in front there gives false even when
        // `window` lies beneath it; an empty list also gives false.
        if (outerRect(x, root, *it).contains(global)) {
            return *it == window->winId();
        }
    }
    return false;
}

// Grabs the area from the whole screen at the widget's global position rather than from the widget
// itself, so whatever covers it is captured; the RGB32 conversion lets showsOnScreen compare it
// with the widget's own drawing.
QImage shownOnScreen(const QWidget* widget, QRect area) {
    const QPoint global = widget->mapToGlobal(area.topLeft());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool showsOnScreen(QWidget* widget, QPoint at, QSize size) {
    if (screenReadFromStacking()) {
        // Where pixels cannot be read back, only the window in front at the patch's top-left
        // corner is checked, not the patch's content.
        return topmostAt(widget->window(), widget->mapToGlobal(at));
    }
    const QRect patch(at, size);
    // True only when the screen's pixels equal, pixel for pixel, what the widget draws for the
    // patch.
    return shownOnScreen(widget, patch) ==
           widget->grab(patch).toImage().convertToFormat(QImage::Format_RGB32);
}

void saveScreenshotIfAsked(const QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("QUORNDEL_SCREENSHOT_DIR");
    // Nothing is saved unless the variable names a folder; the frame geometry puts the window
    // manager's decoration in the picture.
    if (folder.isEmpty()) {
        return;
    }
    const QRect frame = window->frameGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(QDir(folder).filePath(name));
}

QStringList atomNames(const QWidget* window, const char* property) {
    xcb_connection_t* x = connection();
    QStringList names;
    if (x == nullptr || window == nullptr) {
        return names;
    }
    // The property is read as a list of atoms and each is turned into its name; those the server
    // cannot name are skipped.
    for (const std::uint32_t value : cardinals(x, static_cast<xcb_window_t>(window->winId()),
                                               atom(x, property), XCB_ATOM_ATOM)) {
        const Owned<xcb_get_atom_name_reply_t> reply(
            xcb_get_atom_name_reply(x, xcb_get_atom_name(x, value), nullptr));
        if (reply) {
            names.append(QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                             xcb_get_atom_name_name_length(reply.get())));
        }
    }
    return names;
}

std::vector<std::uint32_t> values(const QWidget* window, const char* property) {
    xcb_connection_t* x = connection();
    if (x == nullptr || window == nullptr) {
        return {};
    }
    const xcb_atom_t name = atom(x, property);
    // Any type is accepted, but only 32-bit values come back.
    return cardinals(x, static_cast<xcb_window_t>(window->winId()), name, XCB_ATOM_ANY);
}

QString windowManagerName() {
    xcb_connection_t* x = connection();
    if (x == nullptr) {
        return {};
    }
    // The window manager announces itself by a window named in this root property; with none, the
    // name is empty.
    const auto check =
        cardinals(x, rootOf(x), atom(x, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.empty()) {
        return {};
    }
    // Up to 256 four-byte units of _NET_WM_NAME, of whatever type, read as UTF-8.
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, check.front(), atom(x, "_NET_WM_NAME"), XCB_ATOM_ANY, 0, 256),
        nullptr));
    if (!reply) {
        return {};
    }
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

bool hasInputFocus(const QWidget* window) {
    xcb_connection_t* x = connection();
    if (x == nullptr || window == nullptr) {
        return false;
    }
    const Owned<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    if (!focus) {
        return false;
    }
    const auto wanted = static_cast<xcb_window_t>(window->winId());
    xcb_window_t at = focus->focus;
    // Up from the focus window to the root: the focus may rest on a window inside the game's.
    while (at != XCB_WINDOW_NONE && at != XCB_INPUT_FOCUS_POINTER_ROOT) {
        if (at == wanted) {
            return true;
        }
        const Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(x, xcb_query_tree(x, at), nullptr));
        // The root's parent is none, so the walk ends at the root at the latest; the check on
        // tree->parent also stops at a window reported as its own parent.
        if (!tree || tree->parent == at) {
            return false;
        }
        at = tree->parent;
    }
    return false;
}

bool activeForWindowManager(const QWidget* window) {
    xcb_connection_t* x = connection();
    if (x == nullptr || window == nullptr) {
        return false;
    }
    if (windowManagerName().isEmpty()) {
        // With no window manager nothing keeps _NET_ACTIVE_WINDOW, so the question is answered
        // yes.
        return true;
    }
    const auto active = cardinals(x, rootOf(x), atom(x, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return !active.empty() && active.front() == window->winId();
}

bool roundTripToWindowManager(int timeoutMs) {
    if (windowManagerName().isEmpty()) {
        return true;
    }
    // A connection of its own, so that the answer does not land among the game's events: the
    // question is for which frame a new window would get, and the window manager answers it by
    // setting _NET_FRAME_EXTENTS on that window.
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even when it fails, so it is disconnected on every
    // return; disconnecting also frees the window made on it.
    const auto disconnect = qScopeGuard([x] { xcb_disconnect(x); });
    if (xcb_connection_has_error(x) != 0) {
        return false;
    }
    const xcb_window_t root = rootOf(x);
    const xcb_atom_t extents = atom(x, "_NET_FRAME_EXTENTS");
    // A 1x1 window that is never mapped and watches its own property changes, so the window
    // manager's answer arrives as an event.
    const xcb_window_t asking = xcb_generate_id(x);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, asking, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    xcb_client_message_event_t question{};
    question.response_type = XCB_CLIENT_MESSAGE;
    question.format = 32;
    question.window = asking;
    question.type = atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root with the substructure masks, the way the EWMH standard has clients address
    // the window manager.
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&question));
    xcb_flush(x);
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        while (const Owned<xcb_generic_event_t> event{xcb_poll_for_event(x)}) {
            // The top bit of response_type marks events sent by SendEvent, so it is masked off
            // before comparing.
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->atom ==
                    extents) {
                return true;
            }
        }
        if (xcb_connection_has_error(x) != 0) {
            return false;
        }
        // Sleeps on the socket until data arrives, for 1 to 100 ms at a time, so the deadline is
        // checked again regularly.
        pollfd socket{.fd = xcb_get_file_descriptor(x), .events = POLLIN, .revents = 0};
        ::poll(&socket, 1,
               static_cast<int>(qBound(qint64{1}, deadline.remainingTime(), qint64{100})));
    }
    // A window manager that does not answer within timeoutMs gives false.
    return false;
}

} // namespace quorndel::testing
