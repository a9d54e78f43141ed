// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PathOverlay.h"

#include "core/PointTrack.h"
#include "render/DigitFont.h"
#include "render/FilledTriangle.h"
#include "render/PathArtwork.h"
#include "render/ThinCurve.h"

#include <vector>

namespace PathOverlay {
namespace {

// Draws the paths onto an existing picture in two stages. The pixels of all lines are first
// gathered in one mask, which is then tinted in a single sweep; arrowheads and digits follow in
// solid red, replacing whatever lies beneath them.
std::vector<Pixel> linePixels(const PathArtwork::Path& path)
{
    if (path.LinePoints.size() == 2)
        return ThinCurve::segment(path.LinePoints[0], path.LinePoints[1]);
    return ThinCurve::spline(path.LinePoints);
}

// Two thirds of pure red over one third of the ground, rounded to nearest.
Rgb tinted(Rgb ground)
{
    // Adding 1 before the division rounds to nearest: 164 gives 165 / 3 = 55 rather than 54. Red
    // over black is 511 / 3 = 170.
    const auto third = [](int value) { return static_cast<std::uint8_t>((value + 1) / 3); };
    return {third(2 * 255 + ground.Red), third(ground.Green), third(ground.Blue)};
}

// Repeated pixels do no harm here, since the colour written does not depend on what was there; the
// two strokes of a chevron share their tip.
void paintSolid(RgbImage& picture, const std::vector<Pixel>& pixels)
{
    for (const Pixel& p : pixels) {
        if (picture.contains(p.X, p.Y))
            picture.setPixel(p.X, p.Y, LabelRed);
    }
}

} // namespace

void paint(RgbImage& picture)
{
    // The mask keeps crossings from being tinted twice, which would lift red over black from 170
    // to 227.
    std::vector<bool> onLine(static_cast<std::size_t>(picture.width() * picture.height()), false);
    for (int index = 0; index < static_cast<int>(PointTrack::PathCount); ++index) {
        for (const Pixel& p : linePixels(PathArtwork::path(index))) {
            // Without this test a point past the right edge would mark a pixel of the next row.
            if (picture.contains(p.X, p.Y))
                onLine[static_cast<std::size_t>(p.Y * picture.width() + p.X)] = true;
        }
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (onLine[static_cast<std::size_t>(y * picture.width() + x)])
                picture.setPixel(x, y, tinted(picture.pixel(x, y)));
        }
    }

    for (int index = 0; index < static_cast<int>(PointTrack::PathCount); ++index) {
        const PathArtwork::Path path = PathArtwork::path(index);
        for (const PathArtwork::Triangle& head : path.SolidHeads)
            paintSolid(picture, FilledTriangle::pixels(head.A, head.B, head.C));
        for (const PathArtwork::Chevron& head : path.OpenHeads) {
            paintSolid(picture, ThinCurve::segment(head.ArmA, head.Tip));
            paintSolid(picture, ThinCurve::segment(head.ArmB, head.Tip));
        }
        paintSolid(picture, DigitFont::pixels(path.Digit, path.LabelTopLeft));
    }
}

} // namespace PathOverlay
