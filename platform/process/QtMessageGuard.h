// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <string_view>
#include <vector>

// What the program says when the window system fails it. Qt reports a
// display it cannot open, a platform it cannot load or a screen it cannot
// find with a few messages and then a fatal one that would abort; a thread
// it cannot start with a warning, after which it waits for ever; a broken
// connection to the X server or the Wayland compositor with a warning and
// an exit of its own; a warning or critical message that QT_FATAL_WARNINGS
// or QT_FATAL_CRITICALS makes fatal with an abort and nothing said. The
// program says instead, in one line on standard error, what failed, and
// ends with exit code 1: "cannot open a window: <cause>" while no window
// could be shown yet, "cannot go on: <cause>" once one was.
//
// The handler stays installed for the whole run. While the application
// object is being made, Qt's other messages are held back, since a failure
// there makes them noise; once start-up got that far they are passed on to
// the previous handler, and from then on every message goes straight there.
namespace QtMessageGuard {

// One message as Qt gave it.
struct Message
{
    QtMsgType type;
    QString category;
    QString text;
};

// How long Qt's messages are held back while the application object is
// made: until it exists, or until the program's window is shown, so that a
// window that cannot be shown leaves the one line alone on standard error.
enum class HeldMessages { UntilApplicationMade, UntilWindowShown };

// Before the application object exists. Safe to call from any thread's
// messages: Qt may log from its own threads (the X event reader, D-Bus).
void install(HeldMessages until);

// Right after the application object exists: the held messages go out,
// unless they are held until the window is shown.
void applicationMade();

// A window has been shown: held messages go out, and a failure from now on
// says that the program cannot go on.
void windowShown();

// The one line for a window that cannot be shown at all,
// "trelvane: cannot open a window: <cause>", and exit code 1.
[[noreturn]] void cannotOpenAWindow(std::string_view cause);

// The one line for a failure once the window was shown,
// "trelvane: cannot go on: <cause>", and exit code 1.
[[noreturn]] void cannotGoOn(std::string_view cause);

// The cause for the line when `text` is Qt's message that the connection to
// the window system broke, or an empty string.
QString brokenConnection(const QString& text);

// The line's cause among the messages that came before and with the fatal
// one, in this order: a fatal message that names its own cause; the last
// critical one; the last warning of a platform plugin (qt.qpa.*, but not the
// plugin loader's); the last warning of the plugin loader; the fatal
// message's first line. Debug and info messages are never chosen.
QString causeOf(const std::vector<Message>& messages);

} // namespace QtMessageGuard
