// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/FramePalette.h"

#include <QImage>
#include <QRgb>

#include <map>

// Reads a committed frame back as escape bands: the band of a pixel is the
// first band of the palette with its colour (bands 6 and 94 share one, and
// band 12 is black like the set), or -1 for a colour outside the palette.
namespace FrameBands {

inline constexpr int NotInPalette = -1;
inline constexpr int Black = 12;

inline int band(QRgb colour)
{
    static const std::map<QRgb, int> bands = [] {
        std::map<QRgb, int> result;
        for (int n = FramePalette::BandCount - 1; n >= 0; --n) {
            const Rgb c = FramePalette::colour(n);
            result[qRgb(c.Red, c.Green, c.Blue)] = n;
        }
        return result;
    }();
    const auto found = bands.find(colour | 0xFF000000u);
    return found == bands.end() ? NotInPalette : found->second;
}

inline int band(const QImage& frame, int x, int y)
{
    return band(frame.pixel(x, y));
}

} // namespace FrameBands
