#include "platform/Picture.h"

#include "platform/PixelStretch.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// Below this a product of a size and a scale counts as whole.
constexpr qreal Tolerance = 1e-6;

} // namespace

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::setStretch(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    pictureChanged();
}

void Picture::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    pictureChanged();
}

void Picture::clearPicture()
{
    setPicture({});
}

void Picture::pictureChanged()
{
    // A stretched opaque picture covers the control, so Qt need not paint
    // what lies behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 m_stretch && !m_picture.isNull() && !m_picture.hasAlphaChannel());
    m_shownCurrent = false;
    // The stretched copy keeps its buffer for the next picture of its size,
    // unless it is the old picture itself, which must be let go.
    if (!m_shown.isDetached())
        m_shown = QImage();
    update();
}

const QImage& Picture::shownAt(qreal scaleX, qreal scaleY)
{
    const QSize logical = m_stretch ? size() : m_picture.size();
    // Whole device pixels; at a fractional scale the edge pixel is covered
    // rather than left unpainted.
    const QSize device(static_cast<int>(std::ceil(logical.width() * scaleX - Tolerance)),
                       static_cast<int>(std::ceil(logical.height() * scaleY - Tolerance)));
    if (!m_shownCurrent || m_shown.size() != device) {
        PixelStretch::stretchInto(m_picture, device, m_shown);
        m_shownCurrent = true;
    }
    return m_shown;
}

void Picture::paintEvent(QPaintEvent* event)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) {
        // Rotated or sheared (only ever by a caller's own painter): Qt's
        // sampling without smoothing is the same centre rule.
        painter.drawImage(m_stretch ? rect() : QRect(QPoint(0, 0), m_picture.size()), m_picture);
        return;
    }
    const qreal scaleX = toDevice.m11();
    const qreal scaleY = toDevice.m22();
    const QImage& shown = shownAt(scaleX, scaleY);
    if (shown.isNull())
        return;
    // From here on one unit is one device pixel, so that drawing the
    // stretched picture is a plain copy.
    painter.setWorldTransform(QTransform::fromScale(1 / scaleX, 1 / scaleY), true);
    for (const QRect& exposed : event->region()) {
        const QRectF scaled(exposed.x() * scaleX, exposed.y() * scaleY, exposed.width() * scaleX,
                            exposed.height() * scaleY);
        const QRect area = scaled.toAlignedRect() & shown.rect();
        if (!area.isEmpty())
            painter.drawImage(area.topLeft(), shown, area);
    }
}
