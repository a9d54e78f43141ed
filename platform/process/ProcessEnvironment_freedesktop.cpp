// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ProcessEnvironment.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

void ProcessEnvironment::openClosedStandardStreams()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() gives the lowest free number, which is this one: the ones
        // below it are open by now.
        const int opened = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}

void ProcessEnvironment::keepRuntimeFolderOutOfTheRoot()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !qEnvironmentVariableIsSet("TMPDIR"))
        return;
    const QFileInfo folder(qEnvironmentVariable("TMPDIR"));
    if (folder.isDir() && folder.isWritable() && folder.isExecutable())
        return;
    qunsetenv("TMPDIR");
}

void ProcessEnvironment::neverLaunchASessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        || !qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QFileInfo(runtimeDir + QStringLiteral("/bus")).exists())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoSessionBusAddress);
}

void ProcessEnvironment::chooseDisplayPlatform()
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
