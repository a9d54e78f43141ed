#include "platform/Application.h"

#include "platform/FixedLook.h"
#include "platform/FontSubstitutes.h"
#include "platform/ScalePolicy.h"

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
    ScalePolicy::takeOverFromQt();
    previousHandler = qInstallMessageHandler(reportFailedWindowSystem);
}

void configure(QApplication& application)
{
    qInstallMessageHandler(previousHandler);
    FixedLook::install(application);
    FontSubstitutes::install();
}

} // namespace Application
