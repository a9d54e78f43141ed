// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <span>

// The marker's place for every frame of every path: the left and top edge of
// its 12 x 18 box in the client coordinates of the path panel. Entry k of row j
// belongs to frame k of path j. The table is the one source of these places for
// both the program and the picture renderer, which renders frame k for the
// parameter under entry k; it holds no logic beyond lookup.
struct MarkerPosition
{
    int Left;
    int Top;

    friend constexpr bool operator==(MarkerPosition, MarkerPosition) = default;
};

namespace PointTrack {

inline constexpr std::size_t PathCount = 4;

// Frames per path, in path order 1 to 4.
inline constexpr std::array<std::size_t, PathCount> FrameCounts{67, 50, 62, 83};

// The row of path index `path` (0 to 3). An index out of range gives an empty row.
std::span<const MarkerPosition> row(int path);

// The entry for frame `frame` of path index `path`, or nullptr when the row has
// no such entry.
const MarkerPosition* entry(int path, int frame);

} // namespace PointTrack
