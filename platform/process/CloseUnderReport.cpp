// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/CloseUnderReport.h"

#include <QCoreApplication>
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
}
