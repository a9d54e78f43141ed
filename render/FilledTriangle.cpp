// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/FilledTriangle.h"

#include <algorithm>
#include <cmath>

namespace FilledTriangle {
namespace {

// Twice the signed area of (a, b, p): which side of the line a-b the point p
// lies on.
double side(PicturePoint a, PicturePoint b, PicturePoint p)
{
    // The cross product of b - a and p - a; its sign flips when a and b are swapped, and it is
    // zero for a point on the line.
    return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
}

} // namespace

std::vector<Pixel> pixels(PicturePoint a, PicturePoint b, PicturePoint c)
{
    // Rounding outwards makes the box cover fractional corners: X from 96.5 to 103.5 gives columns
    // 96 to 104, and the edge tests below drop the surplus ones.
    const int left = static_cast<int>(std::floor(std::min({a.X, b.X, c.X})));
    const int right = static_cast<int>(std::ceil(std::max({a.X, b.X, c.X})));
    const int top = static_cast<int>(std::floor(std::min({a.Y, b.Y, c.Y})));
    const int bottom = static_cast<int>(std::ceil(std::max({a.Y, b.Y, c.Y})));
    std::vector<Pixel> result;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const PicturePoint centre{static_cast<double>(x), static_cast<double>(y)};
            const double ab = side(a, b, centre);
            const double bc = side(b, c, centre);
            const double ca = side(c, a, centre);
            // Inside the triangle the three signs agree, but which sign depends on the winding of
            // the corners, so accepting both lets callers list them in either order.
            const bool inside = (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
            if (inside)
                result.push_back({x, y});
        }
    }
    return result;
}

} // namespace FilledTriangle
