// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// What a shown top-level window has on screen, in device pixels, as the
// window system shows it: on the offscreen platform its backing store as the
// last paint left it, on Windows the window's own pixels. (Under Wine, a
// Windows backing store's memory lacks what the controls' visual styles
// draw through its device context; the window's pixels have it.)
inline QImage screenImage(QWidget& window)
{
    QScreen* screen = window.screen();
    if (!screen)
        return {};
    QImage image = screen->grabWindow(window.winId()).toImage();
    image.setDevicePixelRatio(window.devicePixelRatio());
    return image;
}
