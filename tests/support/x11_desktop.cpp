#include "x11_desktop.h"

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

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using Owned = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* x) {
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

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
    xcb_connection_t* x = connection();
    if (x == nullptr || window == nullptr) {
        return false;
    }
    const xcb_window_t root = rootOf(x);
    const auto stacking = cardinals(x, root, atom(x, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    // Bottom to top: the last window that holds the point is the one in front.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        if (outerRect(x, root, *it).contains(global)) {
            return *it == window->winId();
        }
    }
    return false;
}

QStringList atomNames(const QWidget* window, const char* property) {
    xcb_connection_t* x = connection();
    QStringList names;
    if (x == nullptr || window == nullptr) {
        return names;
    }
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
    return cardinals(x, static_cast<xcb_window_t>(window->winId()), name, XCB_ATOM_ANY);
}

QString windowManagerName() {
    xcb_connection_t* x = connection();
    if (x == nullptr) {
        return {};
    }
    const auto check =
        cardinals(x, rootOf(x), atom(x, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.empty()) {
        return {};
    }
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, check.front(), atom(x, "_NET_WM_NAME"), XCB_ATOM_ANY, 0, 256),
        nullptr));
    if (!reply) {
        return {};
    }
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

} // namespace quorndel::testing
