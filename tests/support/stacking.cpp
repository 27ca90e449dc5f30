/*
 * Tells whether a given window is the one in front at a screen point by asking the X server,
 * through Qt's X11 connection, for the window manager's bottom-to-top stacking list and for each
 * listed window's framed rectangle. topmostAt walks that list from the top and measures each
 * window with outerRect, which reads the frame extents through cardinals and atom. The first
 * window whose rectangle holds the point decides the answer. Every X reply is held in Owned, so it
 * is freed on each return path.
 */
#include "stacking.h"

#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <QtGlobal>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace quorndel::testing {
namespace {

// xcb hands back each reply in memory from malloc that the caller must release with free, so
// replies are owned through this deleter.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using Owned = std::unique_ptr<Reply, FreeReply>;

// Interns the name, creating the atom if the server lacks it; a failed request gives
// XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Reads up to 4096 32-bit items of a property. A missing property, a failed request or a property
// of another format gives an empty list.
std::vector<std::uint32_t> cardinals(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name,
                                     xcb_atom_t type) {
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, name, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length xcb reports is in bytes, hence the division by four.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Where the window shows on the screen, with the frame its window manager gives it.
QRect outerRect(xcb_connection_t* x, xcb_window_t root, xcb_window_t window) {
    const Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    // A window that is not viewable gets an empty rectangle, which contains no point, so topmostAt
    // passes over it.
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
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || window == nullptr) {
        return false;
    }
    xcb_connection_t* x = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto stacking =
        cardinals(x, root, atom(x, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    // Bottom to top: the last window that holds the point is the one in front.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        if (outerRect(x, root, *it).contains(global)) {
            // The first hit decides: another window in front at the point gives false even when
            // `window` lies beneath it.
            return *it == window->winId();
        }
    }
    return false;
}

} // namespace quorndel::testing
