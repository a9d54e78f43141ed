// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/RgbImage.h"

// Paints the red drawing of the four paths over the path picture's ground.
// The lines are one pixel wide and laid over the ground as pure red at two
// thirds opacity, which gives #AA0000 on the black locus and a red tinted by
// the ground elsewhere; a pixel where lines meet is painted once. Arrowheads
// and the digit labels are solid #FF0000 on top.
namespace PathOverlay {

inline constexpr Rgb LabelRed{0xFF, 0x00, 0x00};

void paint(RgbImage& picture);

} // namespace PathOverlay
