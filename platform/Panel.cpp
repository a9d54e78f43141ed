#include "platform/Panel.h"

#include "platform/SystemColours.h"

#include <QPainter>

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

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QRect ring = rect();
        for (int i = 0; i < Panel::BevelWidth; ++i) {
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

QRect Panel::clientAlignedRect() const
{
    // From the panel's own size: the client is laid out only when shown.
    const int inset = BorderWidth + BevelWidth;
    return {BevelWidth, BevelWidth, width() - 2 * inset, height() - 2 * inset};
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrameRing(painter, rect(), SystemColours::ButtonShadow, SystemColours::ButtonShadow);
    drawFrameRing(painter, rect().adjusted(1, 1, -1, -1), SystemColours::ButtonFace,
                  SystemColours::ButtonFace);
}

void Panel::resizeEvent(QResizeEvent*)
{
    m_client->setGeometry(rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth));
}
