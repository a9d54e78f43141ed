// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/CircleShape.h"

#include <QPainter>

#include <algorithm>

namespace {

enum class CirclePixel { Outside, Ring, Inside };

// Classifies pixel (column, row) of a square of `diameter` by the distance of
// the pixel's centre from the square's centre, in squared half-pixels so that
// the rule is exact in integers: inside the circle when the distance is at
// most diameter / 2, in the ring when it is also above diameter / 2 - ring.
CirclePixel classify(int column, int row, int diameter, int ring)
{
    const int dx = 2 * column + 1 - diameter;
    const int dy = 2 * row + 1 - diameter;
    const int distance2 = dx * dx + dy * dy;
    const int outer = diameter;
    const int inner = diameter - 2 * ring;
    if (distance2 > outer * outer)
        return CirclePixel::Outside;
    return distance2 > inner * inner ? CirclePixel::Ring : CirclePixel::Inside;
}

} // namespace

CircleShape::CircleShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CircleShape::setScale(int scale)
{
    m_scale = std::max(scale, 1);
    update();
}

void CircleShape::setLeft(int left)
{
    move(left * m_scale, y());
}

void CircleShape::setTop(int top)
{
    move(x(), top * m_scale);
}

void CircleShape::setLeftTop(int left, int top)
{
    move(left * m_scale, top * m_scale);
}

void CircleShape::setPenColour(const QColor& colour)
{
    m_pen = colour;
    update();
}

void CircleShape::setBrushColour(const QColor& colour)
{
    m_brush = colour;
    update();
}

QRect CircleShape::circleRect() const
{
    // Centred in the box with an odd spare pixel going before the circle: for
    // the 12 x 18 marker this is columns 1 to 11 and rows 4 to 14.
    const int spareX = width() / m_scale - Diameter;
    const int spareY = height() / m_scale - Diameter;
    return {spareX - spareX / 2, spareY - spareY / 2, Diameter, Diameter};
}

void CircleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect square = circleRect();
    for (int row = 0; row < Diameter; ++row) {
        for (int column = 0; column < Diameter; ++column) {
            const CirclePixel kind = classify(column, row, Diameter, RingWidth);
            if (kind == CirclePixel::Outside)
                continue;
            painter.fillRect((square.left() + column) * m_scale, (square.top() + row) * m_scale,
                             m_scale, m_scale, kind == CirclePixel::Ring ? m_pen : m_brush);
        }
    }
}
