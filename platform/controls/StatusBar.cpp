// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/StatusBar.h"

#include "platform/look/SystemColours.h"

#include <QEvent>
#include <QSizeGrip>

// The constructor, a new height and the parent's resize events, which arrive through an event
// filter on the parent, all place the bar through dock(), which works from the parent's current
// size and m_height.
StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    if (auto* grip = findChild<QSizeGrip*>()) {
        grip->setAccessibleName(QStringLiteral("Size grip"));
        grip->setAccessibleDescription(QStringLiteral("Drag it to resize the window"));
    }
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, SystemColours::ButtonFace);
    setPalette(colours);
    if (parent)
        parent->installEventFilter(this);
    dock();
}

void StatusBar::setDockedHeight(int height)
{
    m_height = height;
    dock();
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        dock();
    return QStatusBar::eventFilter(watched, event);
}

void StatusBar::dock()
{
    const auto* owner = parentWidget();
    if (!owner)
        return;
    // In a parent 300 pixels high, a height of 19 puts the top at 281.
    setGeometry(0, owner->height() - m_height, owner->width(), m_height);
}
