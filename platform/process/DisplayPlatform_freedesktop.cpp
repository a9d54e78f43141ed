// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/DisplayPlatform.h"

#include <QByteArray>
#include <QtGlobal>

void DisplayPlatform::choose()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (waylandSession && !qEnvironmentVariableIsEmpty("DISPLAY"))
        // Qt tries the platforms in turn and takes the first that starts.
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
