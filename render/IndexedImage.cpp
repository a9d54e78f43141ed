// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/IndexedImage.h"

#include <algorithm>

// Builds palette and indices in a single pass over the pixels, stopping without a result at the
// first colour that no longer fits.
std::optional<IndexedImage> IndexedImage::fromRgb(const RgbImage& image)
{
    IndexedImage result;
    result.Width = image.width();
    result.Height = image.height();
    result.Indices.reserve(image.pixels().size());
    for (const Rgb colour : image.pixels()) {
        auto found = std::find(result.Palette.begin(), result.Palette.end(), colour);
        if (found == result.Palette.end()) {
            if (result.Palette.size() == PaletteSize)
                return std::nullopt;
            result.Palette.push_back(colour);
            // The insertion may have moved the palette's storage, so the old iterator cannot be
            // used for the index.
            found = result.Palette.end() - 1;
        }
        result.Indices.push_back(static_cast<std::uint8_t>(found - result.Palette.begin()));
    }
    // Padding waits until the search is over, because padded entries would count towards the
    // limit.
    result.Palette.resize(PaletteSize, Rgb{});
    return result;
}
