// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One opaque colour of eight bits per channel.
struct Rgb
{
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};
