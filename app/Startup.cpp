// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/Application.h"
#include "core/FailureLine.h"
#include "main/TFormMain.h"
#include "platform/process/EndRequests.h"
#include "platform/process/ProcessEnvironment.h"
#include "platform/process/ProgramEnd.h"
#include "platform/process/QtMessageGuard.h"
#include "platform/process/StartChecks.h"
#include "platform/report/ErrorReport.h"
#include "platform/report/HandlerGuard.h"
#include "platform/windowsystem/WindowSystemWatch.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>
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

// Qt's image drawing hands its work to a pool of one thread a core, each
// with its own stack and malloc arena: under a limit on the address space
// the pool is kept to the size that the least figure was measured with, so
// that the figure holds on a machine of any number of cores.
constexpr int ImageThreadsUnderALimit = 2;

std::string inUnits(std::uint64_t bytes, std::uint64_t least)
{
    if (least >= std::uint64_t{1} << 20)
        return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes >> 10) + " KB";
}

void refuseBelow(const char* what, std::uint64_t limit, std::uint64_t least)
{
    if (limit != 0 && limit < least)
        QtMessageGuard::cannotOpenAWindow(std::string("the ") + what + " is limited to "
                                          + inUnits(limit, least) + "; the window needs at least "
                                          + inUnits(least, least));
}

// What a window needs of the system before Qt is asked for one. Memory
// comes before threads: a thread that cannot start for want of memory is
// told as the limit that was measured.
void checkTheSystem()
{
    refuseBelow("stack", StartChecks::raiseStackLimit(), StartChecks::LeastStackBytes);
    const std::uint64_t addressSpace = StartChecks::addressSpaceLimit();
    refuseBelow("address space", addressSpace, StartChecks::LeastAddressSpaceBytes);
    if (addressSpace != 0) {
        QThreadPool& pool = *QThreadPool::globalInstance();
        pool.setMaxThreadCount(std::min(pool.maxThreadCount(), ImageThreadsUnderALimit));
    }
    refuseBelow("data segment", StartChecks::dataLimit(), StartChecks::LeastDataBytes);
    constexpr int least = StartChecks::LeastFreeDescriptors;
    if (const int free = StartChecks::freeDescriptors(least); free < least)
        QtMessageGuard::cannotOpenAWindow("only " + std::to_string(free)
                                          + " more files can be opened (ulimit -n); the window"
                                            " needs at least "
                                          + std::to_string(least));
    if (!StartChecks::canStartThreads(ThreadsQtStarts))
        QtMessageGuard::cannotOpenAWindow("the system cannot start a thread");
}

void checkTheDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->depth() < LeastDisplayDepth) {
        const std::string least = std::to_string(LeastDisplayDepth);
        QtMessageGuard::cannotOpenAWindow("the display has fewer than " + least
                                          + " bits per pixel; the window needs at least " + least
                                          + " (thousands of colours)");
    }
    // Without a single font every text of the window is drawn as empty
    // boxes. The font configuration still names its generic families then,
    // so what tells is whether the application's font has a glyph for a
    // plain letter. The window is still of use: this is said and start-up
    // goes on.
    if (!QFontMetrics(QApplication::font()).inFont(QLatin1Char('A')))
        FailureLine::write("no fonts were found; the window's texts cannot be shown");
}

// The close, whichever road asked for it: a report left open and then the
// window are hidden before they go. The end waits for the window's
// hidden(); on Wayland that takes the wait for its last frame.
void closeAndWaitUntilHidden(Form& window)
{
    ErrorReport::closeOpenReportAndWait();
    QEventLoop hiding;
    QObject::connect(&window, &Form::hidden, &hiding, &QEventLoop::quit);
    window.requestClose();
    if (window.closeState() != Form::CloseState::Hidden)
        hiding.exec();
}

// The program's life, each step once and in this order. `given` is a test's
// application object, made as the program makes it (Application); the
// steps before it are then the test's.
void live(const char* programName, const PictureLibrary& pictures, QApplication* given)
{
    if (!given) {
        // The process environment and the start checks, before anything
        // opens a descriptor.
        ProcessEnvironment::openClosedStandardStreams();
        EndRequests::sayWhenCrashing();
        EndRequests::catchTerminationSignals();
        ErrorReport::holdReserve();
        ProcessEnvironment::neverLaunchASessionBus();
        ProcessEnvironment::keepRuntimeFolderOutOfTheRoot();
        checkTheSystem();
    }

    // Only the program's name, so that no option on the command line can
    // change what Qt does.
    int argumentCount = 1;
    char* arguments[] = {const_cast<char*>(programName), nullptr};

    // Outlives the guard, so that an error can still be reported after the
    // window is gone.
    std::optional<Application> application;
    runGuarded(
        [&] {
            // The application object, and with it the look.
            if (!given) {
                application.emplace(argumentCount, arguments,
                                    Application::HeldMessages::UntilWindowShown);
                checkTheDisplay();
            }
            QApplication& qt = given ? *given : application->qt();

            // The window. A top-level Qt window owns its own taskbar entry;
            // there is no hidden application window to take it over.
            auto window = std::make_unique<TFormMain>(pictures);
            FormMain = window.get();
            ErrorReport::setMainWindow(window.get());
            // The close, for an end that cannot wait for the loop to end.
            ProgramEnd::setCloseInPlace([&window = *window] { closeAndWaitUntilHidden(window); });
            const struct Forget
            {
                ~Forget()
                {
                    ProgramEnd::setCloseInPlace({});
                    ErrorReport::setMainWindow(nullptr);
                    FormMain = nullptr;
                }
            } forget;
            // A request to end that came while the window was built (while
            // FormCreate's report was open) ends the program here.
            if (ProgramEnd::isRequested())
                return;
            // The main window's close ends the program: where the window
            // system does not let the window go within its wait, the process
            // ends with the close's exit code and the window is never
            // destroyed (see WindowHide).
            window->setWithoutAnswer([] { ProgramEnd::endProcessNow(0); });

            // The watch, then the loop.
            WindowSystemWatch::watch(*window);
            window->show();
            QtMessageGuard::windowShown();
            qt.exec();

            // From the loop's end on the program only tears down, whatever
            // the window system still answers.
            EndRequests::startShutdownDeadline();
            closeAndWaitUntilHidden(*window);
        },
        ReportTiming::Now);

    // The end.
    application.reset();
    EndRequests::cancelShutdownDeadline();
}

} // namespace

int Startup::TestSeam::runMainWindow(QApplication& application, const PictureLibrary& pictures)
{
    live("trelvane", pictures, &application);
    return 0;
}

int runTrelvane(const char* programName, const PictureLibrary& pictures)
{
    live(programName, pictures, nullptr);
    return 0;
}
