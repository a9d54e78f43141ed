// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The size of every animation frame in pixels: what the renderer draws, the
// packer packs and the frame display stretches to its 288 x 288 picture.
namespace FrameSize {

inline constexpr int Width = 200;
inline constexpr int Height = 200;

} // namespace FrameSize
