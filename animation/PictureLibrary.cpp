#include "PictureLibrary.h"

#include "FramePack.h"
#include "FrameSequence.h"
#include "PointTrack.h"

#include <QByteArray>
#include <QResource>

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
    const QString path = m_root + QStringLiteral("/frames.pack");
    const QResource resource(path);
    if (!resource.isValid())
        missing(path);
    // The pack is stored uncompressed, so it is read where it lies in the
    // executable; a compressed one would first be inflated into a copy.
    QByteArray inflated;
    std::span<const std::uint8_t> bytes;
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        bytes = {reinterpret_cast<const std::uint8_t*>(resource.data()),
                 static_cast<std::size_t>(resource.size())};
    } else {
        inflated = resource.uncompressedData();
        bytes = {reinterpret_cast<const std::uint8_t*>(inflated.constData()),
                 static_cast<std::size_t>(inflated.size())};
    }

    const FramePack::Reader pack(bytes);
    const bool fitsTrack = pack.width() == FrameSequence::FrameWidth
        && pack.height() == FrameSequence::FrameHeight
        && pack.sequenceCount() == static_cast<int>(sequences.size());
    if (!fitsTrack)
        throw std::runtime_error("The built-in pictures are damaged");
    std::vector<std::uint32_t*> blocks;
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        const int frames = pack.frameCount(static_cast<int>(s));
        if (s < PointTrack::FrameCounts.size()
            && frames != static_cast<int>(PointTrack::FrameCounts[s]))
            throw std::runtime_error("The built-in pictures are damaged");
        blocks.push_back(sequences[s]->allocate(frames));
    }
    pack.decodeAll(blocks);
}

QImage PictureLibrary::pathPicture() const
{
    return image(QStringLiteral("path-picture.png"));
}

QImage PictureLibrary::glyph(const QString& buttonName) const
{
    return image(QStringLiteral("glyphs/%1.png").arg(buttonName));
}

QImage PictureLibrary::image(const QString& relativePath) const
{
    const QString path = m_root + QLatin1Char('/') + relativePath;
    QImage picture(path);
    if (picture.isNull())
        missing(path);
    return picture;
}
