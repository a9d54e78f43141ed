#include "platform/Picture.h"

#include <QPainter>

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::setStretch(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    update();
}

void Picture::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    update();
}

void Picture::clearPicture()
{
    setPicture({});
}

void Picture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // Qt's raster engine samples each target pixel's centre when it does not
    // smooth, which is the rule this control promises.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(m_stretch ? rect() : QRect(QPoint(0, 0), m_picture.size()), m_picture);
}
