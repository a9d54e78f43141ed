// SPDX-License-Identifier: GPL-3.0-or-later
// x11-close-window <window id>
//
// Asks an X11 window to close the way a window manager's close box does: a
// WM_DELETE_WINDOW client message. Lets end-to-end tests close the program
// for real on a display that has no window manager.

#include "platform/windowsystem/XcbAtom.h"

#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: x11-close-window <window id>\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "x11-close-window: cannot open the display\n");
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = xcbAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = xcbAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // To the window's creator, as window managers send it.
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // Waits for the server to have handled it: hanging up right after an
    // unanswered send has been seen to lose the event.
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    const int failed = error != nullptr;
    std::free(error);
    xcb_disconnect(connection);
    return failed;
}
