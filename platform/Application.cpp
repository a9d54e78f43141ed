#include "platform/Application.h"

#include "platform/DesktopStyle.h"
#include "platform/FontSubstitutes.h"
#include "platform/WindowSystemFailure.h"

#include <QApplication>

namespace Application {

void prepare()
{
    // Whole scale factors only, so that every pixel of the layout and of the
    // two pictures maps to a whole number of screen pixels: 1.25 gives 1,
    // 1.5 and 1.75 give 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    WindowSystemFailure::install();
}

void configure(QApplication& application)
{
    WindowSystemFailure::applicationMade();
#ifndef Q_OS_WIN
    // The native look on Windows comes with the application manifest; other
    // desktops get the same plain look everywhere.
    application.setStyle(new DesktopStyle);
#else
    Q_UNUSED(application);
#endif
    FontSubstitutes::install();
}

} // namespace Application
