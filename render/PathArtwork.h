// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/PicturePoint.h"
#include "render/Pixel.h"

#include <span>
#include <vector>

// What is drawn in red for each path on the path picture: the line, its
// arrowheads and its number. Paths 1 and 2 run along the axes from the centre;
// paths 3 and 4 are splines through points that follow their marker positions
// (PointTrack under ParameterMapping::pointUnderMarker) and the shape of the
// connectedness locus they skirt. The data only; PathOverlay paints it.
namespace PathArtwork {

struct Triangle
{
    PicturePoint A;
    PicturePoint B;
    PicturePoint C;
};

// An open arrowhead: two strokes meeting at the tip.
struct Chevron
{
    PicturePoint Tip;
    PicturePoint ArmA;
    PicturePoint ArmB;
};

struct Path
{
    std::span<const PicturePoint> LinePoints; // a straight line when there are two
    std::vector<Triangle> SolidHeads;
    std::vector<Chevron> OpenHeads;
    int Digit = 0;
    Pixel LabelTopLeft;
};

// The artwork of path index `path` (0 to 3).
Path path(int path);

} // namespace PathArtwork
