/*
 * Holds no state of its own: both functions only delegate, and configure tells WindowSystemFailure
 * that the application exists before the look and fonts are installed.
 */
#include "platform/Application.h"

#include "platform/FixedLook.h"
#include "platform/FontSubstitutes.h"
#include "platform/ScalePolicy.h"
#include "platform/WindowSystemFailure.h"

#include <QApplication>

namespace Application {

void prepare()
{
    ScalePolicy::takeOverFromQt();
    WindowSystemFailure::install();
}

void configure(QApplication& application)
{
    WindowSystemFailure::applicationMade();
    FixedLook::install(application);
    FontSubstitutes::install();
}

} // namespace Application
