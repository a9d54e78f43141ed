// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The system colours the window is described in, fixed to the values of the
// classic Windows desktop colour scheme (its standard colours since Windows
// 7), so that the window looks the same on every desktop and its pixels can
// be tested. They are constants, so that the window's definition table can
// use them. Each is named after the system colour it stands for; the
// caption-bar text colour, the window's background, is white there.
namespace SystemColours {

inline constexpr QRgb CaptionText = 0xFFFFFFFF; // COLOR_CAPTIONTEXT
inline constexpr QRgb WindowText = 0xFF000000; // COLOR_WINDOWTEXT
inline constexpr QRgb Window = 0xFFFFFFFF; // COLOR_WINDOW: inside edit and list fields
inline constexpr QRgb ButtonFace = 0xFFF0F0F0; // COLOR_BTNFACE
inline constexpr QRgb ButtonText = 0xFF000000; // COLOR_BTNTEXT
inline constexpr QRgb ButtonShadow = 0xFFA0A0A0; // COLOR_BTNSHADOW
inline constexpr QRgb ButtonHighlight = 0xFFFFFFFF; // COLOR_BTNHIGHLIGHT
inline constexpr QRgb ButtonLight = 0xFFE3E3E3; // COLOR_3DLIGHT
inline constexpr QRgb ButtonDarkShadow = 0xFF696969; // COLOR_3DDKSHADOW
inline constexpr QRgb Highlight = 0xFF0078D7; // COLOR_HIGHLIGHT
inline constexpr QRgb HighlightText = 0xFFFFFFFF; // COLOR_HIGHLIGHTTEXT
inline constexpr QRgb GrayText = 0xFF6D6D6D; // COLOR_GRAYTEXT
inline constexpr QRgb HotLight = 0xFF0066CC; // COLOR_HOTLIGHT: links
inline constexpr QRgb InfoBackground = 0xFFFFFFE1; // COLOR_INFOBK: tooltips
inline constexpr QRgb InfoText = 0xFF000000; // COLOR_INFOTEXT

} // namespace SystemColours
