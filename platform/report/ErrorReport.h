// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

class QWidget;

// Shows an error to the user: a modal message box with the error's text (see
// ErrorText), the application's title as caption, the error icon and one OK
// button, modal to the program's main window when there is one.
//
// At most one report is open at a time. An error raised while a report is
// open or about to open (for example by every tick of a running timer) is
// dropped, so that a repeating error cannot stack boxes without bound; the
// program itself goes on underneath the open box. A report never holds the
// user in: Ctrl+Q in it, like closing the main window under it, ends the
// program (ProgramEnd).
//
// Where no box can be shown (there is no application object, the program is
// ending, or building the box fails) the text goes to standard error as one
// line instead (FailureLine). Nothing a report does throws: an error that
// cannot be shown is still told, and the program goes on.
class ErrorReport
{
public:
    // Shows the report now and returns when the user has closed it.
    static void show(const std::exception_ptr& error) noexcept;
    static void showText(const QString& text) noexcept;

    // Shows the report from the event loop as soon as the caller has
    // returned to it. Event handlers report this way: a report opened inside
    // a timer's tick would hold that timer's ticks back until it is closed,
    // while the program is meant to carry on under it.
    static void post(const std::exception_ptr& error) noexcept;

    // The one line on standard error, "trelvane: <text>".
    static void writeLine(const std::exception_ptr& error) noexcept;

    // Closes the open report, if any, as its OK button would.
    static void closeOpenReport();
    // The same, returning once the report is hidden; for the program's end,
    // once its message loop has returned.
    static void closeOpenReportAndWait();

    // The window that reports are modal to; none at start-up.
    static void setMainWindow(QWidget* window);

    // Holds address space back until the next report is built: an error
    // that escapes start-up is most often memory running out, and Qt does
    // not survive running out again while it builds the box. Never touched,
    // so it costs no memory.
    static void holdReserve() noexcept;

    // What tests read of the report's state and how they make it fail;
    // declared in platform/report/ErrorReportTestSeam.h, not used by the program.
    struct TestSeam;
};
