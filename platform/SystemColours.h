#pragma once

#include <QColor>

// The system colours the window is described in, fixed to the values of the
// classic desktop colour scheme so that the window looks the same on every
// desktop and its pixels can be tested. The caption-bar text colour, the
// window's background, is white there.
namespace SystemColours {

inline const QColor CaptionText{0xFF, 0xFF, 0xFF};
inline const QColor WindowText{0x00, 0x00, 0x00};
inline const QColor ButtonFace{0xF0, 0xF0, 0xF0};
inline const QColor ButtonShadow{0xA0, 0xA0, 0xA0};
inline const QColor ButtonHighlight{0xFF, 0xFF, 0xFF};

} // namespace SystemColours
