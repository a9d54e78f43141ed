// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A panel with a flat border outside its client area and a lowered bevel
// inside it, drawn from the outside in:
// - a border BorderWidth pixels wide on each side, in the flat edge style
//   (button shadow outside, button face inside);
// - inside the client area, a lowered bevel BevelWidth pixels wide: its top
//   and left edges in button shadow, its bottom and right edges in button
//   highlight, ring by ring as a 3D frame is drawn (the top-right and
//   bottom-left corner pixels of each ring belong to the lighter edge).
// Children go into client(), whose origin lies BorderWidth pixels inside the
// panel's outer edge; a child aligned to the client fills what the bevel leaves.
class Panel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BorderWidth = 2;
    static constexpr int BevelWidth = 4;

    explicit Panel(QWidget* parent = nullptr);

    QWidget* client() const { return m_client; }

    // The window's whole scale factor: border and bevel are that many times
    // wider.
    void setScale(int scale);
    int borderWidth() const { return BorderWidth * m_scale; }
    int bevelWidth() const { return BevelWidth * m_scale; }

    // The client-area rectangle a child aligned to the whole client fills.
    QRect clientAlignedRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_client;
    int m_scale = 1;
};
