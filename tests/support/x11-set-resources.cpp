// SPDX-License-Identifier: GPL-3.0-or-later
// x11-set-resources <resources>
//
// Sets the X resource database of the display's first screen (the root
// window's RESOURCE_MANAGER property, which xrdb writes), for example
// "Xft.dpi:\t144\n", so that tests can give a screen the DPI a desktop sets.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: x11-set-resources <resources>\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "x11-set-resources: cannot open the display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_void_cookie_t set = xcb_change_property_checked(
        connection, XCB_PROP_MODE_REPLACE, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING,
        8, static_cast<uint32_t>(std::strlen(argv[1])), argv[1]);
    xcb_generic_error_t* error = xcb_request_check(connection, set);
    const int failed = error != nullptr;
    std::free(error);
    xcb_disconnect(connection);
    return failed;
}
