// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPushButton>

// A push button that shows a small picture, its glyph, to the left of its
// caption, GlyphSpacing pixels apart; glyph and caption together are centred
// across the button and each is centred vertically on its own. Pixels of the
// glyph that have the colour of its bottom-left pixel are not drawn, so the
// button face shows through them. The glyph is drawn at its own size, never
// rescaled but by the window's whole scale factor, pixel for pixel.
//
// Return and keypad Enter click the focused button as Space does.
class GlyphButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int GlyphSpacing = 4;

    explicit GlyphButton(QWidget* parent = nullptr);

    void setGlyph(const QImage& glyph);
    // The window's whole scale factor: the glyph is drawn that many times
    // larger, each of its pixels a square block, and set apart that much more.
    void setScale(int scale);
    // The glyph as drawn: its transparent colour turned into transparency.
    const QImage& glyph() const { return m_glyph; }

    // Where the glyph and the caption are drawn, in button coordinates.
    QRect glyphRect() const;
    QRect captionRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int spacing() const;

    QImage m_source;
    QImage m_glyph;
    int m_scale = 1;
};

// The glyph with every pixel of its bottom-left pixel's colour made fully
// transparent.
QImage keyedOnBottomLeft(const QImage& glyph);
