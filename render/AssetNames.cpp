/*
 * Turns indices, button names and sizes into relative picture paths, by formatting alone.
 */
#include "render/AssetNames.h"

#include <cstdio>

namespace AssetNames {

std::string frame(int path, int frame)
{
    // Two ints of 11 characters each make a name of 43, plus the terminator.
    char name[48];
    std::snprintf(name, sizeof name, "frames/path%d/frame%03d.png", path + 1, frame);
    return name;
}

std::string glyph(const std::string& button)
{
    return "glyphs/" + button + ".png";
}

std::string icon(int size)
{
    return "icon/trelvane-" + std::to_string(size) + ".png";
}

} // namespace AssetNames
