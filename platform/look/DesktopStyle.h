// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The controls' look: on Windows its own visual styles (Qt's windowsvista
// style, which draws the classic controls where visual styles are off, as in
// high contrast), elsewhere Fusion. Either way the check box and option
// items are measured as on the Windows desktop (a 13-pixel indicator, 4
// pixels from its caption), so that captions fit the stored control sizes.
// Those sizes grow with the window's whole scale factor.
class DesktopStyle : public QProxyStyle
{
    Q_OBJECT

public:
    DesktopStyle();

    // The name of the style under it, as QStyleFactory knows it.
    static QString controlStyleName();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
};
