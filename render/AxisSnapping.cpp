// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/AxisSnapping.h"

#include "core/PointTrack.h"

#include <array>

namespace AxisSnapping {
namespace {

enum class Axis { Real, Imaginary };

// Frames `firstFrame` to `lastFrame` of path index `path` lie on `axis`.
struct AxisRun
{
    int Path;
    int FirstFrame;
    int LastFrame;
    Axis OnAxis;
};

constexpr int lastFrame(int path)
{
    return static_cast<int>(PointTrack::FrameCounts[static_cast<std::size_t>(path)]) - 1;
}

constexpr std::array<AxisRun, 6> Runs{{
    {0, 0, lastFrame(0), Axis::Imaginary}, // path 1: straight down column 100
    {0, 0, 0, Axis::Real}, // its start at the centre
    {1, 0, lastFrame(1), Axis::Real}, // path 2: straight along row 100
    {1, 0, 0, Axis::Imaginary}, // its start at the centre
    {3, 0, 0, Axis::Real}, // path 4 starts on row 100, left of the centre
    {3, lastFrame(3), lastFrame(3), Axis::Imaginary}, // and ends on column 100, in the top bulb
}};

} // namespace

Snap forFrame(int path, int frame)
{
    Snap snap;
    for (const AxisRun& run : Runs) {
        if (run.Path != path || frame < run.FirstFrame || frame > run.LastFrame)
            continue;
        if (run.OnAxis == Axis::Real)
            snap.ToRealAxis = true;
        else
            snap.ToImaginaryAxis = true;
    }
    return snap;
}

} // namespace AxisSnapping
