#include "Application.h"

#include "DesktopStyle.h"
#include "FontSubstitutes.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace Application {
namespace {

// While the application object connects to the window system, Qt reports a
// display it cannot open with a few warnings and then a fatal message that
// aborts. Nothing can be shown then, so the program says so in one line and
// fails instead of crashing.
void reportUnreachableDisplay(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "trelvane: cannot open a window: no display could be reached (%s)\n",
                 qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void prepare()
{
    // Whole scale factors only, so that every pixel of the layout and of the
    // two pictures maps to a whole number of screen pixels: 1.25 gives 1,
    // 1.5 and 1.75 give 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    qInstallMessageHandler(reportUnreachableDisplay);
}

void configure(QApplication& application)
{
    qInstallMessageHandler(nullptr);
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
