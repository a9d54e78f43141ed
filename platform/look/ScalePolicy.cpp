// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/look/ScalePolicy.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ScalePolicy {
namespace {

// What the environment asked for, read before Qt could see it.
struct Environment
{
    bool read = false;
    QByteArray scaleFactor; // QT_SCALE_FACTOR
    QByteArray screenScaleFactors; // QT_SCREEN_SCALE_FACTORS
    bool dpiScaling = true; // QT_ENABLE_HIGHDPI_SCALING not 0
};

Environment environment;
int chosen = 0;

// A factor the policy takes: a finite number above 0 and at most
// LargestFactor. Anything else (NaN, 0, a negative, infinity, 1e9) means
// nothing a screen could show, so it is ignored as if it were not set.
bool isUsable(double value)
{
    return std::isfinite(value) && value > 0 && value <= LargestFactor;
}

std::optional<double> positiveNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !isUsable(value))
        return std::nullopt;
    return value;
}

// Qt's format: "1.5" for every screen, "1.5;2" by position, or
// "HDMI-1=1.5;DP-2=2" by screen name.
std::optional<double> screenEntry(const QScreen& screen)
{
    if (environment.screenScaleFactors.isEmpty())
        return std::nullopt;
    const QStringList entries
        = QString::fromLocal8Bit(environment.screenScaleFactors).split(QLatin1Char(';'));
    const int position = static_cast<int>(QGuiApplication::screens().indexOf(&screen));
    for (int i = 0; i < entries.size(); ++i) {
        const QString& entry = entries[i];
        const auto equals = entry.indexOf(QLatin1Char('='));
        if (equals < 0) {
            if (i == position || entries.size() == 1)
                return positiveNumber(entry);
        } else if (entry.left(equals) == screen.name()) {
            return positiveNumber(entry.mid(equals + 1));
        }
    }
    return std::nullopt;
}

} // namespace

void takeOverFromQt()
{
    if (!environment.read) {
        environment.read = true;
        environment.scaleFactor = qgetenv("QT_SCALE_FACTOR");
        environment.screenScaleFactors = qgetenv("QT_SCREEN_SCALE_FACTORS");
        environment.dpiScaling = qgetenv("QT_ENABLE_HIGHDPI_SCALING") != "0";
    }
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

double requestedFactor(const QScreen& screen)
{
    double factor = 1;
    if (const auto entry = screenEntry(screen))
        factor = *entry;
    else if (environment.dpiScaling && isUsable(screen.logicalDotsPerInch() / 96.0))
        factor = screen.logicalDotsPerInch() / 96.0;
    if (const auto global = positiveNumber(QString::fromLocal8Bit(environment.scaleFactor)))
        factor *= *global;
    // Two usable sources can still multiply past the largest factor; the
    // product is then as large as a factor gets, and the fitting decides.
    return std::min(factor, LargestFactor);
}

int wholeFactor(double requested, QSize clientSize, QSize available)
{
    int factor
        = isUsable(requested) && requested >= 1 ? static_cast<int>(std::floor(requested + 0.5)) : 1;
    const auto fits = [&](int candidate) {
        const int width
            = clientSize.width() * candidate + FrameAllowance.left() + FrameAllowance.right();
        const int height
            = clientSize.height() * candidate + FrameAllowance.top() + FrameAllowance.bottom();
        return width <= available.width() && height <= available.height();
    };
    while (factor > 1 && !fits(factor))
        --factor;
    return factor;
}

int choose(const QScreen* screen, QSize clientSize)
{
    if (chosen > 0)
        return chosen;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        chosen = 1;
        return chosen;
    }
    // A Wayland compositor's scale reaches Qt as the device pixel ratio
    // whatever Qt's own scaling is set to, so the window is drawn at that
    // ratio times the factor chosen here. The whole factor is chosen in
    // device pixels, from the ratio and the environment together, and the
    // window's own factor is the largest whole part of it that the ratio
    // leaves; it cannot go below 1, so the ratio alone is the least.
    // Elsewhere the ratio is 1.
    const int ratio = std::max(1, static_cast<int>(std::lround(screen->devicePixelRatio())));
    const int whole = wholeFactor(std::min(requestedFactor(*screen) * ratio, LargestFactor),
                                  clientSize, screen->availableGeometry().size() * ratio);
    chosen = std::max(1, whole / ratio);
    return chosen;
}

int factor()
{
    return chosen > 0 ? chosen : 1;
}

} // namespace ScalePolicy
