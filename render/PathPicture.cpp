// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PathPicture.h"

#include "render/ParameterPlanePicture.h"
#include "render/PathOverlay.h"

namespace PathPicture {

// Renders the ground first, because the line tint blends with the colours already in the picture.
RgbImage render()
{
    RgbImage picture = ParameterPlanePicture::renderGround();
    PathOverlay::paint(picture);
    return picture;
}

} // namespace PathPicture
