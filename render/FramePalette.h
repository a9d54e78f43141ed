// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Rgb.h"

// The colours of the Julia frames. Band n is the escape count of the pixel's
// orbit, 0 for points already outside the escape circle; points that do not
// escape within BandCount steps are the filled set and are black.
//
// Band n has green = round(221 + 2.9 n) mod 256, an exact half rounding to the
// even integer, red = 10 green mod 256 and blue 0. The rule is computed in
// integers, because 2.9 n has no exact binary form and a double would round
// the half-way bands (n = 5, 15, 25, ...) on the wrong side.
namespace FramePalette {

inline constexpr int BandCount = 100;
inline constexpr Rgb Interior{0, 0, 0};

// Green of band n (0 <= n < BandCount).
int green(int band);

// Colour of band n, or Interior for EscapeTime::Bounded.
Rgb colour(int band);

} // namespace FramePalette
