// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBackingStore>
#include <QImage>
#include <QWidget>

// What a shown top-level window has on screen: a copy of its backing store
// as the last paint left it, in device pixels. Qt's raster backing stores
// paint into an image; anything else gives a null image, which no picture
// matches.
inline QImage backingStoreImage(QWidget& window)
{
    QBackingStore* store = window.backingStore();
    auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    if (!image)
        return {};
    QImage copy = image->copy(QRect(QPoint(0, 0), window.size() * window.devicePixelRatio()));
    copy.setDevicePixelRatio(window.devicePixelRatio());
    return copy;
}
