// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/RgbaImage.h"

// The application icon: a round window onto a filled cubic Julia set in the
// frames' palette, transparent outside the circle. Every size is rendered
// from the mathematics (not scaled from another size), with 4 x 4 samples per
// pixel: a pixel's colour is the mean of its samples inside the circle and its
// opacity the share of its samples that are.
namespace AppIcon {

RgbaImage render(int size);

} // namespace AppIcon
