// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProjectFacts.h"

#include <cstdio>
#include <string>

// The relative file names of the rendered pictures inside the assets folder
// (and inside the program's embedded picture folder), shared by the renderer
// that writes them, the packer and the picture loader that read them, and the
// tests. The single pictures' names are the build's (cmake/ProjectFacts.cmake).
namespace AssetNames {

inline constexpr const char* PathPicture = ProjectFacts::PathPicture;
inline constexpr const char* FramePack = ProjectFacts::FramePack;

// "frames/path<j+1>/frame<kkk>.png" for path index j and frame k.
inline std::string frame(int path, int frame)
{
    char name[48];
    std::snprintf(name, sizeof name, "frames/path%d/frame%03d.png", path + 1, frame);
    return name;
}

// A pattern of ProjectFacts with its "%1" filled in.
inline std::string filledIn(const char* pattern, const std::string& value)
{
    std::string name = pattern;
    return name.replace(name.find("%1"), 2, value);
}

// "glyphs/<button>.png", e.g. glyph("BPlay").
inline std::string glyph(const std::string& button)
{
    return filledIn(ProjectFacts::GlyphPicture, button);
}

// "icon/trelvane-<size>.png".
inline std::string icon(int size)
{
    return filledIn(ProjectFacts::IconPicture, std::to_string(size));
}

} // namespace AssetNames
