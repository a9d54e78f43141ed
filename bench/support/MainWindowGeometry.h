// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/FormMainDefinition.h"
#include "platform/controls/Panel.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The main window's geometry at scale 1, in its client area, read from the
// window's table: the benchmarks' bare windows stand where the program's
// window stands, and the desktop benchmark clicks where a user does.
namespace MainWindowGeometry {

inline QSize clientSize()
{
    return FormMainDefinition::window().clientSize;
}

// A component that lies straight in the window.
inline QRect rectOf(const char* name)
{
    return FormMainDefinition::find(name)->rect;
}

// The frame display: the picture that fills the frame panel's client area,
// which begins past the panel's border.
inline QRect frameDisplay()
{
    const QPoint border(Panel::BorderWidth, Panel::BorderWidth);
    return FormMainDefinition::find("Image")->rect.translated(rectOf("Panel2").topLeft() + border);
}

} // namespace MainWindowGeometry
