// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Pixel.h"

#include <vector>

// The renderer's own bitmap font for the path labels: the digits 0 to 9, each
// in a cell 6 pixels wide and 8 high with one-pixel strokes, so that a label
// stays legible when the picture is stretched by 1.44 without smoothing.
namespace DigitFont {

inline constexpr int CellWidth = 6;
inline constexpr int CellHeight = 8;

// The set pixels of `digit` (0 to 9) drawn with the cell's top-left corner at
// `topLeft`; empty for anything else.
std::vector<Pixel> pixels(int digit, Pixel topLeft);

} // namespace DigitFont
