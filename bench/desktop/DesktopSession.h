// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/support/Stopwatch.h"

#include <chrono>
#include <optional>
#include <sys/types.h>
#include <vector>
#include <xcb/xcb.h>

// The X display as a user at it sees it, under a window manager: it finds a
// program's top-level window in the manager's client list, clicks into it
// through the XTest extension (real pointer events, as a mouse makes them),
// and notes when the server draws into a given rectangle of it through the
// Damage extension.
class DesktopSession
{
public:
    // Connects to $DISPLAY; throws std::runtime_error when that fails or the
    // server lacks XTest or Damage.
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // The managed, viewable window of process `owner`; nothing on timeout.
    std::optional<xcb_window_t> waitForClient(pid_t owner, std::chrono::milliseconds timeout);

    // Moves the pointer to (x, y) of `window` and clicks the left button.
    void click(xcb_window_t window, int x, int y);

    // Starts noting every drawing into `window` that covers `area` from its
    // top-left corner across its whole width.
    void watchDrawing(xcb_window_t window, xcb_rectangle_t area);
    // Handles events for `duration`; the moments `area` was drawn into.
    std::vector<Stopwatch::Clock::time_point> drawingsDuring(std::chrono::milliseconds duration);
    void stopWatching();

private:
    long windowPid(xcb_window_t window);
    bool isViewable(xcb_window_t window);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
    xcb_atom_t m_clientListAtom = 0;
    std::uint8_t m_damageEvent = 0;
    std::uint32_t m_damage = 0;
    xcb_rectangle_t m_area{};
};
