// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/look/DesktopStyle.h"

#include "platform/look/ScalePolicy.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

namespace {

QStyle* createControlStyle()
{
    if (QStyle* style = QStyleFactory::create(DesktopStyle::controlStyleName()))
        return style;
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

} // namespace

DesktopStyle::DesktopStyle() : QProxyStyle(createControlStyle()) {}

QString DesktopStyle::controlStyleName()
{
    return QStringLiteral(TRELVANE_CONTROL_STYLE);
}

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

void DesktopStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // No fading from one state to the next (the Windows style animates a
    // hovered or checked control where Windows' client-area animation is
    // on): every paint of a control shows its state itself, so the window
    // on screen is always the window painted afresh.
    widget->setProperty("_q_no_animation", true);
    // Windows' visual styles give a tooltip the theme's text colour on a
    // palette of its own; it keeps the fixed one, as every other widget.
    if (widget->inherits("QTipLabel"))
        widget->setPalette(QApplication::palette());
}
