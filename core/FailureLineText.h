// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FailureLine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The bytes of one failure line, made in a fixed buffer on the stack.
class FailureLineText
{
public:
    static constexpr std::size_t Capacity = 1024;

    explicit FailureLineText(std::string_view text) noexcept
    {
        append(FailureLine::Program);
        append(": ");
        // "trelvane: " takes 10 bytes, so at most 1024 - 1 - 10 = 1013 bytes of the text are kept.
        append(text.substr(0, Capacity - 1 - m_size));
        m_bytes[m_size++] = '\n';
    }

    // Points into this object's own buffer, so the view must not outlive it.
    std::string_view view() const noexcept { return {m_bytes.data(), m_size}; }

private:
    void append(std::string_view part) noexcept
    {
        // Stops one byte short of Capacity, which is the room the constructor's closing newline
        // relies on.
        const std::size_t taken = std::min(part.size(), Capacity - 1 - m_size);
        std::copy_n(part.data(), taken, m_bytes.data() + m_size);
        m_size += taken;
    }

    std::array<char, Capacity> m_bytes{};
    std::size_t m_size = 0;
};
