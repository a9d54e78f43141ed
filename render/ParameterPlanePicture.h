// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/RgbImage.h"

// The ground of the path picture: the parameter plane of z -> z^3 + P over
// the picture's 200 x 200 pixels (ParameterMapping), the connectedness locus
// in black on the escape bands of GroundPalette. Each pixel is the mean of
// SamplesPerAxis x SamplesPerAxis samples spread evenly over it, so the
// locus's fine fringe shows as blended colours instead of a ragged edge; the
// samples lie symmetrically about the pixel's centre, which keeps the
// picture's mirror symmetry about row and column 100 exact. The top row is the
// grey-green line of the picture's frame. The red paths are drawn over this
// ground by PathOverlay.
namespace ParameterPlanePicture {

inline constexpr int Size = 200;
inline constexpr int SamplesPerAxis = 8;
inline constexpr int IterationLimit = 100;
inline constexpr Rgb TopLine{0x59, 0x8D, 0x45};

RgbImage renderGround();

} // namespace ParameterPlanePicture
