// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Rgb.h"

// The colours of the path picture's ground. Band n is the escape count of the
// critical orbit 0, P, P^3 + P, ... Inside the picture |P| < 2, so every
// orbit needs at least two steps and the outermost band is n = 2.
//
// Band n has green = round(150.8 + 3.6 n) mod 256 and, as in the frames,
// red = 10 green mod 256 and blue 0. Bands 2 to 5 are the greens #2C9E00,
// #54A200, #72A500 and #9AA900; as the green rises the red wraps round every
// 25.6 greens, which gives the yellow (band 6) and orange (band 7) next and
// then the bright greens along the rim of the connectedness locus. The
// locus itself is black.
namespace GroundPalette {

// Green of band n (n >= 0).
int green(int band);

// Colour of band n, or black for EscapeTime::Bounded.
Rgb colour(int band);

} // namespace GroundPalette
