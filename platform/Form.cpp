/*
 * Sets the window's frame buttons through window flags, fills its background from the palette and
 * holds resizes to the maximum size.
 */
#include "platform/Form.h"

#include <QResizeEvent>

Form::Form(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{}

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
    // The corrected size brings another resize event, which then passes this test.
    if (allowed != event->size())
        resize(allowed);
    QWidget::resizeEvent(event);
}
