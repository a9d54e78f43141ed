// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The plain look used where the Windows one is not available: Fusion, with
// the check box and option items measured as on the Windows desktop (a 13-pixel
// indicator, 4 pixels from its caption), so that captions fit the stored
// control sizes. Those sizes grow with the window's whole scale factor.
class DesktopStyle : public QProxyStyle
{
    Q_OBJECT

public:
    DesktopStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
