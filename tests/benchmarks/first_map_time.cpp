// Starts a program and ends it as soon as its window is mapped, for timing the program's start.
//
// Usage: first_map_time [--record FILE] TITLE PROGRAM [ARGUMENT...]
//
// Watches the X server of $DISPLAY for a top-level window titled TITLE to be mapped, starts
// PROGRAM, and when the window maps prints the milliseconds since the start (and appends them as
// a line to FILE), kills the program and exits 0. Exits 1 when the program ends first or nothing
// maps within a minute. What it times ends at the map: the kill and the program's end are not in
// it, as they are in the run time of first_map_time itself.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

std::string windowTitle(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                        xcb_atom_t type) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply) {
        return {};
    }
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

int main(int argc, char* argv[]) {
    const char* record = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--record") == 0) {
        record = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_map_time [--record FILE] TITLE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const std::string title = argv[1];
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "first_map_time: no X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8String = atom(connection, "UTF8_STRING");
    xcb_flush(connection);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("first_map_time: exec");
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(60);
    pollfd connectionReady{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (mapped &&
                (windowTitle(connection, window, netWmName, utf8String) == title ||
                 windowTitle(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY) == title)) {
                const double elapsed =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                std::printf("%.1f\n", elapsed);
                if (record != nullptr) {
                    if (std::FILE* file = std::fopen(record, "a")) {
                        std::fprintf(file, "%.3f\n", elapsed);
                        std::fclose(file);
                    }
                }
                xcb_disconnect(connection);
                return 0;
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "first_map_time: %s ended before its window mapped\n", argv[2]);
            return 1;
        }
        if (Clock::now() > deadline || xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "first_map_time: no window titled %s mapped\n", title.c_str());
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        poll(&connectionReady, 1, 20);
    }
}
