// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ParameterPlanePicture.h"

#include "render/EscapeTime.h"
#include "render/GroundPalette.h"
#include "render/ParameterMapping.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ParameterPlanePicture {
namespace {

// The samples cover the picture and half a pixel beyond each edge, so that
// the filter below finds every sample it weighs, at the edges too.
constexpr int GridSize = (Size + 1) * SamplesPerAxis;

// Sample i lies at picture coordinate (i + 1/2) / S - 1: S samples per pixel,
// evenly spread and symmetric about the pixel's centre, starting half a pixel
// left of pixel 0. For S a power of two every such coordinate is exact in
// binary, so samples mirrored about column or row 100 give parameters of
// exactly opposite sign.
double sampleCoordinate(int i)
{
    return (2 * i + 1 - 2 * SamplesPerAxis) / (2.0 * SamplesPerAxis);
}

std::vector<Rgb> sampleGrid()
{
    std::vector<Rgb> grid;
    grid.reserve(static_cast<std::size_t>(GridSize) * GridSize);
    for (int j = 0; j < GridSize; ++j) {
        for (int i = 0; i < GridSize; ++i) {
            const Complex p
                = ParameterMapping::parameterAt({sampleCoordinate(i), sampleCoordinate(j)});
            grid.push_back(GroundPalette::colour(EscapeTime::count({}, p, IterationLimit)));
        }
    }
    return grid;
}

// Tent filter of radius one pixel: a sample d pixels from the pixel's centre
// weighs 1 - |d|. With S samples per pixel the offsets are odd multiples of
// 1/(2S), so the weights are the odd integers 1, 3, ..., 2S - 1 over 2S.
constexpr std::array<int, 2 * SamplesPerAxis> tentWeights()
{
    std::array<int, 2 * SamplesPerAxis> weights{};
    for (int k = 0; k < 2 * SamplesPerAxis; ++k) {
        const int twiceOffset = 2 * k + 1 - 2 * SamplesPerAxis; // in units of 1/(2S)
        weights[static_cast<std::size_t>(k)]
            = 2 * SamplesPerAxis - (twiceOffset < 0 ? -twiceOffset : twiceOffset);
    }
    return weights;
}

constexpr std::array<int, 2 * SamplesPerAxis> TentWeights = tentWeights();

Rgb filteredPixel(const std::vector<Rgb>& grid, int x, int y)
{
    // The window spans the pixel's own samples and half of each neighbour's.
    const int firstI = x * SamplesPerAxis;
    const int firstJ = y * SamplesPerAxis;
    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t weightSum = 0;
    for (int b = 0; b < 2 * SamplesPerAxis; ++b) {
        const std::size_t row = static_cast<std::size_t>(firstJ + b) * GridSize;
        for (int a = 0; a < 2 * SamplesPerAxis; ++a) {
            const std::int64_t weight = TentWeights[static_cast<std::size_t>(a)]
                * TentWeights[static_cast<std::size_t>(b)];
            const Rgb sample = grid[row + static_cast<std::size_t>(firstI + a)];
            red += weight * sample.Red;
            green += weight * sample.Green;
            weightSum += weight;
        }
    }
    const auto mean = [weightSum](std::int64_t sum) {
        return static_cast<std::uint8_t>((sum + weightSum / 2) / weightSum);
    };
    return {mean(red), mean(green), 0};
}

} // namespace

RgbImage renderGround()
{
    const std::vector<Rgb> grid = sampleGrid();
    RgbImage image(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x)
            image.setPixel(x, y, y == 0 ? TopLine : filteredPixel(grid, x, y));
    }
    return image;
}

} // namespace ParameterPlanePicture
