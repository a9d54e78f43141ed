// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/Application.h"

#include "ProjectFacts.h"
#include "platform/look/FixedLook.h"
#include "platform/look/FontSubstitutes.h"
#include "platform/look/ScalePolicy.h"
#include "platform/process/DisplayPlatform.h"
#include "platform/process/TerminationSignals.h"
#include "platform/process/WindowSystemFailure.h"

// Starts the process in two stages around the making of Qt's application object. What Qt reads
// while it starts, such as its environment variables, is settled first; what needs the finished
// object follows in configure().
Application::Prepared::Prepared(HeldMessages held)
{
    WindowSystemFailure::install(held == HeldMessages::UntilWindowShown
                                     ? WindowSystemFailure::Hold::UntilWindowShown
                                     : WindowSystemFailure::Hold::UntilApplicationMade);
    DisplayPlatform::choose();
    ScalePolicy::takeOverFromQt();
}

// Members are built in the order of their declaration, so m_prepared must be declared before m_qt
// for the environment changes to precede Qt's start.
Application::Application(int& argumentCount, char** arguments, HeldMessages held)
    : m_prepared(held), m_qt(argumentCount, arguments)
{
    configure();
}

void Application::configure()
{
    TerminationSignals::deliverToEventLoops();
    // Ties the window to its desktop entry and the icon installed with it.
    QGuiApplication::setDesktopFileName(QLatin1String(ProjectFacts::AppId));
    WindowSystemFailure::applicationMade();
    FixedLook::install(m_qt);
    FontSubstitutes::install();
}
