// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Complex.h"

// Escape time of z under the cubic map z -> z^3 + p, shared by the Julia frames
// (z is the pixel's point) and by the parameter plane (z starts at the critical
// point 0).
namespace EscapeTime {

// The orbit has escaped once |z| >= 2: for |p| <= 2 and |z| >= 2 every further
// step at least doubles the modulus, as |z^3 + p| >= 4|z| - |p| >= 2|z|.
inline constexpr double EscapeRadiusSquared = 4.0;

// Value for an orbit that has not escaped within the limit.
inline constexpr int Bounded = -1;

// The number of steps n < limit after which |z_n| >= 2 first holds, z_0 = z;
// Bounded when |z_n| < 2 for every n < limit.
//
// The steps are written so that the symmetries of the map hold bit for bit:
// conjugating z and p conjugates every z_n, and negating both negates every
// z_n, because each operation below is applied to the parts in a way that
// only flips signs. This is what makes frames with a real or imaginary p
// exact mirror images.
int count(Complex z, Complex p, int limit);

} // namespace EscapeTime
