#include "platform/Application.h"

#include "platform/DesktopStyle.h"
#include "platform/FontSubstitutes.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace Application {
namespace {

QtMessageHandler previousHandler = nullptr;
QString firstWarning;

// While the application object connects to the window system, Qt reports a
// display it cannot open (or a platform it cannot load) with a few warnings
// and then a fatal message that aborts. Nothing can be shown then, so the
// program says so in one line, naming the first warning, which gives the
// cause, and fails instead of crashing.
void reportFailedWindowSystem(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        if (firstWarning.isEmpty())
            firstWarning = message.section(QLatin1Char('\n'), 0, 0);
        return;
    }
    const QString reason
        = firstWarning.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : firstWarning;
    std::fprintf(stderr, "trelvane: cannot open a window: %s\n", qPrintable(reason));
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
    previousHandler = qInstallMessageHandler(reportFailedWindowSystem);
}

void configure(QApplication& application)
{
    qInstallMessageHandler(previousHandler);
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
