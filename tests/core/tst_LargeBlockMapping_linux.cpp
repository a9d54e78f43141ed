// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LargeBlock.h"

#include <QTest>

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

// The Linux block is a mapping of its own, given back whole.
class TestLargeBlockMapping : public QObject
{
    Q_OBJECT

private slots:
    void blockIsUnmappedWhole_data()
    {
        QTest::addColumn<qulonglong>("size");
        QTest::newRow("nothing") << qulonglong{0};
        QTest::newRow("one byte") << qulonglong{1};
        QTest::newRow("2 MiB, a whole number of pages") << qulonglong{2} * 1024 * 1024;
        QTest::newRow("just over 2 MiB") << qulonglong{2} * 1024 * 1024 + 1;
    }

    // Every page that was mapped for the block is gone once it is released,
    // an empty block included.
    void blockIsUnmappedWhole()
    {
        QFETCH(qulonglong, size);
        LargeBlock::Pointer block = LargeBlock::allocate(size);
        auto* start = static_cast<char*>(block.get());
        const std::size_t length = block.get_deleter().length;
        QVERIFY(length >= size);
        block.reset();
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        for (std::size_t offset = 0; offset < length; offset += page) {
            // msync fails with ENOMEM exactly where nothing is mapped.
            errno = 0;
            QCOMPARE(msync(start + offset, page, MS_ASYNC), -1);
            QCOMPARE(errno, ENOMEM);
        }
    }
};

QTEST_GUILESS_MAIN(TestLargeBlockMapping)
#include "tst_LargeBlockMapping_linux.moc"
