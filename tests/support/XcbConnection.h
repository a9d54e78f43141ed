// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <xcb/xcb.h>

// What the benchmarks that talk to the X server themselves share: replies
// that free themselves, and the connection to the display in $DISPLAY with
// the root window of its screen. Header only, so that only the programs that
// link xcb include it.
namespace XcbConnection {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

struct Connection
{
    xcb_connection_t* connection;
    xcb_window_t root;
};

// Throws when the display cannot be reached.
inline Connection connect()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        throw std::runtime_error("cannot connect to the X display in $DISPLAY");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    return {connection, screens.data->root};
}

// The process id a window's owner put in its _NET_WM_PID property (the atom
// `pidAtom`), or -1 when it has none.
inline long windowPid(xcb_connection_t* connection, xcb_atom_t pidAtom, xcb_window_t window)
{
    auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return -1;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

} // namespace XcbConnection
