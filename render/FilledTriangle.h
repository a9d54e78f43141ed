// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/PicturePoint.h"
#include "render/Pixel.h"

#include <vector>

// The pixels whose centres lie inside or on the edge of a triangle, row by
// row from the top. Used for the solid arrowheads of the path picture.
namespace FilledTriangle {

std::vector<Pixel> pixels(PicturePoint a, PicturePoint b, PicturePoint c);

} // namespace FilledTriangle
