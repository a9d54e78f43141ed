// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/DigitFont.h"

#include <array>
#include <string_view>

namespace DigitFont {
namespace {

using Glyph = std::array<std::string_view, CellHeight>;

// '#' marks a set pixel. The one is narrower, as in most faces, and keeps its
// stem in the middle of its five columns.
constexpr std::array<Glyph, 10> Glyphs{{
    {".####.", "#....#", "#...##", "#..#.#", "#.#..#", "##...#", "#....#", ".####."},
    {"..#...", ".##...", "#.#...", "..#...", "..#...", "..#...", "..#...", "#####."},
    {".####.", "#....#", ".....#", "....#.", "...#..", "..#...", ".#....", "######"},
    {".####.", "#....#", ".....#", "..###.", ".....#", ".....#", "#....#", ".####."},
    {"....#.", "...##.", "..#.#.", ".#..#.", "#...#.", "######", "....#.", "....#."},
    {"######", "#.....", "#####.", ".....#", ".....#", ".....#", "#....#", ".####."},
    {"..###.", ".#....", "#.....", "#####.", "#....#", "#....#", "#....#", ".####."},
    {"######", ".....#", "....#.", "...#..", "..#...", "..#...", ".#....", ".#...."},
    {".####.", "#....#", "#....#", ".####.", "#....#", "#....#", "#....#", ".####."},
    {".####.", "#....#", "#....#", "#....#", ".#####", ".....#", "....#.", ".###.."},
}};

} // namespace

// Collects the '#' positions of the digit's cell, shifted by `topLeft`, from top to bottom and
// left to right within a row. Digit 1 at (10, 20) begins with (12, 20), as its first row is
// "..#...". Nothing is clipped to a picture here.
std::vector<Pixel> pixels(int digit, Pixel topLeft)
{
    std::vector<Pixel> result;
    // Has to come before the look-up: the cast would turn -1 into a huge index, and operator[] of
    // std::array need not check it.
    if (digit < 0 || digit > 9)
        return result;
    const Glyph& glyph = Glyphs[static_cast<std::size_t>(digit)];
    for (int row = 0; row < CellHeight; ++row) {
        for (int column = 0; column < CellWidth; ++column) {
            // Each row string must hold CellWidth characters, as the Glyph type fixes only the
            // number of rows.
            if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#')
                result.push_back({topLeft.X + column, topLeft.Y + row});
        }
    }
    return result;
}

} // namespace DigitFont
