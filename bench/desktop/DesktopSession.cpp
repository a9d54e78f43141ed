// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/desktop/DesktopSession.h"

#include "platform/windowsystem/XcbAtom.h"
#include "tests/support/XcbConnection.h"

#include <cstdlib>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <xcb/damage.h>
#include <xcb/xtest.h>

namespace {

using XcbConnection::own;
using XcbConnection::Owned;

// Keeps one X connection for the object's lifetime and does everything over it: window lookup by
// polling a root property, clicks as injected pointer input, drawing times from the event queue.
// The constructor first fetches the atoms and the Damage event number that the later calls compare
// against. watchDrawing sets the rectangle and the Damage object that drawingsDuring relies on, so
// it comes first, and stopWatching ends that pair. Replies are heap blocks owned by the caller,
// hence own() or free() around them.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_atom_t found = xcbAtom(connection, name);
    if (found == XCB_ATOM_NONE)
        throw std::runtime_error(std::string("cannot intern ") + name);
    return found;
}

} // namespace

DesktopSession::DesktopSession()
{
    const XcbConnection::Connection display = XcbConnection::connect();
    m_connection = display.connection;
    m_root = display.root;
    m_pidAtom = atom(m_connection, "_NET_WM_PID");
    m_clientListAtom = atom(m_connection, "_NET_CLIENT_LIST");

    // These two replies belong to the connection's cache and must not be freed, unlike the version
    // reply below.
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_connection, &xcb_test_id);
    const xcb_query_extension_reply_t* damage
        = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!xtest || !xtest->present || !damage || !damage->present)
        throw std::runtime_error("the X server lacks the XTest or the Damage extension");
    // The server assigns extension event numbers at run time, so the base has to be asked for and
    // kept.
    m_damageEvent = damage->first_event;
    // Damage expects a client to negotiate the version before its other requests; the answer
    // itself is not needed, only freed.
    free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1),
                                        nullptr));
}

DesktopSession::~DesktopSession()
{
    stopWatching();
    xcb_disconnect(m_connection);
}

std::optional<xcb_window_t> DesktopSession::waitForClient(pid_t owner,
                                                          std::chrono::milliseconds timeout)
{
    const auto deadline = Stopwatch::Clock::now() + timeout;
    while (Stopwatch::Clock::now() < deadline) {
        // Asked anew in each round, since the list changes as windows are mapped. The length 1024
        // counts 32-bit units, thus up to 1024 windows.
        auto list = own(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, m_root, m_clientListAtom, XCB_ATOM_WINDOW, 0, 1024),
            nullptr));
        if (list) {
            const auto* windows
                = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
            // The length is in bytes and an id takes four: 12 bytes are 3 windows. An empty
            // property gives 0 and the loop is skipped.
            const int count = xcb_get_property_value_length(list.get()) / 4;
            for (int i = 0; i < count; ++i) {
                if (windowPid(windows[i]) == owner && isViewable(windows[i]))
                    return windows[i];
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

void DesktopSession::click(xcb_window_t window, int x, int y)
{
    // XTest moves the pointer in root coordinates. For a window whose origin is at (100, 50) on
    // the root, (10, 20) becomes (110, 70).
    auto position = own(xcb_translate_coordinates_reply(
        m_connection,
        xcb_translate_coordinates(m_connection, window, m_root, static_cast<std::int16_t>(x),
                                  static_cast<std::int16_t>(y)),
        nullptr));
    if (!position)
        throw std::runtime_error("the window to click into has gone");
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
                        position->dst_x, position->dst_y, 0);
    // Held a moment as a finger holds it: a press and a release in the same
    // instant are not always taken for a click.
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Without the flush the press could wait in the output buffer through the sleep and leave
    // together with the release.
    xcb_flush(m_connection);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // A round trip, so that the click has reached the server before the next.
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void DesktopSession::watchDrawing(xcb_window_t window, xcb_rectangle_t area)
{
    // m_damage holds a single id, so an earlier watch is ended before its id is overwritten.
    stopWatching();
    m_area = area;
    m_damage = xcb_generate_id(m_connection);
    // Raw rectangles report each drawing as it happens, with no need to subtract the damage before
    // the next report comes.
    xcb_damage_create(m_connection, m_damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(m_connection);
}

std::vector<Stopwatch::Clock::time_point>
DesktopSession::drawingsDuring(std::chrono::milliseconds duration)
{
    std::vector<Stopwatch::Clock::time_point> drawn;
    drawn.reserve(4096);
    const auto deadline = Stopwatch::Clock::now() + duration;
    pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    for (;;) {
        // Emptied before poll(): events already read into the library's queue no longer make the
        // descriptor readable, and waiting first could leave them lying there.
        while (auto event = own(xcb_poll_for_event(m_connection))) {
            // Taken first: the moment the server said it drew.
            const auto at = Stopwatch::Clock::now();
            // The top bit only marks events sent by another client, so it is masked off before the
            // comparison.
            if ((event->response_type & 0x7F) != m_damageEvent + XCB_DAMAGE_NOTIFY)
                continue;
            // The height is left out of the match below. The 2 ms count from the last accepted
            // band: of bands at 0, 1.5 and 3 ms, the second is dropped and the third is counted as
            // a new drawing.
            const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
            // The server may report one drawing as several bands; the band
            // at the area's top stands for the whole, and a second such band
            // right after the first is the same drawing.
            if (notify->area.x == m_area.x && notify->area.y == m_area.y
                && notify->area.width == m_area.width
                && (drawn.empty() || at - drawn.back() > std::chrono::milliseconds(2)))
                drawn.push_back(at);
        }
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("the X connection broke");
        // Rounded down to whole milliseconds, so a rest of 0.7 ms becomes 0 and ends the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - Stopwatch::Clock::now());
        if (left.count() <= 0)
            return drawn;
        // The result is not needed: after an event, a timeout or a signal the loop drains the
        // queue and checks the connection and the deadline again.
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

void DesktopSession::stopWatching()
{
    // Zero stands for no watch, which makes repeated calls harmless, as from watchDrawing and the
    // destructor.
    if (m_damage == 0)
        return;
    xcb_damage_destroy(m_connection, m_damage);
    xcb_flush(m_connection);
    m_damage = 0;
}

long DesktopSession::windowPid(xcb_window_t window)
{
    return XcbConnection::windowPid(m_connection, m_pidAtom, window);
}

bool DesktopSession::isViewable(xcb_window_t window)
{
    auto attributes = own(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    // A window destroyed since the list was read yields no reply and counts as not viewable.
    // Viewable also requires that its ancestors are mapped.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}
