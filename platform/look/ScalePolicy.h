// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QSize>

class QScreen;

// How large the window is drawn on a scaled screen. Whatever asks for the
// factor (the screen's logical DPI, Xft.dpi on X11, QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS), the window is scaled by one whole number: the one
// nearest to the factor asked for (halves round up), made smaller while the
// scaled window with its frame does not fit the screen's available area, and
// never below 1. A whole factor makes every layout pixel and every picture
// pixel a square block of screen pixels, so nothing blurs and the marker stays
// exact.
//
// A value from any source that is not a finite number above 0 and at most
// LargestFactor (NaN, 0, a negative, infinity, 1e9, Xft.dpi 1e300) is
// ignored, as if that source had not been set.
//
// Qt would apply an environment factor as it comes (1.25 as 1.25), so its own
// scaling is turned off before the application object exists, what the
// environment asked for is remembered, and the window is built from its layout
// scaled by the factor chosen here.
namespace ScalePolicy {

// What a window manager's frame is assumed to add around the client area
// when the window is fitted to the screen, in screen pixels: it is not known
// before the window is shown.
inline constexpr QMargins FrameAllowance{8, 32, 8, 8};

// The largest factor any source may ask for; 64 times the window is already
// 65408 pixels wide, beyond every screen made.
inline constexpr double LargestFactor = 64;

// Before the application object exists: remembers the environment's factors
// and keeps Qt from scaling on its own.
void takeOverFromQt();

// The factor asked for on `screen`: its entry in QT_SCREEN_SCALE_FACTORS (by
// name or by position) or else its logical DPI over 96, times
// QT_SCALE_FACTOR, as Qt would combine them.
double requestedFactor(const QScreen& screen);

// The policy itself: the whole factor for a window whose client area is
// `clientSize` at factor 1 on a screen whose available area is `available`.
// A request that is not usable (see above) gives 1.
int wholeFactor(double requested, QSize clientSize, QSize available);

// Chooses the factor for the program's window on `screen` (the primary
// screen when null) once and remembers it; later calls return it.
int choose(const QScreen* screen, QSize clientSize);

// The chosen factor; 1 until one is chosen.
int factor();

} // namespace ScalePolicy
