// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/RgbImage.h"

// Fills the picture with one colour, widening both dimensions before they are multiplied.
RgbImage::RgbImage(int width, int height, Rgb fill)
    : m_width(width),
      m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{}
