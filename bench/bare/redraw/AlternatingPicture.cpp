// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bare/redraw/AlternatingPicture.h"

#include <QPainter>

namespace {

// A picture with some structure, so that nothing downstream can take it for
// a flat colour.
QImage patternPicture(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x ^ y) % 256);
    }
    return picture;
}

} // namespace

AlternatingPicture::AlternatingPicture(QWidget* parent, int side) : QWidget(parent)
{
    setFixedSize(side, side);
    // Every pixel is painted, so nothing behind it needs painting first; the
    // program's frame display is opaque in the same way.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pictures[0] = patternPicture(side);
    m_pictures[1] = m_pictures[0];
    m_pictures[1].invertPixels();
}

void AlternatingPicture::showOther()
{
    m_shown = 1 - m_shown;
    update();
}

void AlternatingPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_pictures[m_shown]);
}
