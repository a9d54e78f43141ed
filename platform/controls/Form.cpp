// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Form.h"

#include "platform/controls/DesktopEntryLink.h"
#include "platform/controls/FormAccessible.h"
#include "platform/controls/Timer.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QShortcut>

Form::Form(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    FormAccessible::install();
    // close() asks the window with a close event, the road the close box takes.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setContext(Qt::WindowShortcut);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void Form::setBackgroundColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(true);
}

void Form::resizeEvent(QResizeEvent* event)
{
    const QSize allowed = event->size().boundedTo(maximumSize());
    if (allowed != event->size())
        resize(allowed);
    QWidget::resizeEvent(event);
}

void Form::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        DesktopEntryLink::tag(*this);
    QWidget::showEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    for (Timer* timer : findChildren<Timer*>())
        timer->setEnabled(false);
    setUpdatesEnabled(false);
}
