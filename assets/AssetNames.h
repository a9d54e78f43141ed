// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

// The relative file names of the rendered pictures inside the assets folder
// (and inside the program's embedded picture folder), shared by the renderer
// that writes them, the packer and the picture loader that read them, and the
// tests.
namespace AssetNames {

inline constexpr const char* PathPicture = "path-picture.png";
inline constexpr const char* FramePack = "frames.pack";

// "frames/path<j+1>/frame<kkk>.png" for path index j and frame k.
inline std::string frame(int path, int frame)
{
    char name[48];
    std::snprintf(name, sizeof name, "frames/path%d/frame%03d.png", path + 1, frame);
    return name;
}

// "glyphs/<button>.png", e.g. glyph("BPlay").
inline std::string glyph(const std::string& button)
{
    return "glyphs/" + button + ".png";
}

// "icon/trelvane-<size>.png".
inline std::string icon(int size)
{
    return "icon/trelvane-" + std::to_string(size) + ".png";
}

} // namespace AssetNames
