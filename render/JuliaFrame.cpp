// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/JuliaFrame.h"

#include "render/EscapeTime.h"
#include "render/FramePalette.h"

namespace JuliaFrame {

// Computes a frame in two passes: bands() starts an orbit at each pixel's point and counts its
// steps under the shared p, then render() turns the counts into colours.
Complex pointAt(int x, int y)
{
    // Rows grow downward, hence the reversed subtraction: pixel (150, 50) becomes 1 + 1i.
    return {(x - Centre) / PixelsPerUnit, (Centre - y) / PixelsPerUnit};
}

std::vector<int> bands(Complex p)
{
    std::vector<int> result;
    result.reserve(static_cast<std::size_t>(Size * Size));
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x)
            result.push_back(EscapeTime::count(pointAt(x, y), p, FramePalette::BandCount));
    }
    return result;
}

RgbImage render(Complex p)
{
    const std::vector<int> frameBands = bands(p);
    RgbImage image(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Must match the row-by-row order in which bands() appends.
            const int band = frameBands[static_cast<std::size_t>(y * Size + x)];
            image.setPixel(x, y, FramePalette::colour(band));
        }
    }
    return image;
}

} // namespace JuliaFrame
