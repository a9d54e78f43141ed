// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Rgb.h"

#include <vector>

// A rectangle of opaque pixels stored row by row from the top, x to the right
// and y downward. It only holds pixels; writing them to a file is the
// renderer tool's business.
class RgbImage
{
public:
    RgbImage() = default;
    RgbImage(int width, int height, Rgb fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }

    Rgb pixel(int x, int y) const { return m_pixels[index(x, y)]; }
    void setPixel(int x, int y, Rgb colour) { m_pixels[index(x, y)] = colour; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    const std::vector<Rgb>& pixels() const { return m_pixels; }

    friend bool operator==(const RgbImage&, const RgbImage&) = default;

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)
            + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb> m_pixels;
};
