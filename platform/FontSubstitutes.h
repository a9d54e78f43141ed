#pragma once

#include <QString>

#include <span>

// The window is described in fonts of the Windows desktop. Where those are
// missing, free fonts stand in for them: metric-compatible ones where they
// exist, so that text keeps its width.
struct FontSubstitute
{
    const char* family;
    const char* standIn;
};

namespace FontSubstitutes {

// "Tahoma" -> "Liberation Sans" (the same width class as Tahoma),
// "Times New Roman" -> "Liberation Serif" (metric-compatible),
// "Comic Sans MS" -> "Comfortaa" (a rounded informal face that, unlike the
// free Comic Sans remakes, covers the Cyrillic of the heading).
std::span<const FontSubstitute> all();

// Registers the stand-ins with Qt's font matching for every family that the
// system does not have itself.
void install();

} // namespace FontSubstitutes
