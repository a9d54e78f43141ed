// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Picture.h"

#include "platform/controls/PixelStretch.h"

#include <QPaintEngine>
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
    const QSize device = deviceSize(scaleX, scaleY);
    if (!m_shownCurrent || m_shown.size() != device) {
        PixelStretch::stretchInto(m_picture, device, m_shown);
        m_shownCurrent = true;
    }
    return m_shown;
}

QSize Picture::deviceSize(qreal scaleX, qreal scaleY) const
{
    const QSize logical = m_stretch ? size() : m_picture.size();
    // Whole device pixels; at a fractional scale the edge pixel is covered
    // rather than left unpainted.
    return {static_cast<int>(std::ceil(logical.width() * scaleX - Tolerance)),
            static_cast<int>(std::ceil(logical.height() * scaleY - Tolerance))};
}

QRect Picture::toDevicePixels(const QRect& area, qreal scaleX, qreal scaleY)
{
    return QRectF(area.x() * scaleX, area.y() * scaleY, area.width() * scaleX,
                  area.height() * scaleY)
        .toAlignedRect();
}

bool Picture::stretchStraightIn(QPainter& painter, const QRegion& exposed, qreal scaleX,
                                qreal scaleY)
{
    // Painting into an image, as into the window's backing store, an opaque
    // picture is stretched straight into it: one pass over the exposed
    // pixels and no picture in between.
    auto* target = dynamic_cast<QImage*>(painter.paintEngine()->paintDevice());
    if (!target || m_picture.format() != QImage::Format_RGB32)
        return false;
    const QPointF originF = painter.deviceTransform().map(QPointF(0, 0));
    const QPoint origin = originF.toPoint();
    if (QPointF(origin) != originF)
        return false;
    const QSize device = deviceSize(scaleX, scaleY);
    QRegion wanted;
    for (const QRect& area : exposed)
        wanted += toDevicePixels(area, scaleX, scaleY);
    wanted &= QRect(QPoint(0, 0), device);
    const QRegion systemClip = painter.paintEngine()->systemClip();
    if (!systemClip.isEmpty())
        wanted &= systemClip.translated(-origin);
    for (const QRect& area : wanted) {
        if (!PixelStretch::stretchAreaInto(m_picture, device, area, *target, origin))
            return false;
    }
    return true;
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
    if (stretchStraightIn(painter, event->region(), scaleX, scaleY))
        return;
    const QImage& shown = shownAt(scaleX, scaleY);
    if (shown.isNull())
        return;
    // From here on one unit is one device pixel, so that drawing the
    // stretched picture is a plain copy.
    painter.setWorldTransform(QTransform::fromScale(1 / scaleX, 1 / scaleY), true);
    for (const QRect& exposed : event->region()) {
        const QRect area = toDevicePixels(exposed, scaleX, scaleY) & shown.rect();
        if (!area.isEmpty())
            painter.drawImage(area.topLeft(), shown, area);
    }
}
