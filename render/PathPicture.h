// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/RgbImage.h"

// The finished path picture: the parameter-plane ground with the four paths
// drawn over it.
namespace PathPicture {

RgbImage render();

} // namespace PathPicture
