// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LargeBlock.h"

#include <QTest>

#include <cstring>

// Allocates blocks of sizes around the edge cases and checks that each is non-null, aligned for
// any standard type and writable over its full length. A size of zero must still yield a block.
class TestLargeBlock : public QObject
{
    Q_OBJECT

private slots:
    void blockIsWritableAndAligned_data()
    {
        QTest::addColumn<qulonglong>("size");
        QTest::newRow("nothing") << qulonglong{0};
        QTest::newRow("one byte") << qulonglong{1};
        QTest::newRow("2 MiB, a whole number of pages") << qulonglong{2} * 1024 * 1024;
        QTest::newRow("just over 2 MiB") << qulonglong{2} * 1024 * 1024 + 1;
    }

    void blockIsWritableAndAligned()
    {
        QFETCH(qulonglong, size);
        const LargeBlock::Pointer block = LargeBlock::allocate(size);
        QVERIFY(block);
        QCOMPARE(reinterpret_cast<std::uintptr_t>(block.get()) % alignof(std::max_align_t),
                 std::uintptr_t{0});
        // Touches every requested byte, so a block shorter than asked for may crash here.
        std::memset(block.get(), 0xA5, size);
    }
};

QTEST_GUILESS_MAIN(TestLargeBlock)
#include "tst_LargeBlock.moc"
