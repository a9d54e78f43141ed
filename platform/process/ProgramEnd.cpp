// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ProgramEnd.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

bool requested = false;
std::vector<void (*)()> giveWayFirst;
std::function<void()> closeInPlace;

} // namespace

void ProgramEnd::request()
{
    requested = true;
    for (void (*giveWay)() : giveWayFirst)
        giveWay();
    // Ends every event loop that runs now, the report's and the main one;
    // quit() would do nothing outside the main loop.
    QCoreApplication::exit(0);
}

bool ProgramEnd::isRequested()
{
    return requested;
}

void ProgramEnd::onRequest(void (*giveWay)())
{
    if (std::find(giveWayFirst.begin(), giveWayFirst.end(), giveWay) == giveWayFirst.end())
        giveWayFirst.push_back(giveWay);
}

void ProgramEnd::setCloseInPlace(std::function<void()> close)
{
    closeInPlace = std::move(close);
}

void ProgramEnd::endInPlace()
{
    request();
    if (closeInPlace)
        closeInPlace();
    endProcessNow(0);
}

void ProgramEnd::endProcessNow(int exitCode)
{
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
