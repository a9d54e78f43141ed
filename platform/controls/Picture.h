// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

// A picture control. It shows its picture at the picture's own size or, with
// Stretch on, scaled to the whole control without keeping proportions and
// without smoothing: every screen pixel takes the colour of the one picture
// pixel under its centre. The scaling is done in screen (device) pixels, so
// the picture stays sharp at any screen scale, and a paint that exposes only
// part of the control draws only that part. Painted into an image (the
// window's backing store), an opaque 32-bit picture is stretched straight
// into it; anywhere else it is stretched once per size into a picture of
// that many device pixels, which paints copy 1:1. An empty picture shows
// nothing: whatever lies behind the control shows through.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr);

    void setStretch(bool stretch);

    const QImage& picture() const { return m_picture; }
    void setPicture(QImage picture);
    void clearPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pictureChanged();
    QSize deviceSize(qreal scaleX, qreal scaleY) const;
    static QRect toDevicePixels(const QRect& area, qreal scaleX, qreal scaleY);
    bool stretchStraightIn(QPainter& painter, const QRegion& exposed, qreal scaleX, qreal scaleY);
    const QImage& shownAt(qreal scaleX, qreal scaleY);

    QImage m_picture;
    // m_picture as last painted, in device pixels; current while
    // m_shownCurrent holds.
    QImage m_shown;
    bool m_shownCurrent = false;
    bool m_stretch = false;
};
