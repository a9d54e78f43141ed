#include "app/Startup.h"

#include "main/TFormMain.h"
#include "platform/process/AddressSpaceLimit.h"
#include "platform/process/Application.h"
#include "platform/process/CloseUnderReport.h"
#include "platform/process/ProgramEnd.h"
#include "platform/process/SessionBus.h"
#include "platform/process/TerminationSignals.h"
#include "platform/process/ThreadStartCheck.h"
#include "platform/process/WindowSystemFailure.h"
#include "platform/report/ErrorReport.h"
#include "platform/report/HandlerGuard.h"

#include <QScreen>

#include <memory>
#include <optional>
#include <string>

namespace {

// Fewer bits a pixel than this, and Qt's drawing of the controls has no
// paint engine to draw with.
constexpr int LeastDisplayDepth = 15;

// The threads Qt starts before and while the window is built: the X event
// reader and the accessibility bridge's D-Bus connection.
constexpr int ThreadsQtStarts = 2;

void runMainWindow(QApplication& application, const PictureLibrary& pictures)
{
    // A top-level Qt window owns its own taskbar entry; there is no hidden
    // application window to take it over.
    auto window = std::make_unique<TFormMain>(pictures);
    FormMain = window.get();
    ErrorReport::setMainWindow(window.get());
    struct Forget
    {
        ~Forget()
        {
            ErrorReport::setMainWindow(nullptr);
            FormMain = nullptr;
        }
    } forget;

    // A request to end that came while the window was built (while
    // FormCreate's report was open) ends the program here.
    if (ProgramEnd::isRequested())
        return;
    CloseUnderReport::install(*window);
    window->show();
    WindowSystemFailure::windowShown();
    application.exec();
}

// What a window needs of the system before Qt is asked for one.
void checkTheSystem()
{
    if (const std::uint64_t limit = AddressSpaceLimit::current();
        limit != 0 && limit < AddressSpaceLimit::LeastBytes) {
        WindowSystemFailure::cannotOpenAWindow(
            "the address space is limited to " + std::to_string(limit >> 20)
            + " MB; the window needs at least " + std::to_string(AddressSpaceLimit::LeastBytes >> 20)
            + " MB");
    }
    if (!ThreadStartCheck::canStartThreads(ThreadsQtStarts))
        WindowSystemFailure::cannotOpenAWindow("the system cannot start a thread");
}

void checkTheDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->depth() < LeastDisplayDepth) {
        const std::string least = std::to_string(LeastDisplayDepth);
        WindowSystemFailure::cannotOpenAWindow("the display has fewer than " + least
                                               + " bits per pixel; the window needs at least "
                                               + least + " (thousands of colours)");
    }
}

} // namespace

int Startup::TestSeam::runMainWindow(QApplication& application, const PictureLibrary& pictures)
{
    runGuarded([&] { ::runMainWindow(application, pictures); }, ReportTiming::Now);
    return 0;
}

int runTrelvane(const char* programName, const PictureLibrary& pictures)
{
    TerminationSignals::catchSignals();
    ErrorReport::holdReserve();
    SessionBus::neverLaunchOne();
    checkTheSystem();

    // Only the program's name, so that no option on the command line can
    // change what Qt does.
    int argumentCount = 1;
    char* arguments[] = {const_cast<char*>(programName), nullptr};

    // Outlives the guard, so that an error can still be reported after the
    // window is gone.
    std::optional<Application> application;
    runGuarded(
        [&] {
            application.emplace(argumentCount, arguments, Application::HeldMessages::UntilWindowShown);
            checkTheDisplay();
            runMainWindow(application->qt(), pictures);
        },
        ReportTiming::Now);
    return 0;
}
