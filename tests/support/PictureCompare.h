// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Compares two pictures pixel by pixel (colour only) and describes the first
// difference, or returns nothing when they are the same size and colours.
inline std::optional<QString> firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) {
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y) & 0xFFFFFF;
            const QRgb pe = e.pixel(x, y) & 0xFFFFFF;
            if (pa != pe) {
                return QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(pa, 6, 16, QLatin1Char('0'))
                    .arg(pe, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return std::nullopt;
}

// QVERIFY2-style check that names the first differing pixel.
#define COMPARE_PICTURES(actual, expected)                                                         \
    do {                                                                                           \
        const auto difference = firstDifference((actual), (expected));                             \
        QVERIFY2(!difference, qPrintable(difference.value_or(QString())));                         \
    } while (false)
