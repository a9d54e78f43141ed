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

// `source` stretched to `target`; a null picture for a null source or an
// empty target.
QImage stretched(const QImage& source, QSize target);

// The same into `result`, whose pixel buffer is reused when it is already of
// that size and format and not shared, so that a picture shown again and
// again costs no allocation.
void stretchInto(const QImage& source, QSize target, QImage& result);

} // namespace PixelStretch
