// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "ProjectFacts.h"
#include "platform/look/FixedLook.h"
#include "platform/look/FontSubstitutes.h"
#include "platform/look/ScalePolicy.h"
#include "platform/process/EndRequests.h"
#include "platform/process/ProcessEnvironment.h"
#include "platform/process/QtMessageGuard.h"

Application::Prepared::Prepared(HeldMessages held)
{
    QtMessageGuard::install(held);
    ProcessEnvironment::chooseDisplayPlatform();
    ScalePolicy::takeOverFromQt();
}

Application::Application(int& argumentCount, char** arguments, HeldMessages held)
    : m_prepared(held), m_qt(argumentCount, arguments)
{
    configure();
}

void Application::configure()
{
    EndRequests::deliverToEventLoops();
    // Ties the window to its desktop entry and the icon installed with it.
    QGuiApplication::setDesktopFileName(QLatin1String(ProjectFacts::AppId));
    QtMessageGuard::applicationMade();
    // The look, once the object exists and before any window does.
    FixedLook::install(m_qt);
    FontSubstitutes::install();
}
