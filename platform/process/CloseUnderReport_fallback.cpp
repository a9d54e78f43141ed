// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/CloseUnderReport.h"

// Lets every native event through: the window system's close request
// reaches the window as Qt delivers it.
CloseUnderReport::CloseUnderReport(QWidget& window) : m_window(window) {}

bool CloseUnderReport::nativeEventFilter(const QByteArray&, void*, qintptr*)
{
    return false;
}
