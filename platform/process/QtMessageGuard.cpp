// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/QtMessageGuard.h"

#include "core/FailureLine.h"
#include "platform/process/FailureBox.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace QtMessageGuard {
namespace {

// Everything below is shared by the threads that log; handle() holds the
// lock while it reads or changes any of it. Recursive, so that a message
// logged while one is handled cannot deadlock the thread.
std::recursive_mutex lock;
QtMessageHandler previousHandler = nullptr;
bool holding = false;
HeldMessages holdingUntil = HeldMessages::UntilApplicationMade;
bool shown = false;
// Every message but debug and info since install(), for the cause; those
// held back are passed on when the application object exists.
std::vector<Message> seen;
constexpr std::size_t SeenKept = 32;

struct HeldMessage
{
    Message message;
    const char* file;
    int line;
    const char* function;
    const char* category;
};
std::vector<HeldMessage> held;

// Qt's own closing words when no platform plugin could start: they name no
// cause, the messages before them do.
const QLatin1String NoPluginCouldStart("This application failed to start because no Qt platform");
const QLatin1String ThreadNotStarted("QThread::start: Thread creation error");

// Qt's words when the connection to the window system ends, after which it
// exits with 1 itself (or Xlib does, with two lines of its own).
const QLatin1String X11Broke("The X11 connection broke");
const QLatin1String WaylandBroke("The Wayland connection broke");
const QLatin1String WaylandFatal("The Wayland connection experienced a fatal error");

// QT_FATAL_WARNINGS and QT_FATAL_CRITICALS make the n-th warning or critical
// message fatal: Qt aborts right after the handler returns, with the message
// held back and unsaid. Counted here as Qt counts them (an empty variable is
// 0, a number is itself, anything else 1), so that the fatal one is handled
// as a fatal message.
int fatalWarningsLeft = 0;
int fatalCriticalsLeft = 0;

int fatalCount(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty())
        return 0;
    bool ok = false;
    const int count = value.toInt(&ok, 0);
    return ok ? count : 1;
}

bool countsDownToFatal(int& left)
{
    if (left == 0)
        return false;
    return --left == 0;
}

bool madeFatal(QtMsgType type)
{
    if (type == QtCriticalMsg && countsDownToFatal(fatalCriticalsLeft))
        return true;
    return (type == QtWarningMsg || type == QtCriticalMsg) && countsDownToFatal(fatalWarningsLeft);
}

QString firstLine(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

[[noreturn]] void fail(const QString& cause)
{
    if (!shown)
        cannotOpenAWindow(cause.toStdString());
    cannotGoOn(cause.toStdString());
}

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

void passOnHeld()
{
    holding = false;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        passOn(message.message.type, context, message.message.text);
    }
    held.clear();
}

void passOnOrHold(Message message, const QMessageLogContext& context);

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard guard(lock);
    const bool counts = type != QtDebugMsg && type != QtInfoMsg;
    Message message{type, QString::fromUtf8(context.category ? context.category : ""), text};
    if (counts) {
        if (seen.size() == SeenKept)
            seen.erase(seen.begin());
        seen.push_back(message);
    }
    if (type == QtFatalMsg)
        fail(causeOf(seen));
    if (!counts)
        return passOnOrHold(std::move(message), context);
    if (text.startsWith(ThreadNotStarted))
        fail(QStringLiteral("the system cannot start a thread%1")
                 .arg(text.mid(ThreadNotStarted.size())));
    if (const QString broken = brokenConnection(text); !broken.isEmpty())
        fail(broken);
    if (madeFatal(type))
        fail(firstLine(text));
    passOnOrHold(std::move(message), context);
}

void passOnOrHold(Message message, const QMessageLogContext& context)
{
    if (holding) {
        held.push_back(
            {std::move(message), context.file, context.line, context.function, context.category});
        return;
    }
    passOn(message.type, context, message.text);
}

} // namespace

QString causeOf(const std::vector<Message>& messages)
{
    const auto last = [&](auto matches) -> const Message* {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
            if (matches(*it))
                return &*it;
        return nullptr;
    };
    const Message* fatal = last([](const Message& m) { return m.type == QtFatalMsg; });
    if (fatal && !fatal->text.startsWith(NoPluginCouldStart))
        return firstLine(fatal->text);
    const QLatin1String loader("qt.qpa.plugin");
    const Message* chosen = last([](const Message& m) { return m.type == QtCriticalMsg; });
    if (!chosen)
        chosen = last([&](const Message& m) {
            return m.type == QtWarningMsg && m.category.startsWith(QLatin1String("qt.qpa."))
                && m.category != loader;
        });
    if (!chosen)
        chosen = last(
            [&](const Message& m) { return m.type == QtWarningMsg && m.category == loader; });
    if (!chosen)
        chosen = fatal;
    return chosen ? firstLine(chosen->text) : QString();
}

QString brokenConnection(const QString& text)
{
    if (text.startsWith(X11Broke))
        return QStringLiteral("the connection to the X server broke");
    if (text.startsWith(WaylandBroke) || text.startsWith(WaylandFatal))
        return QStringLiteral("the connection to the Wayland compositor broke");
    return QString();
}

void install(HeldMessages until)
{
    const std::lock_guard guard(lock);
    fatalWarningsLeft = fatalCount("QT_FATAL_WARNINGS");
    fatalCriticalsLeft = fatalCount("QT_FATAL_CRITICALS");
    holding = true;
    holdingUntil = until;
    const QtMessageHandler previous = qInstallMessageHandler(handle);
    if (previous != handle)
        previousHandler = previous;
}

void applicationMade()
{
    const std::lock_guard guard(lock);
    if (holdingUntil == HeldMessages::UntilApplicationMade)
        passOnHeld();
}

void windowShown()
{
    const std::lock_guard guard(lock);
    shown = true;
    passOnHeld();
}

namespace {

// The one line, in the box too where nobody reads standard error, and the end.
[[noreturn]] void endWith(std::string_view what, std::string_view cause)
{
    std::string line(what);
    line += cause;
    FailureLine::write(line);
    FailureBox::show(line);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void cannotOpenAWindow(std::string_view cause)
{
    endWith("cannot open a window: ", cause);
}

void cannotGoOn(std::string_view cause)
{
    endWith("cannot go on: ", cause);
}

} // namespace QtMessageGuard
