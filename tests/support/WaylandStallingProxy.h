// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/WaylandWire.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A compositor that holds a client's buffers and asks it to close while it
// waits for one. The proxy sits on a socket of its own between Wayland
// clients and a real compositor and passes the wire protocol through, with
// two changes: once a client's toplevel has played for `holdAfter`, the
// compositor's wl_buffer.release events are held back, so that Qt's shm
// backing store runs out of free buffers and blocks inside the paint, reading
// the compositor's events until one comes back; when the client has then
// sent nothing for `stallSeen` (a client that plays at 10 ms a frame commits
// many times in that span), the proxy sends xdg_toplevel.close and right
// behind it the held releases, in one write. The client reads both in the
// blocked read of that paint, the close first: what GNOME Shell and KWin do
// now and then when the user closes the window while a frame is on its way.
//
// It knows only what it needs of the protocol: which object ids are
// wl_buffers and xdg_toplevels, learned from the requests that make them,
// and wl_display.delete_id, after which an id may name something else.
class WaylandStallingProxy : private WaylandWire
{
public:
    WaylandStallingProxy(const QString& runtimeFolder, const QString& compositorSocket,
                         const QString& ownSocket,
                         std::chrono::milliseconds holdAfter = std::chrono::milliseconds(1500),
                         std::chrono::milliseconds stallSeen = std::chrono::milliseconds(300))
        : m_compositorPath((runtimeFolder + QLatin1Char('/') + compositorSocket).toLocal8Bit()),
          m_holdAfter(holdAfter),
          m_stallSeen(stallSeen)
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

    ~WaylandStallingProxy()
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

    WaylandStallingProxy(const WaylandStallingProxy&) = delete;
    WaylandStallingProxy& operator=(const WaylandStallingProxy&) = delete;

    bool isListening() const { return m_listening; }
    // How many clients were sent the close while they waited for a buffer.
    int closesInStall() const { return m_closesInStall; }

private:
    using Clock = std::chrono::steady_clock;
    enum class Kind { Registry, Shm, ShmPool, Buffer, WmBase, XdgSurface, Toplevel };

    struct Connection
    {
        int client = -1;
        int compositor = -1;
        std::vector<char> fromClient;
        std::vector<char> fromCompositor;
        std::map<std::uint32_t, Kind> kinds;
        std::uint32_t toplevel = 0;
        Clock::time_point toplevelMade;
        Clock::time_point lastRequest = Clock::now();
        std::vector<Message> heldReleases;
        std::vector<int> fdsToClient;
        bool closeSent = false;
    };

    // Learns the ids of the objects that the proxy watches from the requests
    // that make them.
    static void learn(Connection& connection, const Message& request)
    {
        auto kindOf = [&](std::uint32_t object) {
            const auto found = connection.kinds.find(object);
            return found == connection.kinds.end() ? std::optional<Kind>() : found->second;
        };
        const std::optional<Kind> kind = kindOf(request.object);
        if (request.object == 1 && request.opcode == 1) { // wl_display.get_registry
            connection.kinds[request.word(0)] = Kind::Registry;
        } else if (kind == Kind::Registry && request.opcode == 0) { // wl_registry.bind
            // name, interface as a string (length with its NUL, padded to
            // words), version, new id
            const std::uint32_t length = request.word(1);
            const std::size_t words = (length + 3) / 4;
            const QByteArray name(request.bytes.data() + 16, length ? int(length) - 1 : 0);
            const std::uint32_t id = request.word(2 + words + 1);
            if (name == "wl_shm")
                connection.kinds[id] = Kind::Shm;
            else if (name == "xdg_wm_base")
                connection.kinds[id] = Kind::WmBase;
        } else if (kind == Kind::Shm && request.opcode == 0) { // wl_shm.create_pool
            connection.kinds[request.word(0)] = Kind::ShmPool;
        } else if (kind == Kind::ShmPool && request.opcode == 0) { // wl_shm_pool.create_buffer
            connection.kinds[request.word(0)] = Kind::Buffer;
        } else if (kind == Kind::WmBase && request.opcode == 2) { // xdg_wm_base.get_xdg_surface
            connection.kinds[request.word(0)] = Kind::XdgSurface;
        } else if (kind == Kind::XdgSurface && request.opcode == 1) { // xdg_surface.get_toplevel
            connection.kinds[request.word(0)] = Kind::Toplevel;
            if (connection.toplevel == 0) {
                connection.toplevel = request.word(0);
                connection.toplevelMade = Clock::now();
            }
        }
    }

    bool holding(const Connection& connection) const
    {
        return connection.toplevel != 0 && !connection.closeSent
            && Clock::now() - connection.toplevelMade >= m_holdAfter;
    }

    // Passes the compositor's events on, holding the buffer releases back.
    bool passEvents(Connection& connection)
    {
        std::vector<char> out;
        for (Message& event : messages(connection.fromCompositor)) {
            if (event.object == 1 && event.opcode == 1) { // wl_display.delete_id
                const std::uint32_t gone = event.word(0);
                connection.kinds.erase(gone);
                if (gone == connection.toplevel)
                    connection.toplevel = 0;
                std::erase_if(connection.heldReleases,
                              [&](const Message& held) { return held.object == gone; });
            }
            const auto found = connection.kinds.find(event.object);
            if (found != connection.kinds.end() && found->second == Kind::Buffer
                && event.opcode == 0 && holding(connection)) {
                connection.heldReleases.push_back(std::move(event));
                continue;
            }
            out.insert(out.end(), event.bytes.begin(), event.bytes.end());
        }
        return send(connection.client, out.data(), out.size(), connection.fdsToClient);
    }

    // The close, then the releases it was waiting for, once the client has
    // gone quiet with its buffers held.
    bool closeWhenStalled(Connection& connection)
    {
        if (!holding(connection) || connection.heldReleases.empty()
            || Clock::now() - connection.lastRequest < m_stallSeen)
            return true;
        std::vector<char> out(8);
        const std::uint32_t header[2] = {connection.toplevel, (8u << 16) | 1u}; // close
        std::memcpy(out.data(), header, 8);
        for (const Message& release : connection.heldReleases)
            out.insert(out.end(), release.bytes.begin(), release.bytes.end());
        connection.heldReleases.clear();
        connection.closeSent = true;
        ++m_closesInStall;
        return send(connection.client, out.data(), out.size(), connection.fdsToClient);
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
            ::poll(watched.data(), watched.size(), 10);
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
            for (std::size_t index = 0; index < polled; ++index) {
                Connection& connection = connections[index];
                const short fromClient = watched[2 + 2 * index].revents;
                const short fromCompositor = watched[3 + 2 * index].revents;
                bool open = true;
                if (fromClient) {
                    std::vector<char> bytes;
                    std::vector<int> fds;
                    open = receive(connection.client, bytes, fds)
                        && send(connection.compositor, bytes.data(), bytes.size(), fds);
                    connection.fromClient.insert(connection.fromClient.end(), bytes.begin(),
                                                 bytes.end());
                    for (const Message& request : messages(connection.fromClient))
                        learn(connection, request);
                    connection.lastRequest = Clock::now();
                }
                if (open && fromCompositor)
                    open = receive(connection.compositor, connection.fromCompositor,
                                   connection.fdsToClient)
                        && passEvents(connection);
                if (open)
                    open = closeWhenStalled(connection);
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
    std::chrono::milliseconds m_holdAfter;
    std::chrono::milliseconds m_stallSeen;
    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    bool m_listening = false;
    std::atomic<int> m_closesInStall = 0;
    std::thread m_thread;
};
