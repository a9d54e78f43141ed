#pragma once

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <xcb/xcb.h>

// What the benchmarks that talk to the X server themselves share: replies
// that free themselves, and the connection to the display in $DISPLAY with
// the root window of its screen. Header only, so that only the programs that
// link xcb include it.
namespace XcbDisplay {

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

} // namespace XcbDisplay
