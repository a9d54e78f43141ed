// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/startup/MapWatch.h"

#include "platform/windowsystem/XcbAtom.h"
#include "tests/support/XcbConnection.h"

#include <cstdlib>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <thread>

namespace {

using XcbConnection::own;
using XcbConnection::Owned;

} // namespace

MapWatch::MapWatch()
{
    const XcbConnection::Connection display = XcbConnection::connect();
    m_connection = display.connection;
    m_root = display.root;

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t selected
        = xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    // Only one client may select SubstructureRedirect, but any number may
    // select SubstructureNotify, so this fails only on a broken connection.
    if (auto error = own(xcb_request_check(m_connection, selected)))
        throw std::runtime_error("cannot watch the root window");

    m_pidAtom = xcbAtom(m_connection, "_NET_WM_PID");
    if (m_pidAtom == XCB_ATOM_NONE)
        throw std::runtime_error("cannot intern _NET_WM_PID");
}

MapWatch::~MapWatch()
{
    xcb_disconnect(m_connection);
}

void MapWatch::discardPendingEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        std::free(event);
}

std::optional<MapWatch::Mapped> MapWatch::waitForMap(pid_t owner, std::chrono::milliseconds timeout)
{
    const auto deadline = Stopwatch::Clock::now() + timeout;
    for (;;) {
        auto event = own(xcb_poll_for_event(m_connection));
        if (!event) {
            if (xcb_connection_has_error(m_connection))
                throw std::runtime_error("the X connection broke");
            if (!waitForEvent(deadline))
                return std::nullopt;
            continue;
        }
        // Taken before anything else, since the round trips below would
        // otherwise be counted as start-up time.
        const auto at = Stopwatch::Clock::now();
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->event != m_root || map->override_redirect || windowPid(map->window) != owner)
            continue;
        auto geometry = own(xcb_get_geometry_reply(
            m_connection, xcb_get_geometry(m_connection, map->window), nullptr));
        if (!geometry)
            continue;
        return Mapped{map->window, at, geometry->width, geometry->height};
    }
}

std::optional<Stopwatch::Clock::time_point>
MapWatch::waitForPaint(const Mapped& window, std::chrono::milliseconds timeout)
{
    const auto deadline = Stopwatch::Clock::now() + timeout;
    while (Stopwatch::Clock::now() < deadline) {
        if (showsAnything(window))
            return Stopwatch::Clock::now();
        // Often enough for a figure in milliseconds, seldom enough that the
        // server is not kept from the program's own requests.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

bool MapWatch::waitForEvent(Stopwatch::Clock::time_point deadline)
{
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Stopwatch::Clock::now());
    if (left.count() <= 0)
        return false;
    pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    return poll(&connection, 1, static_cast<int>(left.count())) > 0;
}

long MapWatch::windowPid(xcb_window_t window)
{
    return XcbConnection::windowPid(m_connection, m_pidAtom, window);
}

bool MapWatch::showsAnything(const Mapped& window)
{
    // Three whole rows: the main window's first paint covers it all at once,
    // and rows this long cross the background and several controls.
    for (const int row : {window.height / 4, window.height / 2, window.height * 3 / 4}) {
        auto image = own(
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                              window.window, 0, static_cast<std::int16_t>(row),
                                              static_cast<std::uint16_t>(window.width), 1, ~0u),
                                nullptr));
        if (!image)
            return false;
        const std::uint8_t* bytes = xcb_get_image_data(image.get());
        const int length = xcb_get_image_data_length(image.get());
        // 32 bits a pixel at depth 24; the fourth byte is padding.
        for (int i = 0; i + 3 < length; i += 4) {
            if (bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 0)
                return true;
        }
    }
    return false;
}
