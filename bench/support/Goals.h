// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program aims at, each beside a reference measured in the same
// run: the bare window (a plain QWidget of the same size made the same
// way), the bare redrawing window (the same, redrawing a 288x288 picture at
// every tick) and the frames' write (the 41.9 MB of frames put into fresh
// memory, which the program does before its window exists). Beyond those
// floors the program's own work is the part that could be made smaller.
namespace Goals {

// Start-up, to the map and to the first paint: the bare window's, plus the
// frames' write measured in the same run and 10 ms for building the 27
// components and reading the pictures.
inline constexpr double StartupAboveFramesWriteMs = 10.0;

// Peak resident memory: the bare window's, plus the 41.9 MB of frames and
// the text rendering (FreeType, HarfBuzz, the fonts and their caches, about
// 4.5 MB) and the rest of Qt's code that the controls use.
inline constexpr double PeakAboveBareMb = 48.0;

// Playing at 10 ms: the bare redrawing window's CPU, plus what the marker,
// the second picture and the status texts add.
inline constexpr double PlayingCpuAboveBarePercent = 2.0;

// One shown frame with its repaint: the bare repaint of a ready 288x288
// picture, plus the copy of 200x200 pixels and their stretch.
inline constexpr double ShowFrameAboveBareMs = 0.05;

} // namespace Goals
