#pragma once

#include <QImage>
#include <QSize>

// Stretches a picture to `target` device pixels without smoothing: every
// target pixel takes the colour of the one source pixel under its centre,
// source x = floor((tx + 0.5) * sourceWidth / targetWidth), likewise for y.
// Done by hand rather than by QImage::scaled so that the sampling rule is
// fixed and the same on every platform.
QImage stretchNearest(const QImage& source, QSize target);
