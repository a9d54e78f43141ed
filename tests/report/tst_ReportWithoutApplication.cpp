#include "platform/report/ErrorReport.h"
#include "platform/report/HandlerGuard.h"

#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

// Without an application object no box can be built (Qt ends the process
// for a widget made without one): the report is the one line on standard
// error, and the caller carries on.
class TestReportWithoutApplication : public QObject
{
    Q_OBJECT

private:
    // Runs `action` with standard error sent to a file; what it wrote.
    template <typename Action> QString standardErrorOf(Action action)
    {
        QTemporaryFile file;
        if (!file.open())
            return QStringLiteral("(no temporary file)");
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(file.handle(), STDERR_FILENO);
        action();
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        file.seek(0);
        return QString::fromUtf8(file.readAll());
    }

private slots:
    void reportIsOneLineOnStandardError_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("shown now") << "show";
        QTest::newRow("posted from a handler") << "post";
        QTest::newRow("through the handler guard") << "guard";
    }

    void reportIsOneLineOnStandardError()
    {
        QFETCH(QString, way);
        bool carriedOn = false;
        const QString written = standardErrorOf([&] {
            const auto error = std::make_exception_ptr(std::runtime_error("Disk on fire"));
            if (way == "show")
                ErrorReport::show(error);
            else if (way == "post")
                ErrorReport::post(error);
            else
                runGuarded([] { throw std::runtime_error("Disk on fire"); });
            carriedOn = true;
        });
        QVERIFY(carriedOn);
        QCOMPARE(written, "trelvane: Disk on fire.\n");
    }
};

QTEST_APPLESS_MAIN(TestReportWithoutApplication)
#include "tst_ReportWithoutApplication.moc"
