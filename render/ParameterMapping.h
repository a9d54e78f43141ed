#pragma once

#include "animation/PointTrack.h"
#include "render/Complex.h"
#include "render/PicturePoint.h"

#include <optional>

// The one correspondence between the path picture and the parameter plane,
// used for every pixel of the path picture and for the parameter of every
// frame, so that the two kinds of picture agree.
//
// Picture point (x, y) stands for P = ((x - 100) / 100, (100 - y) * 0.015): the
// real axis runs along row 100 over [-1, 1], the imaginary axis up column 100
// over [-1.5, 1.5]. With this scale the connectedness locus of z^3 + P (real
// section [-2/(3 sqrt 3), 2/(3 sqrt 3)], main component meeting the imaginary
// axis at +-4i/(3 sqrt 3), period-2 bulbs about +-i) fills the picture's middle
// from about column 45 to 155 and row 16 to 184.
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
