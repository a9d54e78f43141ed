// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/ErrorReport.h"
#include "platform/report/HandlerGuard.h"
#include "tests/support/StandardError.h"

#include <QTest>

#include <stdexcept>

// Without an application object no box can be built (Qt ends the process
// for a widget made without one): the report is the one line on standard
// error, and the caller carries on.
class TestReportWithoutApplication : public QObject
{
    Q_OBJECT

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
