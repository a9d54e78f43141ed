// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Rgb.h"
#include "render/RgbImage.h"

#include <cstdint>
#include <optional>
#include <vector>

// A paletted picture: up to 256 colours and one palette index per pixel,
// row by row from the top. The palette always has 256 entries; those past
// the picture's own colours are black and unused.
struct IndexedImage
{
    static constexpr std::size_t PaletteSize = 256;

    int Width = 0;
    int Height = 0;
    std::vector<Rgb> Palette;
    std::vector<std::uint8_t> Indices;

    // The picture with its colours numbered in the order they first occur,
    // reading row by row from the top left; empty if it has more than 256.
    static std::optional<IndexedImage> fromRgb(const RgbImage& image);
};
