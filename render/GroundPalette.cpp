// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/GroundPalette.h"

#include "render/EscapeTime.h"
#include "render/RoundHalfEven.h"

namespace GroundPalette {

// Turns an escape band into a colour in exact tenths, wrapping past 255: band 29 gives 2552 / 10,
// so green 255, while band 30 gives 259, which wraps to 3.
int green(int band)
{
    // 150.8 + 3.6 n = (1508 + 36 n) / 10
    return RoundHalfEven::quotient(1508 + 36 * band, 10) % 256;
}

Rgb colour(int band)
{
    if (band == EscapeTime::Bounded)
        return {0, 0, 0};
    const int g = green(band);
    return {static_cast<std::uint8_t>(10 * g % 256), static_cast<std::uint8_t>(g), 0};
}

} // namespace GroundPalette
