// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PathArtwork.h"

#include <array>

namespace PathArtwork {
namespace {

// Path 1: straight down column 100 (the negative imaginary axis).
constexpr std::array<PicturePoint, 2> Line1{{{100, 100}, {100, 188}}};

// Path 2: straight right along row 100 (the positive real axis).
constexpr std::array<PicturePoint, 2> Line2{{{100, 100}, {164, 100}}};

// Path 3: from outside the locus at the upper right, left and a little down
// to its lowest point (150, 69), up to the left into the locus and then almost
// straight up beside the right edge of the top bulb.
constexpr std::array<PicturePoint, 12> Line3{{
    {167, 63},
    {159, 67.2},
    {150, 69.3},
    {143, 67.6},
    {135.5, 65.2},
    {128, 60},
    {122.5, 54},
    {119.8, 48},
    {119, 40},
    {119.5, 30},
    {121, 22},
    {122, 12},
}};

// Path 4: up the left edge of the body, right along the top of the upper lobe
// to the neck at (100, 49), then back to the left and clockwise round the left
// half of the top bulb to just inside its top.
constexpr std::array<PicturePoint, 32> Line4{{
    {64, 101},    {61, 99.3},   {57, 96.6},   {53.3, 91.6}, {50.3, 88.2}, {48.6, 84.2},
    {47.2, 80.3}, {46.3, 75},   {46.2, 70},   {46.7, 65},   {49, 61.3},   {53.5, 58.3},
    {58.3, 56.3}, {64, 54.7},   {70, 52.8},   {76.3, 51.3}, {82.5, 50},   {88.5, 49.3},
    {95, 49.2},   {100, 48.4},  {97.2, 47.2}, {91, 45.1},   {86.8, 43.1}, {84, 39},
    {82.6, 36},   {83.3, 32.6}, {84.7, 29.2}, {86.5, 26.5}, {89.5, 24.4}, {94, 24},
    {97.5, 25.3}, {100, 28},
}};

} // namespace

Path path(int path)
{
    switch (path) {
    case 0:
        return {Line1, {{{100, 188}, {96.5, 182}, {103.5, 182}}}, {}, 1, {110, 183}};
    case 1:
        return {Line2, {{{164, 100}, {158, 96.5}, {158, 103.5}}}, {}, 2, {157, 111}};
    case 2:
        return {Line3, {{{122, 12}, {118.5, 18}, {125.5, 18}}}, {}, 3, {133, 39}};
    case 3:
        return {Line4,
                {{{101.4, 28.6}, {96.6, 26}, {97.4, 29.4}}},
                {{{91, 49}, {87, 46}, {87, 52}}},
                4,
                {61, 39}};
    default:
        return {};
    }
}

} // namespace PathArtwork
