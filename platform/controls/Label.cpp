// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Label.h"

#include <QFontMetrics>

// Keeps a plain one-line text in a widget of just its size. Both setters end in fitToText(), which
// resizes to sizeHint(), measured in the current font.
Label::Label(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(false);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    fitToText();
}

void Label::setTextFont(const QFont& font)
{
    setFont(font);
    fitToText();
}

QSize Label::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // An empty text gives width 0 but keeps the line's height.
    return {metrics.horizontalAdvance(text()), metrics.height()};
}

void Label::fitToText()
{
    resize(sizeHint());
}
