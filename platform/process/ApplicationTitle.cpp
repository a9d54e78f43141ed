// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

// Turns an executable's path into a title; the first character keeps its case, so "tool.exe" gives
// "tool".
QString applicationTitleFor(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    // A name with a leading dot, such as ".tool", has been cut to nothing here.
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}
