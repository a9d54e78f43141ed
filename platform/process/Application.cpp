#include "platform/process/Application.h"

#include "platform/look/FixedLook.h"
#include "platform/look/FontSubstitutes.h"
#include "platform/look/ScalePolicy.h"
#include "platform/process/WindowSystemFailure.h"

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
