// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/SessionBus.h"

#include <QFileInfo>
#include <QtGlobal>

// An existing bus is left alone: a non-empty address variable, or an entry named bus in
// XDG_RUNTIME_DIR, returns early. A variable set to nothing counts as unset.
void SessionBus::neverLaunchOne()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        || !qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QFileInfo(runtimeDir + QStringLiteral("/bus")).exists())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBusAddress);
}
