/*
 * Turns Qt's log messages into one line of cause when the program cannot start or go on. After
 * install(), handle() remembers the messages that may name a cause and holds output back until
 * applicationMade() or windowShown(), depending on the Hold given. A fatal message or a failed
 * thread start ends the process through fail(), whose wording and exit code depend on whether the
 * window was shown. Remembered messages stay after the held ones are passed on, so causeOf() can
 * still look back at them.
 */
#include "platform/process/WindowSystemFailure.h"

#include "core/FailureLine.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace WindowSystemFailure {
namespace {

// Everything below is shared by the threads that log; handle() holds the
// lock while it reads or changes any of it. Recursive, so that a message
// logged while one is handled cannot deadlock the thread.
std::recursive_mutex lock;
QtMessageHandler previousHandler = nullptr;
bool holding = false;
Hold holdingUntil = Hold::UntilApplicationMade;
bool shown = false;
// Every message but debug and info since install(), for the cause; those
// held back are passed on when the application object exists.
std::vector<Message> seen;
constexpr std::size_t SeenKept = 32;

struct HeldMessage
{
    Message message;
    // These pointers are kept as given, not copied, so their strings must live until passOnHeld().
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

QString firstLine(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Before the window is shown this ends with EXIT_FAILURE, afterwards with EXIT_SUCCESS. _Exit()
// runs no destructors or exit handlers, and messages still held are not printed.
[[noreturn]] void fail(const QString& cause)
{
    if (!shown)
        cannotOpenAWindow(cause.toStdString());
    FailureLine::write("cannot go on: " + cause.toStdString());
    std::_Exit(EXIT_SUCCESS);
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
    // Cleared before the loop: a message logged while passing on then goes straight out instead of
    // growing the vector being walked.
    holding = false;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        passOn(message.message.type, context, message.message.text);
    }
    held.clear();
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard guard(lock);
    const bool counts = type != QtDebugMsg && type != QtInfoMsg;
    Message message{type, QString::fromUtf8(context.category ? context.category : ""), text};
    if (counts) {
        // When full, the oldest goes, since causeOf() prefers the newest match.
        if (seen.size() == SeenKept)
            seen.erase(seen.begin());
        seen.push_back(message);
    }
    // Comes after the message was added to seen, so causeOf() can pick the fatal text itself.
    if (type == QtFatalMsg)
        fail(causeOf(seen));
    if (type != QtDebugMsg && type != QtInfoMsg && text.startsWith(ThreadNotStarted))
        fail(QStringLiteral("the system cannot start a thread%1")
                 .arg(text.mid(ThreadNotStarted.size())));
    if (holding) {
        held.push_back(
            {std::move(message), context.file, context.line, context.function, context.category});
        return;
    }
    passOn(type, context, text);
}

} // namespace

// A fatal message with its own words wins, then the newest critical one, then a platform warning,
// then a plugin loader warning. Qt's closing words come last; with no match the result is empty.
// For example, a qt.qpa.xcb warning is chosen over a later qt.qpa.plugin one.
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

void install(Hold hold)
{
    const std::lock_guard guard(lock);
    holding = true;
    holdingUntil = hold;
    const QtMessageHandler previous = qInstallMessageHandler(handle);
    // On a repeated install() Qt returns handle itself; keeping that as previousHandler would make
    // passOn() call handle() without end.
    if (previous != handle)
        previousHandler = previous;
}

void applicationMade()
{
    const std::lock_guard guard(lock);
    // Under another Hold the messages wait for windowShown().
    if (holdingUntil == Hold::UntilApplicationMade)
        passOnHeld();
}

void windowShown()
{
    const std::lock_guard guard(lock);
    shown = true;
    passOnHeld();
}

void cannotOpenAWindow(std::string_view cause)
{
    std::string line = "cannot open a window: ";
    line += cause;
    FailureLine::write(line);
    std::_Exit(EXIT_FAILURE);
}

} // namespace WindowSystemFailure
