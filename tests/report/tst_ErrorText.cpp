// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorText.h"
#include "platform/process/ApplicationTitle.h"

#include <QTest>

#include <stdexcept>

// Checks two text rules against tables of rows: the line an error report shows for an exception,
// and the title made from an executable's path. Each `_data()` slot fills the table that Qt Test
// feeds, row by row, to the slot of the same name without the suffix. The helpers build the
// exceptions without letting any escape. The metatype lets an exception_ptr be a table column.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

std::exception_ptr error(const char* message)
{
    return std::make_exception_ptr(std::runtime_error(message));
}

// An error whose cause is `inner`, as std::throw_with_nested builds it.
std::exception_ptr wrapped(const char* outer, const std::exception_ptr& inner)
{
    // The inner try makes `inner` the exception being handled, which std::throw_with_nested
    // captures as the cause. The outer one catches the combined exception so that it can be
    // returned as a pointer. `inner` must not be null, as std::rethrow_exception requires.
    try {
        try {
            std::rethrow_exception(inner);
        } catch (...) {
            std::throw_with_nested(std::runtime_error(outer));
        }
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

// std::throw_with_nested outside a handler: a nested_exception with no cause.
std::exception_ptr wrappedWithoutCause(const char* outer)
{
    try {
        std::throw_with_nested(std::runtime_error(outer));
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

} // namespace

class TestErrorText : public QObject
{
    Q_OBJECT

private slots:
    void reportText_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty message gets no full stop") << error("") << "";
        QTest::newRow("ends in a letter") << error("Out of memory") << "Out of memory.";
        QTest::newRow("ends in a digit") << error("Error 42") << "Error 42.";
        QTest::newRow("ends in a full stop") << error("Done.") << "Done.";
        QTest::newRow("ends in an exclamation mark") << error("Stop!") << "Stop!";
        // The punctuation rows pin a rule by character code: a full stop is added only when the
        // last character lies above '.' (0x2E). So '?' (0x3F), ':' (0x3A) and '/' (0x2F) gain one,
        // while '!' (0x21), ')' (0x29), ',' (0x2C) and '-' (0x2D) do not.
        QTest::newRow("ends in a question mark") << error("Why?") << "Why?.";
        QTest::newRow("ends in a colon") << error("Reason:") << "Reason:.";
        QTest::newRow("ends in a comma") << error("a,") << "a,";
        QTest::newRow("ends in a closing parenthesis") << error("(x)") << "(x)";
        QTest::newRow("ends in a hyphen") << error("x-") << "x-";
        QTest::newRow("ends in a space") << error("x ") << "x ";
        QTest::newRow("ends in a slash, just above the full stop") << error("a/") << "a/.";
        // The two bytes are U+0416 in UTF-8. The last, 0x96, is negative as a signed char, so a
        // signed comparison with '.' would lose the full stop.
        QTest::newRow("ends in a Cyrillic letter") << error("\xd0\x96") << "\u0416.";
        QTest::newRow("timer refusal")
            << error("Not enough timers available") << "Not enough timers available.";
        QTest::newRow("nested cause wins")
            << wrapped("outer", error("inner cause")) << "inner cause.";
        QTest::newRow("innermost of three levels")
            << wrapped("outer", wrapped("middle", error("deepest"))) << "deepest.";
        QTest::newRow("cause with an empty message falls back outward")
            << wrapped("outer", wrapped("middle", error(""))) << "middle.";
        QTest::newRow("cause that is not a std::exception")
            << wrapped("outer", std::make_exception_ptr(42)) << "outer.";
        // std::rethrow_if_nested would end the process here, since rethrowing a null cause calls
        // std::terminate.
        QTest::newRow("nested without a cause") << wrappedWithoutCause("outer") << "outer.";
        QTest::newRow("not a std::exception has no text") << std::make_exception_ptr(42) << "";
    }

    void reportText()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, expected);
        // fromStdString decodes UTF-8, which the Cyrillic row relies on.
        QCOMPARE(QString::fromStdString(ErrorText::reportText(error)), expected);
    }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain lower-case name") << "/usr/bin/trelvane"
                                               << "trelvane";
        QTest::newRow("upper case with extension") << "/opt/TRELVANE.bin"
                                                   << "Trelvane";
        // The directory goes first, then everything from the first dot: "Trel.vane.exe" leaves
        // "Trel", not "Trel.vane".
        QTest::newRow("cut before the first dot") << "C:/Apps/Trel.vane.exe"
                                                  << "Trel";
        // Only the characters after the first are lowered, so 't' stays and "RELVANE" becomes
        // "relvane".
        QTest::newRow("first character kept as it is") << "tRELVANE"
                                                       << "trelvane";
        QTest::newRow("mixed case after the first") << "/x/TrElVaNe"
                                                    << "Trelvane";
        QTest::newRow("non-ASCII lowered too") << "/x/\u0416\u042e\u041b\u0418\u0410"
                                               << "\u0416\u044e\u043b\u0438\u0430";
        QTest::newRow("name that starts with a dot") << "/x/.hidden"
                                                     << "";
    }

    void applicationTitle()
    {
        QFETCH(QString, executable);
        QFETCH(QString, title);
        QCOMPARE(applicationTitleFor(executable), title);
    }
};

// No application object is created: both functions take their whole input as arguments.
QTEST_APPLESS_MAIN(TestErrorText)
#include "tst_ErrorText.moc"
