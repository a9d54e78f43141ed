// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/GlyphButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

// Draws a push button's bevel, glyph, caption and focus frame, after turning the glyph's key
// colour transparent. setGlyph() keeps the keyed picture unscaled in m_source, and setScale()
// makes m_glyph from that, so a change of scale never starts from an already enlarged copy.
// glyphRect() places glyph, gap and caption as one centred run, captionRect() continues from its
// right edge, and paintEvent() draws at both.
QImage keyedOnBottomLeft(const QImage& glyph)
{
    if (glyph.isNull())
        return {};
    QImage keyed = glyph.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque here and in the comparison below, so only red, green and blue
    // decide: 0x00FF00FF and 0xFFFF00FF count as the same colour.
    const QRgb key = keyed.pixel(0, keyed.height() - 1) | 0xFF000000u;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
        }
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

GlyphButton::GlyphButton(QWidget* parent) : QPushButton(parent) {}

void GlyphButton::setGlyph(const QImage& glyph)
{
    m_source = keyedOnBottomLeft(glyph);
    // The factor stays the same; the call rebuilds m_glyph from the new source and asks for layout
    // and repaint.
    setScale(m_scale);
}

void GlyphButton::setScale(int scale)
{
    m_scale = std::max(scale, 1);
    // Fast transformation is nearest-neighbour: whole blocks at a whole factor.
    m_glyph = m_scale == 1 || m_source.isNull()
        ? m_source
        : m_source.scaled(m_source.size() * m_scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    updateGeometry();
    update();
}

int GlyphButton::spacing() const
{
    // The gap counts only between two things, so a glyph or a caption alone is centred exactly; at
    // scale 2 it is 8 pixels.
    return m_glyph.isNull() || text().isEmpty() ? 0 : GlyphSpacing * m_scale;
}

void GlyphButton::keyPressEvent(QKeyEvent* event)
{
    // On the program's home platform Enter clicks the focused button; the
    // keypad's Enter comes as Key_Enter. Held down, it clicks once, as Space.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A repeat is still accepted below, so it ends here and does not reach QPushButton.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QRect GlyphButton::glyphRect() const
{
    const int captionWidth = fontMetrics().horizontalAdvance(text());
    const int glyphWidth = m_glyph.width();
    // In a button 100 wide, a glyph of 16, a gap of 4 and a caption of 40 make 60, so the glyph
    // starts at 20 and the caption at 40.
    const int left = (width() - (glyphWidth + spacing() + captionWidth)) / 2;
    return {left, (height() - m_glyph.height()) / 2, glyphWidth, m_glyph.height()};
}

QRect GlyphButton::captionRect() const
{
    const QRect glyphArea = glyphRect();
    const QFontMetrics metrics = fontMetrics();
    const int captionHeight = metrics.height();
    // QRect::right() is the last column inside the rectangle, hence the 1; for a null glyph the
    // sum comes back to the glyph's left edge.
    return {glyphArea.right() + 1 + spacing(), (height() - captionHeight) / 2,
            metrics.horizontalAdvance(text()), captionHeight};
}

QSize GlyphButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {m_glyph.width() + spacing() + metrics.horizontalAdvance(text()) + 16,
            std::max(m_glyph.height(), metrics.height()) + 10};
}

void GlyphButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    // A pressed button shows its face one pixel down and to the right.
    const bool sunken = isDown();
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
    if (!m_glyph.isNull())
        painter.drawImage(glyphRect().topLeft() + shift, m_glyph);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(captionRect().translated(shift), Qt::AlignLeft | Qt::AlignVCenter, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
