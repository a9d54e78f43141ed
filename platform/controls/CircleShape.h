// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The marker: a circle in a box, drawn pixel by pixel so that it is the same
// on every platform. Its bounding square is Diameter pixels across, centred in
// the box (see circleRect()); a ring RingWidth pixels thick inside that square
// is drawn in the pen colour and the rest of the circle in the brush colour. Pixels of the
// box outside the circle are not painted, so what lies under it shows through.
class CircleShape : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Diameter = 11;
    static constexpr int RingWidth = 2;

    explicit CircleShape(QWidget* parent = nullptr);

    // The window's whole scale factor: each pixel of the circle is drawn as a
    // square block that many pixels across. Left and Top stay in the
    // unscaled layout's pixels, as the point track gives them.
    void setScale(int scale);
    int scale() const { return m_scale; }

    int Left() const { return x() / m_scale; }
    void setLeft(int left);
    int Top() const { return y() / m_scale; }
    void setTop(int top);
    // Left, then Top, in one move: the box goes straight to its new place, so
    // only its old and new boxes are repainted, never one at the new left
    // edge and the old top edge between them.
    void setLeftTop(int left, int top);

    void setPenColour(const QColor& colour);
    void setBrushColour(const QColor& colour);

    // The circle's bounding square inside the box, for the box's current size,
    // in the box's unscaled pixels.
    QRect circleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_pen{Qt::black};
    QColor m_brush{Qt::white};
    int m_scale = 1;
};
