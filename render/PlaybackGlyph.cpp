// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PlaybackGlyph.h"

#include "render/PicturePoint.h"

#include <cmath>

namespace PlaybackGlyph {
namespace {

// Draws a round button glyph from distances to a centre that lies between pixels 11 and 12.
// render() leaves a pixel in the key colour when its own centre is outside the outer circle;
// otherwise it averages a grid of samples, which sampleColour() assigns to the rim, the white ring
// or symbol, or the blue face. Radii and symbol sizes are in pixels.
constexpr double Centre = (Size - 1) / 2.0;
constexpr double OuterRadius = 11.6;
constexpr double EdgeWidth = 1.0;
constexpr double RingOuterRadius = 10.0;
constexpr double RingInnerRadius = 8.0;
constexpr int SamplesPerAxis = 4;

constexpr Rgb White{0xFF, 0xFF, 0xFF};

struct Blues
{
    Rgb Top;
    Rgb Bottom;
    Rgb Edge;
};

constexpr Blues PlayBlues{{0x6A, 0xA6, 0xF4}, {0x1B, 0x4F, 0xB4}, {0x12, 0x36, 0x7E}};
constexpr Blues PauseBlues{{0x3C, 0x66, 0xB8}, {0x0F, 0x2B, 0x6A}, {0x0A, 0x1C, 0x46}};

// Linear blend per channel; t has to stay within 0 to 1 for the result to fit a byte.
Rgb mix(Rgb a, Rgb b, double t)
{
    const auto channel = [t](int from, int to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {channel(a.Red, b.Red), channel(a.Green, b.Green), channel(a.Blue, b.Blue)};
}

bool insideSymbol(Symbol symbol, PicturePoint p)
{
    switch (symbol) {
    case Symbol::Play: // a triangle pointing right, its centroid on the centre
        // The half height falls from about 4.5 at the left side to zero at the tip, X = 16.4.
        return p.X >= 8.6 && p.X <= 16.4 && std::abs(p.Y - Centre) <= (16.4 - p.X) * 0.58;
    case Symbol::Stop:
        return std::abs(p.X - Centre) <= 3.6 && std::abs(p.Y - Centre) <= 3.6;
    case Symbol::Pause:
        // Two bars 2.4 wide, centred on X = 9.2 and 13.8, with a gap of 2.2 between them.
        return std::abs(p.Y - Centre) <= 4.1
            && (std::abs(p.X - (Centre - 2.3)) <= 1.2 || std::abs(p.X - (Centre + 2.3)) <= 1.2);
    }
    return false;
}

constexpr double square(double value)
{
    return value * value;
}

// Squared distances decide which ring a point lies in: products and sums are
// correctly rounded everywhere, while std::hypot may differ by an ulp between
// C libraries and move a pixel across a threshold.
double squaredRadius(double x, double y)
{
    return square(x - Centre) + square(y - Centre);
}

Rgb sampleColour(Symbol symbol, const Blues& blues, PicturePoint p)
{
    const double squared = squaredRadius(p.X, p.Y);
    // This test has no outer limit: samples of a rim pixel that fall beyond the outer circle still
    // get the edge colour, so the key colour never enters the average.
    if (squared >= square(OuterRadius - EdgeWidth))
        return blues.Edge;
    if ((squared >= square(RingInnerRadius) && squared <= square(RingOuterRadius))
        || insideSymbol(symbol, p))
        return White;
    // Only samples less than 10.6 from the centre get here, so the height stays between about 0.04
    // and 0.96.
    const double height = (p.Y - (Centre - OuterRadius)) / (2.0 * OuterRadius);
    return mix(blues.Top, blues.Bottom, height);
}

} // namespace

RgbImage render(Symbol symbol)
{
    const Blues& blues = symbol == Symbol::Pause ? PauseBlues : PlayBlues;
    RgbImage glyph(Size, Size, Key);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (squaredRadius(x, y) > square(OuterRadius))
                continue;
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int j = 0; j < SamplesPerAxis; ++j) {
                for (int i = 0; i < SamplesPerAxis; ++i) {
                    // The four offsets are -3/8, -1/8, 1/8 and 3/8, symmetric about the pixel's
                    // centre.
                    const PicturePoint p{x + (2 * i + 1 - SamplesPerAxis) / (2.0 * SamplesPerAxis),
                                         y + (2 * j + 1 - SamplesPerAxis) / (2.0 * SamplesPerAxis)};
                    const Rgb c = sampleColour(symbol, blues, p);
                    red += c.Red;
                    green += c.Green;
                    blue += c.Blue;
                }
            }
            constexpr int Samples = SamplesPerAxis * SamplesPerAxis;
            // Adding half the sample count rounds to nearest; the largest sum, 16 * 255, still
            // gives 255.
            const auto mean
                = [](int sum) { return static_cast<std::uint8_t>((sum + Samples / 2) / Samples); };
            glyph.setPixel(x, y, {mean(red), mean(green), mean(blue)});
        }
    }
    return glyph;
}

} // namespace PlaybackGlyph
