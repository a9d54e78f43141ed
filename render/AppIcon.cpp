// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/AppIcon.h"

#include "render/EscapeTime.h"
#include "render/FramePalette.h"

namespace AppIcon {
namespace {

// P = 0.8i lies in the period-2 bulb on top of the main component, between
// 4i/(3 sqrt 3) = 0.77i and 4 sqrt 6 / 9 i = 1.09i: the critical orbit is drawn
// to a cycle of period 2 and the set is a round body with three round bulbs,
// a shape that still reads at 16 pixels.
constexpr Complex Parameter{0.0, 0.8};

// The circle's radius stands for |z| = 1.6, which leaves a few escape bands
// round the set.
constexpr double ReachOfRadius = 1.6;

constexpr int SamplesPerAxis = 4;

} // namespace

RgbaImage render(int size)
{
    RgbaImage icon{size, size, {}, {}};
    icon.Colours.reserve(static_cast<std::size_t>(size * size));
    icon.Alphas.reserve(static_cast<std::size_t>(size * size));
    const double radius = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int red = 0;
            int green = 0;
            int inside = 0;
            for (int j = 0; j < SamplesPerAxis; ++j) {
                for (int i = 0; i < SamplesPerAxis; ++i) {
                    // Sample position relative to the centre, in units of the radius.
                    const double u = (x + (i + 0.5) / SamplesPerAxis - radius) / radius;
                    const double v = (radius - y - (j + 0.5) / SamplesPerAxis) / radius;
                    if (u * u + v * v > 1.0)
                        continue;
                    const Complex z{u * ReachOfRadius, v * ReachOfRadius};
                    const Rgb colour = FramePalette::colour(
                        EscapeTime::count(z, Parameter, FramePalette::BandCount));
                    red += colour.Red;
                    green += colour.Green;
                    ++inside;
                }
            }
            if (inside == 0) {
                icon.Colours.push_back({});
                icon.Alphas.push_back(0);
                continue;
            }
            constexpr int Samples = SamplesPerAxis * SamplesPerAxis;
            const auto mean = [inside](int sum) {
                return static_cast<std::uint8_t>((sum + inside / 2) / inside);
            };
            icon.Colours.push_back({mean(red), mean(green), 0});
            icon.Alphas.push_back(
                static_cast<std::uint8_t>((255 * inside + Samples / 2) / Samples));
        }
    }
    return icon;
}

} // namespace AppIcon
