// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/WaylandProxy.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

// The frame answers that the frame-holding proxy holds back from a client.
struct HeldFrameAnswers
{
    // The frame whose answer is held behind a close, and until when.
    std::uint32_t frameBehindClose = 0;
    std::chrono::steady_clock::time_point dueBehindClose;
    // Frame answers held, with when each may go, in the order they came.
    std::vector<std::pair<std::chrono::steady_clock::time_point, WaylandWire::Message>> held;
};

// A compositor that answers frames late and asks the client to close when
// the test says so. The proxy passes the wire protocol through with these
// changes, each from when it is asked for on:
//  - holdFrameAnswers(): every answer to a wl_surface.frame (its
//    wl_callback.done, and the wl_display.delete_id of the callback behind
//    it) reaches the client `hold` late, so that a close waits that long for
//    its frame; everything else, keys included, passes at once;
//  - closeNow(): xdg_toplevel.close goes to the client's first toplevel;
//  - closeBehindNextFrame(): the close goes right behind the client's next
//    wl_surface.frame, whose answer then reaches the client `hold` after the
//    close (however soon the compositor answers), what a desktop does when
//    the user closes the window while a frame is on its way.
class WaylandFrameHoldingProxy final : public WaylandProxy<HeldFrameAnswers>
{
public:
    WaylandFrameHoldingProxy(const QString& runtimeFolder, const QString& compositorSocket,
                             const QString& ownSocket)
        : WaylandProxy(runtimeFolder, compositorSocket, ownSocket)
    {
        // Often enough that a held answer goes within a few ms of its time.
        start(std::chrono::milliseconds(2));
    }

    ~WaylandFrameHoldingProxy() override { stop(); }

    void holdFrameAnswers(std::chrono::milliseconds hold) { m_holdEvery = hold.count(); }
    void closeNow() { m_closeNow = true; }
    void closeBehindNextFrame(std::chrono::milliseconds hold) { m_holdBehindClose = hold.count(); }

    // Frame answers held so far, and closes sent.
    int framesHeld() const { return m_framesHeld; }
    int closesSent() const { return m_closesSent; }

private:
    void beforeServing() override { m_closingNow = m_closeNow.exchange(false); }

    bool beforeForwarding(Connection& connection) override
    {
        return !m_closingNow || connection.toplevel == 0 || sendClose(connection);
    }

    void frameAsked(Connection& connection, std::uint32_t callback) override
    {
        const std::int64_t hold = m_holdBehindClose.exchange(0);
        if (hold > 0 && connection.toplevel != 0) {
            connection.frameBehindClose = callback;
            connection.dueBehindClose = Clock::now() + std::chrono::milliseconds(hold);
            sendClose(connection);
        }
    }

    bool keepsBack(Connection& connection, Message& event) override
    {
        if (kindOf(connection, event.object) == Kind::Frame && event.opcode == 0) {
            Clock::time_point due = Clock::now() + std::chrono::milliseconds(m_holdEvery);
            if (event.object == connection.frameBehindClose) {
                due = std::max(due, connection.dueBehindClose);
                connection.frameBehindClose = 0;
            }
            if (due > Clock::now()) {
                connection.held.emplace_back(due, std::move(event));
                ++m_framesHeld;
                return true;
            }
        }
        if (isDeleteId(event)) {
            // The callback's delete_id goes with its held answer.
            const std::uint32_t gone = event.word(0);
            const auto answer
                = std::find_if(connection.held.begin(), connection.held.end(),
                               [&](const auto& held) { return held.second.object == gone; });
            if (answer != connection.held.end()) {
                connection.held.emplace_back(answer->first, std::move(event));
                return true;
            }
        }
        return false;
    }

    // Sends the held answers whose time has come.
    bool afterForwarding(Connection& connection) override
    {
        std::vector<char> out;
        const auto now = Clock::now();
        auto due = connection.held.begin();
        for (; due != connection.held.end() && due->first <= now; ++due)
            out.insert(out.end(), due->second.bytes.begin(), due->second.bytes.end());
        connection.held.erase(connection.held.begin(), due);
        std::vector<int> none;
        return out.empty() || send(connection.client, out.data(), out.size(), none);
    }

    bool sendClose(Connection& connection)
    {
        const std::vector<char> close = toplevelClose(connection);
        std::vector<int> none;
        ++m_closesSent;
        return send(connection.client, close.data(), close.size(), none);
    }

    std::atomic<std::int64_t> m_holdEvery = 0;
    std::atomic<std::int64_t> m_holdBehindClose = 0;
    std::atomic<bool> m_closeNow = false;
    // The proxy's thread's own copy of m_closeNow for the clients of one poll.
    bool m_closingNow = false;
    std::atomic<int> m_framesHeld = 0;
    std::atomic<int> m_closesSent = 0;
};
