// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/FormMainDefinition.h"
#include "platform/controls/Panel.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The main window's geometry at scale 1, in its client area, read from the
// window's table: the benchmarks' bare windows stand where the program's
// window stands, and the tests and the desktop benchmark click where a user
// does.
namespace WindowTable {

// Where in the Repeat check box a click ticks it: the box sits at the left of
// the check box, the caption right of it.
constexpr QPoint RepeatBoxInCheckBox{6, 8};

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

inline QPoint repeatBox()
{
    return rectOf("CheckBoxRepeat").topLeft() + RepeatBoxInCheckBox;
}

// A point of the window's own ground, where a click reaches no control: the
// middle of the widest stretch of the client area's middle row that no
// component of the window covers.
inline QPoint ground()
{
    const QSize client = clientSize();
    const int y = client.height() / 2;
    int bestStart = 0;
    int bestLength = 0;
    int start = 0;
    for (int x = 0; x <= client.width(); ++x) {
        bool covered = x == client.width();
        for (const FormMainDefinition::Component& component : FormMainDefinition::components())
            covered = covered
                || (component.parent && *component.parent == '\0' && component.rect.contains(x, y));
        if (!covered)
            continue;
        if (x - start > bestLength) {
            bestStart = start;
            bestLength = x - start;
        }
        start = x + 1;
    }
    return {bestStart + bestLength / 2, y};
}

} // namespace WindowTable
