// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Panel.h"

#include "platform/look/SystemColours.h"

#include <QPainter>

#include <algorithm>

namespace {

// Draws one ring of width 1 of a 3D frame around `rect` (inclusive edges):
// the top row and left column in `topLeft`, then the right column and bottom
// row in `bottomRight`, which therefore own the two off-diagonal corners.
void drawFrameRing(QPainter& painter, const QRect& rect, const QColor& topLeft,
                   const QColor& bottomRight)
{
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, top)), topLeft);
    painter.fillRect(QRect(QPoint(left, top), QPoint(left, bottom - 1)), topLeft);
    painter.fillRect(QRect(QPoint(right, top), QPoint(right, bottom)), bottomRight);
    painter.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), bottomRight);
}

class PanelClient final : public QWidget
{
public:
    using QWidget::QWidget;

    int bevelWidth = Panel::BevelWidth;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QRect ring = rect();
        for (int i = 0; i < bevelWidth; ++i) {
            drawFrameRing(painter, ring, SystemColours::ButtonShadow,
                          SystemColours::ButtonHighlight);
            ring.adjust(1, 1, -1, -1);
        }
    }
};

} // namespace

Panel::Panel(QWidget* parent) : QWidget(parent), m_client(new PanelClient(this))
{
    m_client->setObjectName(QStringLiteral("client"));
}

void Panel::setScale(int scale)
{
    m_scale = std::max(scale, 1);
    static_cast<PanelClient*>(m_client)->bevelWidth = bevelWidth();
    resizeEvent(nullptr);
    update();
}

QRect Panel::clientAlignedRect() const
{
    // From the panel's own size: the client is laid out only when shown.
    const int inset = borderWidth() + bevelWidth();
    return {bevelWidth(), bevelWidth(), width() - 2 * inset, height() - 2 * inset};
}

void Panel::paintEvent(QPaintEvent*)
{
    // Each ring of the border is one scaled pixel: m_scale rings of width 1.
    QPainter painter(this);
    QRect ring = rect();
    for (const QRgb colour : {SystemColours::ButtonShadow, SystemColours::ButtonFace}) {
        for (int i = 0; i < m_scale; ++i) {
            drawFrameRing(painter, ring, colour, colour);
            ring.adjust(1, 1, -1, -1);
        }
    }
}

void Panel::resizeEvent(QResizeEvent*)
{
    const int border = borderWidth();
    m_client->setGeometry(rect().adjusted(border, border, -border, -border));
}
