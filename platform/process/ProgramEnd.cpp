#include "platform/process/ProgramEnd.h"

#include "platform/report/ErrorReport.h"

#include <QCoreApplication>

namespace {

bool requested = false;

} // namespace

void ProgramEnd::request()
{
    requested = true;
    ErrorReport::closeOpenReport();
    // Ends every event loop that runs now, the report's and the main one;
    // quit() would do nothing outside the main loop.
    QCoreApplication::exit(0);
}

bool ProgramEnd::isRequested()
{
    return requested;
}
