// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include <cmath>
#include <limits>
#include <vector>

// The stretch a picture control must show: every target pixel takes the
// colour of the source pixel nearest to its centre. Found here by measuring
// rather than by the control's index formula, so that an error in that
// formula cannot pass: the reference that tests compare the screen with.

namespace NearestStretchDetail {

// The centre of target pixel t lies (t + 1/2) target pixels from the edge,
// which is (t + 1/2) * sourceLength / targetLength source pixels; of the
// source pixels' centres (s + 1/2) the nearest wins, and of two equally near
// the later, the pixel that the point on their shared edge belongs to. The
// point is exact where it falls on an edge, and elsewhere at least
// 1 / (2 targetLength) from one, so rounding cannot move it across.
inline int nearestSource(int t, int sourceLength, int targetLength)
{
    const double centre = (t + 0.5) * sourceLength / targetLength;
    int nearest = 0;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (int s = 0; s < sourceLength; ++s) {
        const double distance = std::abs(s + 0.5 - centre);
        if (distance <= nearestDistance) {
            nearest = s;
            nearestDistance = distance;
        }
    }
    return nearest;
}

inline std::vector<int> sourceIndices(int sourceLength, int targetLength)
{
    std::vector<int> indices(static_cast<std::size_t>(targetLength));
    for (int t = 0; t < targetLength; ++t)
        indices[static_cast<std::size_t>(t)] = nearestSource(t, sourceLength, targetLength);
    return indices;
}

} // namespace NearestStretchDetail

inline QImage stretchNearest(const QImage& source, QSize target)
{
    using NearestStretchDetail::sourceIndices;
    if (source.isNull() || target.isEmpty())
        return {};
    const QImage pixels = source.format() == QImage::Format_ARGB32_Premultiplied
            || source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
        ? source
        : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(target, pixels.format());
    const std::vector<int> columns = sourceIndices(pixels.width(), target.width());
    const std::vector<int> rows = sourceIndices(pixels.height(), target.height());
    for (int y = 0; y < target.height(); ++y) {
        const auto* from
            = reinterpret_cast<const QRgb*>(pixels.constScanLine(rows[std::size_t(y)]));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < target.width(); ++x)
            to[x] = from[columns[std::size_t(x)]];
    }
    return result;
}
