// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/look/DesktopStyle.h"

#include "platform/look/ScalePolicy.h"

#include <QStyleFactory>

DesktopStyle::DesktopStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int DesktopStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 13 * ScalePolicy::factor();
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 4 * ScalePolicy::factor();
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}
