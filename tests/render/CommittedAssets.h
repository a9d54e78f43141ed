// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/AssetNames.h"
#include "core/PointTrack.h"

#include <QImage>
#include <QString>

#include <map>
#include <string>

// The pictures committed in the source tree's assets folder, as the tests
// read them. Frames are decoded once per test process and kept.
namespace CommittedAssets {

inline QString path(const std::string& name)
{
    return QStringLiteral(TRELVANE_ASSETS_DIR "/") + QString::fromStdString(name);
}

inline QImage load(const std::string& name)
{
    return QImage(path(name));
}

inline const QImage& frame(int pathIndex, int frameIndex)
{
    static std::map<std::pair<int, int>, QImage> cache;
    auto found = cache.find({pathIndex, frameIndex});
    if (found == cache.end()) {
        const QImage image
            = load(AssetNames::frame(pathIndex, frameIndex)).convertToFormat(QImage::Format_RGB32);
        found = cache.emplace(std::pair{pathIndex, frameIndex}, image).first;
    }
    return found->second;
}

inline int frameCount(int pathIndex)
{
    return static_cast<int>(PointTrack::FrameCounts[static_cast<std::size_t>(pathIndex)]);
}

} // namespace CommittedAssets
