// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ProgramEnd.h"
#include "platform/report/ErrorReport.h"
#include "platform/report/ErrorReportTestSeam.h"
#include "platform/report/HandlerGuard.h"
#include "tests/support/ModalReport.h"
#include "tests/support/StandardError.h"

#include <QTest>
#include <QWidget>

#include <stdexcept>

// Opens real message boxes through ErrorReport and checks what they show, when they are dropped
// and how they end. A box runs an event loop while open, so a test acts on it from a timer queued
// beforehand or hands the opening call to closeReportOpenedBy, which returns what the box showed.
// ErrorReport keeps state between tests: the main window, the count of dropped errors and the
// simulated failure. The quit test has to stay last because it leaves the program asked to end.
class TestErrorReport : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test. isModalToTheMainWindow registers a window on its own stack, which is
    // gone by now and must not be used as a parent later.
    void cleanup() { ErrorReport::setMainWindow(nullptr); }

    void showsTheErrorInACriticalBox()
    {
        const ShownReport report = closeReportOpenedBy(
            [] { ErrorReport::show(std::make_exception_ptr(std::runtime_error("Disk on fire"))); });
        QVERIFY(report.shown);
        // show ends the message with a full stop; showText, used below, leaves its text as given.
        QCOMPARE(report.text, "Disk on fire.");
        // The title comes from this test's executable, tst_ErrorReport.
        QCOMPARE(report.caption, "tst_errorreport");
        QCOMPARE(report.icon, QMessageBox::Critical);
        QCOMPARE(report.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!report.hadParent);
    }

    void markupIsShownAsItStands()
    {
        const ShownReport report = closeReportOpenedBy([] { ErrorReport::showText("a<b>c</b>"); });
        QCOMPARE(report.text, "a<b>c</b>");
        QCOMPARE(report.textFormat, Qt::PlainText);
    }

    void emptyMessageGivesABoxWithNoText()
    {
        const ShownReport report = closeReportOpenedBy(
            [] { ErrorReport::show(std::make_exception_ptr(std::runtime_error(""))); });
        QVERIFY(report.shown);
        QCOMPARE(report.text, QString());
    }

    void isModalToTheMainWindow()
    {
        QWidget window;
        window.show();
        ErrorReport::setMainWindow(&window);
        const ShownReport report = closeReportOpenedBy([] { ErrorReport::showText("x"); });
        QVERIFY(report.shown);
        QVERIFY(report.hadParent);
        QCOMPARE(report.modality, Qt::WindowModal);
    }

    // An error raised while a report is open does not open a second box.
    void errorsWhileOpenAreDropped()
    {
        const int droppedBefore = ErrorReport::TestSeam::droppedCount();
        // Stays -1 if the timer never gets as far as the count. A failed QVERIFY inside the lambda
        // leaves only the lambda.
        int boxesWhileOpen = -1;
        QTimer::singleShot(0, [&] {
            QVERIFY(QTest::qWaitFor([] { return ErrorReport::TestSeam::isOpen(); }, 2000));
            ErrorReport::showText("second");
            ErrorReport::showText("third");
            boxesWhileOpen = 0;
            for (QWidget* widget : QApplication::topLevelWidgets())
                boxesWhileOpen += qobject_cast<QMessageBox*>(widget) && widget->isVisible();
        });
        const ShownReport report = closeReportOpenedBy([] { ErrorReport::showText("first"); });
        QCOMPARE(report.text, "first");
        QCOMPARE(boxesWhileOpen, 1);
        QCOMPARE(ErrorReport::TestSeam::droppedCount(), droppedBefore + 2);
        QVERIFY(!ErrorReport::TestSeam::isOpen());
    }

    void guardedHandlerReportsAndCarriesOn()
    {
        bool after = false;
        const ShownReport report = closeReportOpenedBy([&] {
            runGuarded([] { throw std::runtime_error("Handler failed"); });
            // Reached only because runGuarded catches the exception and returns normally.
            after = true;
        });
        QVERIFY(report.shown);
        QCOMPARE(report.text, "Handler failed.");
        QVERIFY(after);
    }

    void guardedHandlerReportsAnythingThrown()
    {
        const ShownReport report = closeReportOpenedBy([] { runGuarded([] { throw 7; }); });
        QVERIFY(report.shown);
        // An int carries no message, so the box opens with no text.
        QCOMPARE(report.text, QString());
    }

    // A report posted by a handler is built later, from the event loop; when
    // building it fails there, the error is still told in one line and
    // nothing escapes into the event loop.
    void postedReportThatCannotBeBuiltIsOneLine()
    {
        bool escaped = false;
        ErrorReport::TestSeam::setShowingFails(true);
        const QString written = standardErrorOf([&] {
            runGuarded([] { throw std::runtime_error("Posted and lost"); });
            try {
                // Turns the event loop until the posted report has been dealt with. The result is
                // dropped here because isBusy is checked again below.
                static_cast<void>(
                    QTest::qWaitFor([] { return !ErrorReport::TestSeam::isBusy(); }, 2000));
            } catch (...) {
                escaped = true;
            }
        });
        // Switched off before the checks, since a failed one returns at once and would leave later
        // reports failing.
        ErrorReport::TestSeam::setShowingFails(false);
        QVERIFY(!escaped);
        QVERIFY(!ErrorReport::TestSeam::isBusy());
        QCOMPARE(written, "trelvane: Posted and lost.\n");
    }

    // Last: once the program is asked to end, no report opens any more.
    void quitShortcutInAReportEndsTheProgram()
    {
        bool pressed = false;
        // Queued before showText, which returns only once the box is closed, so this runs inside
        // the box's own event loop.
        QTimer::singleShot(0, [&] {
            QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget(); }, 5000));
            QWidget* box = QApplication::activeModalWidget();
            box->activateWindow();
            // A shortcut is matched only in the active window, so the key has to wait for
            // activation.
            QVERIFY(QTest::qWaitForWindowActive(box));
            pressed = true;
            QTest::keyClick(box->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
            // Leaves the report open if the key did nothing, so the test ends.
            if (ErrorReport::TestSeam::isOpen())
                ErrorReport::closeOpenReport();
        });
        ErrorReport::showText("covering the window");
        QVERIFY(pressed);
        QVERIFY(!ErrorReport::TestSeam::isOpen());
        QVERIFY(ProgramEnd::isRequested());
    }
};

QTEST_MAIN(TestErrorReport)
#include "tst_ErrorReport.moc"
