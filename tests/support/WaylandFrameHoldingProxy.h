// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/WaylandWire.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <thread>
#include <vector>

// A compositor that answers frames late and asks the client to close when
// the test says so. The proxy sits on a socket of its own between Wayland
// clients and a real compositor and passes the wire protocol through, with
// these changes, each from when it is asked for on:
//  - holdFrameAnswers(): every answer to a wl_surface.frame (its
//    wl_callback.done, and the wl_display.delete_id of the callback behind
//    it) reaches the client `hold` late, so that a close waits that long for
//    its frame; everything else, keys included, passes at once;
//  - closeNow(): xdg_toplevel.close goes to the client's first toplevel;
//  - closeBehindNextFrame(): the close goes right behind the client's next
//    wl_surface.frame, whose answer then reaches the client `hold` after the
//    close (however soon the compositor answers), what a desktop does when
//    the user closes the window while a frame is on its way.
// It knows only what it needs of the protocol: which ids are frame callbacks
// and xdg_toplevels, learned from the requests that make them, and
// wl_display.delete_id, after which an id may name something else.
class WaylandFrameHoldingProxy : private WaylandWire
{
public:
    WaylandFrameHoldingProxy(const QString& runtimeFolder, const QString& compositorSocket,
                             const QString& ownSocket)
        : m_compositorPath((runtimeFolder + QLatin1Char('/') + compositorSocket).toLocal8Bit())
    {
        const QByteArray path = (runtimeFolder + QLatin1Char('/') + ownSocket).toLocal8Bit();
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = unixAddress(path);
        if (m_listener < 0 || ::pipe2(m_stop, O_CLOEXEC) != 0
            || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listener, 4) != 0)
            return;
        m_listening = true;
        m_thread = std::thread([this] { run(); });
    }

    ~WaylandFrameHoldingProxy()
    {
        if (m_thread.joinable()) {
            const char stop = 1;
            [[maybe_unused]] const ssize_t written = ::write(m_stop[1], &stop, 1);
            m_thread.join();
        }
        for (int fd : {m_listener, m_stop[0], m_stop[1]})
            if (fd >= 0)
                ::close(fd);
    }

    WaylandFrameHoldingProxy(const WaylandFrameHoldingProxy&) = delete;
    WaylandFrameHoldingProxy& operator=(const WaylandFrameHoldingProxy&) = delete;

    bool isListening() const { return m_listening; }

    void holdFrameAnswers(std::chrono::milliseconds hold) { m_holdEvery = hold.count(); }
    void closeNow() { m_closeNow = true; }
    void closeBehindNextFrame(std::chrono::milliseconds hold) { m_holdBehindClose = hold.count(); }

    // Frame answers held so far, and closes sent.
    int framesHeld() const { return m_framesHeld; }
    int closesSent() const { return m_closesSent; }

private:
    using Clock = std::chrono::steady_clock;
    enum class Kind { Registry, Compositor, Surface, Frame, WmBase, XdgSurface, Toplevel };

    struct Connection
    {
        int client = -1;
        int compositor = -1;
        std::vector<char> fromClient;
        std::vector<char> fromCompositor;
        std::map<std::uint32_t, Kind> kinds;
        std::uint32_t toplevel = 0;
        // The frame whose answer is held behind a close, and until when.
        std::uint32_t frameBehindClose = 0;
        Clock::time_point dueBehindClose;
        // Frame answers held, with when each may go, in the order they came.
        std::vector<std::pair<Clock::time_point, Message>> held;
        std::vector<int> fdsToClient;
    };

    void learn(Connection& connection, const Message& request)
    {
        const auto found = connection.kinds.find(request.object);
        const std::optional<Kind> kind
            = found == connection.kinds.end() ? std::optional<Kind>() : found->second;
        if (request.object == 1 && request.opcode == 1) { // wl_display.get_registry
            connection.kinds[request.word(0)] = Kind::Registry;
        } else if (kind == Kind::Registry && request.opcode == 0) { // wl_registry.bind
            const std::uint32_t length = request.word(1);
            const std::size_t words = (length + 3) / 4;
            const QByteArray name(request.bytes.data() + 16, length ? int(length) - 1 : 0);
            const std::uint32_t id = request.word(2 + words + 1);
            if (name == "wl_compositor")
                connection.kinds[id] = Kind::Compositor;
            else if (name == "xdg_wm_base")
                connection.kinds[id] = Kind::WmBase;
        } else if (kind == Kind::Compositor && request.opcode == 0) { // create_surface
            connection.kinds[request.word(0)] = Kind::Surface;
        } else if (kind == Kind::Surface && request.opcode == 3) { // wl_surface.frame
            connection.kinds[request.word(0)] = Kind::Frame;
            const std::int64_t hold = m_holdBehindClose.exchange(0);
            if (hold > 0 && connection.toplevel != 0) {
                connection.frameBehindClose = request.word(0);
                connection.dueBehindClose = Clock::now() + std::chrono::milliseconds(hold);
                sendClose(connection);
            }
        } else if (kind == Kind::WmBase && request.opcode == 2) { // get_xdg_surface
            connection.kinds[request.word(0)] = Kind::XdgSurface;
        } else if (kind == Kind::XdgSurface && request.opcode == 1) { // get_toplevel
            connection.kinds[request.word(0)] = Kind::Toplevel;
            if (connection.toplevel == 0)
                connection.toplevel = request.word(0);
        }
    }

    bool sendClose(Connection& connection)
    {
        const std::uint32_t close[2] = {connection.toplevel, (8u << 16) | 1u};
        std::vector<int> none;
        ++m_closesSent;
        return send(connection.client, reinterpret_cast<const char*>(close), sizeof close, none);
    }

    // Passes the compositor's events on, the frames' answers held back as
    // long as asked.
    bool passEvents(Connection& connection)
    {
        std::vector<char> out;
        for (Message& event : messages(connection.fromCompositor)) {
            const auto found = connection.kinds.find(event.object);
            if (found != connection.kinds.end() && found->second == Kind::Frame
                && event.opcode == 0) {
                Clock::time_point due = Clock::now() + std::chrono::milliseconds(m_holdEvery);
                if (event.object == connection.frameBehindClose) {
                    due = std::max(due, connection.dueBehindClose);
                    connection.frameBehindClose = 0;
                }
                if (due > Clock::now()) {
                    connection.held.emplace_back(due, std::move(event));
                    ++m_framesHeld;
                    continue;
                }
            }
            if (event.object == 1 && event.opcode == 1) { // wl_display.delete_id
                const std::uint32_t gone = event.word(0);
                connection.kinds.erase(gone);
                if (gone == connection.toplevel)
                    connection.toplevel = 0;
                const auto answer
                    = std::find_if(connection.held.begin(), connection.held.end(),
                                   [&](const auto& held) { return held.second.object == gone; });
                if (answer != connection.held.end()) {
                    connection.held.emplace_back(answer->first, std::move(event));
                    continue;
                }
            }
            out.insert(out.end(), event.bytes.begin(), event.bytes.end());
        }
        return send(connection.client, out.data(), out.size(), connection.fdsToClient)
            && flush(connection);
    }

    bool flush(Connection& connection)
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

    static void end(Connection& connection)
    {
        ::close(connection.client);
        ::close(connection.compositor);
        connection.client = connection.compositor = -1;
    }

    void run()
    {
        std::vector<Connection> connections;
        for (;;) {
            std::vector<pollfd> watched{{m_stop[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const Connection& connection : connections) {
                watched.push_back({connection.client, POLLIN, 0});
                watched.push_back({connection.compositor, POLLIN, 0});
            }
            ::poll(watched.data(), watched.size(), 2);
            if (watched[0].revents)
                break;
            const std::size_t polled = connections.size();
            if (watched[1].revents & POLLIN) {
                Connection connection;
                connection.client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                connection.compositor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_un address = unixAddress(m_compositorPath);
                if (connection.client >= 0 && connection.compositor >= 0
                    && ::connect(connection.compositor, reinterpret_cast<sockaddr*>(&address),
                                 sizeof address)
                        == 0)
                    connections.push_back(std::move(connection));
                else
                    end(connection);
            }
            const bool closeNow = m_closeNow.exchange(false);
            for (std::size_t index = 0; index < polled; ++index) {
                Connection& connection = connections[index];
                const short fromClient = watched[2 + 2 * index].revents;
                const short fromCompositor = watched[3 + 2 * index].revents;
                bool open = true;
                if (closeNow && connection.toplevel != 0)
                    open = sendClose(connection);
                if (open && fromClient) {
                    std::vector<char> bytes;
                    std::vector<int> fds;
                    open = receive(connection.client, bytes, fds)
                        && send(connection.compositor, bytes.data(), bytes.size(), fds);
                    connection.fromClient.insert(connection.fromClient.end(), bytes.begin(),
                                                 bytes.end());
                    for (const Message& request : messages(connection.fromClient))
                        learn(connection, request);
                }
                if (open && fromCompositor)
                    open = receive(connection.compositor, connection.fromCompositor,
                                   connection.fdsToClient)
                        && passEvents(connection);
                if (open)
                    open = flush(connection);
                if (!open)
                    end(connection);
            }
            std::erase_if(connections,
                          [](const Connection& connection) { return connection.client < 0; });
        }
        for (Connection& connection : connections)
            end(connection);
    }

    QByteArray m_compositorPath;
    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    bool m_listening = false;
    std::atomic<std::int64_t> m_holdEvery = 0;
    std::atomic<std::int64_t> m_holdBehindClose = 0;
    std::atomic<bool> m_closeNow = false;
    std::atomic<int> m_framesHeld = 0;
    std::atomic<int> m_closesSent = 0;
    std::thread m_thread;
};
