// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem/WindowDecoration.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// The title bar Qt 6.4 draws on Wayland (its "bradient" decoration), in
// pixels: a 3-pixel border on either side; left of the title the border, a
// gap, the 22-pixel icon and a gap; right of it a gap, three 18-pixel
// buttons 5 apart and an 8-pixel margin.
constexpr int SideBorder = 3;
constexpr int LeftOfTitle = SideBorder + 5 + 22 + 5;
constexpr int RightOfTitle = 5 + 3 * 18 + 2 * 5 + 8;
constexpr int TitlePixelSize = 14;

} // namespace

int WindowDecoration::leastWidthForTitle(const QString& title)
{
    // Whether Qt or the compositor (KWin) draws the bar is known only once
    // the window is shown, so the box is sized for Qt's bar on any Wayland
    // compositor; under a compositor's own bar it is a little wider than
    // it needs.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || title.isEmpty())
        return 0;
    // The title is drawn at 14 pixels and centred by the width it has in the
    // application's font, which Qt measures the first time it is drawn.
    QFont drawn = QGuiApplication::font();
    drawn.setPixelSize(TitlePixelSize);
    const qreal drawnWidth = QFontMetricsF(drawn).horizontalAdvance(title);
    const qreal centredWidth = QFontMetricsF(QGuiApplication::font()).horizontalAdvance(title);
    // A centred title clears the wider side when the bar is twice that
    // side, plus the title, wide; one centred by a narrower width than it
    // is drawn reaches that much further to the right.
    const qreal bar = 2 * std::max(LeftOfTitle, RightOfTitle) + drawnWidth
        + std::max<qreal>(0, drawnWidth - centredWidth);
    return static_cast<int>(std::ceil(bar)) - 2 * SideBorder;
}
