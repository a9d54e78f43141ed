// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ThinCurve.h"

#include <cmath>
#include <cstdlib>

namespace ThinCurve {
namespace {

// Steps along the curve, per pixel of chord length: fine enough that no pixel
// the curve crosses is skipped.
constexpr double StepsPerPixel = 16.0;

Pixel nearestPixel(PicturePoint point)
{
    return {static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y))};
}

bool touching(Pixel a, Pixel b)
{
    return std::abs(a.X - b.X) <= 1 && std::abs(a.Y - b.Y) <= 1;
}

void append(std::vector<Pixel>& chain, Pixel pixel)
{
    if (chain.empty() || !(chain.back() == pixel))
        chain.push_back(pixel);
}

std::vector<Pixel> thinned(const std::vector<Pixel>& chain)
{
    std::vector<Pixel> result;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const bool inner = !result.empty() && i + 1 < chain.size();
        if (inner && touching(result.back(), chain[i + 1]))
            continue;
        result.push_back(chain[i]);
    }
    return result;
}

double distance(PicturePoint a, PicturePoint b)
{
    // std::sqrt is correctly rounded by IEEE 754, unlike std::hypot, so the
    // number of steps comes out the same with every C library.
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

int stepCount(PicturePoint a, PicturePoint b)
{
    return 1 + static_cast<int>(std::ceil(distance(a, b) * StepsPerPixel));
}

// Point at t in [0, 1] on the Catmull-Rom piece from p1 to p2.
PicturePoint catmullRom(PicturePoint p0, PicturePoint p1, PicturePoint p2, PicturePoint p3,
                        double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    const auto blend = [&](double a, double b, double c, double d) {
        return 0.5
            * ((2.0 * b) + (c - a) * t + (2.0 * a - 5.0 * b + 4.0 * c - d) * t2
               + (3.0 * b - a - 3.0 * c + d) * t3);
    };
    return {blend(p0.X, p1.X, p2.X, p3.X), blend(p0.Y, p1.Y, p2.Y, p3.Y)};
}

} // namespace

std::vector<Pixel> segment(PicturePoint from, PicturePoint to)
{
    std::vector<Pixel> chain;
    const int steps = stepCount(from, to);
    for (int s = 0; s <= steps; ++s) {
        const double t = static_cast<double>(s) / steps;
        append(chain, nearestPixel({from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t}));
    }
    return thinned(chain);
}

std::vector<Pixel> spline(std::span<const PicturePoint> points)
{
    std::vector<Pixel> chain;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const PicturePoint p0 = points[i == 0 ? 0 : i - 1];
        const PicturePoint p1 = points[i];
        const PicturePoint p2 = points[i + 1];
        const PicturePoint p3 = points[i + 1 == last ? last : i + 2];
        const int steps = stepCount(p1, p2);
        for (int s = 0; s <= steps; ++s)
            append(chain, nearestPixel(catmullRom(p0, p1, p2, p3, static_cast<double>(s) / steps)));
    }
    return thinned(chain);
}

} // namespace ThinCurve
