// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/PicturePoint.h"
#include "render/Pixel.h"

#include <span>
#include <vector>

// Rasterises lines one pixel wide: the pixels a curve passes over, in order,
// with every pixel whose two neighbours along the curve already touch left
// out, so that the pixels form an 8-connected chain without the doubled
// corners that would make diagonal stretches look thicker.
namespace ThinCurve {

// The straight segment from `from` to `to`.
std::vector<Pixel> segment(PicturePoint from, PicturePoint to);

// The uniform Catmull-Rom spline through `points` (at least two), from the
// first to the last; the end tangents repeat the first and last point.
std::vector<Pixel> spline(std::span<const PicturePoint> points);

} // namespace ThinCurve
