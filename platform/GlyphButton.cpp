/*
 * Draws a push button whose glyph and caption are centred together as one block. setGlyph stores a
 * copy with its background colour made transparent; glyphRect places the block and captionRect
 * continues from it, so painting uses both without a layout of its own.
 */
#include "platform/GlyphButton.h"

#include <QPainter>
#include <QStyleOptionButton>

QImage keyedOnBottomLeft(const QImage& glyph)
{
    if (glyph.isNull())
        return {};
    QImage keyed = glyph.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque on both sides of the comparison, so only the colour counts: with
    // key 0xFFFF00FF a pixel 0x80FF00FF is cleared too.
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
    m_glyph = keyedOnBottomLeft(glyph);
    updateGeometry();
    update();
}

QRect GlyphButton::glyphRect() const
{
    const int captionWidth = fontMetrics().horizontalAdvance(text());
    const int glyphWidth = m_glyph.width();
    // The gap exists only between a glyph and a caption; captionRect must use the same rule to
    // stay aligned.
    const int spacing = m_glyph.isNull() || text().isEmpty() ? 0 : GlyphSpacing;
    // With width 80, glyph 16, gap 4 and caption 30, left is (80 - 50) / 2 = 15 and the caption
    // starts at 35.
    const int left = (width() - (glyphWidth + spacing + captionWidth)) / 2;
    return {left, (height() - m_glyph.height()) / 2, glyphWidth, m_glyph.height()};
}

QRect GlyphButton::captionRect() const
{
    const QRect glyphArea = glyphRect();
    const int spacing = m_glyph.isNull() || text().isEmpty() ? 0 : GlyphSpacing;
    const QFontMetrics metrics = fontMetrics();
    const int captionHeight = metrics.height();
    // QRect::right() is the last column inside, hence the + 1. With no glyph the area has width 0
    // and the caption starts at its left edge.
    return {glyphArea.right() + 1 + spacing, (height() - captionHeight) / 2,
            metrics.horizontalAdvance(text()), captionHeight};
}

QSize GlyphButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {m_glyph.width() + GlyphSpacing + metrics.horizontalAdvance(text()) + 16,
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
