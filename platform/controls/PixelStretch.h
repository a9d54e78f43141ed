// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

// Stretching a picture to a size in screen pixels by the rule the picture
// controls promise: target pixel (x, y) takes the source pixel under its
// centre, column floor((2x + 1) * sourceWidth / (2 * targetWidth)), and the
// row likewise. Opaque pictures come out as 32-bit RGB, others as
// premultiplied ARGB, the formats Qt's raster engine copies without
// converting.
namespace PixelStretch {

// `source` stretched to `target` into `result`, a null picture for a null
// source or an empty target. The pixel buffer of `result` is reused when it
// is already of that size and format and not shared, so that a picture shown
// again and again costs no allocation.
void stretchInto(const QImage& source, QSize target, QImage& result);

// Writes the part `area` of `source` stretched to `target` (area in the
// target's pixels) straight into `destination`, the target's top-left pixel
// falling on `origin`; the same pixels stretchInto() gives, without a picture
// in between. `source` must be 32-bit RGB and `destination` 32-bit RGB or
// premultiplied ARGB, not shared, and holding the whole area; anything else
// draws nothing and returns false.
bool stretchAreaInto(const QImage& source, QSize target, const QRect& area, QImage& destination,
                     QPoint origin);

} // namespace PixelStretch
