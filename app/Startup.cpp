#include "app/Startup.h"

#include "ProjectFacts.h"
#include "main/TFormMain.h"
#include "platform/process/AddressSpaceLimit.h"
#include "platform/process/Application.h"
#include "platform/process/CloseUnderReport.h"
#include "platform/report/ErrorReport.h"
#include "platform/process/ProgramEnd.h"
#include "platform/process/SessionBus.h"
#include "platform/process/TerminationSignals.h"
#include "platform/process/ThreadStartCheck.h"
#include "platform/process/WindowSystemFailure.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

// Fewer bits a pixel than this, and Qt's drawing of the controls has no
// paint engine to draw with.
constexpr int LeastDisplayDepth = 15;

// The threads Qt starts before and while the window is built: the X event
// reader and the accessibility bridge's D-Bus connection.
constexpr int ThreadsQtStarts = 2;

[[noreturn]] void cannotOpenAWindow(const char* cause)
{
    std::fprintf(stderr, "trelvane: cannot open a window: %s\n", cause);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// Address space held back from the start and given up just before the
// start-up report is built: an error that escapes start-up is most often
// memory running out, and Qt does not survive running out again while it
// builds the report's box. Never touched, so it costs no memory.
constexpr std::size_t ReportReserveBytes = std::size_t{32} << 20;
std::unique_ptr<char[]> reportReserve;

void runMainWindowUnguarded(QApplication& application, const PictureLibrary& pictures)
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

void reportEscaped(const std::exception_ptr& error) noexcept
{
    reportReserve.reset();
    try {
        ErrorReport::show(error);
    } catch (...) {
        ErrorReport::writeLine(error);
    }
}

} // namespace

namespace Startup {

int guarded(const std::function<void()>& steps) noexcept
{
    try {
        steps();
    } catch (const std::exception&) {
        reportEscaped(std::current_exception());
    } catch (...) {
        reportEscaped(std::make_exception_ptr(std::runtime_error("")));
    }
    return 0;
}

int TestSeam::runMainWindow(QApplication& application, const PictureLibrary& pictures)
{
    return guarded([&] { runMainWindowUnguarded(application, pictures); });
}

} // namespace Startup

int runTrelvane(const char* programName, const PictureLibrary& pictures)
{
    TerminationSignals::catchSignals();
    reportReserve.reset(new (std::nothrow) char[ReportReserveBytes]);
    SessionBus::neverLaunchOne();
    if (const std::uint64_t limit = AddressSpaceLimit::current();
        limit != 0 && limit < AddressSpaceLimit::LeastBytes) {
        char cause[160];
        std::snprintf(cause, sizeof cause,
                      "the address space is limited to %llu MB; the window needs at least %llu MB",
                      static_cast<unsigned long long>(limit >> 20),
                      static_cast<unsigned long long>(AddressSpaceLimit::LeastBytes >> 20));
        cannotOpenAWindow(cause);
    }
    if (!ThreadStartCheck::canStartThreads(ThreadsQtStarts))
        cannotOpenAWindow("the system cannot start a thread");

    // Only the program's name, so that no option on the command line can
    // change what Qt does.
    int argumentCount = 1;
    char* arguments[] = {const_cast<char*>(programName), nullptr};

    // Outlives the guard, so that an error can still be reported after the
    // window is gone.
    std::optional<QApplication> application;
    return Startup::guarded([&] {
        WindowSystemFailure::holdUntilWindowShown();
        Application::prepare();
        application.emplace(argumentCount, arguments);
        TerminationSignals::deliverToEventLoops();
        // Ties the window to its desktop entry and the icon installed with it.
        QGuiApplication::setDesktopFileName(QLatin1String(ProjectFacts::AppId));
        Application::configure(*application);
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen && screen->depth() < LeastDisplayDepth)
            cannotOpenAWindow("the display has fewer than 15 bits per pixel; the window needs at "
                              "least 15 (thousands of colours)");
        runMainWindowUnguarded(*application, pictures);
    });
}
