// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A point of the path picture in pixel units, x to the right and y downward.
// Integer values are pixel centres, so pixel (100, 100) is the centre of the
// 200 x 200 picture.
struct PicturePoint
{
    double X = 0.0;
    double Y = 0.0;

    friend constexpr bool operator==(PicturePoint, PicturePoint) = default;
};
