// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/IndexedImage.h"
#include "render/RgbImage.h"
#include "render/RgbaImage.h"

#include <string>

// Writes the renderer's pictures as PNG files through QImage, in the colour
// type each kind needs: 8-bit RGB for opaque pictures, an 8-bit palette for
// indexed ones, 8-bit RGBA for the icon. Folders on the way are created.
// Each function returns false when the file could not be written.
namespace PngFile {

bool write(const RgbImage& image, const std::string& fileName);
bool write(const IndexedImage& image, const std::string& fileName);
bool write(const RgbaImage& image, const std::string& fileName);

} // namespace PngFile
