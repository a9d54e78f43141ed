// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/PointTrack.h"
#include "render/Complex.h"
#include "render/PicturePoint.h"

#include <optional>

// The one correspondence between the path picture and the parameter plane,
// used for every pixel of the path picture and for the parameter of every
// frame, so that the two kinds of picture agree.
//
// Picture point (x, y) stands for P = ((x - 100) * 0.01, (100 - y) * 0.0149):
// the real axis runs along row 100 over [-1, 1], the imaginary axis up column
// 100 over about [-1.49, 1.49]. The real scale puts the ends of the locus's
// real section, +-2/(3 sqrt 3), at x 61.5 and 138.5. The imaginary scale puts
// the top of the main component, 4i/(3 sqrt 3), at row 48.3, the neck below the
// top bulb, and the cusp at the top of that period-2 bulb, 4 sqrt 6 / 9 i on the
// imaginary axis, at row 26.9: just above the last marker of path 4 (row 27.1),
// whose frame therefore still shows the bulb's black interior. A round 0.015
// would put that marker just outside the cusp.
namespace ParameterMapping {

inline constexpr double CentreX = 100.0;
inline constexpr double CentreY = 100.0;
inline constexpr double RealPerPixel = 0.01;
inline constexpr double ImaginaryPerPixel = 0.0149;

// The path picture is shown stretched from 200 to 288 screen pixels.
inline constexpr double ScreenPixelsPerPicturePixel = 1.44;

Complex parameterAt(PicturePoint point);

// The picture point under the centre of the marker's circle. The circle is
// centred at (Left + 6, Top + 9) of the panel, whose picture starts 4 pixels
// in, so the point is ((Left + 2) / 1.44, (Top + 5) / 1.44).
PicturePoint pointUnderMarker(MarkerPosition position);

// The parameter that frame `frame` of path index `path` is rendered for: the
// parameter under that frame's marker position, put exactly on an axis where
// the track runs along one (see AxisSnapping.h). Empty when the track has no
// such frame.
std::optional<Complex> frameParameter(int path, int frame);

} // namespace ParameterMapping
