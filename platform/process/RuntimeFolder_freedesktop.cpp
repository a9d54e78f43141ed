// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/RuntimeFolder.h"

#include <QFileInfo>
#include <QtGlobal>

// Removes TMPDIR from the environment unless it names a writable, searchable folder or
// XDG_RUNTIME_DIR is non-empty.
void RuntimeFolder::keepOutOfTheRoot()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || !qEnvironmentVariableIsSet("TMPDIR"))
        return;
    const QFileInfo folder(qEnvironmentVariable("TMPDIR"));
    // Making a subfolder takes both write and search permission; an empty TMPDIR fails isDir().
    if (folder.isDir() && folder.isWritable() && folder.isExecutable())
        return;
    qunsetenv("TMPDIR");
}
