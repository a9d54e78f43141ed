// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/WaylandWire.h"

#include <QByteArray>
#include <QString>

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
#include <utility>
#include <vector>

// What the tests' Wayland proxies share. A proxy listens on a socket of its
// own beside a real compositor's, connects each client that comes to the
// compositor, and passes the wire protocol through both ways on a thread of
// its own; a subclass says what it holds back or adds, through the hooks
// below, and keeps what it needs of each client in `ClientState`.
//
// It knows only what its subclasses need of the protocol: which ids are
// frame callbacks, wl_buffers and xdg_toplevels, learned from the requests
// that make them, and wl_display.delete_id, after which an id may name
// something else.
template <typename ClientState> class WaylandProxy : protected WaylandWire
{
public:
    WaylandProxy(const WaylandProxy&) = delete;
    WaylandProxy& operator=(const WaylandProxy&) = delete;

    bool isListening() const { return m_listening; }

protected:
    using Clock = std::chrono::steady_clock;
    enum class Kind {
        Registry,
        Compositor,
        Surface,
        Frame,
        Shm,
        ShmPool,
        Buffer,
        WmBase,
        XdgSurface,
        Toplevel
    };

    struct Connection : ClientState
    {
        int client = -1;
        int compositor = -1;
        std::vector<char> fromClient;
        std::vector<char> fromCompositor;
        std::vector<int> fdsToClient;
        std::map<std::uint32_t, Kind> kinds;
        // The client's first toplevel, and when it was made.
        std::uint32_t toplevel = 0;
        Clock::time_point toplevelMade;
        Clock::time_point lastRequest = Clock::now();
    };

    WaylandProxy(const QString& runtimeFolder, const QString& compositorSocket,
                 const QString& ownSocket)
        : m_compositorPath((runtimeFolder + QLatin1Char('/') + compositorSocket).toLocal8Bit())
    {
        const QByteArray path = (runtimeFolder + QLatin1Char('/') + ownSocket).toLocal8Bit();
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = unixAddress(path);
        m_listening = m_listener >= 0 && ::pipe2(m_stop, O_CLOEXEC) == 0
            && ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(m_listener, 4) == 0;
    }

    virtual ~WaylandProxy()
    {
        stop();
        for (int fd : {m_listener, m_stop[0], m_stop[1]})
            if (fd >= 0)
                ::close(fd);
    }

    // The thread calls the subclass's hooks, so the subclass starts it at the
    // end of its constructor and stops it first in its destructor. With
    // nothing on the wire, the thread still wakes every `pollEvery`, for what
    // a subclass has put off until a time.
    void start(std::chrono::milliseconds pollEvery)
    {
        if (m_listening)
            m_thread = std::thread([this, pollEvery] { run(pollEvery); });
    }

    void stop()
    {
        if (!m_thread.joinable())
            return;
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_stop[1], &byte, 1);
        m_thread.join();
    }

    static std::optional<Kind> kindOf(const Connection& connection, std::uint32_t object)
    {
        const auto found = connection.kinds.find(object);
        return found == connection.kinds.end() ? std::optional<Kind>() : found->second;
    }

    static bool isDeleteId(const Message& event) { return event.object == 1 && event.opcode == 1; }

    // xdg_toplevel.close for the client's first toplevel.
    static std::vector<char> toplevelClose(const Connection& connection)
    {
        const std::uint32_t header[2] = {connection.toplevel, (8u << 16) | 1u};
        std::vector<char> close(sizeof header);
        std::memcpy(close.data(), header, sizeof header);
        return close;
    }

private:
    // Once a poll, before the clients are served.
    virtual void beforeServing() {}
    // Before a client's requests and the compositor's events for it are
    // passed on; false when the client has gone.
    virtual bool beforeForwarding(Connection&) { return true; }
    // The client has asked for a wl_surface.frame; the id is its callback's.
    virtual void frameAsked(Connection&, std::uint32_t) {}
    // Whether the subclass takes `event` from the compositor to send later
    // or never, rather than have it passed on now.
    virtual bool keepsBack(Connection&, Message& event) = 0;
    // After the client's requests and the compositor's events are passed
    // on; false when the client has gone.
    virtual bool afterForwarding(Connection&) { return true; }

    void learn(Connection& connection, const Message& request)
    {
        const std::optional<Kind> kind = kindOf(connection, request.object);
        if (request.object == 1 && request.opcode == 1) { // wl_display.get_registry
            connection.kinds[request.word(0)] = Kind::Registry;
        } else if (kind == Kind::Registry && request.opcode == 0) { // wl_registry.bind
            // name, interface as a string (length with its NUL, padded to
            // words), version, new id
            const std::uint32_t length = request.word(1);
            const std::size_t words = (length + 3) / 4;
            const QByteArray name(request.bytes.data() + 16, length ? int(length) - 1 : 0);
            const std::uint32_t id = request.word(2 + words + 1);
            if (name == "wl_compositor")
                connection.kinds[id] = Kind::Compositor;
            else if (name == "wl_shm")
                connection.kinds[id] = Kind::Shm;
            else if (name == "xdg_wm_base")
                connection.kinds[id] = Kind::WmBase;
        } else if (kind == Kind::Compositor && request.opcode == 0) { // create_surface
            connection.kinds[request.word(0)] = Kind::Surface;
        } else if (kind == Kind::Surface && request.opcode == 3) { // wl_surface.frame
            connection.kinds[request.word(0)] = Kind::Frame;
            frameAsked(connection, request.word(0));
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

    bool forwardRequests(Connection& connection)
    {
        std::vector<char> bytes;
        std::vector<int> fds;
        const bool open = receive(connection.client, bytes, fds)
            && send(connection.compositor, bytes.data(), bytes.size(), fds);
        connection.fromClient.insert(connection.fromClient.end(), bytes.begin(), bytes.end());
        for (const Message& request : messages(connection.fromClient))
            learn(connection, request);
        connection.lastRequest = Clock::now();
        return open;
    }

    bool passEvents(Connection& connection)
    {
        std::vector<char> out;
        for (Message& event : messages(connection.fromCompositor)) {
            if (isDeleteId(event)) {
                const std::uint32_t gone = event.word(0);
                connection.kinds.erase(gone);
                if (gone == connection.toplevel)
                    connection.toplevel = 0;
            }
            if (!keepsBack(connection, event))
                out.insert(out.end(), event.bytes.begin(), event.bytes.end());
        }
        return send(connection.client, out.data(), out.size(), connection.fdsToClient);
    }

    void acceptClient(std::vector<Connection>& connections)
    {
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

    static void end(Connection& connection)
    {
        ::close(connection.client);
        ::close(connection.compositor);
        connection.client = connection.compositor = -1;
    }

    void run(std::chrono::milliseconds pollEvery)
    {
        std::vector<Connection> connections;
        for (;;) {
            std::vector<pollfd> watched{{m_stop[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const Connection& connection : connections) {
                watched.push_back({connection.client, POLLIN, 0});
                watched.push_back({connection.compositor, POLLIN, 0});
            }
            ::poll(watched.data(), watched.size(), static_cast<int>(pollEvery.count()));
            if (watched[0].revents)
                break;
            const std::size_t polled = connections.size();
            if (watched[1].revents & POLLIN)
                acceptClient(connections);
            beforeServing();
            for (std::size_t index = 0; index < polled; ++index) {
                Connection& connection = connections[index];
                const short fromClient = watched[2 + 2 * index].revents;
                const short fromCompositor = watched[3 + 2 * index].revents;
                bool open = beforeForwarding(connection);
                if (open && fromClient)
                    open = forwardRequests(connection);
                if (open && fromCompositor)
                    open = receive(connection.compositor, connection.fromCompositor,
                                   connection.fdsToClient)
                        && passEvents(connection);
                if (open)
                    open = afterForwarding(connection);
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
    std::thread m_thread;
};
