// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// The stretch a picture control must show: every target pixel takes the
// colour of the one source pixel under its centre,
// source x = floor((tx + 0.5) * sourceWidth / targetWidth), likewise for y.
// Written out by hand as the reference that tests compare the screen with.

namespace NearestStretchDetail {

// Source index for each target index, by the centre rule, in integers.
inline std::vector<int> sourceIndices(int sourceLength, int targetLength)
{
    std::vector<int> indices(static_cast<std::size_t>(targetLength));
    for (int t = 0; t < targetLength; ++t) {
        const long long numerator = (2LL * t + 1) * sourceLength;
        indices[static_cast<std::size_t>(t)] = static_cast<int>(numerator / (2LL * targetLength));
    }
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
