// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/PictureLibrary.h"

#include "ProjectFacts.h"
#include "animation/FrameSequence.h"
#include "assets/AssetNames.h"
#include "core/FramePack.h"
#include "core/LargeBlock.h"
#include "core/PointTrack.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void missing(const QString& path)
{
    throw std::runtime_error(
        QStringLiteral("The built-in picture %1 could not be loaded").arg(path).toStdString());
}

} // namespace

PictureLibrary::PictureLibrary(QString root) : m_root(std::move(root)) {}

void PictureLibrary::loadFrames(std::span<FrameSequence* const> sequences) const
{
    const QString path = m_root + QLatin1Char('/') + QLatin1String(AssetNames::FramePack);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        missing(path);
    // The pack is stored uncompressed, so it is read where it lies in the
    // executable (or, for a folder on disk, through a mapping) without a copy.
    QByteArray copy;
    const uchar* data = file.map(0, file.size());
    if (!data) {
        copy = file.readAll();
        data = reinterpret_cast<const uchar*>(copy.constData());
    }
    const std::span<const std::uint8_t> bytes(data, static_cast<std::size_t>(file.size()));

    const FramePack::Reader pack(bytes);
    const bool fitsTrack = pack.width() == FrameSequence::FrameWidth
        && pack.height() == FrameSequence::FrameHeight
        && pack.sequenceCount() == static_cast<int>(sequences.size());
    if (!fitsTrack)
        throw std::runtime_error("The built-in pictures are damaged");
    // One block for all frames, whose pages are made in one pass.
    std::size_t pixels = 0;
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        const int frames = pack.frameCount(static_cast<int>(s));
        if (s < PointTrack::FrameCounts.size()
            && frames != static_cast<int>(PointTrack::FrameCounts[s]))
            throw std::runtime_error("The built-in pictures are damaged");
        pixels += static_cast<std::size_t>(frames) * FrameSequence::PixelsPerFrame;
    }
    const std::shared_ptr<void> block = LargeBlock::allocate(pixels * sizeof(std::uint32_t));
    std::vector<std::uint32_t*> starts;
    auto* next = static_cast<std::uint32_t*>(block.get());
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        starts.push_back(next);
        next += static_cast<std::size_t>(pack.frameCount(static_cast<int>(s)))
            * FrameSequence::PixelsPerFrame;
    }
    pack.decodeAll(starts);
    for (std::size_t s = 0; s < sequences.size(); ++s)
        sequences[s]->hold(block, starts[s], pack.frameCount(static_cast<int>(s)));
    // The pack is never read again.
    if (copy.isNull())
        LargeBlock::forget(data, bytes.size());
}

QImage PictureLibrary::pathPicture() const
{
    return image(QLatin1String(AssetNames::PathPicture));
}

QImage PictureLibrary::glyph(const QString& buttonName) const
{
    return image(QString::fromStdString(AssetNames::glyph(buttonName.toStdString())));
}

QIcon PictureLibrary::applicationIcon() const
{
    QIcon icon;
    for (const int size : ProjectFacts::WindowIconSizes)
        icon.addPixmap(QPixmap::fromImage(image(QString::fromStdString(AssetNames::icon(size)))));
    return icon;
}

QImage PictureLibrary::image(const QString& relativePath) const
{
    const QString path = m_root + QLatin1Char('/') + relativePath;
    // Every built-in picture is a PNG, which Qt reads itself. Guessing the
    // format would load every image format plugin installed, only to ask
    // each whether it reads PNG: time and memory at every start.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull())
        missing(path);
    return picture;
}
