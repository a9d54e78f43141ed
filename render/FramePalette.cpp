// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/FramePalette.h"

#include "render/EscapeTime.h"
#include "render/RoundHalfEven.h"

namespace FramePalette {

// Turns an escape band into a colour, with red derived from the rounded green: band 5 gives 2355 /
// 10, rounded to green 236, and red 2360 mod 256 = 56.
int green(int band)
{
    // 221 + 2.9 n = (2210 + 29 n) / 10
    return RoundHalfEven::quotient(2210 + 29 * band, 10) % 256;
}

Rgb colour(int band)
{
    if (band == EscapeTime::Bounded)
        return Interior;
    const int g = green(band);
    return {static_cast<std::uint8_t>(10 * g % 256), static_cast<std::uint8_t>(g), 0};
}

} // namespace FramePalette
