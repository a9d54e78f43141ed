#pragma once

#include <string>

// The relative file names of the rendered pictures inside the assets folder,
// shared by the renderer that writes them and the tests that read them.
namespace AssetNames {

// "frames/path<j+1>/frame<kkk>.png" for path index j and frame k.
std::string frame(int path, int frame);

inline constexpr const char* PathPicture = "path-picture.png";

// "glyphs/<button>.png", e.g. glyph("BPlay").
std::string glyph(const std::string& button);

// "icon/trelvane-<size>.png".
std::string icon(int size);

} // namespace AssetNames
