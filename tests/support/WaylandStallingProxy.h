// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/WaylandProxy.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

// The buffer releases that the stalling proxy holds back from a client.
struct HeldBufferReleases
{
    std::vector<WaylandWire::Message> heldReleases;
    bool closeSent = false;
};

// A compositor that holds a client's buffers and asks it to close while it
// waits for one. The proxy passes the wire protocol through with two
// changes: once a client's toplevel has played for `holdAfter`, the
// compositor's wl_buffer.release events are held back, so that Qt's shm
// backing store runs out of free buffers and blocks inside the paint, reading
// the compositor's events until one comes back; when the client has then
// sent nothing for `stallSeen` (a client that plays at 10 ms a frame commits
// many times in that span), the proxy sends xdg_toplevel.close and right
// behind it the held releases, in one write. The client reads both in the
// blocked read of that paint, the close first: what GNOME Shell and KWin do
// now and then when the user closes the window while a frame is on its way.
class WaylandStallingProxy final : public WaylandProxy<HeldBufferReleases>
{
public:
    WaylandStallingProxy(const QString& runtimeFolder, const QString& compositorSocket,
                         const QString& ownSocket,
                         std::chrono::milliseconds holdAfter = std::chrono::milliseconds(1500),
                         std::chrono::milliseconds stallSeen = std::chrono::milliseconds(300))
        : WaylandProxy(runtimeFolder, compositorSocket, ownSocket),
          m_holdAfter(holdAfter),
          m_stallSeen(stallSeen)
    {
        // A stall is seen within 10 ms of `stallSeen`.
        start(std::chrono::milliseconds(10));
    }

    ~WaylandStallingProxy() override { stop(); }

    // How many clients were sent the close while they waited for a buffer.
    int closesInStall() const { return m_closesInStall; }

private:
    bool holding(const Connection& connection) const
    {
        return connection.toplevel != 0 && !connection.closeSent
            && Clock::now() - connection.toplevelMade >= m_holdAfter;
    }

    bool keepsBack(Connection& connection, Message& event) override
    {
        if (isDeleteId(event)) {
            const std::uint32_t gone = event.word(0);
            std::erase_if(connection.heldReleases,
                          [&](const Message& held) { return held.object == gone; });
        }
        if (kindOf(connection, event.object) == Kind::Buffer && event.opcode == 0
            && holding(connection)) {
            connection.heldReleases.push_back(std::move(event));
            return true;
        }
        return false;
    }

    // The close, then the releases it was waiting for, once the client has
    // gone quiet with its buffers held.
    bool afterForwarding(Connection& connection) override
    {
        if (!holding(connection) || connection.heldReleases.empty()
            || Clock::now() - connection.lastRequest < m_stallSeen)
            return true;
        std::vector<char> out = toplevelClose(connection);
        for (const Message& release : connection.heldReleases)
            out.insert(out.end(), release.bytes.begin(), release.bytes.end());
        connection.heldReleases.clear();
        connection.closeSent = true;
        ++m_closesInStall;
        return send(connection.client, out.data(), out.size(), connection.fdsToClient);
    }

    std::chrono::milliseconds m_holdAfter;
    std::chrono::milliseconds m_stallSeen;
    std::atomic<int> m_closesInStall = 0;
};
