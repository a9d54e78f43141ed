// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ParameterMapping.h"

#include "render/AxisSnapping.h"

namespace ParameterMapping {

// Maps picture points to parameters, and finds a frame's parameter by chaining marker position,
// picture point and plane before snapping to the axes.
Complex parameterAt(PicturePoint point)
{
    return {(point.X - CentreX) * RealPerPixel, (CentreY - point.Y) * ImaginaryPerPixel};
}

PicturePoint pointUnderMarker(MarkerPosition position)
{
    // A marker at Left 142, Top 139 gives (100, 100), the origin of the plane.
    return {(position.Left + 2) / ScreenPixelsPerPicturePixel,
            (position.Top + 5) / ScreenPixelsPerPicturePixel};
}

std::optional<Complex> frameParameter(int path, int frame)
{
    const MarkerPosition* position = PointTrack::entry(path, frame);
    if (position == nullptr)
        return std::nullopt;
    Complex p = parameterAt(pointUnderMarker(*position));
    const AxisSnapping::Snap snap = AxisSnapping::forFrame(path, frame);
    // Snapping comes after the mapping and clears one coordinate, leaving the other as the marker
    // gave it.
    if (snap.ToRealAxis)
        p.Im = 0.0;
    if (snap.ToImaginaryAxis)
        p.Re = 0.0;
    return p;
}

} // namespace ParameterMapping
