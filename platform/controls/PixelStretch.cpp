// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/PixelStretch.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace PixelStretch {
namespace {

// The source index under the centre of each target index, in integers so
// that no rounding can move a sample.
std::vector<int> computeSourceIndices(int sourceLength, int targetLength)
{
    std::vector<int> indices(static_cast<std::size_t>(targetLength));
    for (int t = 0; t < targetLength; ++t) {
        const long long numerator = (2LL * t + 1) * sourceLength;
        indices[static_cast<std::size_t>(t)] = static_cast<int>(numerator / (2LL * targetLength));
    }
    return indices;
}

// The source column under each target column and the source row under each
// target row.
struct Indices
{
    QSize source;
    QSize target;
    std::vector<int> columns;
    std::vector<int> rows;
};

// The same few stretches are asked for at every paint (a frame's, the path
// picture's), and making their tables costs more than a small stretch
// itself, so the last ones made are kept.
const Indices& indicesFor(QSize source, QSize target)
{
    constexpr std::size_t Kept = 4;
    thread_local std::array<Indices, Kept> kept;
    thread_local std::size_t nextToReplace = 0;
    for (const Indices& indices : kept) {
        if (indices.source == source && indices.target == target)
            return indices;
    }
    Indices& indices = kept[nextToReplace];
    nextToReplace = (nextToReplace + 1) % Kept;
    indices = {source, target, computeSourceIndices(source.width(), target.width()),
               computeSourceIndices(source.height(), target.height())};
    return indices;
}

// Writes `area` of `source` stretched to `target` into `destination`, with
// the target's top-left pixel at `origin`; the caller has checked that both
// are 32 bits a pixel and that the area fits.
void stretchRows(const QImage& source, QSize target, const QRect& area, QImage& destination,
                 QPoint origin)
{
    const Indices& indices = indicesFor(source.size(), target);
    const auto rowBytes = static_cast<std::size_t>(area.width()) * sizeof(std::uint32_t);
    uchar* const first = destination.bits();
    const qsizetype stride = destination.bytesPerLine();
    int previousRow = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* to = reinterpret_cast<std::uint32_t*>(first + (origin.y() + y) * stride) + origin.x()
            + area.left();
        const int row = indices.rows[static_cast<std::size_t>(y)];
        if (row == previousRow) {
            // A row that repeats the one above is one copy, not a resampling.
            std::memcpy(to, reinterpret_cast<const uchar*>(to) - stride, rowBytes);
            continue;
        }
        previousRow = row;
        const auto* from = reinterpret_cast<const std::uint32_t*>(source.constScanLine(row));
        for (int x = area.left(); x <= area.right(); ++x)
            *to++ = from[indices.columns[static_cast<std::size_t>(x)]];
    }
}

QImage::Format formatFor(const QImage& source)
{
    return source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

} // namespace

void stretchInto(const QImage& source, QSize target, QImage& result)
{
    if (source.isNull() || target.isEmpty()) {
        result = QImage();
        return;
    }
    const QImage::Format format = formatFor(source);
    const QImage pixels = source.format() == format ? source : source.convertToFormat(format);
    if (pixels.size() == target) {
        result = pixels;
        return;
    }
    if (result.size() != target || result.format() != format || !result.isDetached())
        result = QImage(target, format);
    if (result.isNull())
        return;

    stretchRows(pixels, target, QRect(QPoint(0, 0), target), result, QPoint(0, 0));
}

bool stretchAreaInto(const QImage& source, QSize target, const QRect& area, QImage& destination,
                     QPoint origin)
{
    const bool formatsFit = source.format() == QImage::Format_RGB32
        && (destination.format() == QImage::Format_RGB32
            || destination.format() == QImage::Format_ARGB32_Premultiplied);
    const QRect clipped = area & QRect(QPoint(0, 0), target);
    if (!formatsFit || target.isEmpty() || !destination.isDetached()
        || !destination.rect().contains(clipped.translated(origin)))
        return false;
    if (clipped.isEmpty())
        return true;

    stretchRows(source, target, clipped, destination, origin);
    return true;
}

} // namespace PixelStretch
