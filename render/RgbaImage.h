// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Rgb.h"

#include <cstdint>
#include <vector>

// A picture with an opacity per pixel, row by row from the top. Colours are
// not premultiplied: a pixel's colour is what shows where it is opaque.
struct RgbaImage
{
    int Width = 0;
    int Height = 0;
    std::vector<Rgb> Colours;
    std::vector<std::uint8_t> Alphas; // 0 transparent to 255 opaque
};
