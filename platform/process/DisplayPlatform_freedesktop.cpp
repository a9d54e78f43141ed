// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/DisplayPlatform.h"

#include <QByteArray>
#include <QtGlobal>

void DisplayPlatform::choose()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // Qt tries the platforms in turn and takes the first that starts. A
    // session type of "wayland" with no compositor named leaves X the only
    // display there is, and a failure to reach it the one to report.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
    else
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}
