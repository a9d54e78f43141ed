// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/RgbImage.h"

// The 24 x 24 glyphs of the Play, Stop and Pause buttons: a round blue button
// with a white ring and a white symbol. The button's face is lit from above
// (a vertical blend from a light to a dark blue) and edged in a darker blue;
// the four corners outside the circle are the key colour #FF00FF, which the
// button leaves undrawn. The circle's outer edge is hard, so that no pixel
// mixes the key colour into the blue; ring and symbol are smoothed by 4 x 4
// supersampling inside the circle.
namespace PlaybackGlyph {

inline constexpr int Size = 24;
inline constexpr Rgb Key{0xFF, 0x00, 0xFF};

enum class Symbol { Play, Stop, Pause };

RgbImage render(Symbol symbol);

} // namespace PlaybackGlyph
