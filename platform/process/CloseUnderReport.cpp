// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/CloseUnderReport.h"

#include "platform/process/CloseRequestWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

void CloseUnderReport::install(QWidget& window)
{
    // Owned by the window: it goes with the window it watches.
    struct Owner : QObject
    {
        explicit Owner(QWidget& watched) : QObject(&watched), filter(watched)
        {
            QCoreApplication::instance()->installNativeEventFilter(&filter);
        }
        ~Owner() override
        {
            if (QCoreApplication::instance())
                QCoreApplication::instance()->removeNativeEventFilter(&filter);
        }
        CloseUnderReport filter;
    };
    new Owner(window);
    // Both window systems are in one Linux program; Wayland has no native
    // event to filter, so its requests are watched where Qt takes them.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        CloseRequestWatch::install(window);
}
