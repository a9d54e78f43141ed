// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/support/Stopwatch.h"

#include <chrono>
#include <optional>
#include <sys/types.h>
#include <xcb/xcb.h>

// Watches the X display for top-level windows being mapped, as a window
// manager would: it selects SubstructureNotify on the root window, so that
// the server reports every MapNotify of the root's children the moment it
// handles the map request. With no window manager running, a program's
// top-level window is such a child. It also tells when a window first shows
// something, for which the server must have been started with a black root
// (Xvfb -br): Qt's windows have no background of their own, so they stay
// black until the program draws into them.
class MapWatch
{
public:
    struct Mapped
    {
        xcb_window_t window = 0;
        Stopwatch::Clock::time_point at;
        int width = 0;
        int height = 0;
    };

    // Connects to $DISPLAY; throws std::runtime_error when that fails.
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Drops the events of earlier programs.
    void discardPendingEvents();

    // Waits for a top-level window of process `owner` (by _NET_WM_PID) to be
    // mapped; nothing on timeout.
    std::optional<Mapped> waitForMap(pid_t owner, std::chrono::milliseconds timeout);

    // Waits until any pixel of `window` on a few rows across it is not black;
    // the moment it saw that, or nothing on timeout.
    std::optional<Stopwatch::Clock::time_point> waitForPaint(const Mapped& window,
                                                             std::chrono::milliseconds timeout);

private:
    bool waitForEvent(Stopwatch::Clock::time_point deadline);
    long windowPid(xcb_window_t window);
    bool showsAnything(const Mapped& window);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
};
