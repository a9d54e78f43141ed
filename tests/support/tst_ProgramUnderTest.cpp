// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ProgramUnderTest.h"

#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t termsReceived = 0;

extern "C" void countTerm(int)
{
    termsReceived = termsReceived + 1;
}

} // namespace

// The harness signals a program under test only while it runs: a child that
// never started or has ended, whose pid QProcess gives as 0, is a refused
// signal, never kill(0, ...) to the test's own process group.
class TestProgramUnderTest : public QObject
{
    Q_OBJECT

    struct sigaction m_previous
    {};

private slots:
    void initTestCase()
    {
        // A group of its own, so that a fault here reaches this test and its
        // children only, not CTest and the tests beside it; and a count of
        // the SIGTERMs that reach the test itself.
        ::setpgid(0, 0);
        struct sigaction count
        {};
        count.sa_handler = countTerm;
        sigemptyset(&count.sa_mask);
        QCOMPARE(::sigaction(SIGTERM, &count, &m_previous), 0);
    }

    void cleanupTestCase() { ::sigaction(SIGTERM, &m_previous, nullptr); }

    void signalToAnEndedChildIsRefused_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("starts");
        QTest::newRow("never started") << QStringList{"/nonexistent/trelvane"} << false;
        QTest::newRow("ended by itself") << QStringList{"sh", "-c", "exit 3"} << true;
        QTest::newRow("ended by a signal") << QStringList{"sh", "-c", "kill -KILL $$"} << true;
    }

    void signalToAnEndedChildIsRefused()
    {
        QFETCH(QStringList, command);
        QFETCH(bool, starts);
        // A process of the same group that says which signals reach it.
        ProgramUnderTest bystander(
            {"sh", "-c",
             "trap 'echo TERM; kill $!; exit 1' TERM; trap 'echo USR1; kill $!; exit 0' USR1; "
             "sleep 60 & echo ready; wait"},
            QProcessEnvironment::systemEnvironment());
        QVERIFY(bystander.start());
        QVERIFY(QTest::qWaitFor([&] { return bystander.process().canReadLine(); }));
        QCOMPARE(bystander.process().readLine(), QByteArray("ready\n"));

        ProgramUnderTest program(command, QProcessEnvironment::systemEnvironment());
        QCOMPARE(program.start(), starts);
        if (starts)
            QVERIFY(program.waitForEnd().ended);
        termsReceived = 0;
        QVERIFY(!program.signal(SIGTERM));
        QVERIFY(!program.signal(SIGKILL));
        QCOMPARE(int(termsReceived), 0);

        // The bystander is still there, and the one signal it had is ours.
        QVERIFY(bystander.signal(SIGUSR1));
        const Ending ending = bystander.waitForEnd();
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 0,
                 qPrintable(ending.describe()));
        QCOMPARE(bystander.process().readAllStandardOutput(), QByteArray("USR1\n"));
    }

    void signalReachesARunningChild()
    {
        ProgramUnderTest program({"sleep", "60"}, QProcessEnvironment::systemEnvironment());
        QVERIFY(program.start());
        termsReceived = 0;
        QVERIFY(program.signal(SIGTERM));
        const Ending ending = program.waitForEnd();
        QVERIFY2(ending.ended && !ending.normalExit, qPrintable(ending.describe()));
        QCOMPARE(int(termsReceived), 0);
        QVERIFY(!program.signal(SIGTERM));
    }
};

QTEST_GUILESS_MAIN(TestProgramUnderTest)
#include "tst_ProgramUnderTest.moc"
