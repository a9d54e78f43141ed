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
// Windows' dialog font names, "MS Shell Dlg" and "MS Shell Dlg 2", which
// Qt gives tooltips and boxes, are aliases of Tahoma that name no font of
// their own; they take Tahoma's stand-in where Tahoma itself is missing (a
// plain Wine prefix), and are left to Windows otherwise.
void install();

} // namespace FontSubstitutes
