// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/RgbImage.h"

// The 24 x 24 glyphs of the two speed buttons: an orange arrow at the left and
// five green bars, 3 pixels thick, at the right. The slower button (captioned
// "-") has the arrow pointing down and bars of 14, 11, 8, 5 and 3 pixels from
// the top down; the faster one ("+") points up with bars of 3, 5, 8, 11 and 14.
// The ground is the key colour #FE00FE. Edges are hard and each shape uses a
// few flat shades, so the glyph keeps to a small palette and no pixel mixes
// the key colour in.
namespace SpeedGlyph {

inline constexpr int Size = 24;
inline constexpr Rgb Key{0xFE, 0x00, 0xFE};

enum class Direction { Slower, Faster };

RgbImage render(Direction direction);

} // namespace SpeedGlyph
