// SPDX-License-Identifier: GPL-3.0-or-later
// trelvane-pack <assets folder> <output file>
//
// Packs the rendered frames of assets/frames/path1 .. path4 into the frame
// pack the program embeds (see core/FramePack.h). Runs at build time.

#include "assets/AssetNames.h"
#include "core/FramePack.h"
#include "core/FrameSize.h"
#include "core/PointTrack.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <exception>

namespace {

// Decodes each frame image into one flat vector of pixels, row after row, gathers the vectors by
// path and then by frame, and hands them all to FramePack::encode in a single call. An exception
// from reading, encoding or writing ends in main's one handler, which prints its message and
// returns 1. The output is opened only after encoding, so an unreadable frame leaves an earlier
// pack as it was.
FramePack::FramePixels readFrame(const QString& path)
{
    const QImage image(path);
    if (image.isNull())
        throw std::runtime_error("cannot read " + path.toStdString());
    // The cast to QRgb below needs 32 bits a pixel, whatever format the file was decoded to.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    FramePack::FramePixels pixels;
    pixels.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        pixels.insert(pixels.end(), line, line + rgb.width());
    }
    return pixels;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: trelvane-pack <assets folder> <output file>\n");
        return 2;
    }
    try {
        const QString assets = QString::fromLocal8Bit(argv[1]);
        std::vector<FramePack::SequencePixels> sequences;
        for (std::size_t path = 0; path < PointTrack::PathCount; ++path) {
            FramePack::SequencePixels frames;
            // Names and counts come from the same AssetNames::frame and PointTrack::FrameCounts
            // that the renderer's jobs use, so both tools agree on the files and their order.
            for (std::size_t k = 0; k < PointTrack::FrameCounts[path]; ++k) {
                const std::string name
                    = AssetNames::frame(static_cast<int>(path), static_cast<int>(k));
                frames.push_back(
                    readFrame(assets + QLatin1Char('/') + QString::fromStdString(name)));
            }
            sequences.push_back(std::move(frames));
        }
        const std::vector<std::uint8_t> pack
            = FramePack::encode(FrameSize::Width, FrameSize::Height, sequences);
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly)
            || out.write(reinterpret_cast<const char*>(pack.data()), qint64(pack.size()))
                != qint64(pack.size()))
            throw std::runtime_error("cannot write " + out.fileName().toStdString());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trelvane-pack: %s\n", error.what());
        return 1;
    }
}
