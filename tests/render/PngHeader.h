// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// The storage format of a PNG file as its header chunk states it, which
// QImage hides once the file is decoded: bit depth per channel, colour type
// (2 truecolour, 3 palette, 6 truecolour with alpha) and palette size.
struct PngHeader
{
    int BitDepth = 0;
    int ColourType = 0;
    int PaletteEntries = 0;

    static std::optional<PngHeader> read(const QString& fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray data = file.readAll();
        // 8-byte signature, then the IHDR chunk: length, type, width, height,
        // bit depth, colour type.
        if (data.size() < 33 || data.mid(12, 4) != "IHDR")
            return std::nullopt;
        PngHeader header;
        header.BitDepth = static_cast<unsigned char>(data[24]);
        header.ColourType = static_cast<unsigned char>(data[25]);
        const qsizetype palette = data.indexOf("PLTE");
        if (palette >= 4) {
            const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
            const qsizetype length = (byte(palette - 4) << 24) | (byte(palette - 3) << 16)
                | (byte(palette - 2) << 8) | byte(palette - 1);
            header.PaletteEntries = static_cast<int>(length / 3);
        }
        return header;
    }
};
