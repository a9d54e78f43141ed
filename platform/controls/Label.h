// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A one-line, left-aligned text with no background of its own. It sizes
// itself to its text in its own font whenever either changes, keeping its left
// and top edge: as wide as the text's advance and as high as the font's line
// (ascent plus descent).
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setTextFont(const QFont& font);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void fitToText();
};
