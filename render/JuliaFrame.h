// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FrameSize.h"
#include "render/Complex.h"
#include "render/RgbImage.h"

#include <vector>

// One animation frame: the filled Julia set of z -> z^3 + p, 200 x 200 pixels.
// Pixel (x, y) stands for z = ((x - 100) / 50, (100 - y) / 50), the imaginary
// axis pointing up as in the path picture, so the picture reaches |z| = 2 at
// its top and left edges. Each pixel is coloured by its escape band
// (FramePalette); the frame knows nothing about paths or markers.
namespace JuliaFrame {

inline constexpr int Size = FrameSize::Width;
static_assert(FrameSize::Height == Size, "frames are square");
inline constexpr int Centre = Size / 2;
inline constexpr double PixelsPerUnit = 50.0;

Complex pointAt(int x, int y);

// Escape band of every pixel, row by row (EscapeTime::Bounded for the set).
std::vector<int> bands(Complex p);

RgbImage render(Complex p);

} // namespace JuliaFrame
