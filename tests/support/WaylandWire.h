// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// What the tests' Wayland proxies need of the wire: its messages, and
// passing bytes with the descriptors that go beside them.
struct WaylandWire
{
    // The wire format: object id, then size (header included) << 16 | opcode,
    // then the arguments in 32-bit words; file descriptors go beside it.
    struct Message
    {
        std::uint32_t object = 0;
        std::uint16_t opcode = 0;
        std::vector<char> bytes;
        std::uint32_t word(std::size_t index) const
        {
            std::uint32_t value = 0;
            if (8 + 4 * (index + 1) <= bytes.size())
                std::memcpy(&value, bytes.data() + 8 + 4 * index, 4);
            return value;
        }
    };

    static sockaddr_un unixAddress(const QByteArray& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        return address;
    }

    // Reads what is there, with any descriptors that came with it; false at
    // the end of the stream.
    static bool receive(int fd, std::vector<char>& bytes, std::vector<int>& fds)
    {
        char buffer[4096];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 28)];
        iovec vector{buffer, sizeof buffer};
        msghdr header{};
        header.msg_iov = &vector;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(fd, &header, MSG_CMSG_CLOEXEC);
        if (got <= 0)
            return false;
        for (cmsghdr* part = CMSG_FIRSTHDR(&header); part; part = CMSG_NXTHDR(&header, part)) {
            if (part->cmsg_level == SOL_SOCKET && part->cmsg_type == SCM_RIGHTS) {
                const std::size_t count = (part->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                const auto* received = reinterpret_cast<const int*>(CMSG_DATA(part));
                fds.insert(fds.end(), received, received + count);
            }
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
        return true;
    }

    // Writes all of `bytes`, the descriptors with the first part; with no
    // bytes to carry them, the descriptors wait.
    static bool send(int fd, const char* bytes, std::size_t size, std::vector<int>& fds)
    {
        while (size > 0) {
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 28)];
            iovec vector{const_cast<char*>(bytes), size};
            msghdr header{};
            header.msg_iov = &vector;
            header.msg_iovlen = 1;
            if (!fds.empty()) {
                header.msg_control = control;
                header.msg_controllen = CMSG_SPACE(sizeof(int) * fds.size());
                cmsghdr* part = CMSG_FIRSTHDR(&header);
                part->cmsg_level = SOL_SOCKET;
                part->cmsg_type = SCM_RIGHTS;
                part->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
                std::memcpy(CMSG_DATA(part), fds.data(), sizeof(int) * fds.size());
            }
            const ssize_t sent = ::sendmsg(fd, &header, MSG_NOSIGNAL);
            if (sent < 0)
                return false;
            for (int passed : fds)
                ::close(passed);
            fds.clear();
            bytes += sent;
            size -= static_cast<std::size_t>(sent);
        }
        return true;
    }

    // Takes the whole messages off the front of `stream`.
    static std::vector<Message> messages(std::vector<char>& stream)
    {
        std::vector<Message> found;
        std::size_t at = 0;
        while (stream.size() - at >= 8) {
            std::uint32_t object = 0;
            std::uint32_t sizeAndOpcode = 0;
            std::memcpy(&object, stream.data() + at, 4);
            std::memcpy(&sizeAndOpcode, stream.data() + at + 4, 4);
            const std::size_t size = sizeAndOpcode >> 16;
            if (size < 8 || stream.size() - at < size)
                break;
            Message message;
            message.object = object;
            message.opcode = static_cast<std::uint16_t>(sizeAndOpcode & 0xffff);
            message.bytes.assign(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                 stream.begin() + static_cast<std::ptrdiff_t>(at + size));
            found.push_back(std::move(message));
            at += size;
        }
        stream.erase(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(at));
        return found;
    }
};
