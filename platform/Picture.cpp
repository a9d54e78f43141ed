#include "Picture.h"

#include "NearestStretch.h"

#include <QPainter>

#include <cmath>

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::setStretch(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    m_shown = {};
    update();
}

void Picture::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    m_shown = {};
    update();
}

void Picture::clearPicture()
{
    setPicture({});
}

const QImage& Picture::shownImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize logical = m_stretch ? size() : m_picture.size();
    const QSize device(static_cast<int>(std::lround(logical.width() * ratio)),
                       static_cast<int>(std::lround(logical.height() * ratio)));
    if (m_shown.isNull() || m_shown.size() != device) {
        m_shown = device == m_picture.size() ? m_picture : stretchNearest(m_picture, device);
        m_shown.setDevicePixelRatio(ratio);
    }
    return m_shown;
}

void Picture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), shownImage());
}
