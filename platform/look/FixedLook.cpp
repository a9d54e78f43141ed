// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/look/FixedLook.h"

#include "platform/look/DesktopStyle.h"
#include "platform/look/FixedPalette.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>

namespace {

bool hasTheStyle()
{
    return qobject_cast<DesktopStyle*>(QApplication::style()) != nullptr;
}

// The same style on every desktop, Windows included, whatever its theme
// (light, dark or high contrast): the window's pixels are its definition.
void applyStyle()
{
    if (!hasTheStyle())
        QApplication::setStyle(new DesktopStyle);
}

} // namespace

void FixedLook::install(QApplication& application)
{
    applyStyle();
    applyPalette();
    application.installEventFilter(new FixedLook(application));
}

FixedLook::FixedLook(QApplication& application) : QObject(&application) {}

void FixedLook::applyPalette()
{
    const QPalette fixed = FixedPalette::palette();
    if (QApplication::palette() != fixed)
        QApplication::setPalette(fixed);
}

void FixedLook::applyLater()
{
    // Not from inside the change, while Qt is still handing the new palette or
    // style to every widget; the check is posted ahead of the repaints that
    // the change asks for, so no frame shows the desktop's colours.
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            applyStyle();
            applyPalette();
        },
        Qt::QueuedConnection);
}

bool FixedLook::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
        if (QApplication::palette() != FixedPalette::palette())
            applyLater();
        break;
    case QEvent::ThemeChange:
    case QEvent::StyleChange:
        if (!hasTheStyle() || QApplication::palette() != FixedPalette::palette())
            applyLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
