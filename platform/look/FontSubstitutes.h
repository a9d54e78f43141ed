// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window is described in fonts of the Windows desktop. Where those are
// missing, free fonts stand in for them: metric-compatible ones where they
// exist, so that text keeps its width.
namespace FontSubstitutes {

// Registers the stand-ins with Qt's font matching for every family that the
// system does not have itself:
// "Tahoma" -> "Liberation Sans" (the same width class as Tahoma),
// "Times New Roman" -> "Liberation Serif" (metric-compatible),
// "Comic Sans MS" -> "Comfortaa" (a rounded informal face that, unlike the
// free Comic Sans remakes, covers the Cyrillic of the heading).
void install();

} // namespace FontSubstitutes
