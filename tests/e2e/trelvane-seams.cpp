// SPDX-License-Identifier: GPL-3.0-or-later
// trelvane-seams <case>
//
// The program as it ships (the same start-up, window and handlers), put
// into one of the states the end-to-end tests need and cannot reach from
// outside. It writes "window hidden" when the close has hidden its window.
//
//   playing               playing path 1 at 10 ms a frame, with Repeat
//   startup-report        a start-up error: its report is open
//   startup-report-fails  a start-up error whose report fails to show
//   handler-report        Play with no system timer left: a handler's report
//   error-every-tick      playing at 10 ms, and every tick also throws
//   blocked               the signals caught, and the main thread stuck
//                         outside any event loop (as inside the platform)
//   thread-fails          once the window is shown, Qt cannot start a thread
//   crash                 once the window is shown, a segmentation fault

#include "app/Startup.h"
#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/SystemTimers.h"
#include "platform/controls/Timer.h"
#include "platform/process/EndRequests.h"
#include "platform/report/ErrorReportTestSeam.h"
#include "platform/report/HandlerGuard.h"
#include "tests/e2e/SeamLimits.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

const char* seamCase = "";

bool is(const char* name)
{
    return std::strcmp(seamCase, name) == 0;
}

class NoTimersLeft final : public SystemTimers
{
public:
    int start(QObject&, int) override { return 0; }
    void stop(QObject&, int) override {}
};

struct FailingTick : QObject
{
    void tick(QObject*) { throw std::runtime_error("Tick failed"); }
};

void playFast()
{
    for (int i = 0; i < 49; ++i)
        FormMain->BMinus->click();
    FormMain->CheckBoxRepeat->setChecked(true);
    FormMain->BPlay->click();
}

// Runs once the application object exists; the window is there by the time
// the first event loop runs the queued steps.
void arrangeCase()
{
    QTimer::singleShot(0, [] {
        if (!FormMain)
            return;
        // Whichever way the program ends, its close says so: the tests
        // know the window was hidden through it, not lost with the process.
        QObject::connect(FormMain, &Form::hidden, [] {
            std::puts("window hidden");
            std::fflush(stdout);
        });
        if (is("playing")) {
            playFast();
        } else if (is("handler-report")) {
            static NoTimersLeft none;
            SystemTimers::install(&none);
            FormMain->BPlay->click();
        } else if (is("error-every-tick")) {
            auto* failing = new FailingTick;
            failing->setParent(FormMain);
            QObject::connect(FormMain->Timer1, &Timer::tick,
                             guardedHandler(failing, &FailingTick::tick, FormMain->Timer1));
            playFast();
        } else if (is("thread-fails")) {
            // Room for small allocations but not for the thread's stack:
            // the thread fails to start as it does when the process may
            // start no more threads (ulimit -u).
            SeamLimits::leaveRoomForSmallAllocationsOnly();
            auto* thread = new QThread(FormMain);
            thread->setStackSize(64u << 20);
            thread->start();
        } else if (is("crash")) {
            std::raise(SIGSEGV);
        }
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(arrangeCase)

int main(int argc, char** argv)
{
    seamCase = argc > 1 ? argv[1] : "";
    if (is("blocked")) {
        EndRequests::catchTerminationSignals();
        std::puts("blocked");
        std::fflush(stdout);
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (is("startup-report-fails"))
        ErrorReport::TestSeam::setShowingFails(true);
    if (is("startup-report") || is("startup-report-fails"))
        return runTrelvane(argv[0], PictureLibrary(QStringLiteral("/nonexistent-pictures")));
    return runTrelvane(argv[0]);
}
