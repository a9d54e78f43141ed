// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The integer position of one pixel, x to the right and y downward.
struct Pixel
{
    int X = 0;
    int Y = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};
