// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "platform/process/QtMessageGuard.h"

#include <QApplication>
#include <QTest>

#include <thread>
#include <vector>

// Qt's messages while the application object is made are held back only
// until it exists: a start that succeeds loses none of them.
namespace {

QStringList passedOn;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    passedOn.append(message);
}

} // namespace

class TestHeldMessages : public QObject
{
    Q_OBJECT

private slots:
    void messagesWhileTheApplicationIsMadeArePassedOnOnce()
    {
        QCOMPARE(passedOn.count("while the application is made"), 1);
    }

    // Qt logs from threads of its own as well (the X event reader, D-Bus):
    // messages from several threads at once are all held and passed on,
    // none lost.
    void messagesFromManyThreadsAreAllPassedOn()
    {
        constexpr int Threads = 4;
        constexpr int EachLogs = 2000;
        // QtTest has its own handler in place while a test runs.
        const QtMessageHandler testsHandler = qInstallMessageHandler(capture);
        QtMessageGuard::install(QtMessageGuard::HeldMessages::UntilApplicationMade);
        std::vector<std::thread> threads;
        for (int i = 0; i < Threads; ++i)
            threads.emplace_back([] {
                for (int j = 0; j < EachLogs; ++j)
                    qWarning("from a thread");
            });
        for (std::thread& thread : threads)
            thread.join();
        QtMessageGuard::applicationMade();
        qInstallMessageHandler(testsHandler);
        QCOMPARE(passedOn.count("from a thread"), Threads * EachLogs);
    }

    void debugMessagesAreNeverTheCause()
    {
        const std::vector<QtMessageGuard::Message> messages{
            {QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR not set"},
            {QtDebugMsg, "qt.qpa.plugin", "init_platform called with"},
            {QtWarningMsg, "qt.qpa.plugin", "Could not find the Qt platform plugin \"wayland\""},
            {QtWarningMsg, "qt.qpa.xcb", "could not connect to display :85"},
            {QtInfoMsg, "qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\""},
            {QtFatalMsg, "default",
             "This application failed to start because no Qt platform "
             "plugin could be initialized.\nAvailable: xcb"}};
        QCOMPARE(QtMessageGuard::causeOf(messages), "could not connect to display :85");
    }

    // Qt's and Xlib's words when the connection ends, as Qt 6 writes them;
    // the program's own line replaces them. Other messages are not taken
    // for a broken connection.
    void brokenConnectionsAreNamed_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cause");
        const QString x = QStringLiteral("the connection to the X server broke");
        const QString wayland = QStringLiteral("the connection to the Wayland compositor broke");
        QTest::newRow("X11, while events are read")
            << "The X11 connection broke (error 1). Did the X11 server die?" << x;
        QTest::newRow("X11, Xlib's I/O error")
            << "The X11 connection broke: I/O error (code 1)" << x;
        QTest::newRow("Wayland compositor gone")
            << "The Wayland connection broke. Did the Wayland compositor die?" << wayland;
        QTest::newRow("Wayland protocol error")
            << "The Wayland connection experienced a fatal error: Protocol error" << wayland;
        QTest::newRow("display that cannot be reached")
            << "could not connect to display :85" << QString();
        QTest::newRow("X error that Qt goes on after")
            << "QXcbConnection: XCB error: 3 (BadWindow), sequence: 1234" << QString();
    }

    void brokenConnectionsAreNamed()
    {
        QFETCH(QString, message);
        QFETCH(QString, cause);
        QCOMPARE(QtMessageGuard::brokenConnection(message), cause);
    }
};

int main(int argc, char** argv)
{
    qInstallMessageHandler(capture);
    // Logged where the application object is being made: after the
    // handler is in place and before the object exists.
    QtMessageGuard::install(QtMessageGuard::HeldMessages::UntilApplicationMade);
    qWarning("while the application is made");
    Application application(argc, argv);
    TestHeldMessages test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_HeldMessages.moc"
