// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem/NativeEventWatch.h"

#include <QCoreApplication>
#include <QWidget>

NativeEventWatch::NativeEventWatch(QWidget& window) : QObject(&window), m_window(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeEventWatch::~NativeEventWatch()
{
    // A window that outlives the application object finds instance() null here, and there is then
    // nothing to take the filter out of.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}
